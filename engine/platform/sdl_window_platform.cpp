/*
 * Owns an SDL window and its renderer and runs the per-frame work on them: polling events,
 * clearing and presenting, and pacing. createView has to succeed before drawing gives anything;
 * until then beginDraw returns null, and without a window pollEvents does nothing. Each polled
 * event goes one of three ways: size changes are handled here, the window's own keys are
 * swallowed, and the rest go to the translator. refreshFrameSize is the one place that passes a
 * new pixel size to the translator and the Director, so both agree with frameSize_.
 */
#include "engine/platform/sdl_window_platform.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/gfx/sdl_renderer.h"

namespace engine {

SdlWindowPlatform::SdlWindowPlatform(Size windowSize, bool fullscreen)
    : windowSize_(windowSize), fullscreen_(fullscreen), frameSize_(windowSize) {}

// Teardown runs in the reverse order of createView. Each step tests its own member, so a
// createView that stopped halfway is undone only as far as it got.
SdlWindowPlatform::~SdlWindowPlatform() {
  renderer_.reset();  // drops the textures' uploads before the SDL renderer goes
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindowPlatform::createView(const std::string& title) {
  if (window_) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log("SdlWindowPlatform: SDL video cannot start: %s", SDL_GetError());
    return false;
  }
  // Set only after a successful start, because SDL counts subsystem starts and the destructor must
  // balance exactly this one.
  videoStarted_ = true;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(windowSize_.width), static_cast<int>(windowSize_.height), flags);
  if (!window_) {
    log("SdlWindowPlatform: cannot open a window: %s", SDL_GetError());
    return false;
  }
  // SDL queues draw calls and sends them to the driver together (we batch per texture on top).
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // SDL reads the batching hint when a renderer is made, so the hint has to be set before this
  // call.
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdlRenderer_) {
    log("SdlWindowPlatform: no hardware renderer (%s), drawing in software", SDL_GetError());
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!sdlRenderer_) {
    log("SdlWindowPlatform: cannot make a renderer: %s", SDL_GetError());
    return false;
  }
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
  title_ = title;
  refreshFrameSize();
  // Restarts the clock so that the time spent opening the window does not count as part of the
  // first frame.
  resetFrameTimer();
  return true;
}

void SdlWindowPlatform::refreshFrameSize() {
  int pixelsWide = 0, pixelsHigh = 0, unitsWide = 0, unitsHigh = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &pixelsWide, &pixelsHigh);
  SDL_GetWindowSize(window_, &unitsWide, &unitsHigh);
  frameSize_ = Size{static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh)};
  // For example, 2048 pixels across a window 1024 units wide give a scale of 2. A width of zero
  // falls back to 1 instead of dividing by zero.
  translator_.setPixelsPerWindowUnit(unitsWide > 0 ? static_cast<float>(pixelsWide) / static_cast<float>(unitsWide) : 1.0f);
  translator_.setFrameSize(frameSize_);
  Director::getInstance()->setFrameSize(frameSize_);
}

void SdlWindowPlatform::pollEvents(PlatformListener& listener) {
  if (!window_) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    bool resized = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    if (resized) {
      // The renderer's output size is the truth in pixels (the event carries window units).
      refreshFrameSize();
      // Only a windowed size is remembered, in window units; a full-screen size stored here would
      // be restored as the window's size later.
      if (!fullscreen_) windowSize_ = Size{static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)};
      listener.frameResized(frameSize_);
      continue;
    }
    if (handleWindowKey(event)) continue;
    translator_.translate(event, listener);
  }
  // Runs once per poll, even when no event came, after the queue is empty.
  translator_.endOfBatch(listener);
}

bool SdlWindowPlatform::handleWindowKey(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
  SDL_Keycode code = event.key.keysym.sym;
  bool altEnter = (code == SDLK_RETURN || code == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT) != 0;
  if (code != SDLK_F11 && !altEnter) return false;
  // Releases and repeats are swallowed too, but only the first press switches, so holding the key
  // does not flip the mode back and forth.
  if (event.type == SDL_KEYDOWN && !event.key.repeat) setFullscreen(!fullscreen_);
  return true;
}

void SdlWindowPlatform::setFullscreen(bool fullscreen) {
  if (!window_) {
    // Without a window the wish is just stored; createView reads it when choosing the window
    // flags.
    fullscreen_ = fullscreen;
    return;
  }
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    log("SdlWindowPlatform: cannot switch full screen %s: %s", fullscreen ? "on" : "off", SDL_GetError());
    return;
  }
  // Changed only after SDL agreed, so a failed switch leaves the flag matching the real window.
  fullscreen_ = fullscreen;
  if (!fullscreen) {
    SDL_SetWindowSize(window_, static_cast<int>(windowSize_.width), static_cast<int>(windowSize_.height));
  }
}

bool SdlWindowPlatform::setIcon(const std::string& pngPath) {
  if (!window_) return false;
  SDL_Surface* icon = IMG_Load(pngPath.c_str());
  if (!icon) {
    log("SdlWindowPlatform: no window icon (%s): %s", pngPath.c_str(), IMG_GetError());
    return false;
  }
  SDL_SetWindowIcon(window_, icon);
  // SDL keeps its own copy of the icon, so the loaded surface is freed here.
  SDL_FreeSurface(icon);
  return true;
}

Renderer* SdlWindowPlatform::beginDraw() {
  if (!renderer_) return nullptr;
  // The viewport is fetched again each frame, so a change of frame size shows in the next one.
  renderer_->setViewport(Viewport::fromDirector());
  renderer_->clear(Color4B{0, 0, 0, 255});
  return renderer_.get();
}

void SdlWindowPlatform::endDraw() {
  if (renderer_) renderer_->present();
}

double SdlWindowPlatform::waitForNextFrame(double interval) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  auto secondsSinceLast = [&] {
    return static_cast<double>(SDL_GetPerformanceCounter() - lastFrameTicks_) / frequency;
  };
  double elapsed = secondsSinceLast();
  if (elapsed < interval) {
    // Sleep most of the rest; vsync (when there is one) has usually spent it already.
    Uint32 sleepMs = static_cast<Uint32>((interval - elapsed) * 1000.0);
    // The cast drops the fraction: with an interval of 16.67 ms and 5 ms elapsed, 11.67 becomes 11
    // ms. The wait may therefore end slightly early, and under a millisecond there is no sleep at
    // all.
    if (sleepMs > 0) SDL_Delay(sleepMs);
    elapsed = secondsSinceLast();
  }
  // The next frame is measured from here, and the caller gets the time really elapsed, which may
  // be longer than the interval.
  lastFrameTicks_ = SDL_GetPerformanceCounter();
  return elapsed;
}

void SdlWindowPlatform::resetFrameTimer() { lastFrameTicks_ = SDL_GetPerformanceCounter(); }

bool SdlWindowPlatform::openURL(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  log("SdlWindowPlatform: cannot open '%s': %s", url.c_str(), SDL_GetError());
  return false;
}

}  // namespace engine
