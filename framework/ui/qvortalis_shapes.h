#pragma once
// The two plane-geometry values of the toolkit: a circle and a line segment.
//
// Both are small immutable values in world coordinates (design points, x right, y up). They are
// what the helpers of qvortalis_math.h take and return: anything that moves on a circle (the old
// man round his barrel, pushed-back zombies, split bullets) names its circle with a
// `QvortalisCircle`, and line tests take a `QvortalisLine`. Helpers that make a circle hand back
// a new value the caller keeps (by value, or an empty optional when there is none).

#include "engine/base/geometry.h"

namespace Qvortalis {

class QvortalisCircle {
public:
  QvortalisCircle(float radius, engine::Vec2 center) : radius_(radius), center_(center) {}
  virtual ~QvortalisCircle() = default;
  QvortalisCircle(const QvortalisCircle&) = default;
  QvortalisCircle& operator=(const QvortalisCircle&) = default;

  virtual float getRadius() const { return radius_; }         // points
  virtual engine::Vec2 getCenter() const { return center_; }  // world point

private:
  float radius_;
  engine::Vec2 center_;
};

class QvortalisLine {
public:
  // The length is measured once, here.
  QvortalisLine(engine::Vec2 start, engine::Vec2 end)
      : start_(start), end_(end), length_(start.distance(end)) {}
  virtual ~QvortalisLine() = default;
  QvortalisLine(const QvortalisLine&) = default;
  QvortalisLine& operator=(const QvortalisLine&) = default;

  virtual engine::Vec2 getStartPoint() const { return start_; }
  virtual engine::Vec2 getEndPoint() const { return end_; }
  virtual float getLineLength() const { return length_; }  // points

private:
  engine::Vec2 start_;
  engine::Vec2 end_;
  float length_;
};

}  // namespace Qvortalis
