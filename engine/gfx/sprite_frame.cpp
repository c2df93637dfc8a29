/*
 * Makes autoreleased sprite frames from explicit packing data or from a whole texture; a caller
 * that keeps one must retain it.
 */
#include "engine/gfx/sprite_frame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, Vec2 offset,
                                 Size originalSize) {
  return autoreleased(new SpriteFrame(texture, rect, rotated, offset, originalSize));
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture) {
  if (!texture) return nullptr;
  Size size = texture->getContentSize();
  // One size serves as both pixel rectangle and original size, because textures have one pixel per
  // point.
  return create(texture, Rect{Vec2{}, size}, false, Vec2{}, size);
}

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect, bool rotated, Vec2 offset,
                         Size originalSize)
    : texture_(texture), rect_(rect), rotated_(rotated), offset_(offset),
      originalSize_(originalSize) {}

}  // namespace engine
