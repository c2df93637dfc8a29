#include "sheet/packer.h"

#include <algorithm>
#include <numeric>

namespace artgen {

namespace {

// Lays the rectangles (in `order`) on shelves of width `width`; returns the height used,
// or -1 when one is wider than the atlas.
int layOut(const std::vector<PackSize>& sizes, const std::vector<std::size_t>& order, int width,
           int padding, std::vector<PackSize>& positions) {
  int x = padding, y = padding, shelfH = 0;
  for (std::size_t i : order) {
    const PackSize& s = sizes[i];
    if (s.w + 2 * padding > width) return -1;
    if (x + s.w + padding > width) {
      y += shelfH + padding;
      x = padding;
      shelfH = 0;
    }
    positions[i] = {x, y};
    x += s.w + padding;
    shelfH = std::max(shelfH, s.h);
  }
  return y + shelfH + padding;
}

}  // namespace

std::optional<PackResult> packShelves(const std::vector<PackSize>& sizes, int padding, int maxSide) {
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (sizes[a].h != sizes[b].h) return sizes[a].h > sizes[b].h;
    return sizes[a].w > sizes[b].w;
  });

  std::optional<PackResult> best;
  for (int width = 256; width <= maxSide; width *= 2) {
    std::vector<PackSize> positions(sizes.size());
    int height = layOut(sizes, order, width, padding, positions);
    if (height < 0 || height > maxSide) continue;
    // Round the height up to a multiple of 4 to keep rows aligned for texture uploads.
    height = (height + 3) / 4 * 4;
    long area = static_cast<long>(width) * height;
    if (!best || area < static_cast<long>(best->atlasW) * best->atlasH) {
      best = PackResult{width, height, std::move(positions)};
    }
  }
  return best;
}

}  // namespace artgen
