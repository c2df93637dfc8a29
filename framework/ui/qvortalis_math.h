#pragma once
// Plane geometry and random numbers for everything in the game that moves on a circle, turns
// towards a target, spawns at a screen border or picks a random value.
//
// Angles are degrees: 0 points along +x (right), angles grow counter-clockwise (90 up, 180 left,
// 270 down). Degrees become radians with x 0.017453292 and radians degrees with x 57.29578. The
// absolute form of an angle is a whole number 0..359, the signed form lies in -180..180. An int
// result is truncated toward zero unless stated. Coordinates are world points (x right, y up).
// The node rotation of the engine turns clockwise, so a node facing the angle a has rotation -a.
//
// The random helpers draw from the engine's seeded "strong" 32-bit source (engine/platform/
// random.h), so a run started with --seed repeats its gameplay exactly.
//
// All functions are static and keep no state. Sound forms chosen where a literal reading would
// fail (each is noted at its function): empty random ranges, angles that cannot be reduced,
// zero-length lines, and the enclosing-circle step that has no circle on either side.

#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "framework/ui/qvortalis_shapes.h"

namespace Qvortalis {

class QvortalisMath {
public:
  static constexpr float kDegreesToRadians = 0.017453292f;
  static constexpr float kRadiansToDegrees = 57.29578f;

  // --- points on circles and rectangles ---------------------------------------------------------
  // (cx + r cos a, cy + r sin a) for `degrees` a.
  static engine::Vec2 pointOnCircle(const QvortalisCircle& circle, float degrees);
  // The same point, as (r cos a, r sin a) added to the centre.
  static engine::Vec2 pointAtAngle(const QvortalisCircle& circle, float degrees);
  // Where a ray from the rectangle's centre meets its border. The ray runs to
  // centre + (w cos A, h sin A), so A is an angle in the rectangle stretched to a square: 45
  // degrees always lands on a corner. A is the absolute form of the whole degrees (a value that is
  // not a finite number counts as 0). (0, 0) when the ray misses the chosen edge.
  static engine::Vec2 pointOnRect(const engine::Rect& rect, float degrees);
  // origin + t (end - start): a point pushed along the line's direction.
  static engine::Vec2 pointInLine(const QvortalisLine& line, float t, engine::Vec2 origin);

  // --- angles -----------------------------------------------------------------------------------
  // Bearing of `to` seen from `from`, 0..359; 0 when the points are equal.
  static int angleAtPoint(engine::Vec2 from, engine::Vec2 to);
  // degrees modulo 360 into 0..359 (-90 -> 270, 720 -> 0).
  static int absoluteAngle(int degrees);
  // Into -180..180 (180 and -180 both stay). Non-finite values give 0.
  static float normalizeAngle(float degrees);
  // b - a wrapped once into -180..180 (10, 350 -> -20; 0, 180 -> 180).
  static int signedAngleSubstraction(int a, int b);
  // Size of the shorter arc between a and b, 0..180.
  static int unsignedAngleSubstraction(int a, int b);
  // Bisector of the shorter arc between a and b, 0..359 (350, 10 -> 0).
  static int midAngle(int a, int b);
  // Whether c lies on the shorter arc between a and b, ends included; false when both arcs are
  // equally long (0, 180, 90 -> false).
  static bool angleBewteen2Angles(int a, int b, int c);
  // The quarter of the angle: 0 for 0, 1 for 1..90, 2 for 91..180, 3 for 181..270, 4 for 271..359.
  static int coordinageOfAngle(int degrees);

  // --- containment and intersection -------------------------------------------------------------
  // The rim counts as inside.
  static bool circleContainPoint(const QvortalisCircle& circle, engine::Vec2 point);
  // Every point inside (true for none); stops at the first point outside.
  static bool circleContainPoints(const QvortalisCircle& circle, const std::vector<engine::Vec2>& points);
  // Touching counts.
  static bool circleIntersectCircle(const QvortalisCircle& first, const QvortalisCircle& second);
  // Whether the infinite line through the segment passes within the radius of the centre (the
  // segment's ends do not limit it). A zero-length line is the point at its start.
  static bool circleIntersectLine(const QvortalisCircle& circle, const QvortalisLine& line);
  // A quick test: false beyond half the diagonal plus the radius, true within half the width plus
  // the radius, else whether the circle's point nearest the rectangle's centre lies inside it.
  static bool circleIntersectRect(const QvortalisCircle& circle, const engine::Rect& rect);
  // Orientation of the triple (start, point, end): 0 collinear (|cross| < 1 counts as collinear),
  // 1 for one turn, 2 for the other.
  static int pointOrientationWithLine(engine::Vec2 point, const QvortalisLine& line);
  // Whether the point lies in the segment's bounding box, borders included.
  static bool pointOnLine(engine::Vec2 point, const QvortalisLine& line);
  // Whether the two segments share a point (the orientation test with its collinear cases).
  static bool lineIntersectLine(const QvortalisLine& first, const QvortalisLine& second);

  // --- circles from points ----------------------------------------------------------------------
  // The circle with pq as its diameter.
  static QvortalisCircle CircleWith_2_Point(engine::Vec2 p, engine::Vec2 q);
  // The circle through the three points; none when they lie on one line.
  static std::optional<QvortalisCircle> CircleWith_3_Point(engine::Vec2 p, engine::Vec2 q, engine::Vec2 r);
  // The smallest circle holding every point (taken in the given order, no shuffling); none for an
  // empty list.
  static std::optional<QvortalisCircle> CircleWith_N_Point(const std::vector<engine::Vec2>& points);
  // Steps of the above: the smallest circle holding `points` with p (and q) on its rim.
  static QvortalisCircle makeCircleWith1Point(const std::vector<engine::Vec2>& points, engine::Vec2 p);
  // Of the circumcircles of p, q and each point, the one lying furthest to each side of p -> q
  // bounds the answer. When no point yields a circumcircle (only points on the line pq lie
  // outside, which the enclosing circle never asks for) the pq-diameter circle is the answer.
  static QvortalisCircle makeCircleWith2Point(const std::vector<engine::Vec2>& points, engine::Vec2 p,
                                              engine::Vec2 q);

  // --- random and counting ----------------------------------------------------------------------
  // lo + u (hi - lo) with u = a 32-bit draw x 2^-32 (worked in double, so u < 1; the float result
  // may still round to hi). lo when lo equals hi.
  static float rangeRandf(float lo, float hi);
  // Uniform over lo..hi, both ends included. lo when hi <= lo: an empty range never divides by
  // zero, and the width is worked in 64 bits so the full int range is drawn from too.
  static int rangeRandi(int lo, int hi);
  // The whole number of factors in value, truncated toward zero (7, 3 -> 2); 1 when factor <= 0.
  static int roundOfFactor(int value, int factor);
};

}  // namespace Qvortalis
