// Angle arithmetic in whole degrees, and points on circles.

#include <cmath>

#include "framework/ui/qvortalis_math.h"
#include "framework/ui/qvortalis_math_detail.h"

namespace Qvortalis {

engine::Vec2 QvortalisMath::pointOnCircle(const QvortalisCircle& circle, float degrees) {
  float a = degrees * kDegreesToRadians;
  engine::Vec2 c = circle.getCenter();
  float r = circle.getRadius();
  return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

engine::Vec2 QvortalisMath::pointAtAngle(const QvortalisCircle& circle, float degrees) {
  float a = degrees * kDegreesToRadians;
  float r = circle.getRadius();
  return circle.getCenter() + engine::Vec2{r * std::cos(a), r * std::sin(a)};
}

int QvortalisMath::angleAtPoint(engine::Vec2 from, engine::Vec2 to) {
  if (from == to) return 0;
  engine::Vec2 d = to - from;
  // A single-argument arctangent (-90..90), then moved into its quadrant. Worked in float: that
  // keeps the diagonals whole (45 stays 45, not 44.99999).
  float a = d.x != 0 ? std::atan(d.y / d.x) * kRadiansToDegrees : (d.y > 0 ? 90.0f : -90.0f);
  if (to.x >= from.x && to.y < from.y) {
    a += 360;
  } else if (to.x < from.x) {
    a += 180;
  }
  return std::isfinite(a) ? static_cast<int>(a) : 0;
}

int QvortalisMath::absoluteAngle(int degrees) {
  int r = static_cast<int>(std::fmod(static_cast<double>(degrees), 360.0));
  return r < 0 ? r + 360 : r;
}

float QvortalisMath::normalizeAngle(float degrees) {
  // Reduced first: adding 360 to a huge value changes nothing and would never end the loops.
  if (!std::isfinite(degrees)) return 0;
  float d = std::fmod(degrees, 360.0f);
  while (d < -180) d += 360;
  while (d > 180) d -= 360;
  return d;
}

int QvortalisMath::signedAngleSubstraction(int a, int b) {
  long long d = static_cast<long long>(b) - a;
  if (d > 180) {
    d -= 360;
  } else if (d < -180) {
    d += 360;
  }
  return static_cast<int>(d);
}

int QvortalisMath::unsignedAngleSubstraction(int a, int b) {
  double d = detail::arcBetween(a, b);
  return static_cast<int>(d > 180 ? 360 - d : d);
}

int QvortalisMath::midAngle(int a, int b) {
  double d = detail::arcBetween(a, b);
  double lo = a < b ? a : b;
  double h = unsignedAngleSubstraction(a, b) * 0.5;
  // Past 180 the shorter arc wraps through 0, so the bisector lies below the smaller angle.
  return detail::absoluteWholeDegrees(d > 180 ? lo - h : lo + h);
}

bool QvortalisMath::angleBewteen2Angles(int a, int b, int c) {
  int A = absoluteAngle(a), B = absoluteAngle(b), C = absoluteAngle(c);
  int da = static_cast<int>(normalizeAngle(static_cast<float>(A - C)));
  int db = static_cast<int>(normalizeAngle(static_cast<float>(B - C)));
  int spread = da - db < 0 ? db - da : da - db;
  return da * db <= 0 && spread < 180;
}

int QvortalisMath::coordinageOfAngle(int degrees) {
  return static_cast<int>(std::ceil(absoluteAngle(degrees) / 90.0));
}

}  // namespace Qvortalis
