#pragma once
// The one-touch-at-a-time listener with swallowing.
//
// For every new touch the dispatcher offers `onTouchBegan` to the active listeners, front-most
// node first. The first one that answers true claims the touch: its moved, ended and cancelled
// phases go to that listener alone, and no other listener is offered it (it is swallowed). An
// answer of false passes the touch on to the next listener. Each finger is claimed separately.
// A listener without `onTouchBegan` is never offered a touch.
//
// Choices: swallowing is always on (the game's widgets never share a touch through the engine);
// a claimer that has been disabled, removed or has left the running scene (or is paused) gets no
// further phases of its touch.

#include <functional>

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

}  // namespace engine
