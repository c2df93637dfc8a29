/*
 * Drives the game one frame at a time: platform events go in first, then the director ticks unless
 * the app is in the background, stopped or ending, and the time measured while waiting becomes the
 * next tick's dt. launch comes before the first step, since it makes the platform current and
 * starts the application. Touches in frame pixels are converted and join the design-point
 * functions that drivers call, so both share one map of held touches, which decides whether a
 * move, end or cancel is passed on.
 */
#include "engine/platform/frame_loop.h"

#include "engine/app/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener_touch.h"
#include "engine/events/touch.h"
#include "engine/platform/application.h"

namespace engine {
namespace {

// Every key other than Back becomes Backspace, so a new PlatformKey needs a case here.
KeyCode keyCodeOf(PlatformKey key) { return key == PlatformKey::Back ? KeyCode::Back : KeyCode::Backspace; }

}  // namespace

FrameLoop::FrameLoop(Platform& platform, Application& application)
    : platform_(platform), application_(application) {}

FrameLoop::~FrameLoop() {
  // Cleared only while it is still ours, so a platform installed since then stays current.
  if (Platform::current() == &platform_) Platform::setCurrent(nullptr);
}

bool FrameLoop::launch() {
  // Must precede the application's calls, which reach the platform through Platform::current().
  Platform::setCurrent(&platform_);
  application_.initSurfaceAttributes();
  return application_.applicationDidFinishLaunching();
}

bool FrameLoop::isEnding() const { return Director::getInstance()->isEnding(); }

int FrameLoop::getExitCode() const { return Director::getInstance()->getExitCode(); }

void FrameLoop::step() {
  Director* director = Director::getInstance();
  // Comes before the background test, so a lifecycle change delivered here already decides whether
  // this frame ticks.
  platform_.pollEvents(*this);
  lastFrameDrawn_ = false;
  if (!background_ && director->isAnimating() && !director->isEnding()) {
    bool draw = platform_.drawsEveryFrame() || drawRequested_ || director->hasPostDrawCommands();
    Renderer* renderer = draw ? platform_.beginDraw() : nullptr;
    director->runFrame(static_cast<float>(nextDt_), renderer);
    // If beginDraw gave no renderer, the frame has still run, and a pending draw request stays set
    // for a later one.
    if (renderer) {
      platform_.endDraw();
      lastFrameDrawn_ = true;
      drawRequested_ = false;
    }
  }
  nextDt_ = platform_.waitForNextFrame(director->getAnimationInterval());
  ++frames_;
}

void FrameLoop::run(long long frameLimit) {
  // Counts the steps of this call, not frames_: a second run(3) may do three more.
  for (long long n = 0; !isEnding() && (frameLimit <= 0 || n < frameLimit); ++n) step();
}

void FrameLoop::touchBeganAt(int touchId, Vec2 designPoint) {
  if (background_) return;
  // Recorded before the dispatch, so a handler that ends or cancels this touch finds it held.
  heldTouches_[touchId] = designPoint;
  Director::getInstance()->getEventDispatcher()->touchesBegan(touchId, designPoint);
}

void FrameLoop::touchMovedAt(int touchId, Vec2 designPoint) {
  auto it = heldTouches_.find(touchId);
  if (it == heldTouches_.end()) return;
  it->second = designPoint;
  Director::getInstance()->getEventDispatcher()->touchesMoved(touchId, designPoint);
}

void FrameLoop::touchEndedAt(int touchId, Vec2 designPoint) {
  // Erased before the dispatch, so a repeated end, or a cancel from inside a handler, finds
  // nothing and is dropped.
  if (heldTouches_.erase(touchId) == 0) return;
  Director::getInstance()->getEventDispatcher()->touchesEnded(touchId, designPoint);
}

void FrameLoop::cancelTouch(int touchId) {
  auto it = heldTouches_.find(touchId);
  if (it == heldTouches_.end()) return;
  // Copied out because erasing invalidates the iterator.
  Vec2 last = it->second;
  heldTouches_.erase(it);
  Director::getInstance()->getEventDispatcher()->touchesCancelled(touchId, last);
}

void FrameLoop::touchBegan(int touchId, Vec2 framePixel) {
  touchBeganAt(touchId, Director::getInstance()->convertPixelToDesign(framePixel));
}

void FrameLoop::touchMoved(int touchId, Vec2 framePixel) {
  touchMovedAt(touchId, Director::getInstance()->convertPixelToDesign(framePixel));
}

void FrameLoop::touchEnded(int touchId, Vec2 framePixel) {
  touchEndedAt(touchId, Director::getInstance()->convertPixelToDesign(framePixel));
}

void FrameLoop::keyPressed(PlatformKey key) {
  if (background_) return;
  Director::getInstance()->getEventDispatcher()->keyPressed(keyCodeOf(key));
}

void FrameLoop::keyReleased(PlatformKey key) {
  if (background_) return;
  Director::getInstance()->getEventDispatcher()->keyReleased(keyCodeOf(key));
}

void FrameLoop::enteredBackground() {
  if (background_) return;
  // Held touches end as cancelled before the game hears of the background.
  while (!heldTouches_.empty()) cancelTouch(heldTouches_.begin()->first);
  // New touches and keys are dropped from here on. The loop above takes begin() afresh each time
  // because handlers may change the map while a touch is being cancelled.
  background_ = true;
  application_.applicationDidEnterBackground();
}

void FrameLoop::enteredForeground() {
  if (!background_) return;
  background_ = false;
  // The time spent away must not count as one long frame. When this arrives during pollEvents the
  // same step can tick at once, and nextDt_ would still hold a background interval.
  platform_.resetFrameTimer();
  nextDt_ = 0;
  application_.applicationWillEnterForeground();
}

void FrameLoop::frameResized(Size framePixels) { Director::getInstance()->setFrameSize(framePixels); }

void FrameLoop::quitRequested() { Director::getInstance()->end(0); }

}  // namespace engine
