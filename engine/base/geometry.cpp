#include "engine/base/geometry.h"

namespace engine {

bool intersectSegments(Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1, float* s, float* t) {
  // a0 + s*(a1 - a0) = b0 + t*(b1 - b0), solved with 2D cross products.
  Vec2 da = a1 - a0;
  Vec2 db = b1 - b0;
  float denominator = da.cross(db);
  if (denominator == 0) return false;  // parallel or degenerate: no single crossing point
  Vec2 offset = b0 - a0;
  float sa = offset.cross(db) / denominator;
  float tb = offset.cross(da) / denominator;
  if (s) *s = sa;
  if (t) *t = tb;
  return sa >= 0 && sa <= 1 && tb >= 0 && tb <= 1;
}

Rect AffineTransform::applyToRect(const Rect& r) const {
  Vec2 corners[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                     apply({r.maxX(), r.maxY()}), apply({r.minX(), r.maxY()})};
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vec2& corner : corners) {
    x0 = std::fmin(x0, corner.x);
    x1 = std::fmax(x1, corner.x);
    y0 = std::fmin(y0, corner.y);
    y1 = std::fmax(y1, corner.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
