/*
 * Keeps the target pointers and the run counter that composites compare around child calls.
 */
#include "engine/actions/action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
  target_ = target;
  originalTarget_ = target;
  ++runGeneration_;
}

void Action::stop() {
  target_ = nullptr;
  ++runGeneration_;
}

void Action::update(float) {}

}  // namespace engine
