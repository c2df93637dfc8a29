#pragma once
// A screen shake: the node jumps to a random spot near its place on one frame and back on the
// next, for as long as the action runs (the splash, the play layer, the boss's blows, the result
// popup).
//
// Each frame flips a toggle. Turning on, the node is moved by a fresh random offset
// (rangeRandf(-strengthX, strengthX), then rangeRandf(-strengthY, strengthY), from the engine's
// seeded source, so a seeded run shakes alike); turning off, it is moved back by that offset.
// The shake only ever moves the node by offsets, so moves that other actions make at the same
// time are kept: a node shaken while it slides ends where the slide alone would put it. When the
// shake stops, finished or cut short, the node is moved back by the offset still applied and the
// toggle is off again, so the action can be run again as if new.
//
// The offset kept is the change of position that was actually made, so the way back undoes it
// to the last bit whenever the jitter is no larger than the coordinate it moved (or that
// coordinate was 0); otherwise the two float additions may leave a rounding step.

#include "engine/actions/action_interval.h"
#include "engine/base/geometry.h"

class QvortalisShake : public engine::ActionInterval {
public:
  // A new, autoreleased shake of `duration` seconds, jittering up to `strengthX` points
  // sideways and `strengthY` points up or down (typical: 0.3 s, 10).
  static QvortalisShake* create(float duration, float strengthX, float strengthY);
  // The same strength on both axes.
  static QvortalisShake* create(float duration, float strength);
  // Sets the duration and strengths (as `create` does); always true.
  bool initWithDuration(float duration, float strengthX, float strengthY);

  void update(float t) override;
  // Moves the node back by the offset still applied, then ends the run.
  void stop() override;
  QvortalisShake* clone() const override;

protected:
  QvortalisShake() : engine::ActionInterval(0) {}

private:
  bool jittered_ = false;  // the toggle: on while the node stands off its place
  engine::Vec2 offset_;    // points the node stands off its place, zero while the toggle is off
  float strengthX_ = 0;    // points
  float strengthY_ = 0;    // points
};
