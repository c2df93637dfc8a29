// Points on rectangles and lines, containment and intersection tests.

#include <cmath>
#include <limits>

#include "framework/ui/qvortalis_math.h"
#include "framework/ui/qvortalis_math_detail.h"

namespace Qvortalis {

engine::Vec2 QvortalisMath::pointOnRect(const engine::Rect& rect, float degrees) {
  float A = static_cast<float>(detail::absoluteWholeDegrees(degrees));
  float w = rect.size.width, h = rect.size.height;
  // Worked in a rectangle of the same size at the origin, shifted back at the end.
  engine::Vec2 m{w / 2, h / 2};
  float a = A * kDegreesToRadians;
  engine::Vec2 far = m + engine::Vec2{w * std::cos(a), h * std::sin(a)};
  engine::Vec2 edgeStart, edgeEnd;
  if (A <= 45 || A > 315) {
    edgeStart = {w, 0}, edgeEnd = {w, h};  // right
  } else if (A <= 135) {
    edgeStart = {w, h}, edgeEnd = {0, h};  // top
  } else if (A <= 225) {
    edgeStart = {0, h}, edgeEnd = {0, 0};  // left
  } else {
    edgeStart = {0, 0}, edgeEnd = {w, 0};  // bottom
  }
  // The engine writes s only when the two lines are not parallel; NaN marks "no crossing".
  float s = std::numeric_limits<float>::quiet_NaN();
  engine::intersectSegments(m, far, edgeStart, edgeEnd, &s, nullptr);
  if (s >= 0 && s <= 1) return m + (far - m) * s + rect.origin;
  return {0, 0};
}

engine::Vec2 QvortalisMath::pointInLine(const QvortalisLine& line, float t, engine::Vec2 origin) {
  return origin + (line.getEndPoint() - line.getStartPoint()) * t;
}

bool QvortalisMath::circleContainPoint(const QvortalisCircle& circle, engine::Vec2 point) {
  return circle.getRadius() >= circle.getCenter().distance(point);
}

bool QvortalisMath::circleContainPoints(const QvortalisCircle& circle,
                                        const std::vector<engine::Vec2>& points) {
  for (const engine::Vec2& point : points) {
    if (!circleContainPoint(circle, point)) return false;
  }
  return true;
}

bool QvortalisMath::circleIntersectCircle(const QvortalisCircle& first, const QvortalisCircle& second) {
  return first.getRadius() + second.getRadius() >= first.getCenter().distance(second.getCenter());
}

bool QvortalisMath::circleIntersectLine(const QvortalisCircle& circle, const QvortalisLine& line) {
  engine::Vec2 start = line.getStartPoint();
  engine::Vec2 centre = circle.getCenter();
  float length = line.getLineLength();
  // No direction to project on: the line is only its start point.
  if (!(length > 0)) return circleContainPoint(circle, start);
  engine::Vec2 u = (line.getEndPoint() - start) / length;
  engine::Vec2 projection = start + u * u.dot(centre - start);
  return projection.distance(centre) <= circle.getRadius();
}

bool QvortalisMath::circleIntersectRect(const QvortalisCircle& circle, const engine::Rect& rect) {
  engine::Vec2 m{rect.midX(), rect.midY()};
  engine::Vec2 centre = circle.getCenter();
  float r = circle.getRadius();
  float halfDiagonal = m.distance(rect.origin);
  float halfWidth = m.distance({rect.origin.x, m.y});
  float apart = m.distance(centre);
  if (apart > halfDiagonal + r) return false;
  if (apart < halfWidth + r) return true;
  engine::Vec2 nearest = centre + (m - centre).normalized() * r;
  return rect.containsPoint(nearest);
}

int QvortalisMath::pointOrientationWithLine(engine::Vec2 point, const QvortalisLine& line) {
  engine::Vec2 s = line.getStartPoint(), e = line.getEndPoint();
  float v = (point.y - s.y) * (e.x - point.x) - (point.x - s.x) * (e.y - point.y);
  // A value that truncates to 0 is collinear; the sign alone decides the rest, so no float ever
  // has to fit into an int.
  if (!(std::fabs(v) >= 1)) return 0;
  return v > 0 ? 1 : 2;
}

bool QvortalisMath::pointOnLine(engine::Vec2 point, const QvortalisLine& line) {
  engine::Vec2 s = line.getStartPoint(), e = line.getEndPoint();
  return std::fmin(s.x, e.x) <= point.x && point.x <= std::fmax(s.x, e.x) &&
         std::fmin(s.y, e.y) <= point.y && point.y <= std::fmax(s.y, e.y);
}

bool QvortalisMath::lineIntersectLine(const QvortalisLine& first, const QvortalisLine& second) {
  engine::Vec2 p1 = first.getStartPoint(), q1 = first.getEndPoint();
  engine::Vec2 p2 = second.getStartPoint(), q2 = second.getEndPoint();
  int o1 = pointOrientationWithLine(q1, QvortalisLine(p1, p2));
  int o2 = pointOrientationWithLine(q1, QvortalisLine(p1, q2));
  int o3 = pointOrientationWithLine(q2, QvortalisLine(p2, p1));
  int o4 = pointOrientationWithLine(q2, QvortalisLine(p2, q1));
  if (o1 != o2 && o3 != o4) return true;
  // Collinear: they meet when an end of one lies on the other.
  if (o1 == 0 && pointOnLine(p2, first)) return true;
  if (o2 == 0 && pointOnLine(q2, first)) return true;
  if (o3 == 0 && pointOnLine(p1, second)) return true;
  if (o4 == 0 && pointOnLine(q1, second)) return true;
  return false;
}

}  // namespace Qvortalis
