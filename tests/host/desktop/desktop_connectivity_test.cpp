/*
 * Checks how the desktop host decides whether the game is online. The first test feeds routing
 * table text and interface states straight to the static route check. The others build a
 * connectivity object from two callbacks, one that supplies the system state and one that collects
 * reports, then drive it by mode changes and by ticks.
 */
#include "host/desktop/desktop_connectivity.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace host {
namespace {

constexpr const char* kHeading = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n";

TEST(DesktopConnectivityTest, OnlineMeansADefaultRouteThroughAnUpInterfaceOtherThanLoopback) {
  struct Case {
    const char* name;
    std::string routes;
    bool online;
  };
  // The lookup goes through operator[], so an interface not listed here would get an empty state
  // instead of failing.
  std::map<std::string, std::string> states{{"eth0", "up"}, {"wlan0", "down"}, {"tun0", "unknown"}, {"lo", "up"}};
  auto operstate = [&states](const std::string& interface) { return states[interface]; };
  // The data rows stop after the Flags column, so the check has to work without the later columns
  // named in the heading. An all-zero destination marks a default route; the local network row has
  // another destination and doesn't count, although eth0 is up.
  const std::vector<Case> cases{
      {"no routes", kHeading, false},
      {"default via an up interface", std::string(kHeading) + "eth0\t00000000\t0102A8C0\t0003\n", true},
      {"only a local network route", std::string(kHeading) + "eth0\t0002A8C0\t00000000\t0001\n", false},
      {"default via a down interface", std::string(kHeading) + "wlan0\t00000000\t0102A8C0\t0003\n", false},
      {"default via the loopback", std::string(kHeading) + "lo\t00000000\t00000000\t0001\n", false},
      {"a tunnel whose state the kernel does not know", std::string(kHeading) + "tun0\t00000000\t00000000\t0001\n", true},
      {"an unreadable table", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DesktopConnectivity::defaultRouteIsUp(c.routes, operstate), c.online) << c.name;
  }
}

TEST(DesktopConnectivityTest, TheNetworkKeyForcesEachModeAndReportsEveryChange) {
  bool system = true;
  std::vector<bool> reports;
  // Construction itself reports nothing: the list compared at the end holds just the four mode
  // changes.
  DesktopConnectivity connectivity([&system] { return system; }, [&reports](bool online) { reports.push_back(online); });
  EXPECT_TRUE(connectivity.reportedOnline());
  EXPECT_TRUE(connectivity.reachable());

  struct Step {
    NetworkMode mode;
    bool reported;
    bool reachable;
  };
  // Four steps lead back to the system mode. Captive is the case where the two answers part: a
  // network is reported, but nothing can be reached through it.
  for (const Step& step : {Step{NetworkMode::Offline, false, false}, Step{NetworkMode::Online, true, true},
                           Step{NetworkMode::Captive, true, false}, Step{NetworkMode::System, true, true}}) {
    connectivity.cycleMode();
    EXPECT_EQ(connectivity.mode(), step.mode);
    EXPECT_EQ(connectivity.reportedOnline(), step.reported) << networkModeName(step.mode);
    EXPECT_EQ(connectivity.reachable(), step.reachable) << networkModeName(step.mode);
  }
  // The last two reports repeat true, since a mode change is reported even when the online value
  // stays the same.
  EXPECT_EQ(reports, (std::vector<bool>{false, true, true, true})) << "every mode change is reported";
}

TEST(DesktopConnectivityTest, TheSystemStateIsPolledEveryTwoSecondsAndOnlyChangesAreReported) {
  bool system = true;
  std::vector<bool> reports;
  DesktopConnectivity connectivity([&system] { return system; }, [&reports](bool online) { reports.push_back(online); });
  system = false;
  connectivity.tick(1.9f);
  EXPECT_TRUE(reports.empty()) << "not polled yet";
  // 1.9 + 0.2 = 2.1 seconds, so the elapsed time adds up across ticks and this one crosses the
  // two-second mark.
  connectivity.tick(0.2f);
  EXPECT_EQ(reports, std::vector<bool>{false});
  connectivity.tick(2.1f);
  EXPECT_EQ(reports, std::vector<bool>{false}) << "no change, no report";
  connectivity.setMode(NetworkMode::Offline);
  // The system comes back while Offline is forced, so a poll that ignored the mode would turn the
  // result true.
  system = true;
  connectivity.tick(2.1f);
  EXPECT_FALSE(connectivity.reportedOnline()) << "a forced mode outweighs the system";
}

}  // namespace
}  // namespace host
