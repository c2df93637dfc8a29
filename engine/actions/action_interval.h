#pragma once
// Timed actions: the time model every action of finite length follows, and the base class of
// custom timed actions.
//
// Time model. A finite action has a duration (seconds, 0 for instant ones). Its first step after it
// was started counts as elapsed time 0, whatever the frame's dt; every later step adds dt. A timed
// action then gets update(t) once per step with t = min(1, elapsed / duration) (t = 1 at the first
// step when the duration is 0) and is done when elapsed >= duration, right after its update(1).
// Composites pass time on with `advance`, which returns the time left over once an action is done,
// so a sequence starts its next child within the same frame and loses no time.
//
// Extension point: custom timed actions. Derive from ActionInterval and override
//   - startWithTarget(Node* target): call ActionInterval::startWithTarget(target) first, then read
//     what you need from the target (a shiver keeps the target's current rotation);
//   - update(float t): called once per step with t from 0 to 1 (see above); act on getTarget();
//   - stop(): called when the action ends, finished or stopped early (a shake moves the target back
//     by its last offset); do your part, then call ActionInterval::stop(), which clears the target;
//   - clone(): a fresh, autoreleased copy with the same parameters, not running.
// Create it with `new` and hand it out autoreleased, like the engine's own factories:
//
//   class Shake : public ActionInterval {
//   public:
//     static Shake* create(float d, float strength) { return autoreleased(new Shake(d, strength)); }
//     Shake* clone() const override { return create(getDuration(), strength_); }
//     void update(float t) override { ... getTarget()->setPosition(...) ... }
//   protected:
//     Shake(float d, float strength) : ActionInterval(d), strength_(strength) {}
//   };
//
// Such an action composes with Sequence, Spawn, Repeat and RepeatForever and with the stackable
// moves running on the same node (it sees their changes through the target's position).

#include "engine/actions/action.h"

namespace engine {

// An action with a known length: the unit sequences, spawns and repeats are built from.
class FiniteTimeAction : public Action {
public:
  float getDuration() const { return duration_; }  // seconds

  void startWithTarget(Node* target) override;
  // The first step after a start counts as 0 s; later steps advance by dt.
  void step(float dt) final;
  // Moves the action on by `dt` seconds of its own time (update included) and returns the part of
  // `dt` left over once it is done (0 while it still runs). Composites call it on their children.
  virtual double advance(double dt) = 0;
  FiniteTimeAction* clone() const override = 0;

protected:
  explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
  float duration_;

private:
  bool firstStep_ = true;
};

// A timed action: update(t) with t running from 0 to 1 over the duration.
class ActionInterval : public FiniteTimeAction {
public:
  void startWithTarget(Node* target) override;
  double advance(double dt) override;
  bool isDone() const override { return done_; }
  ActionInterval* clone() const override = 0;
  double getElapsed() const { return elapsed_; }  // seconds since the start

protected:
  explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
  // Progress for `elapsed_` (1 when the duration is 0).
  float progress() const;

  double elapsed_ = 0;
  bool done_ = false;
};

// Waits: nothing changes for `duration` seconds.
class DelayTime : public ActionInterval {
public:
  static DelayTime* create(float duration);
  DelayTime* clone() const override;

protected:
  explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace engine
