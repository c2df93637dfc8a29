#pragma once
// A shiver: the node's rotation rocks from one side to the other every frame (the gift box of
// the result popup).
//
// The rotation the node has when the action starts is kept. Each frame the node is turned to
// that rotation minus the amplitude, and the amplitude's sign flips, so an amplitude of 5 on a
// node at 0 shows -5, +5, -5, ... (degrees, the engine's clockwise rotation). When the shiver
// stops, finished or cut short, the node is turned back to the kept rotation.
//
// The sign reached is part of the action's state: run again, or cloned after it ran, a shiver
// goes on to the other side from the one it showed last.

#include "engine/actions/action_interval.h"

namespace engine {
class Node;
}

class QvortalisShiver : public engine::ActionInterval {
public:
  // A new, autoreleased shiver of `duration` seconds rocking by `amplitude` degrees either side
  // (typical: 0.5 s, 5); the first frame turns the node by -amplitude.
  static QvortalisShiver* create(float duration, int amplitude);
  // Sets the duration and amplitude (as `create` does); always true.
  bool initWithDuration(float duration, int amplitude);

  // Keeps the target's current rotation.
  void startWithTarget(engine::Node* target) override;
  void update(float t) override;
  // Turns the node back to the rotation it had at the start, then ends the run.
  void stop() override;
  QvortalisShiver* clone() const override;

protected:
  QvortalisShiver() : engine::ActionInterval(0) {}

private:
  float startRotation_ = 0;  // degrees, the target's rotation when the run started
  float amplitude_ = 0;      // degrees; its sign flips every frame
};
