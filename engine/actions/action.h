#pragma once
// Actions: timed changes of a node (moves, fades, sequences, calls ...).
//
// An action runs on one target at a time. The action manager steps every running action of every
// target that is running and not paused, once per frame, before the per-frame updates. The first
// step after `runAction` counts as elapsed time 0. An action object is restartable: after it
// ended or was stopped it may be run again (on the same or another node).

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

  Node* getTarget() const { return target_; }
  // The node the action was started on, kept while it runs (some actions swap their target).
  Node* getOriginalTarget() const { return originalTarget_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

protected:
  Action() = default;

  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;
  int tag_ = kInvalidTag;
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
  struct Element {
    RefPtr<Node> target;
    std::vector<RefPtr<Action>> actions;
  };
  std::vector<Element> elements_;
  std::unordered_map<const Node*, std::size_t> indexOfTarget_;
  bool updating_ = false;
};

}  // namespace engine
