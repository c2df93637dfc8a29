#pragma once
// Instant actions: they do their one thing at their first step and are done at once (duration 0).
// Inside a sequence they run in order within the frame in which the sequence reaches them, so a
// chain of calls never loses one, even under a long frame.
//
// CallFunc keeps whatever its callable captures. A call that names a node must keep that node
// alive until it runs or is dropped: capture a RefPtr, or use CallFunc::createWith(node, fn),
// which holds the node and calls fn(node) (fn may be a member function pointer).

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/actions/action_interval.h"
#include "engine/base/ref.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
  void startWithTarget(Node* target) override;
  // Calls update(1) once; all of dt is left over.
  double advance(double dt) override;
  bool isDone() const override { return done_; }
  ActionInstant* clone() const override = 0;

protected:
  ActionInstant() : FiniteTimeAction(0) {}

private:
  bool done_ = false;
};

class CallFunc : public ActionInstant {
public:
  static CallFunc* create(std::function<void()> function);
  // Keeps `object` alive for the life of the action and calls std::invoke(fn, object).
  template <class T, class F>
  static CallFunc* createWith(T* object, F fn) {
    static_assert(std::is_base_of_v<Ref, T>, "createWith keeps a reference-counted object");
    return create([keep = RefPtr<T>(object), fn = std::move(fn)]() { std::invoke(fn, keep.get()); });
  }
  CallFunc* clone() const override;
  void update(float t) override;

protected:
  explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}

private:
  std::function<void()> function_;
};

// Makes the target invisible.
class Hide : public ActionInstant {
public:
  static Hide* create();
  Hide* clone() const override;
  void update(float t) override;

protected:
  Hide() = default;
};

// Makes the target visible.
class Show : public ActionInstant {
public:
  static Show* create();
  Show* clone() const override;
  void update(float t) override;

protected:
  Show() = default;
};

// Removes the target from its parent with clean-up (its actions and timers stop). Safe as the
// last step of a chain running on that very node: the manager keeps the node alive for the step.
class RemoveSelf : public ActionInstant {
public:
  static RemoveSelf* create();
  RemoveSelf* clone() const override;
  void update(float t) override;

protected:
  RemoveSelf() = default;
};

}  // namespace engine
