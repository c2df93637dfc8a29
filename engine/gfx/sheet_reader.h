#pragma once
// Reading a sprite-sheet frame list: the XML property list that common atlas packers write.
//
// Layout of the file (formats 1, 2 and 3; format 0's x/y/width/height keys are not supported):
//   frames    dict, one entry per frame name, each a dict with either
//             frame "{{x,y},{w,h}}", offset "{x,y}", rotated bool, sourceColorRect, sourceSize "{w,h}"
//             (formats 1 and 2) or
//             textureRect, spriteOffset, textureRotated, spriteSourceSize, aliases (format 3).
//   metadata  dict: format (integer), realTextureFileName / textureFileName (the PNG beside the
//             sheet), size, ...
// The rectangle is required; the rest has defaults: not rotated, the original size = the
// rectangle's size, the offset derived from sourceColorRect when there is one, else (0, 0).
// Format 3's aliases name the same frame again.
//
// A sheet with any fault (XML errors, no frames dict, a frame without a usable rectangle, a
// negative size, a format we do not read) is rejected as a whole, with a one-line reason.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

struct SheetFrame {
  std::string name;
  Rect rect;            // texture pixels, top-left origin, upright size
  bool rotated = false;
  Vec2 offset;          // points, y up
  Size originalSize;    // points
};

struct SheetDescription {
  std::string textureFileName;  // as written in the metadata; empty when the sheet names none
  std::vector<SheetFrame> frames;
};

std::optional<SheetDescription> readSheet(const std::string& xml, std::string* error = nullptr);

}  // namespace engine
