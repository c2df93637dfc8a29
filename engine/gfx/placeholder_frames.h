#pragma once
// Placeholders for pictures that could not be loaded.
//
// When a sprite sheet's picture is missing or damaged, or a frame name is found nowhere, the sprite
// still needs something of the right size to show (and to be touched, and to give its body and
// layout a size): a frame whose picture is a magenta and black checkerboard, plainly not part of
// the game. Frames of one size share one texture, made on first use; the size is the one the
// sheet gave for the frame, or `kPlaceholderSize` when no sheet said.

#include <map>
#include <utility>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/gfx/sprite_frame.h"
#include "engine/gfx/texture.h"

namespace engine {

inline constexpr Size kPlaceholderSize{64, 64};

class PlaceholderFrames {
public:
  // A new frame of `size` points (at least 1 x 1 pixel) over the shared checkerboard of that size.
  SpriteFrame* frameOfSize(Size size);
  // True for a frame this class made.
  static bool isPlaceholder(const SpriteFrame* frame);
  std::size_t textureCount() const { return textures_.size(); }

private:
  Texture* textureOfSize(int width, int height);

  std::map<std::pair<int, int>, RefPtr<Texture>> textures_;
};

}  // namespace engine
