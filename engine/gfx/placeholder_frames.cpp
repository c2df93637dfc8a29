/*
 * Turns a size in points into a sprite frame over a texture cached by whole-pixel size, so equal
 * rounded sizes share one texture while each call makes a new frame. The path set on a texture
 * when it is made is what later identifies its frames.
 */
#include "engine/gfx/placeholder_frames.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/image.h"

namespace engine {
namespace {

// Marks the placeholder textures so that a frame can be recognised without a list.
constexpr const char* kPlaceholderPath = "<placeholder>";

// Clamping comes before rounding, so 0.2 gives 1 and 9000 gives 4096.
int pixels(float points) { return std::max(1, static_cast<int>(std::lround(std::clamp(points, 1.0f, 4096.0f)))); }

}  // namespace

SpriteFrame* PlaceholderFrames::frameOfSize(Size size) {
  const int width = pixels(size.width), height = pixels(size.height);
  Texture* texture = textureOfSize(width, height);
  if (!texture) return nullptr;
  const Size box{static_cast<float>(width), static_cast<float>(height)};
  return SpriteFrame::create(texture, Rect{0, 0, box.width, box.height}, false, Vec2{}, box);
}

bool PlaceholderFrames::isPlaceholder(const SpriteFrame* frame) {
  return frame && frame->getTexture() && frame->getTexture()->getPath() == kPlaceholderPath;
}

Texture* PlaceholderFrames::textureOfSize(int width, int height) {
  RefPtr<Texture>& texture = textures_[{width, height}];
  // A failed creation leaves a null entry under this size, so the next request tries again.
  if (!texture) {
    texture = Texture::createWithImage(placeholderImage(width, height));
    if (texture) texture->setPath(kPlaceholderPath);
  }
  return texture.get();
}

}  // namespace engine
