/*
 * Installs a scripted host behind the static QvortalisHostBridge, calls the bridge as the game
 * would, and checks the answers and the log the host keeps of those calls. Configurations go
 * through a real file in the fixture's folder, so reading and parsing are covered too. The bridge
 * is shared by the whole process: a host has to be destroyed before another can be installed, and
 * the tests hold theirs in a local that ends before the fixture's teardown.
 */
#include "host/test/test_host.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/json_writer.h"
#include "engine/platform/state_dump.h"
#include "framework/services/qvortalis_analytics_manager.h"
#include "test_host_fixture.h"

namespace host {
namespace {

using M = QvortalisHostMethods;
using testing::HostFixture;

class TestHostTest : public HostFixture {
protected:
  // Writes the configuration and installs a host from it; the caller owns the result. A function
  // that returns a value cannot use ASSERT, so a failure is recorded here and null is returned,
  // and the tests stop on their own ASSERT_TRUE(host).
  std::unique_ptr<TestHost> install(const std::string& json) {
    writeFile("host.json", json);
    std::string error;
    std::unique_ptr<TestHost> host = installTestHost(path("host.json"), &error);
    EXPECT_NE(host, nullptr) << error;
    return host;
  }
};

TEST_F(TestHostTest, AnswersAsConfiguredAndSkipsWhatItLeavesOut) {
  auto host = install(R"({
    "methods": {
      "getAppVersion": {"return": "2.0"},
      "checkIfAppOpenedThroughPushNotification": {"return": 150},
      "checkForLoggedIn": {"sequence": [true, false]}
    },
    "unregistered": ["connectLeaderboard"],
    "settings": {"analyticsKey2": "from-the-host"}
  })");
  ASSERT_TRUE(host);
  // Installing seals the bridge, and destroying the host lifts that again, as the dump test
  // checks.
  EXPECT_TRUE(QvortalisHostBridge::isSealed());
  EXPECT_EQ(QvortalisHostBridge::callString(M::getAppVersion), "2.0");
  EXPECT_EQ(QvortalisHostBridge::callInt(M::checkIfAppOpenedThroughPushNotification), 150);
  // A sequence answers in turn, then repeats its last value.
  EXPECT_TRUE(QvortalisHostBridge::callBool(M::checkForLoggedIn));
  // The sequence has two values, so the second call uses up the last one and the third call has to
  // get false again.
  EXPECT_FALSE(QvortalisHostBridge::callBool(M::checkForLoggedIn));
  EXPECT_FALSE(QvortalisHostBridge::callBool(M::checkForLoggedIn));
  // Methods the configuration does not name answer the defaults, and are logged.
  EXPECT_EQ(QvortalisHostBridge::callInt(M::getNotificationRemainingTime, 1), 0);
  EXPECT_FALSE(QvortalisHostBridge::callBool(M::currentInternetConnectionStatus));
  // Left out: the game skips it and the host never sees it.
  EXPECT_FALSE(QvortalisHostBridge::hasMethod(M::connectLeaderboard));
  // The call is made all the same, to show that it is harmless and leaves no log entry.
  QvortalisHostBridge::callVoid(M::connectLeaderboard);
  EXPECT_EQ(host->countOf("connectLeaderboard"), 0u);
  EXPECT_EQ(host->countOf("checkForLoggedIn"), 3u);
  // One string call, two int calls and four bool calls make seven; the skipped connectLeaderboard
  // is not among them.
  EXPECT_EQ(host->calls().size(), 7u);
  // The settings reach the game's own code: the analytics manager sees the key given in the JSON.
  EXPECT_EQ(QVortalisAnalyticsManager::getConfiguredKeys().key2, "from-the-host");
}

TEST_F(TestHostTest, LogsMethodArgumentsAnswerThreadAndFrame) {
  auto host = install(R"({"methods": {"getNotificationRemainingTime": {"return": 7200}}})");
  ASSERT_TRUE(host);
  QvortalisHostBridge::callVoid(M::dismissLoader);  // before the first frame
  runFrame();
  runFrame();
  runFrame();
  QvortalisHostBridge::callInt(M::getNotificationRemainingTime, 1);
  QvortalisHostBridge::callVoid(M::pushNotificationOnWeekends, "Guns!", 86400, 102);
  std::thread worker([] { QvortalisHostBridge::callVoid(M::connectLeaderboard); });
  // Joining before the log is read makes the worker's call certain to be in it, and in fourth
  // place.
  worker.join();

  // This is a copy, so the entries stay readable whatever happens to the host's log.
  std::vector<TestHostCall> calls = host->calls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].method, "dismissLoader");
  EXPECT_EQ(calls[0].frame, 0u);
  // Sequence numbers start at 1, so the entry at index 1 has number 2.
  EXPECT_EQ(calls[1].sequence, 2u);
  EXPECT_EQ(calls[1].hostClass, "HostActivity");
  // A JNI signature: one int in, an int out.
  EXPECT_EQ(calls[1].signature, "(I)I");
  EXPECT_EQ(calls[1].arguments, (QvortalisHostArguments{1}));
  EXPECT_EQ(calls[1].answer, QvortalisHostAnswer(7200));
  EXPECT_TRUE(calls[1].mainThread);
  // Three frames ran between the first call and this one, so the frame number went from 0 to 3.
  EXPECT_EQ(calls[1].frame, 3u);
  EXPECT_EQ(calls[2].arguments, (QvortalisHostArguments{std::string("Guns!"), 86400, 102}));
  // A void method logs the empty alternative, which the dump shows as null.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(calls[2].answer));
  EXPECT_EQ(calls[3].method, "connectLeaderboard");
  EXPECT_FALSE(calls[3].mainThread);
  EXPECT_EQ(calls[3].frame, 3u);  // the last frame the main thread finished

  host->clearCalls();
  EXPECT_TRUE(host->calls().empty());
}

