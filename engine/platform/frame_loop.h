#pragma once
// The main loop: runs the application on a platform backend, one frame at a time.
//
// One `step()` is one frame:
//   1. the backend's events are delivered (touches and keys go to the director's event
//      dispatcher, lifecycle to the application object);
//   2. unless the app is in the background or the director's loop is stopped, the director runs
//      one frame with the dt the backend measured for the previous frame (the director makes it 0
//      on the first frame after a (re)start and caps it). The frame is drawn when the backend draws
//      every frame (window), when a draw was requested (headless screenshots) or when a screen
//      capture is pending; otherwise it runs without a renderer;
//   3. the backend waits for the next frame (window) or advances its virtual clock by one frame
//      interval (headless). This happens in the background too, so background time passes on the
//      clocks while nothing ticks.
//
// A driver (the headless script runner, the autoplay bot) calls `step()` itself and injects input
// between steps in design points, through the same paths the window's events take. Touches held
// when the app goes to the background are cancelled first.

#include <map>

#include "engine/base/geometry.h"
#include "engine/platform/platform.h"

namespace engine {

class Application;

class FrameLoop final : public PlatformListener {
public:
  FrameLoop(Platform& platform, Application& application);
  ~FrameLoop() override;
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  // Makes `platform` current, asks for the surface and launches the application. False when the
  // application could not launch.
  bool launch();
  void step();
  // Steps until the director ends, or until `frameLimit` frames have run when it is above 0.
  void run(long long frameLimit = 0);

  bool isEnding() const;
  int getExitCode() const;
  // Frames stepped so far, background ones included.
  unsigned long long getFrameCount() const { return frames_; }
  bool isInBackground() const { return background_; }
  // The next frame that ticks is drawn (once).
  void requestDraw() { drawRequested_ = true; }
  // The last frame that ticks was drawn.
  bool lastFrameWasDrawn() const { return lastFrameDrawn_; }

  // --- input in design points (drivers) ---------------------------------------------------------
  // Ignored in the background; a move or end of a touch that is not down is ignored.
  void touchBeganAt(int touchId, Vec2 designPoint);
  void touchMovedAt(int touchId, Vec2 designPoint);
  void touchEndedAt(int touchId, Vec2 designPoint);
  void cancelTouch(int touchId);
  std::size_t heldTouchCount() const { return heldTouches_.size(); }

  // --- PlatformListener: what the backend reports (frame pixels, top-left origin) ---------------
  void touchBegan(int touchId, Vec2 framePixel) override;
  void touchMoved(int touchId, Vec2 framePixel) override;
  void touchEnded(int touchId, Vec2 framePixel) override;
  void touchCancelled(int touchId) override { cancelTouch(touchId); }
  void keyPressed(PlatformKey key) override;
  void keyReleased(PlatformKey key) override;
  void enteredBackground() override;
  void enteredForeground() override;
  void frameResized(Size framePixels) override;
  void quitRequested() override;

private:
  Platform& platform_;
  Application& application_;
  unsigned long long frames_ = 0;
  double nextDt_ = 0;
  bool background_ = false;
  bool drawRequested_ = false;
  bool lastFrameDrawn_ = false;
  std::map<int, Vec2> heldTouches_;  // touch id -> last design point
};

}  // namespace engine
