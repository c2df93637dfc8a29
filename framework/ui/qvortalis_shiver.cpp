/*
 * Rocks a node about the rotation it had at the start of the run, changing sides on each update,
 * and restores that rotation on stop.
 */
#include "framework/ui/qvortalis_shiver.h"

#include "engine/scene/node.h"

QvortalisShiver* QvortalisShiver::create(float duration, int amplitude) {
  auto* shiver = new QvortalisShiver();
  shiver->initWithDuration(duration, amplitude);
  return autoreleased(shiver);
}

bool QvortalisShiver::initWithDuration(float duration, int amplitude) {
  duration_ = duration < 0 ? 0 : duration;
  amplitude_ = static_cast<float>(amplitude);
  return true;
}

void QvortalisShiver::startWithTarget(engine::Node* target) {
  engine::ActionInterval::startWithTarget(target);
  if (target) startRotation_ = target->getRotation();
}

void QvortalisShiver::update(float) {
  engine::Node* node = getTarget();
  if (!node) return;
  const float a = amplitude_;
  amplitude_ = -a;
  // Set from the kept rotation, so no error builds up: start 30 and amplitude 5 give 25, 35, 25.
  node->setRotation(startRotation_ - a);
}

void QvortalisShiver::stop() {
  if (engine::Node* node = getTarget()) node->setRotation(startRotation_);
  engine::ActionInterval::stop();
}

// The amplitude came from an int and only its sign changes, so the cast drops no fraction.
QvortalisShiver* QvortalisShiver::clone() const { return create(duration_, static_cast<int>(amplitude_)); }
