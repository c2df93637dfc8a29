#pragma once
// A small CPU canvas for the software renderer's soft layers.
//
// SDL's software renderer spends most of a frame blending large tinted sprites (fog sheets,
// vignettes). Soft layers are blurred by nature, so on the CPU they are drawn here instead: at
// half the frame's width and height, with premultiplied colour, by a rasteriser that does only
// what such layers need. A triangle is filled where pixel centres fall inside it (shared edges of
// neighbouring triangles are filled once), samples its texture at the nearest texel through the
// affine mapping of its three corners, and takes the colour of its first corner (a sprite's
// corners all carry the same colour). The canvas is then blended onto the frame once, scaled up
// twice with bilinear filtering of the premultiplied colour, so that soft edges stay free of dark
// fringes.
//
// The texels a call draws from (the bounding box of its texture coordinates) come tinted and
// premultiplied from a TintedTexels cache (tinted_texels.h).
//
// Coordinates are canvas pixels (top-left origin); textures are straight-alpha RGBA images.
// `blendRect` is the same premultiplied blend of a flat colour over any RGBA frame.

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/tinted_texels.h"

namespace engine {

struct CanvasVertex {
  Vec2 position;  // canvas pixels
  Vec2 texel;     // texture pixels
  Color4B color;
};

class SoftCanvas {
public:
  // Clears the canvas to transparent at `width` x `height` and lifts the clip.
  void reset(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  // Limits drawing to the rectangle from (x0, y0) to (x1, y1), exclusive; `clearClip` lifts it.
  void setClip(int x0, int y0, int x1, int y1);
  void clearClip() { setClip(0, 0, width_, height_); }

  // Triangles (indices null: every three vertices) from `texture`, or flat colour when null.
  void drawTriangles(Texture* texture, const CanvasVertex* vertices, int vertexCount, const int* indices,
                     int indexCount);

  // Blends the canvas over `frame` (RGBA bytes, `pitch` bytes a row), which is `frameWidth` x
  // `frameHeight` and twice the canvas's size (rounded up).
  void blendOnto(std::uint8_t* frame, int pitch, int frameWidth, int frameHeight) const;
  // The canvas with straight alpha as 32-bit ARGB pixels, for an upload to a texture.
  void straightArgb(std::vector<std::uint32_t>& out) const;

private:
  // `texels` null: flat `tint`.
  void fillTriangle(const TintedTexels::Region* texels, Color4B tint, const CanvasVertex& a, const CanvasVertex& b,
                    const CanvasVertex& c);

  int width_ = 0, height_ = 0;
  int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
  std::vector<std::uint32_t> pixels_;  // premultiplied RGBA (bytes R G B A), rows top-down
  TintedTexels tinted_;
};

// Blends `color` (straight alpha) over the pixels from (x0, y0) to (x1, y1), exclusive, of an
// RGBA frame `pitch` bytes a row.
void blendRect(std::uint8_t* frame, int pitch, int x0, int y0, int x1, int y1, Color4B color);

}  // namespace engine
