/*
 * Plays a pretend reward video as a small state machine counted in frames. A request moves it from
 * idle to starting, and tick carries it on to playing and to its end, telling the game through the
 * bridge entries. Every ending goes through close, which reports whether the video was watched; a
 * request that cannot be shown gets that report too.
 */
#include "host/desktop/simulated_reward_video.h"

#include "engine/app/director.h"
#include "engine/app/director_instance.h"
#include "engine/base/log.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "framework/services/qvortalis_host_bridge_entries.h"

namespace host {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kFlakyEvery = 3;
constexpr const char* kPanelFont = "res/fonts/Boogaloo-Regular.otf";
constexpr engine::Color4B kPanelColor{10, 12, 16, 235};

using Entries = QvortalisHostBridgeEntries;

}  // namespace

SimulatedRewardVideo::SimulatedRewardVideo(AdsMode mode) : mode_(mode) {
  if (mode_ != AdsMode::None) readyIn_ = kFirstReadyFrames;
}

// A panel still up stays with the scene, which goes with the engine.
SimulatedRewardVideo::~SimulatedRewardVideo() = default;

void SimulatedRewardVideo::showSuperSonicRewardVideo() {
  ++requests_;
  if (phase_ != Phase::Idle) {
    // The earlier request still owes its close; it ends now, unwatched.
    close(false);
  }
  // Flaky mode refuses when requests_ is a multiple of 3, so requests 4 and 5 start while 6 does
  // not. The refusal still reports a close, so the game gets an answer.
  if (mode_ == AdsMode::None || (mode_ == AdsMode::Flaky && requests_ % kFlakyEvery == 0)) {
    engine::log("host: no video could be shown");
    close(false);
    return;
  }
  phase_ = Phase::Starting;
  framesLeft_ = kStartFrames;
}

void SimulatedRewardVideo::closeRewardVideoAdsbyTimer() {
  // When idle no close is owed, so a late timer must not report a second one.
  if (phase_ == Phase::Idle) return;
  engine::log("host: the video is abandoned");
  close(false);
}

bool SimulatedRewardVideo::skip() {
  // No panel is up while the video is starting, so Back is left for the next taker.
  if (phase_ != Phase::Playing) return false;
  engine::log("host: the video is skipped");
  close(false);
  return true;
}

void SimulatedRewardVideo::tick() {
  // Runs in every phase, ahead of the switch. The countdown rests at 0, so readiness is reported
  // once per load.
  if (readyIn_ > 0 && --readyIn_ == 0) Entries::onCompleteLoadingRewardVideo(true);
  switch (phase_) {
    case Phase::Idle: return;
    case Phase::Starting:
      // A slow start never comes: the game gives up and abandons the video.
      if (mode_ == AdsMode::SlowStart || --framesLeft_ > 0) return;
      phase_ = Phase::Playing;
      framesLeft_ = kPlayFrames;
      Entries::onSuccessRewardVideo();
      showPanel();
      return;
    case Phase::Playing:
      if (--framesLeft_ > 0) {
        updateCountdown();
        return;
      }
      engine::log("host: the video was watched to its end");
      close(true);
      return;
  }
}

void SimulatedRewardVideo::close(bool watched) {
  // Read before the phase is cleared. The phase is already Idle when the game hears of the close,
  // so a new request made from that call would not close this video again.
  const bool played = phase_ == Phase::Playing;
  phase_ = Phase::Idle;
  hidePanel();
  Entries::onCloseRewardVideo(watched);
  // Only a video that reached Playing uses up the loaded one; ending one that was still starting
  // leaves readiness as it was.
  if (played) {
    // The next video loads: none is ready meanwhile.
    Entries::onCompleteLoadingRewardVideo(false);
    readyIn_ = kReloadFrames;
  }
}

void SimulatedRewardVideo::showPanel() {
  engine::Director* director = engine::existingDirector();
  engine::Scene* scene = director ? director->getRunningScene() : nullptr;
  // With no running scene the video still counts down and ends as usual, only without a panel.
  if (!scene) return;
  engine::Size size = director->getWinSize();
  engine::LayerColor* panel = engine::LayerColor::create(kPanelColor, size.width, size.height);
  engine::Label* title = engine::Label::create(kPanelTitle, kPanelFont, 48);
  title->setPosition(size.width * 0.5f, size.height * 0.62f);
  panel->addChild(title);
  countdown_ = engine::Label::create("", kPanelFont, 96);
  countdown_->setPosition(size.width * 0.5f, size.height * 0.45f);
  panel->addChild(countdown_);
  engine::Label* hint = engine::Label::create("Escape skips (no reward)", kPanelFont, 28);
  hint->setPosition(size.width * 0.5f, size.height * 0.3f);
  panel->addChild(hint);
  scene->addChild(panel, kPanelZOrder);
  panel_ = panel;
  updateCountdown();
}

void SimulatedRewardVideo::updateCountdown() {
  if (!countdown_) return;
  // Rounds up to whole seconds: 61 frames give 120 / 60 = 2, and 60 give 119 / 60 = 1. The last
  // frame still shows 1, so 0 never appears during play.
  const int seconds = (framesLeft_ + kFramesPerSecond - 1) / kFramesPerSecond;
  countdown_->setString(std::to_string(seconds));
}

void SimulatedRewardVideo::hidePanel() {
  // The label is a child of the panel, so its pointer is cleared along with it.
  countdown_ = nullptr;
  if (!panel_) return;
  panel_->removeFromParent();
  panel_ = nullptr;
}

}  // namespace host
