#pragma once
// Actions made of actions: one after the other, together, n times, for ever.
//
// - Sequence: the children in order. The time a child leaves over at the end of its step goes on to
//   the next child in the same frame, and no child is ever skipped, however long the frame: every
//   call in a chain runs, in order. A child starts (startWithTarget) when the sequence reaches it.
// - Spawn: the children at the same time, all started with the spawn. It lasts as long as its
//   longest child; shorter ones simply end.
// - Repeat: the inner action `times` times, restarted from scratch each time (times 0 does nothing).
// - RepeatForever: likewise without end. An inner action of length 0 runs once per frame.
//
// Composites hold their children (retained) and never copy them on run; `clone()` copies deeply.
// A child object belongs to one composite. If a child's callback stops the composite (or its
// node's actions, or removes the node), the composite stops stepping at once.
// Driven through update(t) (by an ease), a composite moves forward to t x duration.

#include <initializer_list>
#include <vector>

#include "engine/actions/action_interval.h"
#include "engine/base/ref.h"

namespace engine {

class Sequence : public ActionInterval {
public:
  // Null entries are ignored (with a log line).
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  Sequence* clone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  double advance(double dt) override;
  void update(float t) override;

protected:
  explicit Sequence(std::vector<RefPtr<FiniteTimeAction>> actions);

private:
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::size_t current_ = 0;
  bool currentStarted_ = false;
};

class Spawn : public ActionInterval {
public:
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  Spawn* clone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  double advance(double dt) override;
  void update(float t) override;

protected:
  explicit Spawn(std::vector<RefPtr<FiniteTimeAction>> actions);

private:
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<bool> running_;  // per child: started and not finished
};

class Repeat : public ActionInterval {
public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  Repeat* clone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  double advance(double dt) override;
  void update(float t) override;
  unsigned getTimes() const { return times_; }

protected:
  Repeat(FiniteTimeAction* action, unsigned times);

private:
  RefPtr<FiniteTimeAction> inner_;
  unsigned times_;
  unsigned completed_ = 0;
  bool innerStarted_ = false;
};

class RepeatForever : public Action {
public:
  static RepeatForever* create(FiniteTimeAction* action);
  RepeatForever* clone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  FiniteTimeAction* getInnerAction() const { return inner_.get(); }

protected:
  explicit RepeatForever(FiniteTimeAction* action) : inner_(action) {}

private:
  RefPtr<FiniteTimeAction> inner_;
  bool firstStep_ = true;
  bool innerStarted_ = false;
};

}  // namespace engine
