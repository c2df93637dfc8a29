#pragma once
// Script coordinates: fractions of the visible area (0..1, origin bottom-left), the way the
// game lays itself out ("visible origin + fraction x visible size").
//
// With a 1024 x 768 frame the visible area is the whole design area, so (0.5, 0.5) is (512, 384).
// With a 1280 x 720 frame the no-border policy scales by 1.25 and crops 96 design points at the
// top and the bottom: the visible area is (0, 96) + 1024 x 576, and (0.5, 0.5) is still (512, 384)
// while (0, 0) is (0, 96).

#include "engine/base/geometry.h"

namespace host {

struct VisibleArea {
  engine::Vec2 origin;  // design points
  engine::Size size;    // design points

  engine::Vec2 toDesign(engine::Vec2 fraction) const {
    return {origin.x + fraction.x * size.width, origin.y + fraction.y * size.height};
  }
  engine::Vec2 toFraction(engine::Vec2 design) const {
    return {(design.x - origin.x) / size.width, (design.y - origin.y) / size.height};
  }
  engine::Rect toFraction(const engine::Rect& design) const {
    engine::Vec2 o = toFraction(design.origin);
    return {o, engine::Size{design.size.width / size.width, design.size.height / size.height}};
  }

  // The director's visible area now.
  static VisibleArea current();
};

}  // namespace host
