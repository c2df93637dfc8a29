#pragma once
// Regions of textures kept tinted and premultiplied for the CPU drawing paths.
//
// Drawing a sprite on the CPU multiplies every texel by the sprite's colour and opacity and by
// its own alpha; most sprites keep their colour for many frames (a fog sheet changes it once a
// pass), so the products are kept: per texture, tint and texel rectangle, the premultiplied words
// of pixel_math.h. A request inside a kept rectangle of the same texture and tint reuses it; a
// few are kept, the least recently used dropped first. Each keeps its texture alive.

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/gfx/texture.h"

namespace engine {

class TintedTexels {
public:
  struct Region {
    RefPtr<Texture> texture;
    Color4B tint;
    int x0 = 0, y0 = 0, width = 0, height = 0;  // texels of the texture
    std::vector<std::uint32_t> texels;           // premultiplied, rows top-down
    std::uint64_t lastUse = 0;
  };

  // The texels from (x0, y0) to (x1, y1), exclusive, of `texture` tinted by `tint` (the
  // rectangle is clamped to the texture and holds at least one texel).
  const Region& get(Texture* texture, Color4B tint, int x0, int y0, int x1, int y1);

private:
  std::vector<Region> regions_;
  std::uint64_t uses_ = 0;
};

}  // namespace engine
