#include "engine/base/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(GeometryTest, SegmentIntersectionGivesBothParameters) {
  struct Case {
    Vec2 a0, a1, b0, b1;
    bool crosses;
    float s, t;
  };
  const Case cases[] = {
      {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, 0.5f, 0.5f},
      {{0, 0}, {4, 0}, {1, -1}, {1, 1}, true, 0.25f, 0.5f},
      // The lines meet beyond the end of a: the parameters still tell where.
      {{0, 0}, {1, 0}, {3, -1}, {3, 1}, false, 3.0f, 0.5f},
      // From a rectangle's centre outwards to its right edge, the way the spawn points are found.
      {{50, 25}, {150, 25}, {100, 0}, {100, 50}, true, 0.5f, 0.5f},
  };
  for (const auto& c : cases) {
    float s = -1, t = -1;
    EXPECT_EQ(intersectSegments(c.a0, c.a1, c.b0, c.b1, &s, &t), c.crosses);
    EXPECT_NEAR(s, c.s, 1e-5f);
    EXPECT_NEAR(t, c.t, 1e-5f);
  }
  float s = 0, t = 0;
  EXPECT_FALSE(intersectSegments({0, 0}, {1, 1}, {0, 1}, {1, 2}, &s, &t));  // parallel
}

TEST(GeometryTest, TransformedRectangleBoxCoversAllCorners) {
  float c = std::cos(0.5f), s = std::sin(0.5f);
  AffineTransform rotation{c, s, -s, c, 10, 0};
  Rect box = rotation.applyToRect({0, 0, 2, 1});
  EXPECT_NEAR(box.minX(), 10 - s, 1e-5f);
  EXPECT_NEAR(box.maxX(), 10 + 2 * c, 1e-5f);
  EXPECT_NEAR(box.minY(), 0, 1e-5f);
  EXPECT_NEAR(box.maxY(), 2 * s + c, 1e-5f);
  AffineTransform mirror{-1, 0, 0, 1, 0, 0};
  EXPECT_EQ(mirror.applyToRect({1, 1, 2, 3}), Rect(-3, 1, 2, 3));
}

}  // namespace
}  // namespace engine
