#pragma once
// Touch listeners: the one-touch-at-a-time listener with swallowing, and the all-at-once listener.
//
// One at a time:
// For every new touch the dispatcher offers `onTouchBegan` to the active listeners, front-most
// node first. The first one that answers true claims the touch: its moved, ended and cancelled
// phases go to that listener alone, and no other listener is offered it (it is swallowed). An
// answer of false passes the touch on to the next listener. Each finger is claimed separately.
// A listener without `onTouchBegan` is never offered a touch.
//
// Choices: swallowing is always on (the game's widgets never share a touch through the engine);
// a claimer that has been disabled, removed or has left the running scene (or is paused) gets no
// further phases of its touch.
//
// All at once: every active all-at-once listener gets every phase of each touch that no
// one-at-a-time listener claimed, front-most node first, and nothing is swallowed. The platform
// reports one finger per event, so each call carries the touches of that event (one, today).

#include <functional>
#include <vector>

#include "engine/events/event_listener.h"

namespace engine {

class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
  static EventListenerTouchOneByOne* create();  // autoreleased, no callbacks

  std::function<bool(Touch*)> onTouchBegan;
  std::function<void(Touch*)> onTouchMoved;
  std::function<void(Touch*)> onTouchEnded;
  std::function<void(Touch*)> onTouchCancelled;

protected:
  EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
  ~EventListenerTouchOneByOne() override = default;
};

class EventListenerTouchAllAtOnce : public EventListener {
public:
  static EventListenerTouchAllAtOnce* create();  // autoreleased, no callbacks

  using TouchesCallback = std::function<void(const std::vector<Touch*>&)>;
  TouchesCallback onTouchesBegan;
  TouchesCallback onTouchesMoved;
  TouchesCallback onTouchesEnded;
  TouchesCallback onTouchesCancelled;

protected:
  EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce) {}
  ~EventListenerTouchAllAtOnce() override = default;
};

}  // namespace engine
