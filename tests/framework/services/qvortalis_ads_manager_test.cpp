/*
 * Drives the rewarded video flow from request to payout against a scripted test host. A request
 * puts up the loading overlay, pauses the game and calls the host; frames then move the script on
 * until the host closes the video, and that close hands one result to the waiting callback. Time
 * is counted in frames of 1/60 s, so the ten-second limit is reached by running frames, not by
 * waiting. install must come before request, since it puts the host, the popup manager and the ads
 * manager in place.
 */
#include "framework/services/qvortalis_ads_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/events/notification_center.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_host_bridge_entries.h"
#include "game/progress_fixture.h"
#include "host/test/test_host.h"

namespace {

using State = QvortalisAdsManager::State;
using host::TestHostVideoRequest;

constexpr float kFrame = 1.0f / 60;

// The game's state with the popup manager in the stand-in base scene, and the test host playing
// the videos its script says.
class QvortalisAdsManagerTest : public gt_testing::ProgressTest {
protected:
  // existingInstance is asked, not getInstance, so that teardown does not create a manager just to
  // remove it. The ads manager leaves the scene before the popup manager and the host go.
  void TearDown() override {
    if (QvortalisAdsManager* ads = QvortalisAdsManager::existingInstance()) ads->removeFromParent();
    QvortalisPopupManager::destroyInstance();
    host_.reset();
    ProgressTest::TearDown();
  }

  // The host and the popup manager are in place before ads() joins the scene, so a first request
  // finds both. ASSERT_TRUE compiles only in a function that returns void.
  void install(host::TestHostConfig config) {
    gameManager();
    std::string error;
    host_ = host::installTestHost(config, &error);
    ASSERT_TRUE(host_) << error;
    scene()->addChild(QvortalisPopupManager::getInstance(), QvortalisPopupManager::kSceneZOrder);
    scene()->addChild(ads());
  }
  void install(std::vector<TestHostVideoRequest> requests) {
    host::TestHostConfig config;
    config.videoRequests = std::move(requests);
    install(config);
  }

  static QvortalisAdsManager* ads() { return QvortalisAdsManager::getInstance(); }
  static bool overlayUp() { return QvortalisPopupManager::getInstance()->isLoadingPopupUp(); }
  void request() {
    ads()->showRewardVideoAds([this](bool watched) { outcomes.push_back(watched); });
  }
  void runFrames(int count) { frames(count, kFrame); }
  // Adding 0.5 before the cast rounds to the nearest frame: 0.2 s gives 12.5, cut to 12 frames.
  void runSeconds(float seconds) { runFrames(static_cast<int>(seconds * 60 + 0.5f)); }

