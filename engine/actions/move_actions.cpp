/*
 * Moves a node by turning progress t into an offset from where the action started, which
 * moveToOffset applies on top of moves made by others. Starting must come before updating: it
 * records the node's position, and the variants with an absolute end derive their relative offset
 * or curve from it. The spline keeps its absolute points and subtracts the start at each update.
 */
#include "engine/actions/move_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {
void StackableMove::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  initialPosition_ = target->getPosition();
  start_ = initialPosition_;
  previous_ = initialPosition_;
}

void StackableMove::moveToOffset(Vec2 offset) {
  if (!target_) return;
  // Any gap between the node's position and the one set last time was made by others, so it shifts
  // the start. With start 0 and last position 10, a node found at 13 moves the start to 3, and
  // offset 20 then gives 23.
  start_ += target_->getPosition() - previous_;
  previous_ = start_ + offset;
  target_->setPosition(previous_);
}

// --- MoveBy / MoveTo ------------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, Vec2 delta) { return autoreleased(new MoveBy(duration, delta)); }
MoveBy* MoveBy::clone() const { return create(duration_, delta_); }
MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }
void MoveBy::update(float t) { moveToOffset(delta_ * t); }

MoveTo* MoveTo::create(float duration, Vec2 position) { return autoreleased(new MoveTo(duration, position)); }
MoveTo* MoveTo::clone() const { return create(duration_, end_); }

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  // Needs the position recorded by the base call. end_ stays untouched, so a restart from
  // elsewhere works out a fresh delta.
  delta_ = end_ - startPosition();
}

// --- JumpBy / JumpTo ------------------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
  return autoreleased(new JumpBy(duration, delta, height, jumps));
}
JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

void JumpBy::update(float t) {
  const float hops = t * static_cast<float>(jumps_);
  // The fraction is 0 at t = 1, so the last hop lands exactly on delta. With 2 jumps, t = 0.25
  // gives f = 0.5 and a lift of the full height.
  const float f = hops - std::floor(hops);
  const float lift = height_ * 4 * f * (1 - f);
  moveToOffset(Vec2{delta_.x * t, delta_.y * t + lift});
}

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
  return autoreleased(new JumpTo(duration, position, height, jumps));
}
JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  delta_ = end_ - startPosition();
}

// --- Bézier ---------------------------------------------------------------------------------------

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
  return autoreleased(new BezierBy(duration, config));
}
BezierBy* BezierBy::clone() const { return create(duration_, config_); }

void BezierBy::update(float t) {
  const float u = 1 - t;
  // P0 is the origin of the offsets, so its term vanishes.
  const Vec2 offset = config_.controlPoint1 * (3 * t * u * u) + config_.controlPoint2 * (3 * t * t * u) +
                      config_.endPosition * (t * t * t);
  moveToOffset(offset);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
  return autoreleased(new BezierTo(duration, config));
}
BezierTo* BezierTo::clone() const { return create(duration_, absolute_); }

void BezierTo::startWithTarget(Node* target) {
  BezierBy::startWithTarget(target);
  const Vec2 p0 = startPosition();
  // Overwrites only the relative curve; absolute_ is kept for clone() and for later starts from
  // another position.
  config_ = {absolute_.controlPoint1 - p0, absolute_.controlPoint2 - p0, absolute_.endPosition - p0};
}

// --- Cardinal spline ------------------------------------------------------------------------------

CardinalSplineTo* CardinalSplineTo::create(float duration, std::vector<Vec2> points, float tension) {
  return autoreleased(new CardinalSplineTo(duration, std::move(points), tension));
}
CardinalSplineTo* CardinalSplineTo::clone() const { return create(duration_, points_, tension_); }

Vec2 CardinalSplineTo::pointAt(float t) const {
  if (points_.empty()) return Vec2{};
  if (points_.size() == 1) return points_.front();
  const int last = static_cast<int>(points_.size()) - 1;
  const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(last);
  // At t = 1 the end belongs to the final segment with u = 1. With 4 points, t = 0.5 gives scaled
  // 1.5, so segment 1 and u = 0.5.
  const int segment = std::min(static_cast<int>(scaled), last - 1);
  const float u = scaled - static_cast<float>(segment);
  auto at = [&](int i) { return points_[static_cast<std::size_t>(std::clamp(i, 0, last))]; };
  const Vec2 p0 = at(segment - 1), p1 = at(segment), p2 = at(segment + 1), p3 = at(segment + 2);
  // s scales the tangents, and the four weights add up to 1 for any tension. At u = 0 only p1
  // counts and at u = 1 only p2, which is why the curve meets its points.
  const float s = (1 - tension_) / 2;
  const float u2 = u * u, u3 = u2 * u;
  const float b1 = s * (-u3 + 2 * u2 - u);
  const float b2 = s * (-u3 + u2) + (2 * u3 - 3 * u2 + 1);
  const float b3 = s * (u3 - 2 * u2 + u) + (-2 * u3 + 3 * u2);
  const float b4 = s * (u3 - u2);
  return p0 * b1 + p1 * b2 + p2 * b3 + p3 * b4;
}

void CardinalSplineTo::update(float t) {
  if (points_.empty()) return;
  // Subtracts the position at the start, not the shifted one, so that moves made by others are
  // still added on top.
  moveToOffset(pointAt(t) - startPosition());
}

}  // namespace engine
