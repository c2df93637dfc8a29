/*
 * Paints one opaque picture from a list of cropped frames and saves it as a PNG. The grid is
 * worked out first from the number of frames, since the surface needs its final size before
 * anything is drawn. Each cell is then painted back to front: checkerboard, canvas outline, frame
 * pixels, name.
 */
#include "sheet/contact_sheet.h"

#include "draw/toolkit.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace artgen {

bool writeContactSheet(const std::string& path, const std::string& title,
                       const std::vector<FrameImage>& frames, int cell) {
  // Taking the root of 1.5 times the count makes the grid wider than tall: 20 frames give
  // ceil(5.48) = 6 columns and 4 rows. The lower bound of 1 keeps the division below valid for an
  // empty list.
  const int columns = std::max(1, std::min(12, static_cast<int>(std::ceil(std::sqrt(frames.size() * 1.5)))));
  const int label = 16, header = 36, gap = 6;
  const int rows = static_cast<int>((frames.size() + columns - 1) / columns);
  const int width = columns * (cell + gap) + gap;
  const int height = header + rows * (cell + label + gap) + gap;

  Surface out(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  cairo_t* cr = cairo_create(out.get());
  Pen pen(cr, width, height);
  pen.rect(0, 0, width, height);
  pen.fill(Color::hex(0x30343a));
  pen.text(title, width / 2.0, header / 2.0, 20, Color::hex(0xffffff), kInk, 0, Font::Plain);

  for (std::size_t i = 0; i < frames.size(); ++i) {
    const FrameImage& f = frames[i];
    double x0 = gap + static_cast<double>(i % columns) * (cell + gap);
    double y0 = header + static_cast<double>(i / columns) * (cell + label + gap);
    // Checkerboard so transparency and white art both show.
    for (int cy = 0; cy < cell; cy += 8) {
      for (int cx = 0; cx < cell; cx += 8) {
        pen.rect(x0 + cx, y0 + cy, std::min(8, cell - cx), std::min(8, cell - cy));
        pen.fill(((cx + cy) / 8) % 2 ? Color::hex(0x9a9a9a) : Color::hex(0x7a7a7a));
      }
    }
    // Small frames are enlarged (up to 3x) so they can be looked at.
    double s = std::min(3.0, std::min(cell / static_cast<double>(f.sourceW), cell / static_cast<double>(f.sourceH)));
    // Centres the scaled canvas: with a 96 px cell, a 20x40 frame gets s = 2.4, becomes 48x96 and
    // starts 24 px in.
    double ox = x0 + (cell - f.sourceW * s) / 2, oy = y0 + (cell - f.sourceH * s) / 2;
    {
      Pen::Saved saved(pen);
      pen.translate(ox, oy);
      pen.scale(s, s);
      pen.rect(0, 0, f.sourceW, f.sourceH);
      // The pen is scaled by s here, so a width of 1 / s comes out as one pixel.
      pen.stroke(Color::hex(0xd0d0d0, 0.6), 1 / s);
      // The pixels hold just the crop, so the crop offset puts them back where they were on the
      // canvas.
      cairo_set_source_surface(cr, f.pixels.get(), f.cropX, f.cropY);
      cairo_paint(cr);
    }
    double size = 10;
    while (size > 6 && pen.textWidth(f.name, size, Font::Plain) > cell) size -= 0.5;
    pen.text(f.name, x0 + cell / 2.0, y0 + cell + label / 2.0, size, Color::hex(0xffffff), kInk, 0,
             Font::Plain);
  }
  cairo_destroy(cr);
  // The error code is not read; a missing folder shows up as a failed PNG write below.
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  return cairo_surface_write_to_png(out.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace artgen
