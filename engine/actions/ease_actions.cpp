/*
 * Starts and stops an inner action along with the ease itself, and turns each update(t) into one
 * inner update at ease(t), so the inner action is driven by progress and not by its own clock. A
 * null inner action is logged and leaves an ease of duration 0 that changes nothing.
 */
#include "engine/actions/ease_actions.h"

#include <cmath>

#include "engine/base/log.h"

namespace engine {

ActionEase::ActionEase(ActionInterval* inner)
    : ActionInterval(inner ? inner->getDuration() : 0), inner_(inner) {
  if (!inner) log("ActionEase: no action to ease");
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (inner_) inner_->startWithTarget(target);
}

void ActionEase::stop() {
  if (inner_ && inner_->isRunning()) inner_->stop();
  ActionInterval::stop();
}

void ActionEase::update(float t) {
  if (inner_) inner_->update(ease(t));
}

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* inner) {
  return autoreleased(new EaseExponentialIn(inner));
}
EaseExponentialIn* EaseExponentialIn::clone() const { return create(inner_ ? inner_->clone() : nullptr); }
// 2^-10 is about 0.001, so without the test at 0 the inner action would begin slightly moved.
float EaseExponentialIn::ease(float t) const { return t <= 0 ? 0.0f : std::exp2(10 * (t - 1)); }

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* inner) {
  return autoreleased(new EaseExponentialOut(inner));
}
EaseExponentialOut* EaseExponentialOut::clone() const { return create(inner_ ? inner_->clone() : nullptr); }
float EaseExponentialOut::ease(float t) const { return t >= 1 ? 1.0f : 1 - std::exp2(-10 * t); }

}  // namespace engine
