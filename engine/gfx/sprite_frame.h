#pragma once
// A sprite frame: one picture of a texture.
//
// The frame names a rectangle of its texture in pixels (origin top-left, as the sheet tools
// write it) and how the picture was packed there:
// - `rotated`: the packer turned the picture 90 degrees clockwise to fit it. The rectangle keeps
//   the picture's upright size (width x height); in the texture it covers height x width pixels
//   starting at the same corner.
// - trimmed: transparent borders were cut off. `originalSize` is the picture's size before
//   trimming (a sprite's content size), and `offset` is the centre of the kept rectangle minus the
//   centre of the original, in points with y up (0, 0 when nothing was trimmed or the trim was
//   even on both sides).
//
// A frame knows the name it was first cached under ("" for frames made directly), so tools and
// dumps can say what a sprite shows.
//
// Frames are reference counted and hold their texture, so a sprite that shows a frame keeps it
// (and the texture) alive after the sheet is removed from the frame cache.

#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/gfx/texture.h"

namespace engine {

class SpriteFrame : public Ref {
public:
  // Autoreleased. `rect` in texture pixels (upright size), `offset` and `originalSize` in points.
  static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, Vec2 offset,
                             Size originalSize);
  // The whole texture, not rotated or trimmed. Null for a null texture.
  static SpriteFrame* createWithTexture(Texture* texture);

  Texture* getTexture() const { return texture_.get(); }
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  Vec2 getOffset() const { return offset_; }
  Size getOriginalSize() const { return originalSize_; }
  const std::string& getName() const { return name_; }
  // Set by the frame cache when it first stores the frame; later names leave it as it is.
  void setName(const std::string& name) {
    if (name_.empty()) name_ = name;
  }

private:
  SpriteFrame(Texture* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);

  RefPtr<Texture> texture_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
  std::string name_;
};

}  // namespace engine
