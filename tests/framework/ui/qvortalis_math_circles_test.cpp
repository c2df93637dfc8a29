#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

#include "framework/ui/qvortalis_math.h"

namespace {

using engine::Vec2;
using Qvortalis::QvortalisCircle;
using Qvortalis::QvortalisMath;

void expectCircle(const std::optional<QvortalisCircle>& circle, Vec2 centre, float radius, float tolerance = 1e-4f) {
  ASSERT_TRUE(circle.has_value());
  EXPECT_NEAR(circle->getCenter().x, centre.x, tolerance);
  EXPECT_NEAR(circle->getCenter().y, centre.y, tolerance);
  EXPECT_NEAR(circle->getRadius(), radius, tolerance);
}

bool holdsAll(const QvortalisCircle& circle, const std::vector<Vec2>& points, float slack) {
  for (Vec2 p : points) {
    if (circle.getCenter().distance(p) > circle.getRadius() + slack) return false;
  }
  return true;
}

// The smallest enclosing circle by trying every circle through two or three of the points.
float bruteForceRadius(const std::vector<Vec2>& points) {
  float best = std::numeric_limits<float>::infinity();
  auto consider = [&](const QvortalisCircle& c) {
    if (c.getRadius() < best && holdsAll(c, points, 1e-3f)) best = c.getRadius();
  };
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      consider(QvortalisMath::CircleWith_2_Point(points[i], points[j]));
      for (std::size_t k = j + 1; k < points.size(); ++k) {
        if (auto c = QvortalisMath::CircleWith_3_Point(points[i], points[j], points[k])) consider(*c);
      }
    }
  }
  return best;
}

TEST(QvortalisMathCircles, CircleThroughTwoAndThreePoints) {
  expectCircle(QvortalisMath::CircleWith_2_Point({0, 0}, {6, 8}), {3, 4}, 5);
  expectCircle(QvortalisMath::CircleWith_2_Point({2, 2}, {2, 2}), {2, 2}, 0);
  expectCircle(QvortalisMath::CircleWith_3_Point({0, 0}, {2, 0}, {0, 2}), {1, 1}, std::sqrt(2.0f));
  // Screen-sized coordinates keep their precision.
  expectCircle(QvortalisMath::CircleWith_3_Point({1000, 700}, {1020, 700}, {1000, 720}), {1010, 710},
               std::sqrt(200.0f), 1e-3f);
  EXPECT_FALSE(QvortalisMath::CircleWith_3_Point({0, 0}, {1, 1}, {2, 2}).has_value());
  EXPECT_FALSE(QvortalisMath::CircleWith_3_Point({0, 0}, {0, 0}, {1, 1}).has_value());
}

TEST(QvortalisMathCircles, SmallestEnclosingCircleOfKnownSets) {
  EXPECT_FALSE(QvortalisMath::CircleWith_N_Point({}).has_value());
  expectCircle(QvortalisMath::CircleWith_N_Point({{4, 5}}), {4, 5}, 0);
  expectCircle(QvortalisMath::CircleWith_N_Point({{0, 0}, {6, 8}}), {3, 4}, 5);
  // An obtuse triangle: the longest side is the diameter.
  expectCircle(QvortalisMath::CircleWith_N_Point({{0, 0}, {10, 0}, {5, 1}}), {5, 0}, 5);
  // An acute triangle: its circumcircle.
  expectCircle(QvortalisMath::CircleWith_N_Point({{0, 0}, {2, 0}, {1, 1.5f}}), {1, 5.0f / 12}, 13.0f / 12);
  // A square with points inside, and a point given twice around the others.
  expectCircle(QvortalisMath::CircleWith_N_Point({{1, 1}, {0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {0.5f, 1.5f}}),
               {1, 1}, std::sqrt(2.0f));
  expectCircle(QvortalisMath::CircleWith_N_Point({{0, 0}, {10, 0}, {0, 0}, {5, 9}, {10, 0}}), {5, 28.0f / 9},
               53.0f / 9);
  // Points on one line: the two outermost make the diameter.
  expectCircle(QvortalisMath::CircleWith_N_Point({{-1, 0}, {1, 0}, {3, 0}, {0, 0}}), {1, 0}, 2);
}

TEST(QvortalisMathCircles, SmallestEnclosingCircleMatchesBruteForce) {
  std::mt19937 generator(20240611);
  std::uniform_real_distribution<float> coordinate(0, 1024);
  for (int set = 0; set < 60; ++set) {
    std::vector<Vec2> points(2 + set % 12);
    for (Vec2& p : points) p = {coordinate(generator), coordinate(generator) * 0.75f};
    std::optional<QvortalisCircle> circle = QvortalisMath::CircleWith_N_Point(points);
    ASSERT_TRUE(circle.has_value());
    EXPECT_TRUE(holdsAll(*circle, points, 1e-2f)) << "set " << set;
    EXPECT_NEAR(circle->getRadius(), bruteForceRadius(points), 1e-2f) << "set " << set;
  }
}

TEST(QvortalisMathCircles, TwoPointStepPicksTheTightestSideCircle) {
  // p = (-1, 0), q = (1, 0). (0, -1.5) lies outside the pq circle on the right; (0, 0.5) and
  // (0.2, -0.3) lie inside it. The answer is the circle through p, q and (0, -1.5): it holds the
  // others too, and it is smaller than the left circle through (0, 0.5).
  std::vector<Vec2> points{{0, 0.5f}, {0, -1.5f}, {0.2f, -0.3f}};
  QvortalisCircle circle = QvortalisMath::makeCircleWith2Point(points, {-1, 0}, {1, 0});
  expectCircle(circle, {0, -5.0f / 12}, 13.0f / 12);
  EXPECT_TRUE(holdsAll(circle, points, 1e-4f));
  // The same with the sides swapped.
  expectCircle(QvortalisMath::makeCircleWith2Point({{0, -0.5f}, {0, 1.5f}}, {-1, 0}, {1, 0}), {0, 5.0f / 12},
               13.0f / 12);
  // Only collinear points outside: no side circle exists, the diameter circle is the answer.
  expectCircle(QvortalisMath::makeCircleWith2Point({{3, 0}}, {-1, 0}, {1, 0}), {0, 0}, 1);
  // Everything inside: the diameter circle.
  expectCircle(QvortalisMath::makeCircleWith2Point({{0, 0.5f}}, {-1, 0}, {1, 0}), {0, 0}, 1);
}

TEST(QvortalisMathCircles, OnePointStepKeepsThePointOnTheRim) {
  std::vector<Vec2> points{{0, 0}, {4, 0}, {2, 1}};
  QvortalisCircle circle = QvortalisMath::makeCircleWith1Point(points, {2, -3});
  EXPECT_TRUE(holdsAll(circle, points, 1e-4f));
  EXPECT_NEAR(circle.getCenter().distance({2, -3}), circle.getRadius(), 1e-4f);
  expectCircle(QvortalisMath::makeCircleWith1Point({}, {7, 7}), {7, 7}, 0);
}

}  // namespace
