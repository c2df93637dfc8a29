/*
 * Works out separately whether a node is visible, enabled and on screen, so a caller can tell
 * which condition fails; a null node leaves all three false.
 */
#include "app/tmorl_widget_state.h"

#include "engine/app/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener.h"
#include "engine/scene/node.h"
#include "framework/ui/qvortalis_touch_manager.h"

namespace {

bool visibleUpToTheRoot(const engine::Node* node) {
  for (; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

// Searches the dispatcher's listeners for an enabled TouchOneByOne one bound to this exact node; a
// listener on a parent or child does not count.
bool hasTouchListenerOn(const engine::Node* node) {
  for (const auto& listener : engine::Director::getInstance()->getEventDispatcher()->getListeners()) {
    if (listener->getType() == engine::EventListener::Type::TouchOneByOne && listener->getNode() == node &&
        listener->isEnabled())
      return true;
  }
  return false;
}

}  // namespace

TMorlWidgetState widgetStateOf(engine::Node* node) {
  TMorlWidgetState state;
  if (!node) return state;
  state.visible = visibleUpToTheRoot(node);
  const auto* widget = dynamic_cast<const QvortalisTouchManager*>(node);
  // A node that is no QvortalisTouchManager has no interaction switch, so a null cast passes that
  // test.
  state.enabled = hasTouchListenerOn(node) && !node->isPaused() && (!widget || widget->getUserInteractionEnable());
  engine::Director* director = engine::Director::getInstance();
  const engine::Rect area{director->getVisibleOrigin(), director->getVisibleSize()};
  const engine::Size size = node->getContentSize();
  const engine::Rect box = node->getNodeToWorldTransform().applyToRect(engine::Rect{0, 0, size.width, size.height});
  state.onScreen = area.containsPoint({box.midX(), box.midY()});
  return state;
}
