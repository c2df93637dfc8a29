/*
 * Finds the nodes a finger could touch and describes what each one shows. The listing starts from
 * the event dispatcher's listeners, keeps the nodes of the running scene, adds widget state, world
 * box, sprite frame and label text, and sorts them front to back. The search by frame name then
 * relies on that order: its first match is the front-most one.
 */
#include "host/driver/touchables.h"

#include <algorithm>
#include <set>

#include "app/tmorl_widget_state.h"
#include "engine/app/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener_touch.h"
#include "engine/events/touch.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace host {
namespace {

// The first node of the subtree (itself first, then in draw order) that `pick` accepts.
template <class Pick>
auto firstInSubtree(engine::Node* node, Pick pick) -> decltype(pick(node)) {
  // Depth first: a node that pick turns down still has its children searched, and the first
  // non-null answer ends the whole search.
  if (auto found = pick(node)) return found;
  for (engine::Node* child : node->getChildren()) {
    if (auto found = firstInSubtree(child, pick)) return found;
  }
  return {};
}

engine::Rect worldBox(engine::Node* node) {
  engine::Size size = node->getContentSize();
  return node->getNodeToWorldTransform().applyToRect(engine::Rect{0, 0, size.width, size.height});
}

}  // namespace

std::vector<TouchableNode> listTouchables() {
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* scene = director->getRunningScene();
  if (!scene) return {};
  std::uint64_t counter = 0;
  // Numbers the nodes afresh, because the sort at the end compares these draw orders and the scene
  // may have changed since they were last given.
  scene->assignDrawOrder(counter);

  std::set<engine::Node*> touchable;  // one entry per node, however many listeners it has
  for (const auto& listener : director->getEventDispatcher()->getListeners()) {
    if (listener->getType() != engine::EventListener::Type::TouchOneByOne) continue;
    engine::Node* node = listener->getNode();
    // Listeners without a node, and nodes that belong to another scene or are not running, are
    // left out.
    if (node && node->getScene() == scene && node->isRunning()) touchable.insert(node);
  }

  std::vector<TouchableNode> nodes;
  for (engine::Node* node : touchable) {
    const TMorlWidgetState state = widgetStateOf(node);
    // Hidden nodes are dropped here, while disabled or off-screen ones stay in the list with their
    // flags, so a caller that wants to tap has to check both.
    if (!state.visible) continue;
    TouchableNode entry;
    entry.node = node;
    entry.enabled = state.enabled;
    entry.onScreen = state.onScreen;
    entry.worldRect = worldBox(node);
    entry.frame = firstInSubtree(node, [](engine::Node* n) -> const engine::SpriteFrame* {
      auto* sprite = dynamic_cast<engine::Sprite*>(n);
      return sprite && n->isVisible() ? sprite->getSpriteFrame() : nullptr;
    });
    const engine::Label* label = firstInSubtree(node, [](engine::Node* n) -> const engine::Label* {
      auto* l = dynamic_cast<engine::Label*>(n);
      return l && n->isVisible() ? l : nullptr;
    });
    if (label) entry.labelText = label->getString();
    nodes.push_back(std::move(entry));
  }
  // A higher draw order means drawn later and so in front. The set iterates by pointer value,
  // which says nothing about what is in front.
  std::sort(nodes.begin(), nodes.end(), [](const TouchableNode& a, const TouchableNode& b) {
    return a.node->getGlobalDrawOrder() > b.node->getGlobalDrawOrder();
  });
  return nodes;
}

// Frames are compared by pointer with the cached one, so a name the cache does not know gives
// null. The result points into nodes and is valid only as long as that vector is unchanged.
const TouchableNode* findTouchableShowing(const std::vector<TouchableNode>& nodes, const std::string& frameName) {
  const engine::SpriteFrame* wanted = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (!wanted) return nullptr;
  for (const auto& entry : nodes) {
    if (entry.enabled && entry.onScreen && entry.frame == wanted) return &entry;
  }
  return nullptr;
}

}  // namespace host
