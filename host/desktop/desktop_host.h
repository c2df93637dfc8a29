#pragma once
// The desktop host: the host side of the gravetally program on Linux, with no outside service.
//
// Installing it registers its host methods with the bridge (qvortalis_host_bridge.h) and seals
// the bridge; the program does this before the engine starts and keeps the host until the engine
// is torn down. Destroying it uninstalls it. What each method does here:
//
//   dismissLoader                             a log line (there is no launch view to hide)
//   checkIfAppOpenedThroughPushNotification   the tag this launch came from (--launch-notification
//                                             TAG), once; 0 afterwards and when not given
//   getAppVersion                             the build's version (GT_VERSION)
//   connectLeaderboard                        (background thread) marks the leaderboard connected
//                                             and logs "leaderboard connected"
//   setCustomerId, addEventAnalytics, addScore, addHighestWaveReached, appNextGameLaunched
//                                             one JSON line each in <data>/host/analytics.log
//                                             (analytics_log.h); setCustomerId and
//                                             appNextGameLaunched are logged as well
//   currentInternetConnectionStatus           the connectivity the host reports
//                                             (desktop_connectivity.h: the machine's own, or
//                                             forced offline, online or captive with F2); each
//                                             change is posted as onNetworkChange
//   pushNotificationTimePeriod,               the notice store <data>/host/notifications.json
//   pushNotificationOnWeekends,               (notice_store.h); due notices are shown in the
//   cancelLocalNotification,                  window
//   getNotificationRemainingTime,
//   checkIfWeekendNotificationAlreadyFired
//   the social network, the leaderboard,      the simulated social network
//   the share sheet and the mail              (simulated_social_network.h), with its panels
//                                             over the game (Y, N and Escape answer them)
//   showSuperSonicRewardVideo,                the simulated video (simulated_reward_video.h),
//   closeRewardVideoAdsbyTimer                ticked every frame; its panel takes the Back key
//                                             while it plays (`takeBackKey`)
//
// The host owns a loopback HTTP server (loopback_http_server.h). It answers GET /reachability
// (204 while the connectivity is reachable, else 503), and its address is the game's
// "reachabilityAddress" setting; and GET /avatar/<id>.png, the simulated friends' pictures. The
// store page and support mail settings are placeholders. The program lets the engine's HTTP client reach nothing but
// the loopback address.
//
// Methods of services the game runs without are not registered, so the game skips them. The host
// gives no analytics service keys (the analytics settings stay empty).
//
// Adding a method is one line in desktop_host.cpp's constructor: `add(key, function)` for a method
// with an answer, `addVoid(key, function)` for one without.

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "framework/services/qvortalis_host_bridge.h"
#include "host/desktop/analytics_log.h"
#include "host/desktop/desktop_connectivity.h"
#include "host/desktop/loopback_http_server.h"
#include "host/desktop/notice_store.h"
#include "host/desktop/simulated_social_network.h"
#include "host/desktop/simulated_reward_video.h"

namespace engine {
class Director;
}

namespace host {

struct DesktopHostOptions {
  int launchNotificationTag = 0;  // the notice that opened this launch (--launch-notification); 0 none
  std::string dataDirectory;      // empty: the engine's writable path
  bool verbose = false;           // echo analytics lines on standard error
  AdsMode adsMode = AdsMode::Normal;  // the simulated video's behaviour
  std::function<bool()> systemOnline;  // the machine's connectivity; empty: read from the system
  bool window = false;            // a person answers the host's panels (else they answer by themselves)
};

class DesktopHost {
public:
  // Use installDesktopHost.
  explicit DesktopHost(const DesktopHostOptions& options);
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  bool isLeaderboardConnected() const { return leaderboardConnected_.load(); }
  DesktopConnectivity& connectivity() { return connectivity_; }
  const LoopbackHttpServer& server() const { return server_; }
  // The network key (F2) was pressed in the window; acted on at the next frame (any thread).
  void pressNetworkKey() { networkKeyPressed_.store(true); }
  // A letter key for the host's panels (y, n); acted on at the next frame (any thread).
  void pressLetter(char letter) { letterPressed_.store(letter); }
  const std::string& analyticsLogPath() const { return analytics_.path(); }
  // The Back key, when a host panel is up to take it: true when it was taken.
  bool takeBackKey() { return video_.skip() || social_.back(); }
  SimulatedSocialNetwork& social() { return social_; }
  NoticeStore& notices() { return notices_; }

private:
  void add(const QvortalisHostMethodKey& key, QvortalisHostFunction function);
  void addVoid(const QvortalisHostMethodKey& key, std::function<void(const QvortalisHostArguments&)> function);
  // One analytics line for a method with no argument or one string argument.
  void addAnalytics(const QvortalisHostMethodKey& key, bool logged);
  void addConnectivity();
  void addSocialNetwork();
  void addNotices();
  LoopbackHttpAnswer serve(const std::string& path) const;
  void tickHostKeys();

  int launchTag_;
  std::atomic<bool> leaderboardConnected_{false};
  AnalyticsLog analytics_;
  SimulatedRewardVideo video_;
  DesktopConnectivity connectivity_;
  SimulatedSocialNetwork social_;
  NoticeStore notices_;
  LoopbackHttpServer server_;  // after connectivity_ and social_, which its thread reads
  std::atomic<bool> networkKeyPressed_{false};
  std::atomic<char> letterPressed_{0};
  engine::Director* director_ = nullptr;  // whose frames tick the video
  int frameHook_ = 0;
};

// Null, with the reason in `error`, when another host is installed already or the host's data
// folder cannot be made.
std::unique_ptr<DesktopHost> installDesktopHost(const DesktopHostOptions& options, std::string* error = nullptr);

}  // namespace host