TEST_F(TestHostTest, TheCallLogIsTheDumpsHostSection) {
  auto host = install(R"({"methods": {"getAppVersion": {"return": "2.0"}}, "unregistered": ["sendEmail"]})");
  ASSERT_TRUE(host);
  runFrame();
  QvortalisHostBridge::callString(M::getAppVersion);
  QvortalisHostBridge::callVoid(M::pushNotificationTimePeriod, "TGIF", 60, 4, true);

  engine::JsonWriter writer;
  // writeDumpSections writes named members, so the caller has to open and close the object around
  // them.
  writer.beginObject();
  engine::writeDumpSections(writer);
  writer.endObject();
  const std::string& text = writer.str();
  // The pieces are searched for separately, so their order in the dump is not checked. The
  // signature is that of pushNotificationTimePeriod: a string, two ints and a boolean in, nothing
  // out, matching "TGIF", 60, 4, true.
  for (const char* expected : {R"("host": {)", R"("method": "getAppVersion")", R"("answer": "2.0")",
                               R"("signature": "(Ljava/lang/String;IIZ)V")", R"("answer": null)",
                               R"("thread": "main")", R"("frame": 1)", R"("unregistered": [)", R"("sendEmail")"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
  // Arguments stand one to a line. The first is followed by a comma, while the last, true, has
  // none.
  EXPECT_NE(text.find("\"TGIF\",\n"), std::string::npos) << text;
  EXPECT_NE(text.find("true\n"), std::string::npos) << text;

  // Destroying the host must undo the whole installation: the dump section, the seal and the
  // registered methods.
  host.reset();
  for (const std::string& name : engine::dumpSectionNames()) EXPECT_NE(name, "host");
  EXPECT_FALSE(QvortalisHostBridge::isSealed());
  EXPECT_FALSE(QvortalisHostBridge::hasMethod(M::getAppVersion));
}

TEST_F(TestHostTest, InstallationErrorsSayWhy) {
  std::string error;
  EXPECT_EQ(installTestHost(path("missing.json"), &error), nullptr);
  EXPECT_EQ(error, "cannot read the host configuration " + path("missing.json"));

  writeFile("bad.json", "{\n  \"methods\": {\"getAppVersion\": {\"return\": 2.0}}\n}");
  EXPECT_EQ(installTestHost(path("bad.json"), &error), nullptr);
  EXPECT_EQ(error, path("bad.json") + ": line 2, column 43: getAppVersion answers a string, not a number");

  // The text is 12 characters long, so the error points just past its end, at column 13.
  writeFile("broken.json", "{\"methods\": ");
  EXPECT_EQ(installTestHost(path("broken.json"), &error), nullptr);
  EXPECT_EQ(error, path("broken.json") + ": line 1, column 13: expected a value, found the end of the text");
  // None of the three failed attempts may leave the bridge sealed, or the installation below could
  // not work.
  EXPECT_FALSE(QvortalisHostBridge::isSealed());

  auto first = install("{}");
  ASSERT_TRUE(first);
  // The first host is still alive here, so even a valid empty configuration is refused, with the
  // same null and message as a bad file.
  EXPECT_EQ(installTestHost(TestHostConfig{}, &error), nullptr);
  EXPECT_EQ(error, "a host is installed already");
}

}  // namespace
}  // namespace host
