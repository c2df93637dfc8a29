// A drawn frame, cropped to its visible pixels.
//
// Frames are drawn on their full canvas, then the fully transparent border is cut away so
// the atlas holds only what shows. The crop box is kept so the sheet can tell the game the
// original size and where the crop sat in it.
#pragma once

#include "draw/registry.h"
#include "manifest.h"

#include <cairo.h>

#include <memory>
#include <string>

namespace artgen {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct FrameImage {
  std::string name;
  int sourceW = 0, sourceH = 0;  // canvas size
  int cropX = 0, cropY = 0;      // crop box in canvas pixels, y down
  int cropW = 1, cropH = 1;
  Surface pixels;                // cropW x cropH, ARGB32
};

// Draws `frameSpec` with its routine on a transparent canvas (nullptr routine: an error).
Surface drawFrame(const FrameSpec& frameSpec, const Routine& routine);

// Crops `canvas` to its non-transparent pixels. A blank canvas keeps one pixel at its centre,
// so every frame has a rectangle in the atlas.
FrameImage cropFrame(const std::string& name, cairo_surface_t* canvas);

}  // namespace artgen
