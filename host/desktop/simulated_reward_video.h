#pragma once
// The desktop host's rewarded video: a pretend advertisement, so the game's video paths (the
// "Extra Coins" button, the revive by video) can be played on a computer with no ad service.
//
// `SimulatedRewardVideo` answers the game's two video calls and reports back through the
// bridge's entry points, as a phone's ad service would:
//
//   showSuperSonicRewardVideo   after kStartFrames the start is reported (onSuccessRewardVideo)
//                               and a panel "Simulated video ad" counts the seconds down over
//                               the game; at the end the close reports the reward
//                               (onCloseRewardVideo(true)); Escape skips it (close with false)
//   closeRewardVideoAdsbyTimer  the pending start is cancelled and the close reports false
//
// After each video the host reports that no video is ready, and kReloadFrames later that one is
// again, so the game's buttons are seen to grey out and come back; the first "ready" comes
// kFirstReadyFrames after the host starts. All timing is counted in frames (one `tick` per
// frame), so headless runs answer on the same frames every time.
//
// Modes (DesktopHostOptions::adsMode; the program plays the normal one):
//   Normal      as above
//   None        no video is ever ready; a request anyway closes unwatched at once
//   SlowStart   the start is never reported, so the game's 10 s give-up shows
//   Flaky       every third request closes unwatched at once
//
// Each request gets exactly one close. Main thread only (ticks and host calls both run there).

#include "engine/base/ref.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace host {

enum class AdsMode { Normal, None, SlowStart, Flaky };

class SimulatedRewardVideo {
public:
  static constexpr int kStartFrames = 30;       // 0.5 s from the request to the start
  static constexpr int kPlayFrames = 300;       // 5 s of video
  static constexpr int kReloadFrames = 180;     // 3 s until the next video is ready
  static constexpr int kFirstReadyFrames = 120; // 2 s after the host starts
  static constexpr int kPanelZOrder = 100000;   // over everything the game draws
  static constexpr const char* kPanelTitle = "Simulated video ad";

  explicit SimulatedRewardVideo(AdsMode mode);
  ~SimulatedRewardVideo();
  SimulatedRewardVideo(const SimulatedRewardVideo&) = delete;
  SimulatedRewardVideo& operator=(const SimulatedRewardVideo&) = delete;

  // --- the host methods -------------------------------------------------------------------------
  void showSuperSonicRewardVideo();
  void closeRewardVideoAdsbyTimer();

  // The Back key while the panel is up skips the video; false when no video plays (the key is
  // the game's then).
  bool skip();
  bool isPlaying() const { return phase_ == Phase::Playing; }
  // One frame of time.
  void tick();

private:
  enum class Phase { Idle, Starting, Playing };

  void close(bool watched);
  void showPanel();
  void hidePanel();
  void updateCountdown();

  AdsMode mode_;
  Phase phase_ = Phase::Idle;
  int framesLeft_ = 0;          // of the start wait or the video
  int readyIn_ = 0;             // frames until a "ready" report; 0 none pending
  int requests_ = 0;
  engine::RefPtr<engine::Node> panel_;
  engine::Label* countdown_ = nullptr;  // child of the panel
};

}  // namespace host
