/*
 * Keeps one element per target, with its actions in running order, and a map from node to element
 * index. Outside a step, removals shrink the lists at once. During a step they only null the slots
 * and park the references in releaseAfterStep_, because update is still walking the lists by
 * index. compact then closes the gaps and rewrites the map once the step is over. Throughout, the
 * lists are brought into order before stop() is called, since that call may re-enter the manager.
 */
#include <utility>

#include "engine/actions/action.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Moves a reference into `to` and clears `from` (RefPtr converts between types only by copying).
template <class T>
void handOver(RefPtr<T>& from, std::vector<RefPtr<Ref>>& to) {
  // Copying before the reset keeps the reference count above zero, so no destructor runs in here.
  to.emplace_back(from.get());
  from.reset();
}

}  // namespace

ActionManager::~ActionManager() {
  // Stop everything so that action objects kept elsewhere can run again; the nodes are still alive
  // here because their elements hold them.
  std::vector<Element> elements = std::move(elements_);
  // Emptied before the first stop(), so a callback that asks to remove an action finds nothing to
  // remove.
  elements_.clear();
  indexOfTarget_.clear();
  for (auto& element : elements) {
    for (auto& entry : element.entries) {
      if (entry.action) entry.action->stop();
    }
  }
}

ActionManager::Element* ActionManager::findElement(const Node* target) {
  auto it = indexOfTarget_.find(target);
  return it == indexOfTarget_.end() ? nullptr : &elements_[it->second];
}

const ActionManager::Element* ActionManager::findElement(const Node* target) const {
  auto it = indexOfTarget_.find(target);
  return it == indexOfTarget_.end() ? nullptr : &elements_[it->second];
}

void ActionManager::addAction(Action* action, Node* target) {
  if (!action || !target) {
    log("ActionManager: addAction needs an action and a target");
    return;
  }
  if (action->isRunning()) {
    log("ActionManager: the action is already running; stop it before running it again");
    return;
  }
  // Holds the action through startWithTarget, which may run code that removes it again.
  RefPtr<Action> keep(action);
  auto it = indexOfTarget_.find(target);
  if (it == indexOfTarget_.end()) {
    // The current size is the index that the element pushed next will get.
    it = indexOfTarget_.emplace(target, elements_.size()).first;
    elements_.push_back(Element{RefPtr<Node>(target), {}});
  }
  // Tagging with the step number makes the running update skip this entry: one added during step 7
  // is first stepped in step 8. Tag 0 never matches, because update increments the counter before
  // it compares.
  elements_[it->second].entries.push_back(Entry{keep, updating_ ? stepNumber_ : 0});
  action->startWithTarget(target);
}

// Leaves a tombstone at its index, so the other indices in the map stay valid until compact runs.
// The map entry has to go first, because handing over the target clears the pointer used as its
// key.
void ActionManager::retireElement(std::size_t index, std::vector<RefPtr<Ref>>& keep) {
  Element& element = elements_[index];
  indexOfTarget_.erase(element.target.get());
  handOver(element.target, keep);
  for (auto& entry : element.entries) {
    if (entry.action) keep.emplace_back(entry.action);
  }
  element.entries.clear();
  needsCompaction_ = true;
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  auto it = indexOfTarget_.find(target);
  if (it == indexOfTarget_.end()) return;
  std::size_t index = it->second;
  // Plain pointers are enough here: the references collected in keep hold these actions until
  // after their stop() calls.
  std::vector<Action*> stopping;
  for (auto& entry : elements_[index].entries) {
    if (entry.action) stopping.push_back(entry.action.get());
  }
  // The references move to `keep` first, so every list is consistent before any stop() or
  // destructor runs (they may call back into the manager).
  std::vector<RefPtr<Ref>> keep;
  retireElement(index, keep);
  // May move elements, so index must not be used after this.
  if (!updating_) compact(keep);
  for (Action* action : stopping) action->stop();
  if (updating_) {
    for (auto& object : keep) releaseAfterStep_.push_back(std::move(object));
  }
}

