#pragma once
// A timed walk along a circular arc around a fixed centre (the boss zombie circling the screen).
//
// Every frame the node is put on the circle through its current position: at progress t it sits
// at the angle start + t x sweep (degrees, 0 along +x, counter-clockwise; a negative sweep goes
// clockwise), at the distance from the centre it has at that moment, so it keeps its radius and a
// push that changes the radius carries over. The very first frame therefore puts the node at the
// start angle at once, whatever its bearing was. Stopping leaves it where it is.
//
// With orient-to-path on, the node is turned each frame to
//   rotation = angle offset - absoluteAngle(angleAtPoint(new position, previous position)),
// i.e. from the bearing of the point it just left, seen from where it now is (whole degrees; the
// engine's rotation turns clockwise). A frame that does not move the node counts as bearing 0.
//
// Runs under Sequence, Spawn, Repeat and RepeatForever; repeated, each lap starts again at the
// start angle.

#include "engine/actions/action_interval.h"
#include "engine/base/geometry.h"

class QvortalisCircularPath : public engine::ActionInterval {
public:
  // A new, autoreleased path: `duration` seconds for the whole arc of `sweepAngle` degrees from
  // `startAngle` degrees around `centre` (points, in the parent's space); typical boss lap:
  // sweep +-360, offset -90, orient on.
  static QvortalisCircularPath* create(float duration, engine::Vec2 centre, int startAngle, int sweepAngle,
                                       bool orientToPath, int angleOffset);
  // Sets every parameter (as `create` does); always true.
  bool initWithDuration(float duration, engine::Vec2 centre, int startAngle, int sweepAngle, bool orientToPath,
                        int angleOffset);

  void update(float t) override;
  QvortalisCircularPath* clone() const override;

protected:
  QvortalisCircularPath() : engine::ActionInterval(0) {}

private:
  float sweepAngle_ = 0;     // degrees over the whole duration
  int startAngle_ = 0;       // degrees
  engine::Vec2 centre_;      // points, parent's space
  bool orientToPath_ = false;
  int angleOffset_ = 0;      // degrees added to the node's rotation when oriented
};
