#pragma once
// Position actions: straight moves, jumps, cubic Bézier curves and cardinal splines.
//
// All of them are stackable: each step applies the change of position since the action's previous
// step rather than setting an absolute position, so whatever else moved the node meanwhile (a
// concurrent move, a shake, a physics push) is kept. On its own an action ends exactly where its
// parameters say; together with others the effects add up. "To" actions work out their offset from
// the position the node had when the action started.
//
// Positions are in the parent's space (design points). Durations are in seconds.

#include <vector>

#include "engine/actions/action_interval.h"
#include "engine/base/geometry.h"

namespace engine {

// The shared stackable bookkeeping: subclasses say where the node should be, as an offset from its
// start position, and this keeps the moves made by others.
class StackableMove : public ActionInterval {
public:
  void startWithTarget(Node* target) override;

protected:
  explicit StackableMove(float duration) : ActionInterval(duration) {}
  // Puts the target at start + offset, the start shifted by what others moved it since last time.
  void moveToOffset(Vec2 offset);
  Vec2 startPosition() const { return initialPosition_; }  // position when the action started

private:
  Vec2 initialPosition_;
  Vec2 start_;
  Vec2 previous_;
};

class MoveBy : public StackableMove {
public:
  static MoveBy* create(float duration, Vec2 delta);
  MoveBy* clone() const override;
  // The same move backwards: the negated offset over the same duration.
  MoveBy* reverse() const;
  void update(float t) override;
  Vec2 getDelta() const { return delta_; }

protected:
  MoveBy(float duration, Vec2 delta) : StackableMove(duration), delta_(delta) {}
  Vec2 delta_;
};

class MoveTo : public MoveBy {
public:
  static MoveTo* create(float duration, Vec2 position);
  MoveTo* clone() const override;
  void startWithTarget(Node* target) override;

protected:
  MoveTo(float duration, Vec2 position) : MoveBy(duration, Vec2{}), end_(position) {}

private:
  Vec2 end_;
};

// `jumps` hops along `delta`: vertical offset height * 4f(1 - f) with f the fractional part of
// t * jumps, plus delta * t. A jump "in place" has delta (0, 0).
class JumpBy : public StackableMove {
public:
  static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
  JumpBy* clone() const override;
  void update(float t) override;

protected:
  JumpBy(float duration, Vec2 delta, float height, int jumps)
      : StackableMove(duration), delta_(delta), height_(height), jumps_(jumps < 0 ? 0 : jumps) {}
  Vec2 delta_;
  float height_;  // points
  int jumps_;
};

class JumpTo : public JumpBy {
public:
  static JumpTo* create(float duration, Vec2 position, float height, int jumps);
  JumpTo* clone() const override;
  void startWithTarget(Node* target) override;

protected:
  JumpTo(float duration, Vec2 position, float height, int jumps)
      : JumpBy(duration, Vec2{}, height, jumps), end_(position) {}

private:
  Vec2 end_;
};

// A cubic Bézier: B(t) = (1-t)^3 P0 + 3t(1-t)^2 C1 + 3t^2(1-t) C2 + t^3 E with P0 the start.
struct BezierConfig {
  Vec2 controlPoint1;
  Vec2 controlPoint2;
  Vec2 endPosition;
};

// Control points and end relative to the start position.
class BezierBy : public StackableMove {
public:
  static BezierBy* create(float duration, const BezierConfig& config);
  BezierBy* clone() const override;
  void update(float t) override;

protected:
  BezierBy(float duration, const BezierConfig& config) : StackableMove(duration), config_(config) {}
  BezierConfig config_;
};

// Control points and end in the parent's space.
class BezierTo : public BezierBy {
public:
  static BezierTo* create(float duration, const BezierConfig& config);
  BezierTo* clone() const override;
  void startWithTarget(Node* target) override;

protected:
  BezierTo(float duration, const BezierConfig& config) : BezierBy(duration, config), absolute_(config) {}

private:
  BezierConfig absolute_;
};

// A cardinal spline through `points` (parent space): the node passes through every point, the
// duration is shared equally by the segments, the end points are repeated as their own outer
// controls, and tension 0 gives the Catmull-Rom curve (1 gives straight segments). The node is at
// the first point at the first step.
class CardinalSplineTo : public StackableMove {
public:
  static CardinalSplineTo* create(float duration, std::vector<Vec2> points, float tension);
  CardinalSplineTo* clone() const override;
  void update(float t) override;
  // The curve's point at progress t (0..1), without the stacking.
  Vec2 pointAt(float t) const;

protected:
  CardinalSplineTo(float duration, std::vector<Vec2> points, float tension)
      : StackableMove(duration), points_(std::move(points)), tension_(tension) {}

private:
  std::vector<Vec2> points_;
  float tension_;
};

}  // namespace engine