void ActionManager::removeAction(Action* action) {
  // The lookup goes by the original target because some actions swap target_ while they run. A
  // child of a composite has no entry of its own, so the loop finds no match and the call does
  // nothing.
  if (!action || !action->isRunning()) return;
  auto it = indexOfTarget_.find(action->getOriginalTarget());
  if (it == indexOfTarget_.end()) return;
  std::size_t index = it->second;
  auto& entries = elements_[index].entries;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].action.get() != action) continue;
    std::vector<RefPtr<Ref>> keep;
    handOver(entries[i].action, keep);
    if (updating_) {
      // The nulled slot stays in place, so the entry index held by update still points at the same
      // action.
      needsCompaction_ = true;
    } else {
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
      if (entries.empty()) {
        retireElement(index, keep);
        compact(keep);
      }
    }
    // Called after the last use of entries, as stop() may add actions and move the vectors.
    action->stop();
    if (updating_) {
      for (auto& object : keep) releaseAfterStep_.push_back(std::move(object));
    }
    return;
  }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  const Element* element = findElement(target);
  if (!element) return nullptr;
  for (const auto& entry : element->entries) {
    // The first match in running order wins when several actions share a tag.
    if (entry.action && entry.action->getTag() == tag) return entry.action.get();
  }
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  const Element* element = findElement(target);
  if (!element) return 0;
  std::size_t count = 0;
  for (const auto& entry : element->entries) {
    // Slots nulled during the current step still exist but no longer count.
    if (entry.action) ++count;
  }
  return count;
}

void ActionManager::update(float dt) {
  // A nested call would change stepNumber_ and compact the lists beneath the outer loop's indices.
  if (updating_) {
    log("ActionManager: update called from inside an action step; ignored");
    return;
  }
  updating_ = true;
  ++stepNumber_;
  // Elements are only appended during the step, never erased, so indices stay valid; references
  // into the vectors are fetched again after every step because appending may move them.
  const std::size_t elementCount = elements_.size();
  for (std::size_t i = 0; i < elementCount; ++i) {
    Node* node = elements_[i].target.get();
    if (!node || !node->isRunning() || node->isPaused()) continue;
    RefPtr<Node> keepNode(node);
    for (std::size_t j = 0; j < elements_[i].entries.size(); ++j) {
      const Entry& entry = elements_[i].entries[j];
      if (!entry.action || entry.addedInStep == stepNumber_) continue;
      RefPtr<Action> action = entry.action;
      action->step(dt);
      // Removing everything clears entries, so j would be out of range. If the node was given new
      // actions in the same call, they sit in a new element at the end.
      if (elements_[i].target.get() != node) break;  // all actions of the node were removed
      Entry& after = elements_[i].entries[j];
      // A slot that no longer holds this action was emptied by removeAction, which has already
      // called stop().
      if (after.action != action || !action->isDone()) continue;
      // The slot is emptied before stop(), so a removal requested from there cannot find the
      // action and stop it twice.
      handOver(after.action, releaseAfterStep_);
      needsCompaction_ = true;
      action->stop();
    }
  }
  updating_ = false;
  // Released last: destructors may call back into the manager, which is consistent again now.
  std::vector<RefPtr<Ref>> released = std::move(releaseAfterStep_);
  releaseAfterStep_.clear();
  compact(released);
  released.clear();
}

void ActionManager::compact(std::vector<RefPtr<Ref>>& keep) {
  if (!needsCompaction_) return;
  needsCompaction_ = false;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    // Survivors slide down in order: from A, tombstone, C, element C moves from index 2 to index 1
    // and its map entry is rewritten to 1. Must not run during a step, as update relies on fixed
    // indices.
    Element& element = elements_[i];
    std::erase_if(element.entries, [](const Entry& entry) { return !entry.action; });
    // Reached when single removals or finished actions emptied the element without retiring it.
    if (element.target && element.entries.empty()) {
      indexOfTarget_.erase(element.target.get());
      handOver(element.target, keep);
    }
    if (!element.target) continue;
    if (kept != i) elements_[kept] = std::move(element);
    indexOfTarget_[elements_[kept].target.get()] = kept;
    ++kept;
  }
  elements_.resize(kept);
}

}  // namespace engine
