// Contact sheets: every frame of a sheet laid out on a grid with its name under it, so a
// person can look the art over. Each cell shows the frame's full canvas (a thin grey box)
// on a checkerboard, scaled to fit the cell.
#pragma once

#include "sheet/frame_image.h"

#include <string>
#include <vector>

namespace artgen {

// Writes `path` (a PNG); cells are `cell` px square plus a label line.
bool writeContactSheet(const std::string& path, const std::string& title,
                       const std::vector<FrameImage>& frames, int cell);

}  // namespace artgen