  std::unique_ptr<host::TestHost> host_;
  std::vector<bool> outcomes;
};

TEST_F(QvortalisAdsManagerTest, AWatchedVideoPausesUnderTheOverlayAndPaysOnce) {
  install({{30, 120, true}});
  request();
  EXPECT_TRUE(overlayUp());
  EXPECT_TRUE(gameManager()->getGamePaused());
  EXPECT_EQ(ads()->getState(), State::Requested);
  // The script's 30 frames before the start and 120 of play add up to 150; the two runs make 152,
  // two to spare.
  runFrames(32);
  EXPECT_EQ(ads()->getState(), State::Playing);
  EXPECT_TRUE(outcomes.empty());
  runFrames(120);
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  EXPECT_FALSE(overlayUp());
  EXPECT_EQ(ads()->getState(), State::Idle);
  EXPECT_FALSE(ads()->hasPendingCallback());
  EXPECT_EQ(host_->countOf("showSuperSonicRewardVideo"), 1u);
  EXPECT_EQ(host_->countOf("closeRewardVideoAdsbyTimer"), 0u);
}

TEST_F(QvortalisAdsManagerTest, AVideoThatNeverStartsIsAbandonedAfterTenSecondsAndReportsFalseOnce) {
  install({TestHostVideoRequest{}});
  request();
  // These 594 frames stop short of the limit's 600; the 12 run below bring the total to 606 and
  // cross it.
  runSeconds(9.9f);
  EXPECT_EQ(host_->countOf("closeRewardVideoAdsbyTimer"), 0u);
  EXPECT_TRUE(overlayUp());
  runSeconds(0.2f);
  EXPECT_EQ(host_->countOf("closeRewardVideoAdsbyTimer"), 1u);
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_FALSE(overlayUp());
  // Long enough for a second limit to pass, so a timer still running would show as a second report
  // or abandon call.
  runSeconds(11);
  EXPECT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(host_->countOf("closeRewardVideoAdsbyTimer"), 1u);
}

TEST_F(QvortalisAdsManagerTest, AStartedVideoIsNotGivenUpHoweverLongItPlays) {
  // The close falls at 30 + 900 = 930 frames, or 15.5 s: past the ten-second limit, yet inside the
  // 16 s run.
  install({{30, 900, true}});
  request();
  runSeconds(16);
  EXPECT_EQ(host_->countOf("closeRewardVideoAdsbyTimer"), 0u);
  EXPECT_EQ(outcomes, std::vector<bool>{true});
}

TEST_F(QvortalisAdsManagerTest, AHostThatBreaksItsWordAfterTheGiveUpLeavesTheRequestWaiting) {
  TestHostVideoRequest silent;
  // The host takes the abandon call but sends no close. The result hangs on the close, so the
  // callback stays unpaid until one arrives.
  silent.closeOnAbandon = false;
  install({silent});
  request();
  runSeconds(12);
  EXPECT_EQ(ads()->getState(), State::WaitingForClose);
  EXPECT_TRUE(outcomes.empty());
  // A close that comes at last still ends it, once.
  ads()->onCloseRewardVideoAds(false);
  ads()->onCloseRewardVideoAds(false);
  EXPECT_EQ(outcomes, std::vector<bool>{false});
}

TEST_F(QvortalisAdsManagerTest, ASecondRequestKeepsOnlyItsOwnCallback) {
  install({TestHostVideoRequest{}});
  std::vector<int> called;
  ads()->showRewardVideoAds([&](bool) { called.push_back(1); });
  ads()->showRewardVideoAds([&](bool) { called.push_back(2); });
  ads()->onCloseRewardVideoAds(true);
  EXPECT_EQ(called, std::vector<int>{2});
}

TEST_F(QvortalisAdsManagerTest, ACloseWithNothingPendingOnlyTakesTheOverlayDown) {
  // The vector type is spelled out because a bare {} would fit both install overloads.
  install(std::vector<TestHostVideoRequest>{});
  QvortalisPopupManager::getInstance()->showLoadingPopup();
  ads()->onCloseRewardVideoAds(true);
  EXPECT_FALSE(overlayUp());
  EXPECT_EQ(ads()->getState(), State::Idle);
  // With no overlay up a stray close leaves the popup manager as it is.
  ads()->onCloseRewardVideoAds(false);
  EXPECT_FALSE(overlayUp());
}

TEST_F(QvortalisAdsManagerTest, AHostWithoutVideosEndsTheRequestUnwatchedAtOnce) {
  host::TestHostConfig config;
  config.unregistered = {"showSuperSonicRewardVideo"};
  install(config);
  request();
  // No frame has run yet: the refusal reaches the callback inside showRewardVideoAds itself.
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_FALSE(overlayUp());
  runSeconds(11);
  EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(QvortalisAdsManagerTest, AvailabilityReportsReachEveryObserverThroughTheGameManager) {
  host::TestHostConfig config;
  config.videoReadyAfter = 5;
  install(config);
  std::vector<bool> seen;
  engine::NotificationCenter::getInstance()->addObserver(
      scene(), QvortalisAdsManager::kRewardVideoNotification,
      [&](engine::Ref* object) {
        // Observers read the flag from the game manager, so it must be updated before the
        // notification goes out.
        EXPECT_EQ(object, gameManager());
        seen.push_back(gameManager()->getIsRewardVideoAvailable());
      });
  EXPECT_FALSE(gameManager()->getIsRewardVideoAvailable());
  runFrames(8);
  EXPECT_EQ(seen, std::vector<bool>{true});
  QvortalisHostBridgeEntries::onCompleteLoadingRewardVideo(false);
  runFrames(1);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(gameManager()->getIsRewardVideoAvailable());
}

}  // namespace
