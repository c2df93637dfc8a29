/*
 * Answers requests for tinted texel rectangles from a short list searched in order: the rectangle
 * is clamped, then a kept region covering it is returned, or a new one is computed and appended.
 */
#include "engine/gfx/tinted_texels.h"

#include <algorithm>

#include "engine/gfx/pixel_math.h"

namespace engine {
namespace {

constexpr std::size_t kRegionsKept = 24;

}  // namespace

const TintedTexels::Region& TintedTexels::get(Texture* texture, Color4B tint, int x0, int y0, int x1, int y1) {
  const Image& image = texture->getImage();
  // Starts are clamped first so the ends can stay past them: in a 64-wide image, x0 = 70 and x1 =
  // 80 become 63 and 64. An empty image would give clamp reversed bounds.
  x0 = std::clamp(x0, 0, image.width - 1);
  y0 = std::clamp(y0, 0, image.height - 1);
  x1 = std::clamp(x1, x0 + 1, image.width);
  y1 = std::clamp(y1, y0 + 1, image.height);
  ++uses_;
  for (Region& kept : regions_) {
    // The match may be larger than the request, so callers index with the region's own x0, y0 and
    // width.
    if (kept.texture.get() == texture && kept.tint == tint && kept.x0 <= x0 && kept.y0 <= y0 &&
        kept.x0 + kept.width >= x1 && kept.y0 + kept.height >= y1) {
      kept.lastUse = uses_;
      return kept;
    }
  }
  if (regions_.size() >= kRegionsKept) {
    regions_.erase(std::min_element(regions_.begin(), regions_.end(),
                                    [](const Region& a, const Region& b) { return a.lastUse < b.lastUse; }));
  }
  Region made;
  made.texture = RefPtr<Texture>(texture);
  made.tint = tint;
  made.x0 = x0;
  made.y0 = y0;
  made.width = x1 - x0;
  made.height = y1 - y0;
  made.lastUse = uses_;
  made.texels.resize(static_cast<std::size_t>(made.width) * static_cast<std::size_t>(made.height));
  std::uint32_t* to = made.texels.data();
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* t = image.pixel(x0, y);
    for (int x = x0; x < x1; ++x, t += 4) {
      using pixels::mul255;
      *to++ = pixels::premultiplied(mul255(t[0], tint.r), mul255(t[1], tint.g), mul255(t[2], tint.b),
                                    mul255(t[3], tint.a));
    }
  }
  regions_.push_back(std::move(made));
  // The next miss can shift or reallocate the list, so use the reference before calling again.
  return regions_.back();
}

}  // namespace engine
