#pragma once
// The platform seam: what the frame loop needs from the machine it runs on, behind one interface
// with two backends.
//
//   - `SdlWindowPlatform` (sdl_window_platform.h): a desktop window. The mouse is touch 0 and
//     real touch screens give one touch per finger; Escape, Backspace and the AC Back key are the
//     Back key (key repeat ignored); a window that is minimised or hidden, or that loses the
//     focus, sends the app to the background (held touches are cancelled first), and one that is
//     restored, shown again and focused brings it back; closing the window asks the engine to end.
//     Frames are paced to the frame interval on the computer's clock and every frame is drawn.
//   - `HeadlessPlatform` (headless_platform.h): no window. An offscreen frame of the chosen size
//     drawn by the software renderer, a virtual clock that advances by exactly one frame interval
//     per frame, and no events of its own (a driver injects them through the frame loop). A frame
//     is drawn only when someone needs its pixels (a screenshot, a screen capture). Web addresses
//     are not opened but remembered, so a driver or a test can see them.
//
// Positions reported by a backend are frame pixels with the origin at the top left; the frame
// loop converts them to design points. The application creates the view (window or offscreen
// frame) at launch, so a backend starts without one.

#include <string>

#include "engine/base/geometry.h"

namespace engine {

class Renderer;

// The keys the game listens to. On the desktop Escape and the AC Back key are both `Back`.
enum class PlatformKey { Back, Backspace };

// What a backend reports; the frame loop implements it.
class PlatformListener {
public:
  virtual ~PlatformListener() = default;
  virtual void touchBegan(int touchId, Vec2 framePixel) = 0;
  virtual void touchMoved(int touchId, Vec2 framePixel) = 0;
  virtual void touchEnded(int touchId, Vec2 framePixel) = 0;
  virtual void touchCancelled(int touchId) = 0;
  virtual void keyPressed(PlatformKey key) = 0;
  virtual void keyReleased(PlatformKey key) = 0;
  virtual void enteredBackground() = 0;
  virtual void enteredForeground() = 0;
  virtual void frameResized(Size framePixels) = 0;
  // The user closed the window.
  virtual void quitRequested() = 0;
};

// Requested before the view exists: bits of red, green, blue, alpha, depth and stencil. SDL's 2D
// renderer needs neither depth nor stencil and always draws RGBA 8888, so backends accept the
// request and keep it for inspection only.
struct SurfaceAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Platform {
public:
  virtual ~Platform() = default;

  // The backend in use (set by the host before launch), or null.
  static Platform* current();
  static void setCurrent(Platform* platform);

  virtual bool isHeadless() const = 0;

  void setSurfaceAttributes(const SurfaceAttributes& attributes) { surfaceAttributes_ = attributes; }
  const SurfaceAttributes& getSurfaceAttributes() const { return surfaceAttributes_; }

  // --- the view ---------------------------------------------------------------------------------
  virtual bool hasView() const = 0;
  // Creates the window (or the offscreen frame) and tells the director its frame size. False
  // when it cannot be made (the reason is logged).
  virtual bool createView(const std::string& title) = 0;
  virtual const std::string& getViewTitle() const = 0;
  virtual Size getFrameSize() const = 0;

  // --- one frame --------------------------------------------------------------------------------
  // Delivers the events that arrived since the last call, in order.
  virtual void pollEvents(PlatformListener& listener) = 0;
  // Whether frames are drawn without being asked (the window: yes; headless: no).
  virtual bool drawsEveryFrame() const = 0;
  // The renderer for this frame's drawing, with the frame cleared; null without a view.
  virtual Renderer* beginDraw() = 0;
  // Shows what was drawn (window) or keeps it for read-back (headless).
  virtual void endDraw() = 0;
  // Waits until the next frame is due and answers the seconds since the previous frame. The
  // headless backend does not wait: it advances its virtual clock by `interval` and answers it.
  virtual double waitForNextFrame(double interval) = 0;
  // Forgets the time spent since the last frame (after the background, so that the first frame
  // back does not measure the pause).
  virtual void resetFrameTimer() = 0;

  // --- the outside world ------------------------------------------------------------------------
  // Hands a web address (the game's store page) to the system's browser. False when the system
  // refused it (the reason is logged).
  virtual bool openURL(const std::string& url) = 0;

private:
  SurfaceAttributes surfaceAttributes_;
};

}  // namespace engine
