/*
 * Turns a frame description into pixels in two steps. The routine paints a full-size canvas, which
 * is flushed so its memory can be read directly; cropping then scans that memory for the visible
 * box and copies the box into a surface of its own. The result owns its pixels, so the canvas may
 * be freed afterwards.
 */
#include "sheet/frame_image.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace artgen {

Surface drawFrame(const FrameSpec& frameSpec, const Routine& routine) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frameSpec.width, frameSpec.height));
  cairo_t* cr = cairo_create(surface.get());
  {
    Pen pen(cr, frameSpec.width, frameSpec.height);
    routine(pen, frameSpec.params, frameSpec);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface.get());
  return surface;
}

FrameImage cropFrame(const std::string& name, cairo_surface_t* canvas) {
  const int w = cairo_image_surface_get_width(canvas);
  const int h = cairo_image_surface_get_height(canvas);
  const int stride = cairo_image_surface_get_stride(canvas);
  const unsigned char* data = cairo_image_surface_get_data(canvas);

  // The box starts inside out, so the first visible pixel sets all four sides, and maxX stays -1
  // if there is none.
  int minX = w, minY = h, maxX = -1, maxY = -1;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      // ARGB32 keeps alpha in the top byte of each native-endian word, so even a faintly visible
      // pixel counts.
      if ((row[x] >> 24) != 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
  }
  FrameImage img;
  img.name = name;
  img.sourceW = w;
  img.sourceH = h;
  // The crop size keeps its default of 1x1 here, so the copy below takes one transparent pixel.
  if (maxX < 0) {
    img.cropX = w / 2;
    img.cropY = h / 2;
  } else {
    img.cropX = minX;
    img.cropY = minY;
    img.cropW = maxX - minX + 1;
    img.cropH = maxY - minY + 1;
  }
  img.pixels.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.cropW, img.cropH));
  cairo_surface_flush(img.pixels.get());
  unsigned char* dst = cairo_image_surface_get_data(img.pixels.get());
  const int dstStride = cairo_image_surface_get_stride(img.pixels.get());
  // Rows are copied one at a time because the two surfaces can have different strides; a pixel is
  // 4 bytes.
  for (int y = 0; y < img.cropH; ++y) {
    std::memcpy(dst + static_cast<std::ptrdiff_t>(y) * dstStride,
                data + static_cast<std::ptrdiff_t>(img.cropY + y) * stride + img.cropX * 4,
                static_cast<std::size_t>(img.cropW) * 4);
  }
  cairo_surface_mark_dirty(img.pixels.get());
  return img;
}

}  // namespace artgen
