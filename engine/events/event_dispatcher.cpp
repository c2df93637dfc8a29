/*
 * Turns finger and key events into calls on listener callbacks. A new touch asks sorted
 * one-at-a-time listeners in turn, and the one that answers true is stored with the touch in
 * touches_; later phases look the finger up there and go to that claimer, or through shareTouch
 * when there is none. Handlers may call back into the dispatcher, so loops run over copies,
 * isActive is checked again before a callback runs, and nodes are retained around it. A listener's
 * node_ doubles as its registered flag and is cleared before the list lets go of the listener.
 */
#include "engine/events/event_dispatcher.h"

#include <algorithm>

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/events/event_listener_touch.h"
#include "engine/events/touch.h"
#include "engine/scene/scene.h"

namespace engine {

// The count is 1 after new, 2 once the listener is registered, and 1 again when the pool drains. A
// listener that nobody registers or retains is freed by that drain.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  return autoreleased(new EventListenerTouchOneByOne());
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
  return autoreleased(new EventListenerTouchAllAtOnce());
}

EventListenerKeyboard* EventListenerKeyboard::create() {
  return autoreleased(new EventListenerKeyboard());
}

// Touches are dropped without any cancelled callback. Listeners that outlive the dispatcher are
// left with a null node, so they report themselves as unregistered.
EventDispatcher::~EventDispatcher() {
  touches_.clear();
  removeAllEventListeners();
}

// --- listeners ------------------------------------------------------------------------------------

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node) return;
  if (listener->isRegistered()) {
    log("EventDispatcher: a listener can be registered only once; ignored");
    return;
  }
  listener->node_ = node;
  // Numbers only grow, so a listener that is removed and registered again goes behind the others
  // of its node.
  listener->registration_ = ++nextRegistration_;
  listeners_.emplace_back(listener);
}

// Clearing the node makes isActive false, which is how a dispatch already holding this listener in
// its copy comes to skip it. Taking it out of listeners_ is left to the caller.
void EventDispatcher::unregister(EventListener* listener) { listener->node_ = nullptr; }

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener || !listener->isRegistered()) return;
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it == listeners_.end()) return;
  unregister(listener);
  RefPtr<EventListener> keep = std::move(*it);  // released after the list is consistent
  listeners_.erase(it);
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
  std::vector<RefPtr<EventListener>> removed;
  for (auto& listener : listeners_) {
    if (listener->node_ != node) continue;
    unregister(listener.get());
    // The move leaves a null entry behind for the erase below: with A and C on the node, [A, B, C]
    // becomes [null, B, null] and then [B]. The references in `removed` are released on return,
    // when the list is whole again.
    removed.push_back(std::move(listener));
  }
  if (removed.empty()) return;
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr), listeners_.end());
}

void EventDispatcher::removeAllEventListeners() {
  std::vector<RefPtr<EventListener>> removed;
  // The list is emptied before any listener is released, so a destructor that calls back in here
  // finds no half-cleared entries.
  removed.swap(listeners_);
  for (auto& listener : removed) unregister(listener.get());
}

bool EventDispatcher::isActive(const EventListener* listener) {
  const Node* node = listener->node_;
  return node && listener->enabled_ && node->isRunning() && !node->isPaused();
}

std::vector<RefPtr<EventListener>> EventDispatcher::prioritised(EventListener::Type type) const {
  if (Scene* scene = Director::getInstance()->getRunningScene()) {
    std::uint64_t counter = 0;
    scene->assignDrawOrder(counter);
  }
  std::vector<RefPtr<EventListener>> result;
  for (const auto& listener : listeners_)
    if (listener->type_ == type && isActive(listener.get())) result.push_back(listener);
  // Later drawn means further in front, so higher draw orders come first. Draw orders 3, 7, 7 with
  // registrations 1, 2, 3 are asked as 2, 3, 1.
  std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) {
    std::uint64_t da = a->node_->getGlobalDrawOrder(), db = b->node_->getGlobalDrawOrder();
    if (da != db) return da > db;
    return a->registration_ < b->registration_;
  });
  return result;
}

// --- touches --------------------------------------------------------------------------------------

