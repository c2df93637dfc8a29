/*
 * Runs child actions by handing time down through advance, and passes the time they leave over to
 * the next child or back to the caller. Each child goes through startWithTarget, advance until
 * isDone, then stop. Any of these calls may run user code that stops or restarts the composite, so
 * runGeneration is compared after each one and a change ends the method before it touches the new
 * run's state. Being done depends on the children, not on elapsed_, which serves to convert an
 * eased t into seconds.
 */
#include "engine/actions/composite_actions.h"

#include <algorithm>
#include <limits>

#include "engine/base/log.h"

namespace engine {
namespace {

std::vector<RefPtr<FiniteTimeAction>> collect(const std::vector<FiniteTimeAction*>& actions,
                                              const char* owner) {
  std::vector<RefPtr<FiniteTimeAction>> kept;
  kept.reserve(actions.size());
  for (FiniteTimeAction* action : actions) {
    if (action) {
      kept.emplace_back(action);
    } else {
      log("%s: a null action was left out", owner);
    }
  }
  return kept;
}

std::vector<RefPtr<FiniteTimeAction>> cloneAll(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
  std::vector<RefPtr<FiniteTimeAction>> copies;
  copies.reserve(actions.size());
  // Copies are needed because an action object can run in only one place at a time.
  for (const auto& action : actions) copies.emplace_back(action->clone());
  return copies;
}

float totalDuration(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
  float total = 0;
  for (const auto& action : actions) total += action->getDuration();
  return total;
}

float longestDuration(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
  float longest = 0;
  for (const auto& action : actions) longest = std::max(longest, action->getDuration());
  return longest;
}

// How far an eased composite must move on to reach progress t; at t = 1 far enough to finish every
// child whatever rounding did to the durations.
double seekDistance(float t, float duration, double elapsed) {
  // Infinity survives subtracting a child's duration, so each following child also receives enough
  // time to finish.
  if (t >= 1) return std::numeric_limits<double>::infinity();
  // With a duration of 2, t = 0.5 and 0.4 s elapsed, the distance is 0.6. A t that falls back
  // gives 0, so the children wait and never rewind.
  return std::max(0.0, static_cast<double>(t) * duration - elapsed);
}

}  // namespace

// --- Sequence -------------------------------------------------------------------------------------

Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> actions)
    : ActionInterval(totalDuration(actions)), actions_(std::move(actions)) {}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  return autoreleased(new Sequence(collect(actions, "Sequence")));
}

Sequence* Sequence::clone() const { return autoreleased(new Sequence(cloneAll(actions_))); }

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}

void Sequence::stop() {
  if (currentStarted_ && current_ < actions_.size()) {
    // Cleared before the child's stop(), so a nested stop of this sequence does not stop the child
    // twice.
    currentStarted_ = false;
    actions_[current_]->stop();
  }
  ActionInterval::stop();
}

double Sequence::advance(double dt) {
  elapsed_ += dt;
  const unsigned generation = runGeneration();
  double remaining = dt;
  while (current_ < actions_.size()) {
    FiniteTimeAction* child = actions_[current_].get();
    if (!currentStarted_) {
      currentStarted_ = true;
      // target_ is still set here, because the generation check after each callback leaves the
      // loop once the sequence was stopped.
      child->startWithTarget(target_);
      if (runGeneration() != generation) return 0;
    }
    // Goes to advance directly, because step would discard the time of a child's first step.
    const double left = child->advance(remaining);
    // The generation is checked first: after a restart, the child's done state no longer belongs
    // to this run.
    if (runGeneration() != generation || !child->isDone()) return 0;
    currentStarted_ = false;
    // Moved on before child->stop(), so a stop of the sequence from there does not reach this
    // finished child again.
    ++current_;
    child->stop();
    if (runGeneration() != generation) return 0;
    // If a 0.5 s child receives 0.7 s, the next one starts at once with the remaining 0.2 s.
    remaining = left;
  }
  // An empty sequence gets here on its first advance and returns all of dt.
  done_ = true;
  return remaining;
}

// Does not recurse: the advance above replaces the inherited one and never calls update.
void Sequence::update(float t) { advance(seekDistance(t, duration_, elapsed_)); }

// --- Spawn ----------------------------------------------------------------------------------------

Spawn::Spawn(std::vector<RefPtr<FiniteTimeAction>> actions)
    : ActionInterval(longestDuration(actions)),
      actions_(std::move(actions)),
      running_(actions_.size(), false) {}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  return autoreleased(new Spawn(collect(actions, "Spawn")));
}

