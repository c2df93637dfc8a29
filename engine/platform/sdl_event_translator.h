#pragma once
// Turns SDL's window events into what the frame loop hears (platform.h), with the desktop rules:
//
// - Touches: the left mouse button is touch 0 (moves count only while it is held); each finger of
//   a touch screen is a touch of its own, numbered from 1 in the order the fingers came down (a
//   lifted finger's number is free again). SDL's mouse events synthesised from fingers are
//   ignored, so a finger is never also touch 0. Finger positions (0..1 of the window) become frame
//   pixels.
// - Keys: Escape and AC Back report `Back`, Backspace `Backspace`; auto-repeat is dropped, so
//   holding a key gives one press and one release.
// - Lifecycle: the app is in the background while the window is minimised, hidden or without the
//   focus. Entering it cancels every held touch at once; the change itself is reported by
//   `endOfBatch`, after all the events of one poll, and only when the state then differs from the
//   last one reported: X11 shows, hides and shows a new window in one go, which is no trip to the
//   background. The mobile SDL events (will enter background, did enter foreground) count the
//   same way as the window's.
// - Size changes are not translated: only the renderer knows the new size in pixels, so the
//   window backend handles them itself.
// - Quit: closing the window reports quitRequested.

#include <cstdint>
#include <map>

#include "engine/platform/platform.h"

union SDL_Event;

namespace engine {

class SdlEventTranslator {
public:
  // `pixelsPerWindowUnit`: drawable pixels per window coordinate (1 without high-DPI scaling).
  void setPixelsPerWindowUnit(float scale) { pixelScale_ = scale; }
  void setFrameSize(Size pixels) { frameSize_ = pixels; }

  void translate(const SDL_Event& event, PlatformListener& listener);
  // After the last event of a poll: reports a background or foreground change.
  void endOfBatch(PlatformListener& listener);

  bool isInBackground() const { return reportedBackground_; }
  // Touches held now (mouse and fingers).
  std::size_t heldTouchCount() const { return fingers_.size() + (mouseDown_ ? 1 : 0); }

private:
  void updateLifecycle(PlatformListener& listener);
  void cancelHeldTouches(PlatformListener& listener);
  int touchIdForNewFinger(std::int64_t finger);

  float pixelScale_ = 1;
  Size frameSize_{1024, 768};
  bool mouseDown_ = false;
  std::map<std::int64_t, int> fingers_;  // SDL finger id -> touch id
  bool minimised_ = false;
  bool hidden_ = false;
  bool unfocused_ = false;
  bool mobileBackground_ = false;
  bool background_ = false;
  bool reportedBackground_ = false;
};

}  // namespace engine