void EventDispatcher::touchesBegan(int id, Vec2 designPoint) {
  // finishTouch erases the old entry, so the new touch below starts without the old claimer.
  if (auto it = touches_.find(id); it != touches_.end())
    finishTouch(id, it->second.touch->getLocation(), Phase::Cancelled);

  RefPtr<Touch> touch(new Touch(id, designPoint));
  touch->release();  // the RefPtr holds the only reference
  // Stored before any handler is asked, so a handler that calls cancelAllTouches or isTouchDown
  // already sees this finger.
  touches_[id] = ActiveTouch{touch, nullptr};

  for (const auto& entry : prioritised(EventListener::Type::TouchOneByOne)) {
    auto* listener = static_cast<EventListenerTouchOneByOne*>(entry.get());
    if (!isActive(listener) || !listener->onTouchBegan) continue;  // changed by an earlier handler
    RefPtr<Node> keepNode(listener->node_);
    auto began = listener->onTouchBegan;  // the handler may replace its own callbacks
    if (!began(touch.get())) continue;
    // Looked up again because the handler may have changed the map. The Touch pointers are
    // compared as well as the id, since a handler could have cancelled this touch and begun
    // another with the same id. In either case the true answer still ends the offering.
    auto it = touches_.find(id);
    // The handler itself may have ended the touch (cancelAllTouches): then nobody holds it.
    if (it != touches_.end() && it->second.touch == touch) it->second.claimer = listener;
    return;
  }
  shareTouch(touch.get(), Phase::Began);
}

void EventDispatcher::shareTouch(Touch* touch, Phase phase) {
  const std::vector<Touch*> touches{touch};
  for (const auto& entry : prioritised(EventListener::Type::TouchAllAtOnce)) {
    auto* listener = static_cast<EventListenerTouchAllAtOnce*>(entry.get());
    if (!isActive(listener)) continue;  // changed by an earlier handler
    // A copy of the callback is called, so a handler may replace the listener's own callback while
    // it runs.
    EventListenerTouchAllAtOnce::TouchesCallback call;
    switch (phase) {
      case Phase::Began: call = listener->onTouchesBegan; break;
      case Phase::Moved: call = listener->onTouchesMoved; break;
      case Phase::Ended: call = listener->onTouchesEnded; break;
      case Phase::Cancelled: call = listener->onTouchesCancelled; break;
    }
    if (!call) continue;
    RefPtr<Node> keepNode(listener->node_);
    call(touches);
  }
}

void EventDispatcher::touchesMoved(int id, Vec2 designPoint) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  // Copies, not references into the map: the handler may end this touch and erase its entry.
  RefPtr<Touch> touch = it->second.touch;
  RefPtr<EventListenerTouchOneByOne> claimer = it->second.claimer;
  // Updated before the claimer is checked, so the location stays current even while the claimer is
  // inactive. Moving from (10, 10) to (15, 12) gives a delta of (5, 2).
  touch->moveTo(designPoint);
  if (!claimer) {
    shareTouch(touch.get(), Phase::Moved);
    return;
  }
  if (!isActive(claimer.get()) || !claimer->onTouchMoved) return;
  RefPtr<Node> keepNode(claimer->node_);
  auto moved = claimer->onTouchMoved;
  moved(touch.get());
}

void EventDispatcher::touchesEnded(int id, Vec2 designPoint) { finishTouch(id, designPoint, Phase::Ended); }

void EventDispatcher::touchesCancelled(int id, Vec2 designPoint) {
  finishTouch(id, designPoint, Phase::Cancelled);
}

void EventDispatcher::finishTouch(int id, Vec2 designPoint, Phase phase) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  // The entry leaves the map before any callback runs. Inside the handler the finger already
  // counts as up, and ending the same id again does nothing.
  ActiveTouch active = std::move(it->second);
  touches_.erase(it);
  active.touch->moveTo(designPoint);
  EventListenerTouchOneByOne* claimer = active.claimer.get();
  if (!claimer) {
    shareTouch(active.touch.get(), phase);
    return;
  }
  if (!isActive(claimer)) return;
  auto call = phase == Phase::Ended ? claimer->onTouchEnded : claimer->onTouchCancelled;
  if (!call) return;
  RefPtr<Node> keepNode(claimer->node_);
  call(active.touch.get());
}

void EventDispatcher::cancelAllTouches() {
  // Ids are collected first because finishTouch erases from touches_. Each is looked up again, as
  // the handler of one touch may have ended another.
  std::vector<int> ids;
  for (const auto& [id, active] : touches_) ids.push_back(id);
  for (int id : ids) {
    auto it = touches_.find(id);
    if (it != touches_.end()) finishTouch(id, it->second.touch->getLocation(), Phase::Cancelled);
  }
}

// --- keys -----------------------------------------------------------------------------------------

void EventDispatcher::keyPressed(KeyCode key) { dispatchKey(key, true); }
void EventDispatcher::keyReleased(KeyCode key) { dispatchKey(key, false); }

// Nothing is remembered between press and release: each sorts the listeners anew, so a listener
// added after the press can receive the release alone.
void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
  for (const auto& entry : prioritised(EventListener::Type::Keyboard)) {
    auto* listener = static_cast<EventListenerKeyboard*>(entry.get());
    if (!isActive(listener)) continue;
    auto call = pressed ? listener->onKeyPressed : listener->onKeyReleased;
    if (!call) continue;
    RefPtr<Node> keepNode(listener->node_);
    call(key);
  }
}

}  // namespace engine
