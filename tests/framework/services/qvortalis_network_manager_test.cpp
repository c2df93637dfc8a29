/*
 * Checks how reports from the host become the online or offline verdict the game sees. An online
 * report starts a request to the reachability address, and only a successful answer makes the
 * verdict true; an offline report needs no request. Each report raises a generation number, and an
 * answer to an older generation is dropped. The tests steer the host's reading and the loopback
 * server's status, then read the verdicts the delegate collected in order.
 */
#include "framework/services/qvortalis_network_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/network/http_client.h"
#include "framework/services/qvortalis_host_bridge_entries.h"
#include "game/progress_fixture.h"
#include "host/desktop/loopback_http_server.h"
#include "host/test/test_host.h"

namespace {

// The game manager's state, the test host answering the connection class as told, and a loopback
// server whose /reachability answers `status_`.
class QvortalisNetworkManagerTest : public gt_testing::ProgressTest {
protected:
  // The delegate captures this fixture, so the manager holding it is destroyed first, ahead of the
  // HTTP client and the host.
  void TearDown() override {
    QvortalisNetworkManager::destroyInstance();
    engine::HttpClient::destroyInstance();
    host_.reset();
    ProgressTest::TearDown();
  }

  // An empty address means the fixture's own server; a test passes another one to point the
  // request elsewhere.
  void install(bool hostOnline, std::string address = "") {
    gameManager();
    host::TestHostConfig config;
    config.answers["currentInternetConnectionStatus"] = {QvortalisHostAnswer(hostOnline)};
    config.settings[QvortalisNetworkManager::kReachabilitySetting] =
        address.empty() ? server_.address("/reachability") : address;
    std::string error;
    host_ = host::installTestHost(config, &error);
    ASSERT_TRUE(host_) << error;
  }
  QvortalisNetworkManager* manager() { return QvortalisNetworkManager::sharedManager(); }
  // Setting the delegate calls it at once with the host's reading, so verdicts_ starts with one
  // entry before any report is made.
  void listen() {
    // As the base scene sets it: the game manager follows every verdict.
    manager()->setDelegate([this](bool online) {
      verdicts_.push_back(online);
      gameManager()->changeInDeviceNetwork(online);
    });
  }
  // Frames until no request is pending (the answer comes from the server's thread).
  void settle() {
    // At most 500 rounds of 10 ms, so a request that never ends holds the test for about five
    // seconds and then fails its checks. One more frame follows the loop for anything still to be
    // delivered.
    for (int i = 0; i < 500 && manager()->getStatus().requestPending; ++i) {
      frame(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    frame(1.0f / 60);
  }

  // Atomic because the test writes it while the server's thread reads it. Declared before server_,
  // so it is destroyed after the server whose handler uses it.
  std::atomic<int> status_{204};
  host::LoopbackHttpServer server_{[this](const std::string& path) {
    host::LoopbackHttpAnswer answer;
    answer.status = path == "/reachability" ? status_.load() : 404;
    return answer;
  }};
  std::unique_ptr<host::TestHost> host_;
  std::vector<bool> verdicts_;
};

TEST_F(QvortalisNetworkManagerTest, TheDelegateGetsTheHostsReadingAtOnceWithoutARequest) {
  install(true);
  listen();
  EXPECT_EQ(verdicts_, std::vector<bool>{true});
  EXPECT_TRUE(gameManager()->getDeviceNetwork());
  EXPECT_EQ(manager()->getStatus().generation, 0u);
  EXPECT_FALSE(manager()->getStatus().requestPending);
}

TEST_F(QvortalisNetworkManagerTest, AnOnlineReportCountsOnlyOnceTheReachabilityRequestSucceeded) {
  install(false);
  listen();
  manager()->onNetworkChange(true);
  EXPECT_FALSE(gameManager()->getDeviceNetwork()) << "offline while the request is out";
  EXPECT_TRUE(manager()->getStatus().requestPending);
  EXPECT_EQ(manager()->getStatus().requestAddress, server_.address("/reachability"));
  settle();
  EXPECT_EQ(verdicts_, (std::vector<bool>{false, true}));
  EXPECT_TRUE(gameManager()->getDeviceNetwork());
}

TEST_F(QvortalisNetworkManagerTest, AnOnlineReportThatCannotReachTheAddressLeavesTheGameOffline) {
  struct Case {
    const char* name;
    int status;
    bool deadAddress;
  };
  for (const Case& c : {Case{"a captive portal (503)", 503, false}, Case{"not found", 404, false},
                        Case{"nothing listening", 204, true}}) {
    SCOPED_TRACE(c.name);
    status_ = c.status;
    install(true, c.deadAddress ? "http://127.0.0.1:1/reachability" : "");
    listen();
    // Drops the true that listen() brought from the host's reading; the single false checked below
    // then has to come from the failed request.
    verdicts_.clear();
    manager()->onNetworkChange(true);
    settle();
    EXPECT_EQ(verdicts_, std::vector<bool>{false});
    EXPECT_FALSE(gameManager()->getDeviceNetwork());
    QvortalisNetworkManager::destroyInstance();
    host_.reset();
  }
}

TEST_F(QvortalisNetworkManagerTest, AStaleAnswerNeverOverridesALaterOfflineReport) {
  install(false);
  listen();
  manager()->onNetworkChange(true);
  manager()->onNetworkChange(false);
  settle();
  // settle waits only while a request counts as pending, so this pause and the extra frame give
  // the outdated answer time to turn up before the checks.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  frame(1.0f / 60);
  EXPECT_EQ(verdicts_, (std::vector<bool>{false, false})) << "the first request's success is dropped";
  EXPECT_FALSE(gameManager()->getDeviceNetwork());
}

TEST_F(QvortalisNetworkManagerTest, TwoQuickOnlineReportsGiveOneVerdictFromTheNewestRequest) {
  install(false);
  listen();
  manager()->onNetworkChange(true);
  manager()->onNetworkChange(true);
  EXPECT_EQ(manager()->getStatus().generation, 2u);
  settle();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  frame(1.0f / 60);
  // The false is from listen(). A verdict for each of the two requests would make it {false, true,
  // true}.
  EXPECT_EQ(verdicts_, (std::vector<bool>{false, true}));
  EXPECT_TRUE(gameManager()->getDeviceNetwork());
}

TEST_F(QvortalisNetworkManagerTest, ReportsBeforeTheDelegateIsSetAreIgnored) {
  install(true);
  manager()->onNetworkChange(true);
  EXPECT_EQ(manager()->getStatus().generation, 0u);
  EXPECT_FALSE(manager()->getStatus().requestPending);
}

TEST_F(QvortalisNetworkManagerTest, TheHostsReportReachesTheManagerThroughTheEntryPoint) {
  install(false);
  listen();
  QvortalisHostBridgeEntries::onNetworkChange(false);
  frame(1.0f / 60);
  // An offline report raises the generation as well, which is what makes the answer to an earlier
  // online report outdated.
  EXPECT_EQ(manager()->getStatus().generation, 1u);
  EXPECT_EQ(verdicts_, (std::vector<bool>{false, false}));
}

}  // namespace
