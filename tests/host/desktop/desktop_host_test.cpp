/*
 * Runs a whole desktop host against a temporary data folder and talks to it mainly through the
 * global bridge, as the game would. The tests cover the analytics log, the launch answers, a
 * leaderboard connection made on another thread, and installs that must fail. Because the bridge
 * is global, a host has to be released before the next can be installed, which is why several
 * tests reset the pointer first.
 */
#include "host/desktop/desktop_host.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "desktop_host_fixture.h"
#include "engine/app/director.h"
#include "engine/base/ref.h"
#include "framework/services/qvortalis_analytics_manager.h"
#include "host/test/json_reader.h"

namespace host {
namespace {

using M = QvortalisHostMethods;
using testing::DesktopHostFixture;

class DesktopHostTest : public DesktopHostFixture {
protected:
  // Each call uses the same folder, so a second install within a test finds the files of the
  // first. An ASSERT macro can't be used in a function that returns a value, so a failure is
  // recorded here and callers must check the pointer before using it.
  std::unique_ptr<DesktopHost> install(int launchTag = 0) {
    DesktopHostOptions options;
    options.dataDirectory = dir_.path();
    options.launchNotificationTag = launchTag;
    std::string error;
    std::unique_ptr<DesktopHost> host = installDesktopHost(options, &error);
    EXPECT_NE(host, nullptr) << error;
    return host;
  }
};

TEST_F(DesktopHostTest, AnalyticsCallsBecomeJsonLines) {
  auto host = install();
  ASSERT_TRUE(host);
  EXPECT_EQ(host->analyticsLogPath(), dir_.path() + "/host/analytics.log");
  // Kept here as the base scene keeps it; the frame's release pool would free it otherwise.
  engine::RefPtr<QVortalisAnalyticsManager> analytics(QVortalisAnalyticsManager::getInstance());
  analytics->initializeAnalyticsWithKey("", "", "");
  // Moves the frame counter from 0 to 1 between the first analytics call and the rest, which the
  // "frame" check below relies on.
  engine::Director::getInstance()->runFrame(1.0f / 60.0f, nullptr);
  analytics->addDesignEventWithId("Play button clicked \"5\"");
  analytics->sendScore(42);
  analytics->sendStageReached(-1);
  QvortalisHostBridge::callVoid(M::appNextGameLaunched);

  // Listed in the order of the calls above, since line i is compared with entry i. Scores and
  // waves are expected as text, so 42 arrives as the string "42", and the quotes in the button
  // event prove that the log escapes them.
  struct Expected {
    const char* call;
    const char* arg;  // null: the line's "arg" is null
  };
  const Expected expected[] = {{"setCustomerId", nullptr},
                               {"addEventAnalytics", "Play button clicked \"5\""},
                               {"addScore", "42"},
                               {"addHighestWaveReached", "-1"},
                               {"appNextGameLaunched", nullptr}};
  std::vector<std::string> lines = readLines(host->analyticsLogPath());
  ASSERT_EQ(lines.size(), std::size(expected));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    JsonParseResult line = parseJson(lines[i]);
    ASSERT_TRUE(line.ok()) << lines[i] << ": " << line.error;
    EXPECT_EQ(line.value.find("t")->asString(), "2026-01-05T10:00:00Z");
    EXPECT_EQ(line.value.find("seq")->asInteger(), static_cast<long long>(i + 1));
    EXPECT_EQ(line.value.find("frame")->asInteger(), i == 0 ? 0 : 1);
    EXPECT_EQ(line.value.find("call")->asString(), expected[i].call);
    if (expected[i].arg) {
      EXPECT_EQ(line.value.find("arg")->asString(), expected[i].arg);
    } else {
      EXPECT_TRUE(line.value.find("arg")->isNull()) << lines[i];
    }
  }
  EXPECT_EQ(logCount("host: setCustomerId"), 1u);
  EXPECT_EQ(logCount("host: appNextGameLaunched"), 1u);

  // A later run appends to the same file and counts from 1 again.
  host.reset();
  host = install();
  ASSERT_TRUE(host);
  analytics->addDesignEventWithId("Game launched");
  lines = readLines(host->analyticsLogPath());
  // Five lines from the first run plus one from the second; the new line is at index 5.
  ASSERT_EQ(lines.size(), 6u);
  // The comma is part of the search, so a number such as 10 wouldn't match.
  EXPECT_NE(lines[5].find("\"seq\": 1,"), std::string::npos) << lines[5];
}

TEST_F(DesktopHostTest, AnswersTheLaunchQuestions) {
  auto host = install(150);
  ASSERT_TRUE(host);
  EXPECT_TRUE(QvortalisHostBridge::isSealed());
  EXPECT_EQ(QvortalisHostBridge::callString(M::getAppVersion), GT_VERSION);
  // The launch tag is answered for this launch only.
  EXPECT_EQ(QvortalisHostBridge::callInt(M::checkIfAppOpenedThroughPushNotification), 150);
  EXPECT_EQ(QvortalisHostBridge::callInt(M::checkIfAppOpenedThroughPushNotification), 0);
  QvortalisHostBridge::callVoid(M::dismissLoader);
  EXPECT_EQ(logCount("host: loader dismissed"), 1u);
  EXPECT_TRUE(QvortalisHostBridge::callBool(M::currentInternetConnectionStatus));

  // The first host has to go before the second is installed. The new one is given no tag and
  // answers 0, so the 150 isn't carried over.
  host.reset();
  host = install();
  EXPECT_EQ(QvortalisHostBridge::callInt(M::checkIfAppOpenedThroughPushNotification), 0);
}

TEST_F(DesktopHostTest, ConnectsTheLeaderboardFromABackgroundThread) {
  auto host = install();
  ASSERT_TRUE(host);
  EXPECT_FALSE(host->isLeaderboardConnected());
  std::thread worker([] { QvortalisHostBridge::callVoid(M::connectLeaderboard); });
  // Joining first ensures the call has finished before the connection state and the log are read.
  worker.join();
  EXPECT_TRUE(host->isLeaderboardConnected());
  EXPECT_EQ(logCount("leaderboard connected"), 1u);
}

TEST_F(DesktopHostTest, OneHostAtATime) {
  auto host = install();
  ASSERT_TRUE(host);
  DesktopHostOptions options;
  options.dataDirectory = dir_.path();
  std::string error;
  // The first host is still alive here, so the install returns null and explains itself through
  // the error string.
  EXPECT_EQ(installDesktopHost(options, &error), nullptr);
  EXPECT_EQ(error, "a host is installed already");
  host.reset();
  // Destroying the host removes its methods from the bridge and lifts the seal, which is what
  // makes another install possible.
  EXPECT_FALSE(QvortalisHostBridge::isSealed());
  EXPECT_FALSE(QvortalisHostBridge::hasMethod(M::getAppVersion));

  options.dataDirectory = path("file-not-folder");
  // The temporary stream closes at the end of this statement, so the file exists before the
  // install. With a plain file where the data folder should be, no host folder can be made beneath
  // it.
  std::ofstream(path("file-not-folder")) << "x";
  EXPECT_EQ(installDesktopHost(options, &error), nullptr);
  EXPECT_EQ(error, "cannot make the host folder " + path("file-not-folder") + "/host/");
}

}  // namespace
}  // namespace host
