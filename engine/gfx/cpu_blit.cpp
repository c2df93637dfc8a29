#include "engine/gfx/cpu_blit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/gfx/pixel_math.h"

namespace engine {
namespace {

// One axis of the copy as SDL's software renderer makes it: the destination's start and length
// truncated to whole pixels, the source's too, and each pixel reading the source texel at its
// centre in 16.16 fixed point (backwards when the source runs backwards). `from` and `to` clip
// the pixels; `regionStart` and `size` place the texels in the region.
struct Axis {
  int first = 0, end = 0;
};

// One axis's whole-pixel destination and source, and the pixels of it inside [from, to).
struct Span {
  int start, length;              // destination pixels
  bool backwards;
  int sourceStart, sourceLength;  // texels
  Axis axis;
  bool empty() const { return length <= 0 || axis.first >= axis.end; }
};

Span spanOf(float d0, float d1, float s0, float s1, int from, int to) {
  Span span{static_cast<int>(d0), static_cast<int>(d1 - d0), s1 < s0, static_cast<int>(std::min(s0, s1)),
            std::max(1, static_cast<int>(std::fabs(s1 - s0))), Axis{}};
  span.axis = Axis{std::max(from, span.start), std::min(to, span.start + span.length)};
  return span;
}

Axis sdlAxis(std::vector<int>& out, float d0, float d1, float s0, float s1, int from, int to, int regionStart,
             int size) {
  const Span span = spanOf(d0, d1, s0, s1, from, to);
  if (span.empty()) return Axis{};
  const auto [start, length, backwards, sourceStart, sourceLength, axis] = span;
  const std::int64_t step = (static_cast<std::int64_t>(sourceLength) << 16) / length;
  out.resize(static_cast<std::size_t>(axis.end - axis.first));
  for (int i = axis.first; i < axis.end; ++i) {
    int index = static_cast<int>((step / 2 + step * (i - start)) >> 16);
    if (backwards) index = sourceLength - 1 - index;
    out[static_cast<std::size_t>(i - axis.first)] = std::clamp(sourceStart + index - regionStart, 0, size - 1);
  }
  return axis;
}

// The same axis read with linear filtering, as SDL scales an untinted sprite: each pixel lies
// between two source texels (its centre mapped into the source, less half a texel, clamped to
// the source's edges), `weights` holding the share of the second (0..256).
Axis sdlLinearAxis(std::vector<int>& out, std::vector<std::uint32_t>& weights, float d0, float d1, float s0, float s1,
                   int from, int to, int regionStart, int size) {
  const Span span = spanOf(d0, d1, s0, s1, from, to);
  if (span.empty()) return Axis{};
  const auto [start, length, backwards, sourceStart, sourceLength, axis] = span;
  const std::size_t count = static_cast<std::size_t>(axis.end - axis.first);
  out.resize(2 * count);
  weights.resize(count);
  const float step = static_cast<float>(sourceLength) / static_cast<float>(length);
  for (int i = axis.first; i < axis.end; ++i) {
    float place = std::clamp((static_cast<float>(i - start) + 0.5f) * step - 0.5f, 0.0f, static_cast<float>(sourceLength - 1));
    if (backwards) place = static_cast<float>(sourceLength - 1) - place;
    const int low = static_cast<int>(place);
    const int high = std::min(low + 1, sourceLength - 1);
    const std::size_t k = static_cast<std::size_t>(i - axis.first);
    out[2 * k] = std::clamp(sourceStart + low - regionStart, 0, size - 1);
    out[2 * k + 1] = std::clamp(sourceStart + high - regionStart, 0, size - 1);
    weights[k] = static_cast<std::uint32_t>((place - static_cast<float>(low)) * 256.0f);
  }
  return axis;
}

void blitLinear(const FrameView& frame, const float dst[4], const Image& image, const float src[4]) {
  thread_local std::vector<int> columns, rows;
  thread_local std::vector<std::uint32_t> columnWeights, rowWeights;
  const Axis across = sdlLinearAxis(columns, columnWeights, dst[0], dst[2], src[0], src[2], frame.clipX0, frame.clipX1, 0,
                                    image.width);
  const Axis down = sdlLinearAxis(rows, rowWeights, dst[1], dst[3], src[1], src[3], frame.clipY0, frame.clipY1, 0,
                                  image.height);
  if (across.first >= across.end || down.first >= down.end) return;
  constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;
  // The source columns the row reads, filtered down the rows once per row.
  const auto [lowest, highest] = std::minmax_element(columns.begin(), columns.end());
  const int firstColumn = *lowest, columnCount = *highest - *lowest + 1;
  thread_local std::vector<std::uint64_t> filtered;
  filtered.resize(static_cast<std::size_t>(columnCount));
  for (int y = down.first; y < down.end; ++y) {
    const std::size_t r = static_cast<std::size_t>(y - down.first);
    const auto* top = reinterpret_cast<const std::uint32_t*>(image.pixel(firstColumn, rows[2 * r]));
    const auto* bottom = reinterpret_cast<const std::uint32_t*>(image.pixel(firstColumn, rows[2 * r + 1]));
    const std::uint64_t wy = rowWeights[r];
    for (int k = 0; k < columnCount; ++k)
      filtered[static_cast<std::size_t>(k)] = ((pixels::widen(top[k]) * (256 - wy) + pixels::widen(bottom[k]) * wy) >> 8) & kLanes;
    std::uint8_t* out = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch + 4 * across.first;
    for (int x = across.first; x < across.end; ++x, out += 4) {
      const std::size_t c = static_cast<std::size_t>(x - across.first);
      const std::uint64_t left = filtered[static_cast<std::size_t>(columns[2 * c] - firstColumn)];
      const std::uint64_t right = filtered[static_cast<std::size_t>(columns[2 * c + 1] - firstColumn)];
      const std::uint64_t wx = columnWeights[c];
      // Straight colour, filtered as SDL filters it, then premultiplied for the blend.
      const std::uint32_t straight = pixels::narrow(((left * (256 - wx) + right * wx) >> 8) & kLanes);
      const std::uint32_t alpha = straight >> 24;
      if (alpha == 0) continue;
      if (alpha == 255) {
        std::memcpy(out, &straight, 4);
        continue;
      }
      const std::uint32_t sample =
          pixels::premultiplied(straight & 255u, (straight >> 8) & 255u, (straight >> 16) & 255u, alpha);
      std::uint32_t under;
      std::memcpy(&under, out, 4);
      under = pixels::over(sample, under);
      std::memcpy(out, &under, 4);
    }
  }
}

}  // namespace

void blitSprite(const FrameView& frame, const float dst[4], Texture* texture, Color4B tint, TintedTexels& tinted,
                const float src[4]) {
  if (tint == Color4B{255, 255, 255, 255}) {
    blitLinear(frame, dst, texture->getImage(), src);
    return;
  }
  const TintedTexels::Region& texels = tinted.get(
      texture, tint, static_cast<int>(std::floor(std::min(src[0], src[2]))), static_cast<int>(std::floor(std::min(src[1], src[3]))),
      static_cast<int>(std::ceil(std::max(src[0], src[2]))), static_cast<int>(std::ceil(std::max(src[1], src[3]))));
  blitTinted(frame, dst, texels, src);
}

void blitTinted(const FrameView& frame, const float dst[4], const TintedTexels::Region& texels, const float src[4]) {
  thread_local std::vector<int> columns, rows;
  const Axis across = sdlAxis(columns, dst[0], dst[2], src[0], src[2], frame.clipX0, frame.clipX1, texels.x0, texels.width);
  const Axis down = sdlAxis(rows, dst[1], dst[3], src[1], src[3], frame.clipY0, frame.clipY1, texels.y0, texels.height);
  const int x0 = across.first, x1 = across.end, y0 = down.first, y1 = down.end;
  if (x0 >= x1 || y0 >= y1) return;
  const std::size_t width = static_cast<std::size_t>(texels.width);
  for (int y = y0; y < y1; ++y) {
    const std::uint32_t* line = &texels.texels[static_cast<std::size_t>(rows[static_cast<std::size_t>(y - y0)]) * width];
    std::uint8_t* out = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch + 4 * x0;
    for (int x = x0; x < x1; ++x, out += 4) {
      const std::uint32_t texel = line[columns[static_cast<std::size_t>(x - x0)]];
      const std::uint32_t alpha = texel >> 24;
      if (alpha == 0) continue;
      std::uint32_t under;
      std::memcpy(&under, out, 4);
      under = alpha == 255 ? texel : pixels::over(texel, under);
      std::memcpy(out, &under, 4);
    }
  }
}

}  // namespace engine
