#pragma once
// The window's events on their way to the frame loop, when a run is recorded or replayed.
//
// `InputTapPlatform` wraps the backend the run uses and passes every call through
// (forwarding_platform.h), except that
// the events its `pollEvents` reports go to the driver's input (driver_input.h) instead of
// straight to the frame loop: touches are converted to design points there, as the frame loop
// itself would, so a recording holds the window's inputs like a script's. While a replay runs
// the window's touches, keys and background changes are dropped (the recording decides them);
// closing the window and resizing it still act, and are recorded when re-recording.
// Until `attach` is called (the driver exists only once the game has launched) events go
// straight to the frame loop.

#include <string>

#include "engine/platform/platform.h"
#include "host/forwarding_platform.h"

namespace host {

class DriverInput;

class InputTapPlatform final : public ForwardingPlatform, private engine::PlatformListener {
public:
  // `inner` must outlive this object.
  explicit InputTapPlatform(engine::Platform& inner) : ForwardingPlatform(inner) {}

  void attach(DriverInput* input, bool replaying) {
    input_ = input;
    replaying_ = replaying;
  }

  // The inner backend's events, through the tap.
  void pollEvents(engine::PlatformListener& listener) override;

private:
  // --- engine::PlatformListener: what `inner` reports during pollEvents ----------------------------
  void touchBegan(int touchId, engine::Vec2 framePixel) override;
  void touchMoved(int touchId, engine::Vec2 framePixel) override;
  void touchEnded(int touchId, engine::Vec2 framePixel) override;
  void touchCancelled(int touchId) override;
  void keyPressed(engine::PlatformKey key) override;
  void keyReleased(engine::PlatformKey key) override;
  void enteredBackground() override;
  void enteredForeground() override;
  void frameResized(engine::Size framePixels) override;
  void quitRequested() override;

  // The driver's input for what the recording decides, or null when it goes straight through.
  DriverInput* recordedPath() const { return replaying_ ? nullptr : input_; }
  bool dropped() const { return input_ && replaying_; }

  engine::PlatformListener* loop_ = nullptr;  // the listener of the poll in progress
  DriverInput* input_ = nullptr;
  bool replaying_ = false;
};

}  // namespace host
