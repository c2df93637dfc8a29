#pragma once
// Actions: timed changes of a node (moves, fades, sequences, calls ...).
//
// An action runs on one target at a time. The action manager steps every running action of every
// target that is running and not paused, once per frame, before the per-frame updates. The first
// step after `runAction` counts as elapsed time 0. An action object is restartable: after it
// ended or was stopped it may be run again (on the same or another node).
//
// The families live beside this file (engine/actions/actions.h includes them all):
//   action_interval.h   FiniteTimeAction, ActionInterval (the base of custom timed actions), DelayTime
//   action_instant.h    ActionInstant, CallFunc, Hide, Show, RemoveSelf
//   move_actions.h      MoveTo/By, JumpTo/By, BezierTo/By, CardinalSplineTo (stackable positions)
//   turn_scale_actions.h ScaleTo/By, RotateTo (the shorter way), RotateBy
//   color_actions.h     TintTo, FadeTo, FadeIn, FadeOut
//   composite_actions.h Sequence, Spawn, Repeat, RepeatForever
//   ease_actions.h      EaseExponentialIn, EaseExponentialOut
//   animation.h         Animation, Animate (sprite frames)
//
// The manager, in one frame's action step:
// - steps the actions of each target in the order the targets got their first action, and the
//   actions of one target in the order they were run;
// - skips targets that are not running or are paused (the node's own flag, checked at the step);
// - keeps the target and the action alive while the action steps, so an action may stop, run or
//   remove actions of its node, or remove the node itself; an action run during the step takes
//   its first step at the next one; a stopped action is never stepped again;
// - removes a finished action, then calls its `stop()`.
// `addAction` calls `startWithTarget` at once. Running an action object that is already running
// (on any node, or inside a composite) is refused with a log line: stop it first.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
  static constexpr int kInvalidTag = -1;

  // Called when the action starts on `target` (also on every restart).
  virtual void startWithTarget(Node* target);
  // Called when the action ends, finished or stopped early. Clears the target.
  virtual void stop();
  // Advances by `dt` seconds.
  virtual void step(float dt) = 0;
  // Applies progress t (0..1 for timed actions).
  virtual void update(float t);
  virtual bool isDone() const = 0;
  // A fresh copy, autoreleased, not running.
  virtual Action* clone() const = 0;

  // True between startWithTarget and stop.
  bool isRunning() const { return target_ != nullptr; }
  Node* getTarget() const { return target_; }
  // The node the action was started on, kept while it runs (some actions swap their target).
  Node* getOriginalTarget() const { return originalTarget_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

protected:
  Action() = default;
  // Changes at every start and stop. A composite reads it around a child's step to notice that
  // the child's callback stopped (or stopped and re-ran) the composite itself.
  unsigned runGeneration() const { return runGeneration_; }

  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;
  int tag_ = kInvalidTag;

private:
  unsigned runGeneration_ = 0;
};

// Steps the actions of all targets. Owned by the director; one per process.
class ActionManager {
public:
  ActionManager() = default;
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;
  ~ActionManager();

  // Starts `action` on `target` (both retained while running).
  void addAction(Action* action, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAction(Action* action);
  Action* getActionByTag(int tag, const Node* target) const;
  std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  // One action step: every action of every target that is running and not paused advances by dt.
  // Safe against actions that stop, start or remove actions (or their own target) while stepping;
  // actions added during the step take their first step at the next one.
  void update(float dt);

private:
  struct Entry {
    RefPtr<Action> action;      // null once removed during a step (the slot is dropped afterwards)
    std::uint64_t addedInStep;  // the step during which it was run, or 0
  };
  // The actions of one target. An element whose target is null is a tombstone, dropped by the
  // next compaction so that the order of the others never changes.
  struct Element {
    RefPtr<Node> target;
    std::vector<Entry> entries;
  };

  Element* findElement(const Node* target);
  const Element* findElement(const Node* target) const;
  // Takes the element of `target` out of service; its references go to `keep`.
  void retireElement(std::size_t index, std::vector<RefPtr<Ref>>& keep);
  // Drops tombstones and emptied slots; the references it lets go of are moved to `keep`.
  void compact(std::vector<RefPtr<Ref>>& keep);

  std::vector<Element> elements_;
  std::unordered_map<const Node*, std::size_t> indexOfTarget_;
  bool updating_ = false;
  bool needsCompaction_ = false;
  std::uint64_t stepNumber_ = 0;
  // Objects removed during the step: released once the step is over and the lists are consistent.
  std::vector<RefPtr<Ref>> releaseAfterStep_;
};

}  // namespace engine
