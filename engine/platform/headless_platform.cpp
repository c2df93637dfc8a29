/*
 * Backs the frame loop with an offscreen SdlRenderer and a VirtualClock. The constructor installs
 * the clock, so time can advance before any view exists, while beginDraw and endDraw have nothing
 * to work on until createView has succeeded.
 */
#include "engine/platform/headless_platform.h"

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/gfx/sdl_renderer.h"
#include "engine/platform/clock.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(Size framePixels, std::int64_t clockStartEpochSeconds)
    : frameSize_(framePixels) {
  auto clock = std::make_unique<VirtualClock>(clockStartEpochSeconds);
  // The raw pointer is taken before the move, which leaves `clock` empty; it is valid only while
  // the installed clock lives.
  clock_ = clock.get();
  setClock(std::move(clock));
}

// Defined here because destroying renderer_ needs the complete SdlRenderer type, which the header
// only declares.
HeadlessPlatform::~HeadlessPlatform() = default;

bool HeadlessPlatform::createView(const std::string& title) {
  // A repeated call keeps the first frame and its title.
  if (renderer_) return true;
  renderer_ = SdlRenderer::createOffscreen(static_cast<int>(frameSize_.width),
                                           static_cast<int>(frameSize_.height));
  if (!renderer_) {
    log("HeadlessPlatform: cannot make an offscreen frame of %dx%d", static_cast<int>(frameSize_.width),
        static_cast<int>(frameSize_.height));
    return false;
  }
  title_ = title;
  Director::getInstance()->setFrameSize(frameSize_);
  return true;
}

Renderer* HeadlessPlatform::beginDraw() {
  if (!renderer_) return nullptr;
  renderer_->setViewport(Viewport::fromDirector());
  renderer_->clear(Color4B{0, 0, 0, 255});
  return renderer_.get();
}

void HeadlessPlatform::endDraw() {
  if (renderer_) renderer_->present();
}

double HeadlessPlatform::waitForNextFrame(double interval) {
  clock_->advance(interval);
  return interval;
}

bool HeadlessPlatform::openURL(const std::string& url) {
  openedURLs_.push_back(url);
  return true;
}

}  // namespace engine
