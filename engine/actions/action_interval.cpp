/*
 * Turns frame time into progress: step passes dt to advance, which adds it to elapsed_, calls
 * update and returns the unused time.
 */
#include "engine/actions/action_interval.h"

#include <algorithm>

namespace engine {

void FiniteTimeAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  firstStep_ = true;
}

void FiniteTimeAction::step(float dt) {
  if (firstStep_) {
    firstStep_ = false;
    dt = 0;
  }
  advance(dt);
}

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  done_ = false;
}

float ActionInterval::progress() const {
  if (duration_ <= 0) return 1;
  return static_cast<float>(std::min(1.0, elapsed_ / duration_));
}

double ActionInterval::advance(double dt) {
  elapsed_ += dt;
  const bool finished = elapsed_ >= duration_;
  // With a duration of 0.5, going from 0.4 to 0.7 leaves 0.2.
  const double leftover = finished ? elapsed_ - duration_ : 0;
  // Written before update, so a restart from inside update keeps its cleared flag.
  done_ = finished;
  update(progress());
  return leftover;
}

DelayTime* DelayTime::create(float duration) { return autoreleased(new DelayTime(duration)); }

DelayTime* DelayTime::clone() const { return create(duration_); }

}  // namespace engine
