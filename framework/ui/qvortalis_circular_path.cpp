/*
 * Works out the node's place from its own current position each frame instead of from a stored
 * radius, so the class keeps only its parameters. update derives the angle from t, then the new
 * point, then the optional turn, and moves the node last.
 */
#include "framework/ui/qvortalis_circular_path.h"

#include <cmath>

#include "engine/scene/node.h"
#include "framework/ui/qvortalis_math.h"

using Qvortalis::QvortalisMath;

QvortalisCircularPath* QvortalisCircularPath::create(float duration, engine::Vec2 centre, int startAngle,
                                                     int sweepAngle, bool orientToPath, int angleOffset) {
  auto* path = new QvortalisCircularPath();
  path->initWithDuration(duration, centre, startAngle, sweepAngle, orientToPath, angleOffset);
  return autoreleased(path);
}

bool QvortalisCircularPath::initWithDuration(float duration, engine::Vec2 centre, int startAngle, int sweepAngle,
                                             bool orientToPath, int angleOffset) {
  duration_ = duration < 0 ? 0 : duration;
  sweepAngle_ = static_cast<float>(sweepAngle);
  startAngle_ = startAngle;
  centre_ = centre;
  orientToPath_ = orientToPath;
  angleOffset_ = angleOffset;
  return true;
}

void QvortalisCircularPath::update(float t) {
  engine::Node* node = getTarget();
  if (!node) return;
  // With start 0 and sweep 360, t = 0.25 gives 90 degrees: a node 50 points from the centre goes
  // to centre + (0, 50).
  const float radians = (static_cast<float>(startAngle_) + t * sweepAngle_) * QvortalisMath::kDegreesToRadians;
  const engine::Vec2 current = node->getPosition();
  const float r = current.distance(centre_);
  const engine::Vec2 next = centre_ + engine::Vec2{r * std::cos(radians), r * std::sin(radians)};
  if (orientToPath_) {
    const int back = QvortalisMath::absoluteAngle(QvortalisMath::angleAtPoint(next, current));
    node->setRotation(static_cast<float>(angleOffset_ - back));
  }
  node->setPosition(next);
}

QvortalisCircularPath* QvortalisCircularPath::clone() const {
  // The sweep came in as an int, so the cast back drops no fraction.
  return create(duration_, centre_, startAngle_, static_cast<int>(sweepAngle_), orientToPath_, angleOffset_);
}
