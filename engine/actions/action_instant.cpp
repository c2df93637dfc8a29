/*
 * Fires each action's single effect from the first advance after a start and hands the whole dt
 * back, so that a composite can go on within the same frame.
 */
#include "engine/actions/action_instant.h"

#include "engine/scene/node.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

double ActionInstant::advance(double dt) {
  if (!done_) {
    // Set before update, so a callback that restarts this action keeps the flag that
    // startWithTarget cleared.
    done_ = true;
    update(1);
  }
  return dt;
}

CallFunc* CallFunc::create(std::function<void()> function) {
  return autoreleased(new CallFunc(std::move(function)));
}

CallFunc* CallFunc::clone() const { return create(function_); }

void CallFunc::update(float) {
  // Calling an empty std::function would throw std::bad_function_call.
  if (function_) function_();
}

Hide* Hide::create() { return autoreleased(new Hide()); }

Hide* Hide::clone() const { return create(); }

void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

Show* Show::create() { return autoreleased(new Show()); }

Show* Show::clone() const { return create(); }

void Show::update(float) {
  if (target_) target_->setVisible(true);
}

RemoveSelf* RemoveSelf::create() { return autoreleased(new RemoveSelf()); }

RemoveSelf* RemoveSelf::clone() const { return create(); }

void RemoveSelf::update(float) {
  if (target_) target_->removeFromParent();
}

}  // namespace engine
