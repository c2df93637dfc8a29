/*
 * Rasterises flat or textured triangles on the CPU into a canvas of premultiplied 32-bit pixels,
 * alpha in the top byte and red in the lowest. `reset` gives the canvas its size and empties it,
 * so it comes before any clip or drawing. `drawTriangles` fetches the tinted texels once per call
 * and passes them with each triangle to `fillTriangle`, which blends row by row inside the clip.
 * The result is then either blended onto a frame at twice the size by `blendOnto` or converted by
 * `straightArgb`; both leave the canvas as it was. `blendRect` works on a frame directly and uses
 * no canvas.
 */
#include "engine/gfx/soft_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/gfx/pixel_math.h"

namespace engine {
namespace {

using pixels::mul255;
using pixels::narrow;
using pixels::over;
using pixels::premultiplied;
using pixels::widen;

// Where the line y = row crosses the edge from p to q (p and q in a fixed order, so that the two
// triangles sharing an edge get the very same crossing).
float crossing(Vec2 p, Vec2 q, float row) {
  // The caller skips level edges, so the divisor below is not zero.
  if (q.y < p.y || (q.y == p.y && q.x < p.x)) std::swap(p, q);
  return p.x + (q.x - p.x) * (row - p.y) / (q.y - p.y);
}

}  // namespace

// Negative sizes become zero, and all pixels start transparent. The clip is reset as well, so a
// clip for the new picture has to be set afterwards.
void SoftCanvas::reset(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  clearClip();
}

// The far sides are clamped from the already clamped near sides, so a reversed rectangle becomes
// empty: on a canvas 100 wide, 80 to 30 turns into 80 to 80. `fillTriangle` indexes the pixels by
// these bounds with no further check.
void SoftCanvas::setClip(int x0, int y0, int x1, int y1) {
  clipX0_ = std::clamp(x0, 0, width_);
  clipY0_ = std::clamp(y0, 0, height_);
  clipX1_ = std::clamp(x1, clipX0_, width_);
  clipY1_ = std::clamp(y1, clipY0_, height_);
}

// The whole call is drawn in the colour of the first vertex; the colours of the others are not
// read, so callers must pass triangles of one colour.
void SoftCanvas::drawTriangles(Texture* texture, const CanvasVertex* vertices, int vertexCount, const int* indices,
                               int indexCount) {
  if (vertexCount <= 0 || vertices[0].color.a == 0) return;
  const TintedTexels::Region* texels = nullptr;
  if (texture) {
    const Image& image = texture->getImage();
    if (image.empty()) return;
    // The box around all texel coordinates, rounded outwards (2.3 to 7.6 asks for 2 to 8), so that
    // one tinted region serves every triangle of the call.
    float u0 = 1e30f, v0 = 1e30f, u1 = -1e30f, v1 = -1e30f;
    for (int i = 0; i < vertexCount; ++i) {
      u0 = std::min(u0, vertices[i].texel.x);
      v0 = std::min(v0, vertices[i].texel.y);
      u1 = std::max(u1, vertices[i].texel.x);
      v1 = std::max(v1, vertices[i].texel.y);
    }
    texels = &tinted_.get(texture, vertices[0].color, static_cast<int>(std::floor(u0)), static_cast<int>(std::floor(v0)),
                          static_cast<int>(std::ceil(u1)), static_cast<int>(std::ceil(v1)));
  }
  if (indices) {
    for (int i = 0; i + 2 < indexCount; i += 3) {
      const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
      // A triangle with an index out of range is left out on its own; the rest are still drawn.
      if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
      fillTriangle(texels, vertices[0].color, vertices[a], vertices[b], vertices[c]);
    }
  } else {
    for (int i = 0; i + 2 < vertexCount; i += 3)
      fillTriangle(texels, vertices[0].color, vertices[i], vertices[i + 1], vertices[i + 2]);
  }
}

void SoftCanvas::fillTriangle(const TintedTexels::Region* texels, Color4B tint, const CanvasVertex& a, const CanvasVertex& b,
                              const CanvasVertex& c) {
  const Vec2 p0 = a.position, p1 = b.position, p2 = c.position;
  // Twice the signed area. Either winding is accepted, while slivers and NaN positions are dropped
  // before `plane` divides by it.
  const float det = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
  if (!(std::fabs(det) > 1e-6f)) return;
  // The texture coordinates as affine functions of the pixel position: t = dx * x + dy * y + t0.
  auto plane = [&](float t0, float t1, float t2, float& dx, float& dy, float& base) {
    // Solved from the two edges leaving the first corner, so the function gives exactly the three
    // corner values at the three corners, up to rounding.
    dx = ((t1 - t0) * (p2.y - p0.y) - (t2 - t0) * (p1.y - p0.y)) / det;
    dy = ((t2 - t0) * (p1.x - p0.x) - (t1 - t0) * (p2.x - p0.x)) / det;
    base = t0 - dx * p0.x - dy * p0.y;
  };
  float udx = 0, udy = 0, u0 = 0, vdx = 0, vdy = 0, v0 = 0;
  if (texels) {
    // Made relative to the region's corner, because the lookups below index the region and not the
    // whole texture.
    plane(a.texel.x - static_cast<float>(texels->x0), b.texel.x - static_cast<float>(texels->x0),
          c.texel.x - static_cast<float>(texels->x0), udx, udy, u0);
    plane(a.texel.y - static_cast<float>(texels->y0), b.texel.y - static_cast<float>(texels->y0),
          c.texel.y - static_cast<float>(texels->y0), vdx, vdy, v0);
  }
  const std::uint32_t flat = premultiplied(tint.r, tint.g, tint.b, tint.a);
  const float top = std::min({p0.y, p1.y, p2.y}), bottom = std::max({p0.y, p1.y, p2.y});
  // A row belongs to the triangle when its centre lies in [top, bottom). From 2.5 to 4.5 that is
  // rows 2 and 3; row 4, centred on 4.5, goes to the triangle below. Without this rule translucent
  // neighbours would blend twice along a shared edge.
  const int rowFirst = std::max(clipY0_, static_cast<int>(std::ceil(top - 0.5f)));
  const int rowEnd = std::min(clipY1_, static_cast<int>(std::ceil(bottom - 0.5f)));
  const std::array<std::array<Vec2, 2>, 3> edges{{{p0, p1}, {p1, p2}, {p2, p0}}};
  for (int row = rowFirst; row < rowEnd; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    float left = 1e30f, right = -1e30f;
    for (const auto& edge : edges) {
      const float ya = edge[0].y, yb = edge[1].y;
      // The lower end counts and the upper does not, so a row centre passing exactly through a
      // corner between two edges is not taken from both.
      if (ya == yb || y < std::min(ya, yb) || y >= std::max(ya, yb)) continue;
      const float x = crossing(edge[0], edge[1], y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    // Also rejects a row that met no edge, where both still hold their starting values.
    if (!(left < right)) continue;
    // The same centre rule as for rows, now for columns.
    const int first = std::max(clipX0_, static_cast<int>(std::ceil(left - 0.5f)));
    const int end = std::min(clipX1_, static_cast<int>(std::ceil(right - 0.5f)));
    if (first >= end) continue;
    std::uint32_t* out = &pixels_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(first)];
    std::uint32_t* const outEnd = out + (end - first);
    if (!texels) {
      for (; out < outEnd; ++out) *out = over(flat, *out);
      continue;
    }
    // Texel coordinates in 16.16 fixed point, stepped along the row.
    const float xc = static_cast<float>(first) + 0.5f;
    const auto fixed = [](float t) { return static_cast<std::int32_t>(std::lround(t * 65536.0f)); };
    // Sampled at the centre of the first pixel. A coordinate of 2.75 is stored as 180224, and
    // shifting right by 16 gives texel 2.
    std::int32_t u = fixed(u0 + udx * xc + udy * y), v = fixed(v0 + vdx * xc + vdy * y);
    const std::int32_t du = fixed(udx), dv = fixed(vdx);
    const std::uint32_t* source = texels->texels.data();
    const int tw = texels->width, th = texels->height;
    // An upright sprite reads one texel row along a pixel row: when the whole run stays inside
    // the texels, no clamping is needed.
    const std::int64_t uLast = std::int64_t{u} + std::int64_t{du} * (end - first - 1);
    // The coordinate changes linearly, so checking both ends covers the run, including mirrored
    // sprites where it falls. The end is computed in 64 bits because the product may not fit in
    // 32.
    if (dv == 0 && (v >> 16) >= 0 && (v >> 16) < th && std::min<std::int64_t>(u, uLast) >= 0 &&
        (std::max<std::int64_t>(u, uLast) >> 16) < tw) {
      const std::uint32_t* line = source + static_cast<std::size_t>(v >> 16) * static_cast<std::size_t>(tw);
      for (; out < outEnd; ++out, u += du) {
        const std::uint32_t p = line[u >> 16];
        const std::uint32_t alpha = p >> 24;
        // Opaque texels replace the pixel and empty ones leave it alone, which saves the blend for
        // the partly transparent ones.
        if (alpha == 255) {
          *out = p;
        } else if (alpha != 0) {
          *out = over(p, *out);
        }
      }
      continue;
    }
    for (; out < outEnd; ++out, u += du, v += dv) {
      // Rounding or a slanted edge can step just outside the region; the clamp then repeats the
      // border texel.
      const int tu = std::clamp(u >> 16, 0, tw - 1);
      const int tv = std::clamp(v >> 16, 0, th - 1);
      const std::uint32_t p = source[static_cast<std::size_t>(tv) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(tu)];
      const std::uint32_t alpha = p >> 24;
      if (alpha == 255) {
        *out = p;
      } else if (alpha != 0) {
        *out = over(p, *out);
      }
    }
  }
}

void SoftCanvas::blendOnto(std::uint8_t* frame, int pitch, int frameWidth, int frameHeight) const {
  if (width_ == 0 || height_ == 0) return;
  // Frame pixel x lies at canvas x / 2 - 1/4: three quarters of the nearer canvas pixel and a
  // quarter of the next one out, in each direction (weights 9, 3, 3, 1 of 16). Premultiplied
  // colour stays within its alpha through the filter, so the blend cannot overflow.
  constexpr std::uint64_t kHalf = 0x0008000800080008ull;  // rounding, 8 in each lane
  constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;
  const std::size_t canvasWidth = static_cast<std::size_t>(width_);
  std::vector<std::uint64_t> row(canvasWidth);
  for (int y = 0; y < frameHeight; ++y) {
    // Row 5 of the frame takes canvas row 2 as near and 3 as far; row 4 takes 2 and 1. At the
    // borders the outermost row stands in for the missing one.
    const int near = std::min(y / 2, height_ - 1);
    const int far = std::clamp(y % 2 ? near + 1 : near - 1, 0, height_ - 1);
    const std::uint32_t* rowNear = &pixels_[static_cast<std::size_t>(near) * canvasWidth];
    const std::uint32_t* rowFar = &pixels_[static_cast<std::size_t>(far) * canvasWidth];
    std::uint32_t any = 0;
    for (std::size_t i = 0; i < canvasWidth; ++i) {
      any |= rowNear[i] | rowFar[i];
      // Each channel has a 16-bit lane. The sum here reaches at most 4 * 255 = 1020, and the
      // horizontal step at most 4080, so no lane spills into the next.
      row[i] = 3 * widen(rowNear[i]) + widen(rowFar[i]);
    }
    // Nothing was drawn on either canvas row, so this frame row stays untouched.
    if (any == 0) continue;
    std::uint8_t* out = frame + static_cast<std::ptrdiff_t>(y) * pitch;
    auto put = [&](int x, std::uint64_t sum) {
      // A canvas 3 wide yields columns 0 to 5, one too many for a frame 5 wide.
      if (x >= frameWidth) return;
      // The shift pushes low bits of one lane into the top of the lane below; the mask removes
      // them.
      const std::uint32_t src = narrow(((sum + kHalf) >> 4) & kLanes);
      if ((src >> 24) == 0) return;
      std::uint32_t dst;
      std::memcpy(&dst, out + 4 * x, 4);
      dst = over(src, dst);
      std::memcpy(out + 4 * x, &dst, 4);
    };
    for (std::size_t i = 0; i < canvasWidth; ++i) {
      const std::uint64_t here = 3 * row[i];
      const std::uint64_t left = i > 0 ? row[i - 1] : row[i];
      const std::uint64_t right = i + 1 < canvasWidth ? row[i + 1] : row[i];
      const int x = 2 * static_cast<int>(i);
      put(x, here + left);
      put(x + 1, here + right);
    }
  }
}

// Undoes the premultiplication with rounding and swaps red and blue into ARGB order. With alpha
// 128, a stored 64 becomes (64 * 255 + 64) / 128 = 128. Zero alpha gives zero colour, avoiding the
// division.
void SoftCanvas::straightArgb(std::vector<std::uint32_t>& out) const {
  out.resize(pixels_.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::uint32_t p = pixels_[i];
    const std::uint32_t a = p >> 24;
    auto channel = [&](int shift) {
      return a == 0 ? 0u : std::min<std::uint32_t>(255, (((p >> shift) & 255u) * 255u + a / 2) / a);
    };
    out[i] = (a << 24) | (channel(0) << 16) | (channel(8) << 8) | channel(16);
  }
}

// The far sides are exclusive and nothing is clipped here, so the caller must keep the rectangle
// inside the frame. `pitch` is in bytes, with four bytes to a pixel.
void blendRect(std::uint8_t* frame, int pitch, int x0, int y0, int x1, int y1, Color4B color) {
  const std::uint32_t src = premultiplied(color.r, color.g, color.b, color.a);
  for (int y = y0; y < y1; ++y) {
    std::uint8_t* out = frame + static_cast<std::ptrdiff_t>(y) * pitch + 4 * x0;
    for (int x = x0; x < x1; ++x, out += 4) {
      std::uint32_t dst;
      std::memcpy(&dst, out, 4);
      dst = over(src, dst);
      std::memcpy(out, &dst, 4);
    }
  }
}

}  // namespace engine
