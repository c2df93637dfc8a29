/*
 * Decides which network state the game is told and which answer the reachability address gives.
 * The machine's state is polled into `system_`, the mode may override it, and `refresh` turns both
 * into the reported and the reachable value. The two differ only in captive mode. The system
 * reader and the report are passed in, and the route parsing takes plain text, so each works
 * without a real network.
 */
#include "host/desktop/desktop_connectivity.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/base/log.h"

namespace host {
namespace {

// A file that cannot be opened gives an empty string, which `defaultRouteIsUp` counts as not up.
std::string readFirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

std::string readWhole(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

const char* networkModeName(NetworkMode mode) {
  switch (mode) {
    case NetworkMode::System: return "system";
    case NetworkMode::Offline: return "offline";
    case NetworkMode::Online: return "online";
    case NetworkMode::Captive: return "captive";
  }
  return "system";
}

// Reads the state at once but does not call `report`, so the starting state is learned through
// `reportedOnline`. `systemOnline` must hold a function, as calling an empty one throws.
DesktopConnectivity::DesktopConnectivity(std::function<bool()> systemOnline, std::function<void(bool)> report)
    : systemOnline_(std::move(systemOnline)), report_(std::move(report)) {
  system_ = systemOnline_();
  reported_ = system_;
  reachable_.store(system_);
}

void DesktopConnectivity::setMode(NetworkMode mode) {
  mode_ = mode;
  engine::log("host: network mode %s", networkModeName(mode));
  // Forced, because a new mode can leave the reported value unchanged: online to captive reports
  // true both times while the reachability answer turns from 204 to 503.
  refresh(true);
}

void DesktopConnectivity::cycleMode() {
  switch (mode_) {
    case NetworkMode::System: setMode(NetworkMode::Offline); break;
    case NetworkMode::Offline: setMode(NetworkMode::Online); break;
    case NetworkMode::Online: setMode(NetworkMode::Captive); break;
    case NetworkMode::Captive: setMode(NetworkMode::System); break;
  }
}

void DesktopConnectivity::tick(float dt) {
  sincePoll_ += dt;
  if (sincePoll_ < kPollSeconds) return;
  sincePoll_ = 0;
  // Polled in every mode, so a return to system mode starts from a recent state.
  system_ = systemOnline_();
  refresh(false);
}

void DesktopConnectivity::refresh(bool force) {
  bool reported = system_;
  bool reachable = system_;
  switch (mode_) {
    case NetworkMode::System: break;
    case NetworkMode::Offline: reported = reachable = false; break;
    case NetworkMode::Online: reported = reachable = true; break;
    case NetworkMode::Captive: reported = true; reachable = false; break;
  }
  // Stored before the report, so that a reachability request set off by the report already meets
  // the new answer.
  reachable_.store(reachable);
  if (!force && reported == reported_) return;
  // Set before the call, so `reportedOnline` agrees with the report while it is being handled.
  reported_ = reported;
  report_(reported);
}

bool DesktopConnectivity::defaultRouteIsUp(const std::string& routeTable,
                                           const std::function<std::string(const std::string&)>& operstate) {
  std::istringstream lines(routeTable);
  std::string line;
  std::getline(lines, line);  // the heading
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string interface, destination;
    if (!(fields >> interface >> destination)) continue;
    // An all-zero destination in the kernel's hexadecimal column marks the default route.
    if (destination != "00000000" || interface == "lo") continue;
    const std::string state = operstate(interface);
    // Some drivers never report a state and stay at "unknown", so that counts as up; the search
    // goes on past a route whose interface is down.
    if (state == "up" || state == "unknown") return true;
  }
  return false;
}

bool DesktopConnectivity::readSystemOnline() {
  return defaultRouteIsUp(readWhole("/proc/net/route"), [](const std::string& interface) {
    // Interface names come from the kernel's table; nothing else names a path here.
    if (interface.find('/') != std::string::npos || interface.find("..") != std::string::npos) return std::string();
    return readFirstLine("/sys/class/net/" + interface + "/operstate");
  });
}

}  // namespace host
