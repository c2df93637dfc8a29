// Circles made from points: the diameter circle, the circumcircle and the smallest enclosing
// circle (the incremental method, points taken in the order given).

#include "framework/ui/qvortalis_math.h"

namespace Qvortalis {

namespace {

// The points before index `end`. The steps below pass "the points before p" by position, so a
// point given twice never loses the points between its two copies.
std::vector<engine::Vec2> before(const std::vector<engine::Vec2>& points, std::size_t end) {
  return {points.begin(), points.begin() + static_cast<std::ptrdiff_t>(end)};
}

}  // namespace

QvortalisCircle QvortalisMath::CircleWith_2_Point(engine::Vec2 p, engine::Vec2 q) {
  return QvortalisCircle((q - p).length() / 2, (p + q) * 0.5f);
}

std::optional<QvortalisCircle> QvortalisMath::CircleWith_3_Point(engine::Vec2 p, engine::Vec2 q,
                                                                 engine::Vec2 r) {
  // Worked in double: the squared coordinates of screen points lose too much in float.
  double px = p.x, py = p.y, qx = q.x, qy = q.y, rx = r.x, ry = r.y;
  double d = 2 * (px * (qy - ry) + qx * (ry - py) + rx * (py - qy));
  if (d == 0) return std::nullopt;
  double P = px * px + py * py, Q = qx * qx + qy * qy, R = rx * rx + ry * ry;
  engine::Vec2 centre{static_cast<float>((P * (qy - ry) + Q * (ry - py) + R * (py - qy)) / d),
                      static_cast<float>((P * (rx - qx) + Q * (px - rx) + R * (qx - px)) / d)};
  return QvortalisCircle(centre.distance(p), centre);
}

std::optional<QvortalisCircle> QvortalisMath::CircleWith_N_Point(const std::vector<engine::Vec2>& points) {
  std::optional<QvortalisCircle> circle;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!circle || !circleContainPoint(*circle, points[i]))
      circle = makeCircleWith1Point(before(points, i), points[i]);
  }
  return circle;
}

QvortalisCircle QvortalisMath::makeCircleWith1Point(const std::vector<engine::Vec2>& points, engine::Vec2 p) {
  QvortalisCircle circle(0, p);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const engine::Vec2& q = points[i];
    if (circleContainPoint(circle, q)) continue;
    circle = circle.getRadius() == 0 ? CircleWith_2_Point(q, p) : makeCircleWith2Point(before(points, i), p, q);
  }
  return circle;
}

QvortalisCircle QvortalisMath::makeCircleWith2Point(const std::vector<engine::Vec2>& points, engine::Vec2 p,
                                                    engine::Vec2 q) {
  QvortalisCircle diameter = CircleWith_2_Point(p, q);
  if (circleContainPoints(diameter, points)) return diameter;
  // Which side of p -> q a point lies on, and how far: > 0 left, < 0 right.
  auto side = [p, q](engine::Vec2 x) { return (q.x - p.x) * (x.y - p.y) - (q.y - p.y) * (x.x - p.x); };
  std::optional<QvortalisCircle> left, right;
  for (const engine::Vec2& r : points) {
    std::optional<QvortalisCircle> circle = CircleWith_3_Point(p, q, r);
    if (!circle) continue;
    float k = side(r);
    if (k > 0 && (!left || side(circle->getCenter()) > side(left->getCenter()))) {
      left = circle;
    } else if (k < 0 && (!right || side(circle->getCenter()) < side(right->getCenter()))) {
      right = circle;
    }
  }
  // Neither side (only collinear points outside): the diameter circle is the closest answer.
  if (!left && !right) return diameter;
  if (!right) return *left;
  if (!left) return *right;
  return left->getRadius() <= right->getRadius() ? *left : *right;
}

}  // namespace Qvortalis
