#pragma once
// The window backend: an SDL window with a hardware renderer (software when there is none),
// input and lifecycle as described in sdl_event_translator.h, frames paced to the frame interval.
//
// The window opens at the configured size (default 1024 x 768) or full screen on the desktop's
// resolution, and may be resized; the frame size is the renderer's output in pixels (high-DPI
// screens give more pixels than window units). The game's clocks are the computer's own.
// SDL's render batching is switched on, so the queued triangles reach the driver together.
//
// Desktop keys of the window itself, never seen by the game: F11 and Alt+Enter switch between
// the window and full screen (on the desktop's resolution); auto-repeat does not switch again.

#include <memory>
#include <string>

#include "engine/platform/platform.h"
#include "engine/platform/sdl_event_translator.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlRenderer;

class SdlWindowPlatform final : public Platform {
public:
  SdlWindowPlatform(Size windowSize, bool fullscreen);
  ~SdlWindowPlatform() override;

  bool isHeadless() const override { return false; }
  bool hasView() const override { return window_ != nullptr; }
  bool createView(const std::string& title) override;
  const std::string& getViewTitle() const override { return title_; }
  Size getFrameSize() const override { return frameSize_; }

  void pollEvents(PlatformListener& listener) override;
  bool drawsEveryFrame() const override { return true; }
  Renderer* beginDraw() override;
  void endDraw() override;
  double waitForNextFrame(double interval) override;
  void resetFrameTimer() override;
  bool openURL(const std::string& url) override;  // SDL_OpenURL

  SdlRenderer* renderer() { return renderer_.get(); }

  // The window's icon, from a PNG file; false (logged) when it cannot be read.
  bool setIcon(const std::string& pngPath);
  void setFullscreen(bool fullscreen);
  bool isFullscreen() const { return fullscreen_; }
  // The size of the window when it is not full screen, in window units (what --window takes).
  Size getWindowedSize() const { return windowSize_; }

private:
  void refreshFrameSize();
  // True when the event is one of the window's own keys, handled here.
  bool handleWindowKey(const SDL_Event& event);

  Size windowSize_;
  bool fullscreen_;
  std::string title_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  SdlEventTranslator translator_;
  Size frameSize_;
  bool videoStarted_ = false;
  std::uint64_t lastFrameTicks_ = 0;  // SDL performance counter
};

}  // namespace engine
