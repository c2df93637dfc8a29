// Shelf packing of frame rectangles into one atlas.
//
// Rectangles are sorted tallest first and laid left to right in rows ("shelves"); a new shelf
// starts when a row is full. Every power-of-two width from 256 to the limit is tried and the
// smallest atlas area wins. A gap of `padding` pixels keeps neighbours from bleeding into
// each other when the texture is filtered.
#pragma once

#include <optional>
#include <vector>

namespace artgen {

struct PackSize {
  int w = 0, h = 0;
};

struct PackResult {
  int atlasW = 0, atlasH = 0;
  std::vector<PackSize> positions;  // top-left corner (x in w, y in h) of each input, same order
};

// Empty when the rectangles do not fit into maxSide x maxSide.
std::optional<PackResult> packShelves(const std::vector<PackSize>& sizes, int padding, int maxSide);

}  // namespace artgen
