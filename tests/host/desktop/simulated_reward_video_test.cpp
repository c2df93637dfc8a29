/*
 * Plays the simulated reward video one frame at a time and checks which reports the game would
 * hear, and at which frame. Each step ticks the video and then runs a director frame, which
 * delivers the posted reports to listeners that write them down as text with the frame number. The
 * tests compare that list after showing, skipping or giving up a video. The last test installs the
 * whole desktop host instead, where the director's frames alone move the video on.
 */
#include "host/desktop/simulated_reward_video.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_host_fixture.h"
#include "engine/app/director.h"
#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "framework/services/qvortalis_host_bridge_entries.h"
#include "host/desktop/desktop_host.h"

namespace host {
namespace {

using E = QvortalisHostEntry;
using testing::DesktopHostFixture;
using V = SimulatedRewardVideo;

// The reports the simulated video sends, by frame, as the game would receive them.
class SimulatedRewardVideoTest : public DesktopHostFixture {
protected:
  void SetUp() override {
    DesktopHostFixture::SetUp();
    engine::Director* director = engine::Director::getInstance();
    // countdown() searches the running scene's children, so a scene has to run before a video is
    // shown.
    director->runWithScene(engine::Scene::create());
    listen(E::onSuccessRewardVideo, "start");
    listen(E::onCloseRewardVideo, "close");
    listen(E::onCompleteLoadingRewardVideo, "ready");
  }
  void TearDown() override {
    // The listeners capture this fixture, so they must go before it is destroyed.
    QvortalisHostBridgeEntries::unsubscribeAll();
    DesktopHostFixture::TearDown();
  }

  // The name is captured by copy because the listener outlives this call. A report without
  // arguments reads "start @30", one with a flag "close true @330".
  void listen(E entry, std::string name) {
    QvortalisHostBridgeEntries::subscribe(entry, [this, name](const QvortalisHostArguments& arguments) {
      std::string report = name;
      if (!arguments.empty()) report += hostArgumentBool(arguments, 0) ? " true" : " false";
      reports.push_back(report + " @" + std::to_string(frame));
    });
  }
  // One frame: the video's tick, then the director delivers what it posted (at that frame).
  void step(V& video, int count = 1) {
    for (int i = 0; i < count; ++i) {
      // Counted before the tick, so the first step is frame 1 and a report posted by a tick
      // carries that same frame's number.
      ++frame;
      video.tick();
      engine::Director::getInstance()->runFrame(1.0f / 60, nullptr);
    }
  }
  // Finds the panel by its z order and takes its second child as the label. The size check keeps
  // index 1 in range, and null means that no such panel is up.
  static engine::Label* countdown() {
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
      if (child->getLocalZOrder() == V::kPanelZOrder && child->getChildren().size() > 1)
        return dynamic_cast<engine::Label*>(child->getChildren()[1]);
    return nullptr;
  }

  // Tests set this back to 0 to make the stamps count from a request.
  int frame = 0;
  std::vector<std::string> reports;
};

TEST_F(SimulatedRewardVideoTest, AWatchedVideoStartsCountsDownPaysAndReloads) {
  V video(AdsMode::Normal);
  step(video, V::kFirstReadyFrames);
  EXPECT_EQ(reports, std::vector<std::string>{"ready true @120"});
  reports.clear();
  frame = 0;
  video.showSuperSonicRewardVideo();
  step(video, V::kStartFrames);
  EXPECT_EQ(reports, std::vector<std::string>{"start @30"});
  ASSERT_NE(countdown(), nullptr);
  EXPECT_EQ(countdown()->getString(), "5");
  step(video, 61);
  EXPECT_EQ(countdown()->getString(), "4");
  // The video started at frame 30 and 61 of its 300 frames have passed, so 239 more close it at
  // 330. The 180 frames of reloading then end at 510.
  step(video, V::kPlayFrames - 61 + V::kReloadFrames);
  EXPECT_EQ(countdown(), nullptr);
  EXPECT_EQ(reports, (std::vector<std::string>{"start @30", "close true @330", "ready false @330", "ready true @510"}));
}

TEST_F(SimulatedRewardVideoTest, EscapeSkipsAPlayingVideoWithoutReward) {
  V video(AdsMode::Normal);
  EXPECT_FALSE(video.skip());  // nothing plays: the key is the game's
  video.showSuperSonicRewardVideo();
  // This stops at frame 40 with the video playing, so the reports caused by the skip arrive in the
  // next step and are stamped 41.
  step(video, V::kStartFrames + 10);
  EXPECT_TRUE(video.skip());
  step(video);
  EXPECT_FALSE(video.isPlaying());
  EXPECT_EQ(reports, (std::vector<std::string>{"start @30", "close false @41", "ready false @41"}));
}

TEST_F(SimulatedRewardVideoTest, EachModeClosesEveryRequestExactlyOnce) {
  struct Case {
    AdsMode mode;
    std::vector<std::string> expected;  // after one request, 11 s and an abandon
  };
  const Case cases[] = {
      {AdsMode::None, {"close false @1"}},
      {AdsMode::SlowStart, {"ready true @120", "close false @661"}},
  };
  for (const Case& c : cases) {
    reports.clear();
    frame = 0;
    // A new video for each mode, so no request or loading state carries over between rows.
    V video(c.mode);
    video.showSuperSonicRewardVideo();
    step(video, 660);
    // With None the request was already closed at frame 1, and giving up must not send a second
    // close. With SlowStart nothing has started after 660 frames, so this call is what closes it,
    // at 661.
    video.closeRewardVideoAdsbyTimer();  // the game's give-up
    step(video);
    EXPECT_EQ(reports, c.expected);
  }
}

TEST_F(SimulatedRewardVideoTest, AFlakyHostFailsEveryThirdRequestAtOnce) {
  V video(AdsMode::Flaky);
  std::vector<bool> failedAtOnce;
  for (int i = 0; i < 3; ++i) {
    reports.clear();
    video.showSuperSonicRewardVideo();
    step(video);
    // Only one frame has passed since the request, so a close seen here is an immediate failure.
    // The empty check comes first because back() on an empty vector is undefined.
    failedAtOnce.push_back(!reports.empty() && reports.back().starts_with("close false"));
    video.closeRewardVideoAdsbyTimer();
    step(video);
  }
  EXPECT_EQ(failedAtOnce, (std::vector<bool>{false, false, true}));
}

TEST_F(SimulatedRewardVideoTest, TheDesktopHostPlaysTheVideoOnTheDirectorsFrames) {
  DesktopHostOptions options;
  options.dataDirectory = dir_.path();
  std::unique_ptr<DesktopHost> host = installDesktopHost(options);
  ASSERT_TRUE(host);
  QvortalisHostBridge::callVoid(QvortalisHostMethods::showSuperSonicRewardVideo);
  for (int i = 0; i < V::kStartFrames + 1; ++i) engine::Director::getInstance()->runFrame(1.0f / 60, nullptr);
  // The first back key is used up by the playing video. The second finds nothing playing and is
  // left to the game.
  EXPECT_TRUE(host->takeBackKey());
  EXPECT_FALSE(host->takeBackKey());
}

}  // namespace
}  // namespace host
