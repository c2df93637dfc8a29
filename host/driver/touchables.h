#pragma once
// The touchable nodes on screen: what `tap-frame` looks for and what a dump lists.
//
// A node is touchable when a one-touch listener is registered for it. It is listed when it is in
// the running scene and it and all its ancestors are visible; whether it is enabled and on screen
// is the driver's one view of widgets (app/tmorl_widget_state.h), which tap-frame follows too. The
// list is front-most first (the dispatcher's order), so the first match is the one a finger at
// its centre would reach first.
//
// What a node shows: its own sprite frame if it is a sprite, else the first sprite below it in
// draw order; its text: its own if it is a label, else the first label below it.

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace engine {
class SpriteFrame;
}

namespace host {

struct TouchableNode {
  engine::RefPtr<engine::Node> node;
  const engine::SpriteFrame* frame = nullptr;  // what it shows, null when no sprite
  std::string labelText;
  engine::Rect worldRect;                      // world bounding box of its content, design points
  bool enabled = false;
  bool onScreen = false;
};

std::vector<TouchableNode> listTouchables();

// The front-most listed, enabled node on screen that shows the cached frame `frameName`; null when
// none.
const TouchableNode* findTouchableShowing(const std::vector<TouchableNode>& nodes, const std::string& frameName);

}  // namespace host
