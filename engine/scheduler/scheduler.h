#pragma once
// The scheduler: per-frame updates and keyed timers of nodes. Owned by the director, one per
// process; nodes reach it through Node::scheduleUpdate / schedule / unschedule.
//
// One tick (`update(dt)`, step 3b-3c of the frame, after the action step):
//   1. per-frame updates: `Node::update(dt)` of every registered node, in registration order;
//   2. timers, in the order they were scheduled.
// Only nodes that are running (in the running scene) and not paused take part; their timers do
// not advance meanwhile, and that holds for timers added while the node was paused too.
//
// Timer timing. A timer's clock starts at the first tick at which its node takes part: that tick
// counts as elapsed time 0, and later ticks add their dt. The first call comes when the elapsed
// time reaches `delay` (delay 0: at that first tick), then one call each time another `interval`
// has passed (interval 0: one call every tick). `repeat` n gives n + 1 calls in all, then the timer
// is gone; `kRepeatForever` never ends. So a one-shot of 0.5 s scheduled during a frame fires
// 0.5 s plus one frame later, and delay 0.25 / interval 0.15 / repeat 3 calls at 0.25, 0.40, 0.55
// and 0.70 s. A tick longer than the interval fires the timer once per interval that passed, in
// order, all in that tick. Elapsed time is summed in double precision with a tolerance of 1 us, so
// sums of float frame times hit exact figures like 0.25 s on the frame they should.
//
// Changes at any time are safe, also from inside any callback:
// - updates and timers added during a tick take part from the next tick;
// - a timer or update removed during a tick is not called again, even later in the same tick;
// - a callback that cancels its own timer and schedules the same key again (the self re-arm)
//   leaves the new timer in place: the old one is over, the new one starts at the next tick.
// - scheduling a key that is already scheduled on that node replaces it (a fresh timer with the
//   new interval, repeat and delay).
// While a node's update or timer runs, the scheduler holds a reference to it, so the callback may
// remove or release the node. Registrations hold the node weakly: a node being destroyed
// cancels them itself (unscheduleAllForTarget).
//
// Choices: the dt handed to a timer callback is the tick's dt, also for the catch-up calls of a
// long tick (the game never uses the value for logic).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
  using Callback = std::function<void(float dt)>;
  static constexpr unsigned kRepeatForever = 0xffffffffu;

  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  // --- per-frame updates ------------------------------------------------------------------------
  // Registering a node twice keeps the first registration (and its place in the order).
  void scheduleUpdate(Node* target);
  void unscheduleUpdate(Node* target);
  bool isUpdateScheduled(const Node* target) const;

  // --- keyed timers -----------------------------------------------------------------------------
  // interval and delay in seconds; see the header comment for the timing.
  void schedule(Node* target, Callback callback, const std::string& key, float interval,
                unsigned repeat, float delay);
  void unschedule(Node* target, const std::string& key);
  bool isScheduled(const Node* target, const std::string& key) const;
  std::size_t getTimerCount(const Node* target) const;

  // Cancels the timers and the per-frame update of `target`.
  void unscheduleAllForTarget(Node* target);
  void unscheduleAll();

  // One tick: per-frame updates, then timers.
  void update(float dt);

private:
  struct Timer {
    Node* target;
    std::string key;
    Callback callback;
    double interval;
    double delay;
    std::uint64_t callsLeft;  // 0 = forever
    double elapsed = 0;
    bool started = false;     // its first tick has been seen
    bool calledOnce = false;  // the delay is over
    bool cancelled = false;
  };
  struct UpdateEntry {
    Node* target;  // null once unscheduled
  };

  void runTimer(const std::shared_ptr<Timer>& timer, float dt);
  void cancel(const std::shared_ptr<Timer>& timer);
  void compact();

  std::vector<UpdateEntry> updates_;
  std::vector<std::shared_ptr<Timer>> timers_;  // in scheduling order; cancelled ones until compacted
  std::unordered_map<const Node*, std::vector<std::shared_ptr<Timer>>> timersOf_;
  bool ticking_ = false;
  bool needsCompaction_ = false;
};

}  // namespace engine
