#pragma once
// Network status: is the device really online?
//
// The social features, the leaderboard and the network-error notes depend on it. The manager asks
// the host's connection class for the state once, when the delegate is set
// (`currentInternetConnectionStatus`, passed on as it is), then follows the host's change reports
// (the `onNetworkChange` entry point). A report that the device is online is not trusted until a
// plain GET to the reachability address (the host setting "reachabilityAddress") has come back
// with a 2xx status:
//
//   report offline   the game manager's flag drops to false, the delegate gets false
//   report online    the flag drops to false, the request goes out; its answer gives the delegate
//                    true (arrived and succeeded) or false (anything else, or no address)
//
// Every report starts a new generation, and only the request of the newest one may give a verdict:
// an answer to an older report (online, then offline before the answer came) is dropped. Two quick
// online reports therefore give one verdict, from the second request. Reports before a delegate
// is set are ignored and send nothing.
//
// The one delegate is the game manager's `changeInDeviceNetwork`, set by the base scene's late
// services. `sharedManager()` makes the manager on first use and subscribes it to the entry point;
// `destroyInstance()` (shut-down, tests) unsubscribes it and drops the answer still to come.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QvortalisNetworkManager {
public:
  static constexpr const char* kReachabilitySetting = "reachabilityAddress";

  using Delegate = std::function<void(bool online)>;

  // What the state dump shows.
  struct Status {
    bool hasDelegate = false;
    std::uint64_t generation = 0;   // reports so far
    bool requestPending = false;    // the newest report's request has not answered yet
    std::string requestAddress;     // its address ("" when none is pending)
    int verdicts = 0;               // delegate calls so far
    bool lastVerdict = false;
  };

  static QvortalisNetworkManager* sharedManager();
  // The manager if it has been made; never makes it.
  static QvortalisNetworkManager* existingInstance();
  static void destroyInstance();

  // Replaces the delegate and at once gives it the host's current reading.
  void setDelegate(Delegate delegate);
  void initializeInternetCheckConnection();
  // The host connection class's answer (false without one).
  bool checkCurrentNetworkStatus() const;
  // The host's report (main thread).
  void onNetworkChange(bool online);
  void checkInternetWithPing(bool online);

  Status getStatus() const;

  ~QvortalisNetworkManager();
  QvortalisNetworkManager(const QvortalisNetworkManager&) = delete;
  QvortalisNetworkManager& operator=(const QvortalisNetworkManager&) = delete;

private:
  QvortalisNetworkManager();
  void verdict(bool online);

  Delegate delegate_;
  std::uint64_t generation_ = 0;
  std::uint64_t pendingRequest_ = 0;  // the HTTP client's id, 0 when none
  std::string pendingAddress_;
  int verdicts_ = 0;
  bool lastVerdict_ = false;
  // Completions skip themselves once the manager is gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
