// The game launched by the gravetally program, headless: what a launch leaves in the store, in the
// host's analytics and in the dump, and the Back key ending the process.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "program_fixture.h"

namespace host::testing {
namespace {

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// One stored key as the dump writes it.
std::string storedEntry(const std::string& key, const std::string& type, const std::string& value) {
  return "\"" + key + "\": {\n      \"type\": \"" + type + "\",\n      \"value\": " + value + "\n    }";
}

// Launch, wait for the splash to end (4.5 s in), Back once, wait 3 s (the window closes), then Back
// twice: the second press ends it.
constexpr const char* kBackTwiceScript =
    "wait-seconds 5\n"
    "key back\n"
    "wait-seconds 3\n"
    "dump state.json\n"
    "key back\n"
    "key back\n"
    "dump after.json\n"
    "wait-seconds 5\n";

using GameLaunch = ProgramTest;

TEST_F(GameLaunch, ALaunchStoresTheDefaultsCountsItselfAndEndsAtTheSecondBackPress) {
  writeFile(path("s.txt"), kBackTwiceScript);
  ProgramRun r = run({"--headless", "--seed", "1", "--script", "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(std::filesystem::exists(path("after.json"))) << "the second Back press within 2 s ends the run";

  std::string dump = readFile(path("state.json"));
  ASSERT_FALSE(dump.empty());
  // The first-run defaults and this launch's count.
  EXPECT_TRUE(has(dump, storedEntry("User Defalut Has Key Values", "bool", "true"))) << dump;
  EXPECT_TRUE(has(dump, storedEntry("Can play sound for Game", "bool", "true"))) << dump;
  EXPECT_TRUE(has(dump, storedEntry("HUD_GOLD", "int", "100"))) << dump;
  EXPECT_TRUE(has(dump, storedEntry("HUD_SHOCKWAVE_POWERUP", "int", "2"))) << dump;
  EXPECT_TRUE(has(dump, storedEntry("PLAYER RANK", "int", "1"))) << dump;
  EXPECT_TRUE(has(dump, storedEntry("Maxinum Check Point Purchased", "string", "\"1>\""))) << dump;
  EXPECT_TRUE(has(dump, storedEntry("App Launch Count", "int", "1"))) << dump;
  // The game's state: the main menu is on show, the splash is over, the Back window closed again.
  EXPECT_TRUE(has(dump, "\"screenType\": 1")) << dump;
  EXPECT_TRUE(has(dump, "\"launched\": true")) << dump;
  EXPECT_TRUE(has(dump, "\"backButtonClickCount\": 0")) << dump;
  EXPECT_TRUE(has(dump, "\"appLaunchCount\": 1")) << dump;

  // The desktop host's analytics: the customer id at loading, then the end of the splash.
  std::string analytics = readFile(path("data/host/analytics.log"));
  EXPECT_TRUE(has(analytics, "\"call\": \"setCustomerId\"")) << analytics;
  EXPECT_TRUE(has(analytics, "\"call\": \"addEventAnalytics\", \"arg\": \"Game launched\"")) << analytics;
  EXPECT_TRUE(has(analytics, "\"call\": \"appNextGameLaunched\"")) << analytics;
}

TEST_F(GameLaunch, UnderTheTestHostTheDumpListsTheHostCallsAndTheNoticeOfTheLaunch) {
  writeFile(path("s.txt"), kBackTwiceScript);
  ASSERT_EQ(run({"--headless", "--script", "s.txt"}).status, 0);

  // The second launch comes from a notice: its tag is stored, and reported at the next launch.
  writeFile(path("host.json"), R"({"methods": {"checkIfAppOpenedThroughPushNotification": {"return": 1099}}})");
  ProgramRun second = run({"--headless", "--seed", "1", "--host-config", "host.json", "--script", "s.txt"});
  ASSERT_EQ(second.status, 0) << second.err;
  std::string dump = readFile(path("state.json"));
  EXPECT_TRUE(has(dump, storedEntry("App Launch Count", "int", "2"))) << dump;
  EXPECT_TRUE(has(dump, storedEntry("Game Opened by Push Notification", "bool", "true"))) << dump;
  EXPECT_TRUE(has(dump, storedEntry("Tag Of the Push Notification", "int", "1099"))) << dump;
  EXPECT_TRUE(has(dump, storedEntry("Current Tag Notification", "int", "1099"))) << dump;
  EXPECT_TRUE(has(dump, "\"method\": \"checkIfAppOpenedThroughPushNotification\"")) << dump;
  EXPECT_TRUE(has(dump, "\"Game launched\"")) << dump;
  EXPECT_FALSE(has(dump, "\"PN On Power Up\"")) << "this launch's own tag is not reported yet\n" << dump;

  writeFile(path("host.json"), "{}");
  ASSERT_EQ(run({"--headless", "--host-config", "host.json", "--script", "s.txt"}).status, 0);
  std::string third = readFile(path("state.json"));
  EXPECT_TRUE(has(third, "\"PN On Power Up\"")) << third;
  EXPECT_TRUE(has(third, storedEntry("App Launch Count", "int", "3"))) << third;
}

TEST_F(GameLaunch, AHostEntryOfTheScriptIsCheckedBeforeTheRun) {
  writeFile(path("s.txt"), "wait 2\nhost onCloseRewardVideo maybe\n");
  ProgramRun r = run({"--headless", "--script", "s.txt"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r.err, "s.txt:2: host: onCloseRewardVideo: argument 1 must be true or false, not \"maybe\""))
      << r.err;
}

TEST_F(GameLaunch, ABadHostConfigurationStopsTheRun) {
  writeFile(path("s.txt"), "wait 2\n");
  writeFile(path("host.json"), R"({"methods": {"noSuchMethod": {}}})");
  ProgramRun r = run({"--headless", "--host-config", "host.json", "--script", "s.txt"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r.err, "the host could not be set up")) << r.err;
}

}  // namespace
}  // namespace host::testing
