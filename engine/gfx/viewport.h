#pragma once
// Where the design area lands in the frame: the mapping from world design points (y up) to frame
// pixels (top-left origin) that the renderer, clipping and screen capture share.
//
// Under the no-border policy the design area is scaled uniformly by `scale` and centred; the
// design origin (0, 0), its bottom-left corner, lands at `originPixels`, which lies outside the
// frame on the cropped axis.

#include "engine/base/geometry.h"

namespace engine {

struct Viewport {
  float scale = 1;       // frame pixels per design point
  Vec2 originPixels;     // frame pixel of design point (0, 0), top-left origin
  Size framePixels;      // the frame, pixels

  constexpr Vec2 toPixels(Vec2 design) const {
    return {originPixels.x + design.x * scale, originPixels.y - design.y * scale};
  }
  // A design rectangle as a pixel rectangle (origin = its top-left pixel corner, y down).
  constexpr Rect toPixels(const Rect& design) const {
    Vec2 topLeft = toPixels(Vec2{design.minX(), design.maxY()});
    return {topLeft, Size{design.size.width * scale, design.size.height * scale}};
  }
  // Design points = pixels, y flipped (a frame of exactly the design size).
  static constexpr Viewport unscaled(Size frame) { return {1, Vec2{0, frame.height}, frame}; }
  // The director's current no-border viewport (Director::convertDesignToPixel, getContentScale).
  static Viewport fromDirector();
};

}  // namespace engine
