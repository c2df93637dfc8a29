#pragma once
// The window's keys, with the desktop host's panels first in line.
//
// While a host panel is modal (the simulated video plays) it takes the Back key itself, as an
// activity shown over the game on a phone would: the press and the release go to the panel, and
// the game never counts them towards its "Back twice quits". Everything else, and the Back key
// while no panel is up, passes to the frame loop unchanged. An address the game asks to open is
// logged and opened only as open_address.h allows. `HostPanelPlatform` wraps the window
// backend and passes every other call through to it (forwarding_platform.h).

#include <functional>
#include <string>

#include "engine/platform/platform.h"
#include "host/forwarding_platform.h"

namespace host {

class HostPanelPlatform final : public ForwardingPlatform, private engine::PlatformListener {
public:
  // Answers true when a panel took the Back key.
  using BackKeyTaker = std::function<bool()>;

  // `inner` must outlive this object.
  HostPanelPlatform(engine::Platform& inner, BackKeyTaker takeBackKey)
      : ForwardingPlatform(inner), takeBackKey_(std::move(takeBackKey)) {}

  void pollEvents(engine::PlatformListener& listener) override;
  bool openURL(const std::string& url) override;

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

  BackKeyTaker takeBackKey_;
  engine::PlatformListener* loop_ = nullptr;  // during pollEvents
  bool backTaken_ = false;                    // the panel took the press: its release too
};

}  // namespace host
