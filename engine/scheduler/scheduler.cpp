/*
 * Runs node updates and keyed timers once per tick. A live timer sits in two places: timers_ gives
 * the order of calls, timersOf_ finds a node's timers. Cancelling takes it out of timersOf_ at
 * once but only marks it in timers_, and an unscheduled update just has its target nulled. While
 * ticking_ is set nothing is erased from updates_ or timers_; compact sweeps them when update
 * ends, or straight away outside a tick.
 */
#include "engine/scheduler/scheduler.h"

#include <algorithm>

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// Frame times are floats summed in double: a tolerance keeps 15 x (1/60) from landing just short
// of 0.25.
constexpr double kTolerance = 1e-6;

bool takesPart(const Node* node) { return node->isRunning() && !node->isPaused(); }

}  // namespace

Scheduler::~Scheduler() {
  // Callbacks may own references to nodes: drop them while the timer list is still consistent.
  std::vector<std::shared_ptr<Timer>> timers;
  // Destroying a callback can destroy a node, which then calls unscheduleAllForTarget. With the
  // timers moved to a local, that call finds both timer containers already empty.
  timers.swap(timers_);
  timersOf_.clear();
  for (auto& timer : timers) timer->cancelled = true;
}

// --- per-frame updates ----------------------------------------------------------------------------

void Scheduler::scheduleUpdate(Node* target) {
  if (!target || isUpdateScheduled(target)) return;
  updates_.push_back({target});
}

void Scheduler::unscheduleUpdate(Node* target) {
  for (auto& entry : updates_) {
    if (entry.target != target) continue;
    entry.target = nullptr;
    needsCompaction_ = true;
  }
  if (!ticking_) compact();
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
  return target && std::any_of(updates_.begin(), updates_.end(),
                               [target](const UpdateEntry& e) { return e.target == target; });
}

// --- keyed timers ---------------------------------------------------------------------------------

void Scheduler::schedule(Node* target, Callback callback, const std::string& key, float interval,
                         unsigned repeat, float delay) {
  // A null callback returns before unschedule, so a timer already under this key stays.
  if (!target || !callback) return;
  unschedule(target, key);
  auto timer = std::make_shared<Timer>();
  timer->target = target;
  timer->key = key;
  timer->callback = std::move(callback);
  timer->interval = std::max(0.0f, interval);
  timer->delay = std::max(0.0f, delay);
  // Repeat 3 becomes 4 calls and repeat 0 becomes 1, which leaves 0 free to mean forever.
  timer->callsLeft = repeat == kRepeatForever ? 0 : std::uint64_t{repeat} + 1;
  timers_.push_back(timer);
  timersOf_[target].push_back(std::move(timer));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
  auto it = timersOf_.find(target);
  if (it == timersOf_.end()) return;
  auto& list = it->second;
  auto found = std::find_if(list.begin(), list.end(), [&key](const auto& t) { return t->key == key; });
  if (found == list.end()) return;
  // A copy, because cancel erases the list element that found points to, and may erase the whole
  // list.
  std::shared_ptr<Timer> timer = *found;
  cancel(timer);
}

void Scheduler::cancel(const std::shared_ptr<Timer>& timer) {
  if (timer->cancelled) return;
  timer->cancelled = true;
  auto it = timersOf_.find(timer->target);
  if (it != timersOf_.end()) {
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), timer), list.end());
    if (list.empty()) timersOf_.erase(it);
  }
  needsCompaction_ = true;
  if (!ticking_) compact();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
  auto it = timersOf_.find(target);
  if (it == timersOf_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [&key](const auto& t) { return t->key == key; });
}

std::size_t Scheduler::getTimerCount(const Node* target) const {
  auto it = timersOf_.find(target);
  return it == timersOf_.end() ? 0 : it->second.size();
}

void Scheduler::unscheduleAllForTarget(Node* target) {
  unscheduleUpdate(target);
  auto it = timersOf_.find(target);
  if (it == timersOf_.end()) return;
  // Copied because each cancel shortens the original list, and the last one removes it from the
  // map.
  std::vector<std::shared_ptr<Timer>> list = it->second;
  for (const auto& timer : list) cancel(timer);
}

void Scheduler::unscheduleAll() {
  for (auto& entry : updates_) entry.target = nullptr;
  for (auto& timer : timers_) timer->cancelled = true;
  timersOf_.clear();
  needsCompaction_ = true;
  if (!ticking_) compact();
}

void Scheduler::compact() {
  if (!needsCompaction_) return;
  updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const UpdateEntry& e) { return !e.target; }),
                 updates_.end());
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->cancelled; }),
                timers_.end());
  needsCompaction_ = false;
}

// --- the tick -------------------------------------------------------------------------------------

void Scheduler::update(float dt) {
  ticking_ = true;
  // Entries added from here on wait for the next tick.
  const std::size_t updateCount = updates_.size();
  // Goes by index, not iterator: an update that registers another node can make the vector
  // reallocate.
  for (std::size_t i = 0; i < updateCount; ++i) {
    Node* target = updates_[i].target;
    if (!target || !takesPart(target)) continue;
    RefPtr<Node> keep(target);
    target->update(dt);
  }
  // The snapshot keeps a Timer and its callback alive while it runs, even if it is cancelled
  // meanwhile. A timer added by another timer's callback is not in it. The cancelled flag is read
  // before the target, since the timers of a destroyed node are cancelled but still hold its
  // pointer.
  const std::vector<std::shared_ptr<Timer>> timers = timers_;
  for (const auto& timer : timers) {
    if (!timer->cancelled && takesPart(timer->target)) runTimer(timer, dt);
  }
  ticking_ = false;
  compact();
}

void Scheduler::runTimer(const std::shared_ptr<Timer>& timer, float dt) {
  if (!timer->started) {
    timer->started = true;  // this tick is elapsed time 0
  } else {
    timer->elapsed += dt;
  }
  RefPtr<Node> keep(timer->target);
  while (!timer->cancelled) {
    double due = timer->calledOnce ? timer->interval : timer->delay;
    if (timer->elapsed + kTolerance < due) return;
    // Subtracting instead of zeroing carries the excess over. With delay 0.25 and interval 0.1, a
    // tick that brings elapsed to 0.5 calls three times, leaving 0.25, 0.15 and then 0.05 for
    // later ticks. The clamp covers a call that the tolerance let through slightly early.
    timer->elapsed = std::max(0.0, timer->elapsed - due);
    timer->calledOnce = true;
    bool last = timer->callsLeft == 1;
    if (timer->callsLeft > 1) --timer->callsLeft;
    // The call may cancel this timer or reschedule its key; a finished timer goes first, so a
    // re-arm made by its own last call is the one that stays.
    if (last) cancel(timer);
    timer->callback(dt);
    // With interval 0 the next call would be due again at once, and a timer that repeats forever
    // would not leave the loop.
    if (last || timer->interval <= 0) return;  // interval 0: once per tick
  }
}

}  // namespace engine
