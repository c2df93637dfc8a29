#pragma once
// The headless backend: no window, no events of its own, a virtual clock.
//
// `createView` makes an offscreen frame of the configured size (default 1024 x 768, the design
// size, so the visible area is the whole design area) drawn by SDL's software renderer; it needs
// no video driver. Every `waitForNextFrame(interval)` advances the virtual clock it installed by
// exactly `interval` and returns at once, so a run goes as fast as the machine allows and two runs
// see the same times. Frames are drawn only when the frame loop asks (screenshots, captures).
// `openURL` opens nothing: it keeps the address in `getOpenedURLs()` and answers true.

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace engine {

class SdlRenderer;
class VirtualClock;

class HeadlessPlatform final : public Platform {
public:
  // Installs a VirtualClock starting at `clockStartEpochSeconds` as the current clock.
  HeadlessPlatform(Size framePixels, std::int64_t clockStartEpochSeconds);
  ~HeadlessPlatform() override;

  bool isHeadless() const override { return true; }
  bool hasView() const override { return renderer_ != nullptr; }
  bool createView(const std::string& title) override;
  const std::string& getViewTitle() const override { return title_; }
  Size getFrameSize() const override { return frameSize_; }

  void pollEvents(PlatformListener&) override {}
  bool drawsEveryFrame() const override { return false; }
  Renderer* beginDraw() override;
  void endDraw() override;
  double waitForNextFrame(double interval) override;
  void resetFrameTimer() override {}
  bool openURL(const std::string& url) override;
  // Every address asked for so far, oldest first.
  const std::vector<std::string>& getOpenedURLs() const { return openedURLs_; }

  VirtualClock& clock() { return *clock_; }
  // The offscreen renderer (null before createView): read the last drawn frame from it.
  SdlRenderer* renderer() { return renderer_.get(); }

private:
  Size frameSize_;
  std::string title_;
  std::unique_ptr<SdlRenderer> renderer_;
  VirtualClock* clock_ = nullptr;  // owned by the process clock slot
  std::vector<std::string> openedURLs_;
};

}  // namespace engine
