/*
 * Checks the integer and float angle helpers of QvortalisMath with tables of inputs and expected
 * results. Angles are in degrees, 0 along positive x and growing counter-clockwise with y pointing
 * up. The tables concentrate on the places where results jump: the wrap at 360, opposite
 * directions and the ends of ranges. The last test ties the helpers together by placing points on
 * a circle and measuring their bearing again.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "framework/ui/qvortalis_math.h"

namespace {

using engine::Vec2;
using Qvortalis::QvortalisCircle;
using Qvortalis::QvortalisMath;

TEST(QvortalisMathAngles, AngleAtPointIsTheTruncatedCounterClockwiseBearing) {
  struct Case {
    Vec2 from, to;
    int degrees;
  };
  // Two equal points have no direction, and the result is then 0.
  const Case cases[] = {
      {{0, 0}, {1, 0}, 0},      {{0, 0}, {0, 1}, 90},     {{0, 0}, {-1, 0}, 180},
      {{0, 0}, {0, -1}, 270},   {{0, 0}, {1, -1}, 315},   {{0, 0}, {1, 1}, 45},
      {{0, 0}, {-1, 1}, 135},   {{0, 0}, {-1, -1}, 225},  {{3, 4}, {3, 4}, 0},
      {{100, 100}, {100, 50}, 270}, {{100, 100}, {40, 100}, 180},
      {{0, 0}, {2, 1}, 26},     // 26.57: truncated, not rounded
      {{0, 0}, {1, 3}, 71},     // 71.57
      {{0, 0}, {-2, -1}, 206},  // 206.57
      {{0, 0}, {1, -2}, 296},   // 296.57
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.from.x << "," << c.from.y << ") -> (" << c.to.x << ","
                                    << c.to.y << ")");
    EXPECT_EQ(QvortalisMath::angleAtPoint(c.from, c.to), c.degrees);
  }
}

TEST(QvortalisMathAngles, AbsoluteAngleWrapsEveryIntIntoZeroTo359) {
  // Negative remainders are moved up by 360. INT_MAX is 360 * 5965232 + 127, and INT_MIN leaves
  // -128, which becomes 232.
  const std::pair<int, int> cases[] = {{-90, 270}, {720, 0},  {-360, 0},   {359, 359},     {360, 0},
                                       {-1, 359},  {-721, 359}, {45, 45}, {INT_MAX, 127}, {INT_MIN, 232}};
  for (auto [in, out] : cases) EXPECT_EQ(QvortalisMath::absoluteAngle(in), out) << in;
}

TEST(QvortalisMathAngles, NormalizeAngleKeepsBothEndsAndReducesAnything) {
  // Both 180 and -180 are kept although they mean the same direction, and the sign of the input
  // survives: 540 gives 180, but -540 gives -180.
  const std::pair<float, float> cases[] = {{190, -170}, {-190, 170},  {180, 180},    {-180, -180},
                                           {540, 180},  {-540, -180}, {0.5f, 0.5f}, {725.5f, 5.5f}};
  for (auto [in, out] : cases) EXPECT_FLOAT_EQ(QvortalisMath::normalizeAngle(in), out) << in;
  // Values that a plain add-360 loop could never bring down.
  float huge = QvortalisMath::normalizeAngle(1e30f);
  EXPECT_TRUE(huge >= -180 && huge <= 180);
  // An infinity has no remainder, so a fixed 0 is expected in place of NaN.
  EXPECT_EQ(QvortalisMath::normalizeAngle(std::numeric_limits<float>::infinity()), 0);
}

TEST(QvortalisMathAngles, ArcDifferences) {
  struct Case {
    int a, b, signedDiff, unsignedDiff, mid;
  };
  // The signed value is b - a, wrapped once towards the shorter way: 350 - 10 = 340 becomes -20.
  // Opposite angles keep their sign, 180 or -180. The middle lies on the shorter arc and is a
  // whole number, so 67.5 is given as 67 and 270.5 as 271.
  const Case cases[] = {
      {10, 350, -20, 20, 0},   {350, 10, 20, 20, 0},    {0, 180, 180, 180, 90}, {180, 0, -180, 180, 90},
      {10, 100, 90, 90, 55},   {100, 10, -90, 90, 55},  {0, 181, -179, 179, 271},  // the short arc runs 181..360
      {340, 10, 30, 30, 355},  {90, 45, -45, 45, 67},   {0, 91, 91, 91, 45},
      {-10, 10, 20, 20, 0},    {720, 0, -360, 0, 0},  // one wrap only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
    EXPECT_EQ(QvortalisMath::signedAngleSubstraction(c.a, c.b), c.signedDiff);
    EXPECT_EQ(QvortalisMath::unsignedAngleSubstraction(c.a, c.b), c.unsignedDiff);
    EXPECT_EQ(QvortalisMath::midAngle(c.a, c.b), c.mid);
  }
  // Extreme ints neither overflow nor trap.
  QvortalisMath::signedAngleSubstraction(INT_MIN, INT_MAX);
  EXPECT_LE(QvortalisMath::unsignedAngleSubstraction(INT_MIN, INT_MAX), 180);
  int mid = QvortalisMath::midAngle(INT_MIN, INT_MAX);
  EXPECT_TRUE(mid >= 0 && mid < 360);
}

TEST(QvortalisMathAngles, AngleBetweenTwoAnglesTestsTheShorterArcWithItsEnds) {
  struct Case {
    int a, b, c;
    bool between;
  };
  // The order of the two ends does not matter. With 0 and 180 neither arc is shorter, and 90
  // counts as outside. Larger angles are reduced first: 710 and 370 are 350 and 10, with 0 between
  // them.
  const Case cases[] = {
      {350, 10, 0, true},  {10, 350, 0, true},  {350, 10, 180, false}, {0, 180, 90, false},
      {0, 90, 0, true},    {0, 90, 90, true},   {0, 90, 91, false},    {0, 90, 45, true},
      {90, 0, 45, true},   {-10, 10, 0, true},  {-10, 10, 359, true},  {0, 90, 270, false},
      {350, 10, 11, false}, {710, 370, 0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QvortalisMath::angleBewteen2Angles(c.a, c.b, c.c), c.between) << c.a << ", " << c.b << " ? " << c.c;
}

TEST(QvortalisMathAngles, CoordinateOfAngleNamesItsQuarter) {
  // Each quarter includes its upper end, so 90 is still 1 and 91 is 2. Angle 0 belongs to no
  // quarter and gives 0, as does 360, while -1 wraps to 359 and gives 4.
  const std::pair<int, int> cases[] = {{0, 0},   {1, 1},   {90, 1},  {91, 2},  {180, 2}, {181, 3},
                                       {270, 3}, {271, 4}, {359, 4}, {-1, 4},  {360, 0}, {450, 1}};
  for (auto [in, out] : cases) EXPECT_EQ(QvortalisMath::coordinageOfAngle(in), out) << in;
}

TEST(QvortalisMathAngles, PointsOnACircleFollowTheAngleConvention) {
  // Centre and radius differ from 0 and 1, so forgetting to add the one or multiply by the other
  // would show: angle 0 gives (5 + 10, 5).
  QvortalisCircle circle(10, {5, 5});
  struct Case {
    float degrees;
    Vec2 point;
  };
  const Case cases[] = {{0, {15, 5}}, {90, {5, 15}}, {180, {-5, 5}}, {270, {5, -5}}, {-90, {5, -5}}, {450, {5, 15}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    for (Vec2 p : {QvortalisMath::pointOnCircle(circle, c.degrees), QvortalisMath::pointAtAngle(circle, c.degrees)}) {
      EXPECT_NEAR(p.x, c.point.x, 1e-4);
      EXPECT_NEAR(p.y, c.point.y, 1e-4);
    }
  }
  // The two forms agree everywhere, and the point lies on the rim at the bearing asked for.
  for (int degrees = 0; degrees < 360; degrees += 7) {
    Vec2 on = QvortalisMath::pointOnCircle(circle, static_cast<float>(degrees));
    Vec2 at = QvortalisMath::pointAtAngle(circle, static_cast<float>(degrees));
    EXPECT_NEAR(on.x, at.x, 1e-5);
    EXPECT_NEAR(on.y, at.y, 1e-5);
    EXPECT_NEAR(on.distance(circle.getCenter()), 10, 1e-4);
    int bearing = QvortalisMath::angleAtPoint(circle.getCenter(), on);
    // The bearing is truncated, so a tiny rounding error can make it one degree less. The
    // difference is taken around the circle, where 359 and 0 are 1 apart and not 359.
    EXPECT_LE(QvortalisMath::unsignedAngleSubstraction(bearing, degrees), 1) << degrees;
  }
}

}  // namespace
