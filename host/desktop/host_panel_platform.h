#pragma once
// The window's keys, with the desktop host's panels first in line.
//
// While a host panel is modal (the simulated video plays) it takes the Back key itself, as an
// activity shown over the game on a phone would: the press and the release go to the panel, and
// the game never counts them towards its "Back twice quits". Everything else, and the Back key
// while no panel is up, passes to the frame loop unchanged. `HostPanelPlatform` wraps the window
// backend and passes every call through to it.

#include <functional>
#include <string>

#include "engine/platform/platform.h"

namespace host {

class HostPanelPlatform final : public engine::Platform, private engine::PlatformListener {
public:
  // Answers true when a panel took the Back key.
  using BackKeyTaker = std::function<bool()>;

  // `inner` must outlive this object.
  HostPanelPlatform(engine::Platform& inner, BackKeyTaker takeBackKey)
      : inner_(inner), takeBackKey_(std::move(takeBackKey)) {}

  bool isHeadless() const override { return inner_.isHeadless(); }
  bool hasView() const override { return inner_.hasView(); }
  bool createView(const std::string& title) override {
    inner_.setSurfaceAttributes(getSurfaceAttributes());
    return inner_.createView(title);
  }
  const std::string& getViewTitle() const override { return inner_.getViewTitle(); }
  engine::Size getFrameSize() const override { return inner_.getFrameSize(); }
  void pollEvents(engine::PlatformListener& listener) override;
  bool drawsEveryFrame() const override { return inner_.drawsEveryFrame(); }
  engine::Renderer* beginDraw() override { return inner_.beginDraw(); }
  void endDraw() override { inner_.endDraw(); }
  double waitForNextFrame(double interval) override { return inner_.waitForNextFrame(interval); }
  void resetFrameTimer() override { inner_.resetFrameTimer(); }
  bool openURL(const std::string& url) override { return inner_.openURL(url); }

private:
  void touchBegan(int touchId, engine::Vec2 framePixel) override { loop_->touchBegan(touchId, framePixel); }
  void touchMoved(int touchId, engine::Vec2 framePixel) override { loop_->touchMoved(touchId, framePixel); }
  void touchEnded(int touchId, engine::Vec2 framePixel) override { loop_->touchEnded(touchId, framePixel); }
  void touchCancelled(int touchId) override { loop_->touchCancelled(touchId); }
  void keyPressed(engine::PlatformKey key) override;
  void keyReleased(engine::PlatformKey key) override;
  void enteredBackground() override { loop_->enteredBackground(); }
  void enteredForeground() override { loop_->enteredForeground(); }
  void frameResized(engine::Size framePixels) override { loop_->frameResized(framePixels); }
  void quitRequested() override { loop_->quitRequested(); }

  engine::Platform& inner_;
  BackKeyTaker takeBackKey_;
  engine::PlatformListener* loop_ = nullptr;  // during pollEvents
  bool backTaken_ = false;                    // the panel took the press: its release too
};

}  // namespace host
