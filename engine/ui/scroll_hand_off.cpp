/*
 * Wraps three callbacks of a touch listener so that a drag begun on a widget can continue in the
 * nearest enclosing scroll view. Which side gets an event is decided anew each time by
 * isHoldingTouch, so no hand-off state is kept here.
 */
#include "engine/ui/scroll_hand_off.h"

#include <utility>

#include "engine/events/event_listener_touch.h"
#include "engine/events/touch.h"
#include "engine/ui/scroll_view.h"

namespace engine {

namespace {

ScrollView* enclosingScrollView(const EventListenerTouchOneByOne* listener) {
  Node* node = listener->getNode();
  // Starts at the parent, so a scroll view does not find itself; with nested views the innermost
  // wins.
  for (Node* n = node ? node->getParent() : nullptr; n; n = n->getParent())
    if (auto* view = dynamic_cast<ScrollView*>(n)) return view;
  return nullptr;
}

}  // namespace

void handOffDragsToScrollView(EventListenerTouchOneByOne* listener) {
  if (!listener) return;
  auto moved = std::move(listener->onTouchMoved);
  auto ended = std::move(listener->onTouchEnded);
  auto cancelled = std::move(listener->onTouchCancelled);
  // The callbacks live in the listener itself, so naming it from them never dangles.
  listener->onTouchMoved = [listener, moved, cancelled](Touch* touch) {
    ScrollView* view = enclosingScrollView(listener);
    if (view && view->isHoldingTouch(touch)) {
      view->onTouchMoved(touch);
      return;
    }
    if (view && view->passesMoveThreshold(touch->getStartLocation(), touch->getLocation()) &&
        view->adoptDraggedTouch(touch, listener->getNode())) {
      // The widget is cancelled only after the view has accepted; if adoption is refused, the move
      // still goes to the widget. This is the original cancel, not the wrapper, which would now
      // send it to the view.
      if (cancelled) cancelled(touch);
      view->onTouchMoved(touch);
      return;
    }
    if (moved) moved(touch);
  };
  listener->onTouchEnded = [listener, ended](Touch* touch) {
    ScrollView* view = enclosingScrollView(listener);
    if (view && view->isHoldingTouch(touch))
      view->onTouchEnded(touch);
    else if (ended)
      ended(touch);
  };
  listener->onTouchCancelled = [listener, cancelled](Touch* touch) {
    ScrollView* view = enclosingScrollView(listener);
    if (view && view->isHoldingTouch(touch))
      view->onTouchCancelled(touch);
    else if (cancelled)
      cancelled(touch);
  };
}

}  // namespace engine
