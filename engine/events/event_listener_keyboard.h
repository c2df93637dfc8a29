#pragma once
// The keyboard listener: key presses and releases with a key code.
//
// Every active keyboard listener gets every key, front-most node first (nothing is swallowed).
// The game only knows two keys: the Back key, which the engine reports as Escape (on the desktop
// Escape and the AC Back key), and Backspace.

#include <functional>

#include "engine/events/event_listener.h"

namespace engine {

enum class KeyCode { Escape, Back = Escape, Backspace };

class EventListenerKeyboard : public EventListener {
public:
  static EventListenerKeyboard* create();  // autoreleased, no callbacks

  std::function<void(KeyCode)> onKeyPressed;
  std::function<void(KeyCode)> onKeyReleased;

protected:
  EventListenerKeyboard() : EventListener(Type::Keyboard) {}
  ~EventListenerKeyboard() override = default;
};

}  // namespace engine
