/*
 * Pins the geometry helpers of QvortalisMath with hand-worked numbers: a ray to a rectangle's
 * border, and circles, lines, segments and rectangles against one another. The helpers are static
 * and get literal shapes, so the tests share no state and need no order. The longer ones walk a
 * table of cases, the others call a helper directly. Touching counts as meeting for circles, lines
 * and segments, which is why many cases sit just on a limit and just past it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "framework/ui/qvortalis_math.h"

namespace {

using engine::Rect;
using engine::Vec2;
using Qvortalis::QvortalisCircle;
using Qvortalis::QvortalisLine;
using Qvortalis::QvortalisMath;

TEST(QvortalisMathIntersections, PointOnRectFollowsTheStretchedRayToTheBorder) {
  const Rect rect(20, 30, 100, 50);  // centre (70, 55)
  struct Case {
    float degrees;
    Vec2 point;
  };
  // -90 and 405 wrap to 270 and 45. At 30 degrees the point climbs 25 * tan 30 = 14.4 up the right
  // edge, to y 69.4; an unstretched ray would climb 50 * tan 30 = 28.9 and leave through the edge
  // at y 80 instead. 89.9 is cut to 89, not rounded to 90.
  const Case cases[] = {
      {0, {120, 55}},    {90, {70, 80}},   {180, {20, 55}},   {270, {70, 30}},
      {45, {120, 80}},   // 45 degrees is the corner whatever the aspect: the ray is stretched
      {225, {20, 30}},   {135, {20, 80}},  {315, {120, 30}},
      {30, {120, 55 + 25 * std::tan(30 * 0.017453292f)}},  // right edge, stretched by h / w
      {405, {120, 80}},  {-90, {70, 30}},  {89.9f, QvortalisMath::pointOnRect(rect, 89)},  // whole degrees
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    Vec2 p = QvortalisMath::pointOnRect(rect, c.degrees);
    EXPECT_NEAR(p.x, c.point.x, 1e-3);
    EXPECT_NEAR(p.y, c.point.y, 1e-3);
  }
  // An angle that is no number counts as 0; a rectangle without size has no border: (0, 0),
  // without the rectangle's origin.
  Vec2 nan = QvortalisMath::pointOnRect(rect, std::numeric_limits<float>::quiet_NaN());
  EXPECT_NEAR(nan.x, 120, 1e-3);
  EXPECT_NEAR(nan.y, 55, 1e-3);
  EXPECT_EQ(QvortalisMath::pointOnRect(Rect(20, 30, 0, 0), 10), Vec2(0, 0));
}

TEST(QvortalisMathIntersections, EveryWholeAngleLandsOnTheBorder) {
  const Rect rect(-50, 10, 300, 120);
  for (int degrees = 0; degrees < 360; ++degrees) {
    Vec2 p = QvortalisMath::pointOnRect(rect, static_cast<float>(degrees));
    // Being on an edge's line is only half the proof, since that line runs on past the corners.
    // The containment check below, with the rectangle grown by 1e-3 on each side for rounding,
    // rules out points beyond them.
    bool onVertical = std::fabs(p.x - rect.minX()) < 1e-3 || std::fabs(p.x - rect.maxX()) < 1e-3;
    bool onHorizontal = std::fabs(p.y - rect.minY()) < 1e-3 || std::fabs(p.y - rect.maxY()) < 1e-3;
    EXPECT_TRUE(onVertical || onHorizontal) << degrees;
    EXPECT_TRUE(Rect(rect.minX() - 1e-3f, rect.minY() - 1e-3f, 300 + 2e-3f, 120 + 2e-3f).containsPoint(p)) << degrees;
  }
}

TEST(QvortalisMathIntersections, PointInLinePushesAnOriginAlongTheLine) {
  QvortalisLine line({0, 0}, {10, 5});
  // The origin moves by the factor times the line's vector (10, 5): 100 + 0.5 * 10 = 105 and 100 +
  // 0.5 * 5 = 102.5. The factor is not clamped to 0..1, so -1 steps a whole length backwards.
  EXPECT_EQ(QvortalisMath::pointInLine(line, 0.5f, {100, 100}), Vec2(105, 102.5f));
  EXPECT_EQ(QvortalisMath::pointInLine(line, -1, {0, 0}), Vec2(-10, -5));
  EXPECT_FLOAT_EQ(QvortalisLine({1, 1}, {4, 5}).getLineLength(), 5);
}

TEST(QvortalisMathIntersections, CircleContainmentCountsTheRim) {
  QvortalisCircle circle(5, {0, 0});
  EXPECT_TRUE(QvortalisMath::circleContainPoint(circle, {3, 4}));
  EXPECT_TRUE(QvortalisMath::circleContainPoint(circle, {0, 0}));
  // Just past the rim: 9 + 16.08 = 25.08 against the squared radius 25, where (3, 4) gives exactly
  // 25.
  EXPECT_FALSE(QvortalisMath::circleContainPoint(circle, {3, 4.01f}));
  // An empty list counts as contained, so a caller that needs at least one point must check for
  // that itself.
  EXPECT_TRUE(QvortalisMath::circleContainPoints(circle, {}));
  EXPECT_TRUE(QvortalisMath::circleContainPoints(circle, {{1, 1}, {-5, 0}, {0, 5}}));
  EXPECT_FALSE(QvortalisMath::circleContainPoints(circle, {{1, 1}, {6, 0}, {0, 5}}));
}

TEST(QvortalisMathIntersections, CirclesMeetWhenTheyTouch) {
  QvortalisCircle a(2, {0, 0});
  EXPECT_TRUE(QvortalisMath::circleIntersectCircle(a, QvortalisCircle(3, {5, 0})));
  // The rims do not cross here, as 0.5 + 1 stays below 2. Circles count as filled discs, and only
  // the distance against the sum of the radii matters.
  EXPECT_TRUE(QvortalisMath::circleIntersectCircle(a, QvortalisCircle(1, {0.5f, 0})));  // inside
  EXPECT_FALSE(QvortalisMath::circleIntersectCircle(a, QvortalisCircle(3, {5.01f, 0})));
}

TEST(QvortalisMathIntersections, CircleAgainstTheInfiniteLineOfASegment) {
  QvortalisLine farSegment({10, 0}, {11, 0});  // its line is the x axis
  EXPECT_FALSE(QvortalisMath::circleIntersectLine(QvortalisCircle(1, {0, 2}), farSegment));
  EXPECT_TRUE(QvortalisMath::circleIntersectLine(QvortalisCircle(1, {0, 1}), farSegment));
  // The segment starts 60 units away, yet its endless line passes 0.5 from the centre, within the
  // radius of 1.
  EXPECT_TRUE(QvortalisMath::circleIntersectLine(QvortalisCircle(1, {-50, -0.5f}), farSegment));
  QvortalisLine slanted({0, 0}, {10, 10});
  EXPECT_TRUE(QvortalisMath::circleIntersectLine(QvortalisCircle(1.5f, {0, 2}), slanted));   // 1.41 away
  EXPECT_FALSE(QvortalisMath::circleIntersectLine(QvortalisCircle(1.3f, {0, 2}), slanted));
  // A line without length is the point it starts at.
  QvortalisLine dot({3, 3}, {3, 3});
  // With no direction to measure against, the distance to the point decides: 0.5 is within the
  // radius, 2 in the next check is not.
  EXPECT_TRUE(QvortalisMath::circleIntersectLine(QvortalisCircle(1, {3, 3.5f}), dot));
  EXPECT_FALSE(QvortalisMath::circleIntersectLine(QvortalisCircle(1, {3, 5}), dot));
}

TEST(QvortalisMathIntersections, CircleAgainstRectangle) {
  const Rect rect(0, 0, 100, 50);  // centre (50, 25): half diagonal 55.9, half width 50
  struct Case {
    Vec2 centre;
    float radius;
    bool meets;
  };
  // In the corner rows the nearest point is the circle's point towards the rectangle's centre. For
  // (104, 52) the centres lie 60.4 apart, so x is 104 - 8 * 54 / 60.4 = 96.8 and y is 52 - 8 * 27
  // / 60.4 = 48.4.
  const Case cases[] = {
      {{50, 25}, 10, true},   // inside
      {{200, 25}, 10, false}, // beyond half the diagonal plus the radius
      {{105, 25}, 10, true},  // within half the width plus the radius
      {{104, 52}, 8, true},   // near a corner: its nearest point (96.8, 48.4) is inside
      {{105, 55}, 10, false}, // near a corner: its nearest point (96.2, 50.2) is outside
  };
  for (const Case& c : cases)
    EXPECT_EQ(QvortalisMath::circleIntersectRect(QvortalisCircle(c.radius, c.centre), rect), c.meets)
        << c.centre.x << ", " << c.centre.y;
}

TEST(QvortalisMathIntersections, OrientationAndBoundingBoxOfASegment) {
  QvortalisLine line({0, 0}, {10, 0});
  EXPECT_EQ(QvortalisMath::pointOrientationWithLine({5, 5}, line), 1);
  EXPECT_EQ(QvortalisMath::pointOrientationWithLine({5, -5}, line), 2);
  EXPECT_EQ(QvortalisMath::pointOrientationWithLine({5, 0}, line), 0);
  // The cross product is 10 * 0.05 = 0.5. The dead zone therefore grows narrower as the line gets
  // longer: on this one, heights below 0.1 count as on the line.
  EXPECT_EQ(QvortalisMath::pointOrientationWithLine({5, 0.05f}, line), 0);  // |cross| < 1
  EXPECT_EQ(QvortalisMath::pointOrientationWithLine({5, 1e30f}, line), 1);  // no int overflow

  EXPECT_TRUE(QvortalisMath::pointOnLine({5, 0}, line));
  EXPECT_TRUE(QvortalisMath::pointOnLine({0, 0}, line));
  EXPECT_TRUE(QvortalisMath::pointOnLine({10, 0}, line));
  EXPECT_FALSE(QvortalisMath::pointOnLine({11, 0}, line));
  EXPECT_FALSE(QvortalisMath::pointOnLine({5, 1}, line));
  // (2, 8) is well off the diagonal but inside its box, so the answer means "on the segment" only
  // for a point already known to be collinear. The ends are given in descending order to show that
  // their order does not matter.
  EXPECT_TRUE(QvortalisMath::pointOnLine({2, 8}, QvortalisLine({10, 10}, {0, 0})));  // the box only
}

TEST(QvortalisMathIntersections, SegmentsIntersect) {
  struct Case {
    QvortalisLine first, second;
    bool meet;
    const char* what;
  };
  // The lines in the "beyond the segments" row meet at (1.5, 1.5), past the end (1, 1) of the
  // first. The swapped row guards against testing the ends of just one segment against the other.
  const Case cases[] = {
      {{{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, true, "crossing"},
      {{{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}, false, "parallel"},
      {{{0, 0}, {10, 0}}, {{5, 0}, {15, 0}}, true, "collinear, overlapping"},
      {{{0, 0}, {4, 0}}, {{5, 0}, {9, 0}}, false, "collinear, apart"},
      {{{0, 0}, {10, 0}}, {{5, 0}, {5, 5}}, true, "an end on the other"},
      {{{5, 0}, {5, 5}}, {{0, 0}, {10, 0}}, true, "an end on the other, swapped"},
      {{{0, 0}, {10, 0}}, {{5, 1}, {5, 5}}, false, "short of the other"},
      {{{0, 0}, {1, 1}}, {{3, 0}, {2, 1}}, false, "lines cross beyond the segments"},
      {{{0, 0}, {10, 0}}, {{10, 0}, {20, 5}}, true, "sharing an end"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QvortalisMath::lineIntersectLine(c.first, c.second), c.meet) << c.what;
  }
}

}  // namespace
