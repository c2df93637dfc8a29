#pragma once
// The desktop host's connectivity: what it tells the game about the network.
//
// In mode "system" the state is the machine's own: online when a default route leaves through an
// interface that is up and not the loopback (read from /proc/net/route and /sys/class/net, polled
// every 2 s by the host's frame tick). The host key F2 cycles the mode system -> offline ->
// online -> captive -> system, to try the game's offline paths:
//
//   offline   reports offline
//   online    reports online, and the loopback server's /reachability answers 204
//   captive   reports online, but /reachability answers 503 (a portal in the way), so the game's
//             reachability request keeps it offline
//
// (In "system" mode /reachability answers 204 while the machine is online.) Whenever the reported
// state or the mode changes, the host posts `onNetworkChange(reported)`. `currentInternetConnection
// Status` answers the reported state. The reachability answer is read by the server's thread, so
// it is kept in an atomic; everything else is main thread only.

#include <atomic>
#include <functional>
#include <string>

namespace host {

enum class NetworkMode { System, Offline, Online, Captive };

const char* networkModeName(NetworkMode mode);

class DesktopConnectivity {
public:
  static constexpr float kPollSeconds = 2.0f;

  // `systemOnline` reads the machine's state (the default reads /proc and /sys); `report` posts a
  // change to the game.
  DesktopConnectivity(std::function<bool()> systemOnline, std::function<void(bool online)> report);

  bool reportedOnline() const { return reported_; }
  // Whether /reachability should answer 204 (any thread).
  bool reachable() const { return reachable_.load(); }
  NetworkMode mode() const { return mode_; }

  void setMode(NetworkMode mode);
  void cycleMode();
  // One frame of `dt` seconds: re-reads the system state every 2 s.
  void tick(float dt);

  // A default route through an up, non-loopback interface, from the text of /proc/net/route and a
  // way to read an interface's operstate.
  static bool defaultRouteIsUp(const std::string& routeTable, const std::function<std::string(const std::string&)>& operstate);
  static bool readSystemOnline();

private:
  void refresh(bool force);

  std::function<bool()> systemOnline_;
  std::function<void(bool)> report_;
  NetworkMode mode_ = NetworkMode::System;
  bool system_ = false;
  bool reported_ = false;
  std::atomic<bool> reachable_{false};
  float sincePoll_ = 0;
};

}  // namespace host
