/*
 * Scales and rotates a node by interpolating from values read at the start, so startWithTarget
 * must run before update. Each update computes its result from the start and t alone, without
 * adding to the previous step, so rounding does not build up. ScaleBy reuses the interpolation of
 * ScaleTo by turning its factors into end scales at the start.
 */
#include "engine/actions/turn_scale_actions.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine {

// --- scale ----------------------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}
ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
  if (!target_) return;
  target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }
ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
  return autoreleased(new ScaleBy(duration, factorX, factorY));
}
ScaleBy* ScaleBy::clone() const { return create(duration_, factorX_, factorY_); }

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // Replaces the factor that the constructor put in endX_ as a placeholder. A start scale of 2
  // with factor 1.5 ends at 3; a second run from there ends at 4.5, because the factors are kept
  // apart.
  endX_ = startX_ * factorX_;
  endY_ = startY_ * factorY_;
}

// --- rotate to ------------------------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) { return create(duration, degrees, degrees); }
RotateTo* RotateTo::create(float duration, float degreesX, float degreesY) {
  return autoreleased(new RotateTo(duration, degreesX, degreesY));
}
RotateTo* RotateTo::clone() const { return create(duration_, endX_, endY_); }

void RotateTo::shorterTurn(float from, float to, float* start, float* turn) {
  *start = std::fmod(from, 360.0f);  // keeps the sign of `from`
  // The remainder lies strictly between -360 and 360, so one correction by a full turn is enough.
  // From -350 to 20 the difference 370 becomes 10, and the turn ends at -340, the same direction
  // as 20.
  float diff = std::fmod(to - *start, 360.0f);
  if (diff > 180) diff -= 360;
  if (diff < -180) diff += 360;
  *turn = diff;
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The two axes are reduced separately, so they may turn in opposite directions.
  shorterTurn(target->getRotationSkewX(), endX_, &startX_, &turnX_);
  shorterTurn(target->getRotationSkewY(), endY_, &startY_, &turnY_);
}

void RotateTo::update(float t) {
  if (!target_) return;
  target_->setRotationSkewX(startX_ + turnX_ * t);
  target_->setRotationSkewY(startY_ + turnY_ * t);
}

// --- rotate by ------------------------------------------------------------------------------------

RotateBy* RotateBy::create(float duration, float degrees) { return create(duration, degrees, degrees); }
RotateBy* RotateBy::create(float duration, float degreesX, float degreesY) {
  return autoreleased(new RotateBy(duration, degreesX, degreesY));
}
RotateBy* RotateBy::clone() const { return create(duration_, turnX_, turnY_); }

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getRotationSkewX();
  startY_ = target->getRotationSkewY();
}

void RotateBy::update(float t) {
  if (!target_) return;
  // The turn is not reduced, so 720 degrees makes two full turns.
  target_->setRotationSkewX(startX_ + turnX_ * t);
  target_->setRotationSkewY(startY_ + turnY_ * t);
}

}  // namespace engine
