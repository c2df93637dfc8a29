#include "host/driver/autoplay.h"

#include "engine/platform/frame_loop.h"
#include "engine/scene/node.h"
#include "host/driver/touchables.h"

namespace host {

void Autoplay::beforeFrame(engine::FrameLoop& loop) {
  long long frame = frame_++;
  if (holding_) {
    loop.touchEndedAt(0, engine::Vec2{heldX_, heldY_});
    holding_ = false;
    return;
  }
  if (frame % kFramesBetweenTaps != kFramesBetweenTaps - 1 || loop.isInBackground()) return;
  std::vector<TouchableNode> nodes;
  for (auto& node : listTouchables()) {
    if (node.enabled) nodes.push_back(std::move(node));
  }
  if (nodes.empty()) return;
  const engine::Rect& box = nodes[static_cast<std::size_t>(taps_) % nodes.size()].worldRect;
  heldX_ = box.midX();
  heldY_ = box.midY();
  loop.touchBeganAt(0, engine::Vec2{heldX_, heldY_});
  holding_ = true;
  ++taps_;
}

}  // namespace host