Spawn* Spawn::clone() const { return autoreleased(new Spawn(cloneAll(actions_))); }

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  const unsigned generation = runGeneration();
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    // Marked before the start, so if the child's start stops the spawn, stop() includes this child
    // and leaves out the later ones, which have not started.
    running_[i] = true;
    actions_[i]->startWithTarget(target);
    if (runGeneration() != generation) return;
  }
}

void Spawn::stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (!running_[i]) continue;
    running_[i] = false;
    actions_[i]->stop();
  }
  ActionInterval::stop();
}

double Spawn::advance(double dt) {
  elapsed_ += dt;
  const unsigned generation = runGeneration();
  double leftover = dt;  // the longest child's leftover is the smallest
  bool allDone = true;
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    // Children that finished in an earlier advance take no further part, not even in the leftover.
    if (!running_[i]) continue;
    FiniteTimeAction* child = actions_[i].get();
    const double left = child->advance(dt);
    if (runGeneration() != generation) return 0;
    if (!child->isDone()) {
      allDone = false;
      continue;
    }
    running_[i] = false;
    // Children of 1 s and 3 s given 4 s at once leave 3 and 1, so the spawn returns 1.
    leftover = std::min(leftover, left);
    child->stop();
    if (runGeneration() != generation) return 0;
  }
  // While a child still runs, it has used all of dt, so nothing is left to pass on.
  if (!allDone) return 0;
  done_ = true;
  return leftover;
}

void Spawn::update(float t) { advance(seekDistance(t, duration_, elapsed_)); }

// --- Repeat ---------------------------------------------------------------------------------------

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action ? action->getDuration() * static_cast<float>(times) : 0),
      inner_(action),
      times_(action ? times : 0) {}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  // A null action is accepted: times_ becomes 0 and the repeat is done at its first advance.
  if (!action) log("Repeat: no action to repeat");
  return autoreleased(new Repeat(action, times));
}

Repeat* Repeat::clone() const { return create(inner_ ? inner_->clone() : nullptr, times_); }

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  innerStarted_ = false;
}

void Repeat::stop() {
  if (innerStarted_) {
    innerStarted_ = false;
    inner_->stop();
  }
  ActionInterval::stop();
}

double Repeat::advance(double dt) {
  elapsed_ += dt;
  const unsigned generation = runGeneration();
  double remaining = dt;
  // A 0.5 s body repeated three times and given 1.2 s completes twice and starts its third pass
  // with 0.2 s. A body of length 0 runs all its passes in one call, bounded by times_.
  while (completed_ < times_) {
    if (!innerStarted_) {
      innerStarted_ = true;
      inner_->startWithTarget(target_);
      if (runGeneration() != generation) return 0;
    }
    const double left = inner_->advance(remaining);
    if (runGeneration() != generation || !inner_->isDone()) return 0;
    innerStarted_ = false;
    // Counted before stop(), so a restart made from there begins at zero and is not incremented
    // afterwards.
    ++completed_;
    inner_->stop();
    if (runGeneration() != generation) return 0;
    remaining = left;
  }
  done_ = true;
  return remaining;
}

void Repeat::update(float t) { advance(seekDistance(t, duration_, elapsed_)); }

// --- RepeatForever --------------------------------------------------------------------------------

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
  if (!action) {
    log("RepeatForever: no action to repeat");
    // Unlike Repeat, this returns null, so callers have to be ready for it.
    return nullptr;
  }
  return autoreleased(new RepeatForever(action));
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  // This class starts through Action directly and does not get the first-step rule of
  // FiniteTimeAction, so it keeps its own flag.
  firstStep_ = true;
  innerStarted_ = false;
}

void RepeatForever::stop() {
  if (innerStarted_) {
    innerStarted_ = false;
    inner_->stop();
  }
  Action::stop();
}

void RepeatForever::step(float dt) {
  if (firstStep_) {
    firstStep_ = false;
    dt = 0;
  }
  const unsigned generation = runGeneration();
  double remaining = dt;
  // Ends only by returning: when the body still needs time, when the run was stopped or restarted,
  // or when the body has no length.
  for (;;) {
    if (!innerStarted_) {
      innerStarted_ = true;
      inner_->startWithTarget(target_);
      if (runGeneration() != generation) return;
    }
    const double left = inner_->advance(remaining);
    if (runGeneration() != generation || !inner_->isDone()) return;
    innerStarted_ = false;
    inner_->stop();
    if (runGeneration() != generation) return;
    // A body of length 0 would never use up time: it runs again at the next frame.
    if (inner_->getDuration() <= 0) return;
    // A 0.25 s body in a 0.6 s frame finishes twice and is 0.1 s into its third pass, so long
    // frames do not make the loop drift.
    remaining = left;
  }
}

}  // namespace engine
