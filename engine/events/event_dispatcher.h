#pragma once
// The event dispatcher: routes touches and keys to listeners bound to nodes. Owned by the
// director, one per process; the platform layer feeds it between frames (step 1 of the frame).
//
// Priority is the scene graph's: front-most first, that is the reverse of the draw order
// (children with z < 0, the node, children with z >= 0; see node.h). Draw orders are reassigned
// over the running scene before each new touch and each key, so additions, removals and z-order
// changes made by earlier handlers count at once. Listeners of one node are asked in the order
// they were registered. Invisible nodes are asked like visible ones (widgets check visibility).
//
// A listener is active while it is enabled and its node is running and not paused. Dispatch
// works on a snapshot: a listener added during a dispatch is asked from the next event on, one
// removed during it is skipped. Listeners and nodes are kept alive while their callback runs.
//
// Touches (see event_listener_touch.h for claiming and swallowing; a touch no one-at-a-time
// listener claims goes to the all-at-once listeners instead): `touchesBegan` for a finger
// that is already down first cancels the old touch. Moves, ends and cancels of fingers that are
// not down are ignored. `cancelAllTouches` cancels every finger that is down (focus loss,
// background), in order of touch id.
//
// Choices: listeners of paused nodes are skipped, like listeners of nodes out of the scene.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/events/event_listener.h"
#include "engine/events/event_listener_keyboard.h"
#include "engine/events/event_listener_touch.h"
#include "engine/events/touch.h"

namespace engine {

class Node;

class EventDispatcher {
public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  ~EventDispatcher();

  // --- listeners --------------------------------------------------------------------------------
  // Registers `listener` for `node` and retains it. A listener is registered once: a second
  // registration is refused with a log line.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  void removeEventListener(EventListener* listener);
  // The listeners registered for `node` itself (not those of its children).
  void removeEventListenersForTarget(Node* node);
  void removeAllEventListeners();
  std::size_t getListenerCount() const { return listeners_.size(); }
  // Every registered listener, in order of registration (the headless driver lists the touchable
  // nodes from it).
  const std::vector<RefPtr<EventListener>>& getListeners() const { return listeners_; }

  // --- input (design points) --------------------------------------------------------------------
  void touchesBegan(int id, Vec2 designPoint);
  void touchesMoved(int id, Vec2 designPoint);
  void touchesEnded(int id, Vec2 designPoint);
  void touchesCancelled(int id, Vec2 designPoint);
  void cancelAllTouches();
  bool isTouchDown(int id) const { return touches_.count(id) != 0; }
  std::size_t getTouchCount() const { return touches_.size(); }

  void keyPressed(KeyCode key);
  void keyReleased(KeyCode key);

private:
  struct ActiveTouch {
    RefPtr<Touch> touch;
    RefPtr<EventListenerTouchOneByOne> claimer;  // null: nobody claimed it
  };
  enum class Phase { Began, Moved, Ended, Cancelled };

  static bool isActive(const EventListener* listener);
  // Active listeners of `type`, front-most first, after reassigning draw orders.
  std::vector<RefPtr<EventListener>> prioritised(EventListener::Type type) const;
  void unregister(EventListener* listener);
  void finishTouch(int id, Vec2 designPoint, Phase phase);
  // Hands a phase of an unclaimed touch to every active all-at-once listener.
  void shareTouch(Touch* touch, Phase phase);
  void dispatchKey(KeyCode key, bool pressed);

  std::vector<RefPtr<EventListener>> listeners_;
  std::map<int, ActiveTouch> touches_;
  unsigned long long nextRegistration_ = 0;
};

}  // namespace engine
