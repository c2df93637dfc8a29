#pragma once
// Rewarded video: the player watches an advertisement that the host side plays, and is paid for
// it (coins, or a revive).
//
// `QvortalisAdsManager` is the game's end of it. A caller starts a video with
// `showRewardVideoAds(callback)`; the manager keeps the callback, pauses every sound, puts the
// popup manager's loading overlay up (which pauses the game and takes every touch) and asks the
// host to play (`showSuperSonicRewardVideo`). The host reports back through the bridge's entry
// points, on the main thread:
//
//   onSuccessRewardVideo            the video has started: the 10 s give-up is cancelled
//   onCloseRewardVideo(watched)     the video ended, was skipped or failed: the overlay goes, the
//                                   sound resumes, and the pending callback gets `watched` once
//   onCompleteLoadingRewardVideo(a) a video is (a = true) or is no longer ready
//
// When no start is reported within 10 s the manager gives up: it asks the host to abandon the
// video (`closeRewardVideoAdsbyTimer`) and waits for the close report, which the host owes it.
// A host without the method to play (or to abandon) a video can never report a close: the
// manager then closes the request itself at once as not watched, so the game is never left
// paused under the overlay.
//
//   state              enters on                       leaves on
//   idle               the start; a close report       showRewardVideoAds
//   requested          showRewardVideoAds              start report -> playing; 10 s ->
//                                                      waiting for close; close -> idle
//   playing            start report                    close -> idle
//   waiting for close  the give-up                     close -> idle
//
// A second start while one is pending replaces the callback; the earlier one is dropped uncalled.
//
// Availability is the game manager's flag (`getIsRewardVideoAvailable`, false at start); every
// report sets it and posts the notification "QvortalisAdsManager Reward Video" (object: the game
// manager), so every "watch video" button re-reads it at once.
//
// The manager is a node made by the first getInstance(), which subscribes it to the three entry
// points and adds it to the base scene when there is one (the base scene makes it while it
// loads, before the host's first report can arrive). Its destructor unsubscribes and forgets the
// instance. Main thread only.

#include <functional>

#include "engine/scene/node.h"

class QvortalisAdsManager : public engine::Node {
public:
  static constexpr const char* kRewardVideoNotification = "QvortalisAdsManager Reward Video";
  static constexpr float kGiveUpDelay = 10.0f;  // seconds without a start report

  enum class State { Idle, Requested, Playing, WaitingForClose };

  using VideoCallback = std::function<void(bool watched)>;

  static QvortalisAdsManager* getInstance();
  static QvortalisAdsManager* existingInstance();

  void showRewardVideoAds(VideoCallback callback);
  // The 10-second give-up (scheduled by showRewardVideoAds).
  void closeRewardVideoAdsbyTimer(float dt);

  // --- the host's reports (main thread) ---------------------------------------------------------
  void onSuccessRewardVideo();
  void onCloseRewardVideoAds(bool watched);
  void onCompleteLoadingRewardVideo(bool available);

  State getState() const { return state_; }
  bool hasPendingCallback() const { return static_cast<bool>(pending_); }
  // The dump's name of the state: "idle", "requested", "playing", "waitingForClose".
  static const char* stateName(State state);

private:
  QvortalisAdsManager() = default;
  ~QvortalisAdsManager() override;
  void subscribe();

  VideoCallback pending_;
  State state_ = State::Idle;
};
