/*
 * Runs the shake as a timed action: update alternates between applying a random jitter and taking
 * it back, and stop takes back whatever is still applied. The two share offset_ and jittered_, so
 * no home position has to be stored.
 */
#include "framework/ui/qvortalis_shake.h"

#include "engine/scene/node.h"
#include "framework/ui/qvortalis_math.h"

using Qvortalis::QvortalisMath;

QvortalisShake* QvortalisShake::create(float duration, float strengthX, float strengthY) {
  auto* shake = new QvortalisShake();
  shake->initWithDuration(duration, strengthX, strengthY);
  return autoreleased(shake);
}

QvortalisShake* QvortalisShake::create(float duration, float strength) { return create(duration, strength, strength); }

bool QvortalisShake::initWithDuration(float duration, float strengthX, float strengthY) {
  duration_ = duration < 0 ? 0 : duration;
  strengthX_ = strengthX;
  strengthY_ = strengthY;
  return true;
}

// The progress argument is ignored: each call flips the toggle, so the pace of the shake follows
// the frame rate.
void QvortalisShake::update(float) {
  engine::Node* node = getTarget();
  if (!node) return;
  jittered_ = !jittered_;
  const engine::Vec2 before = node->getPosition();
  if (jittered_) {
    // Drawn one after the other: the x draw comes first from the seeded source.
    const float dx = QvortalisMath::rangeRandf(-strengthX_, strengthX_);
    const float dy = QvortalisMath::rangeRandf(-strengthY_, strengthY_);
    node->setPosition(before + engine::Vec2{dx, dy});
    offset_ = node->getPosition() - before;
  } else {
    node->setPosition(before - offset_);
    offset_ = {};
  }
}

void QvortalisShake::stop() {
  // With the toggle off offset_ is zero, so this leaves the node where it is.
  if (engine::Node* node = getTarget()) node->setPosition(node->getPosition() - offset_);
  offset_ = {};
  jittered_ = false;
  engine::ActionInterval::stop();
}

// Only the settings are copied; a clone taken in mid-shake starts with no offset applied.
QvortalisShake* QvortalisShake::clone() const { return create(duration_, strengthX_, strengthY_); }
