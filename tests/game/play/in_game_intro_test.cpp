/*
 * Plays the intro animations under a bare parent node and checks when their callbacks come and
 * that nothing is left behind. Time moves only through frames the tests run themselves, so each
 * expected moment is a sum of animation steps with some tolerance. An intro layer counts as
 * finished when the parent has no children again.
 */
#include "game/play/tmorl_in_game_intro.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/files/file_utils.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/scene/sprite.h"
#include "game/progress_fixture.h"

namespace gt_testing {
namespace {

constexpr float kFrame = 1.0f / 60;

// The intro's layers in a stand-in base scene, with the old man's intro sheet loaded.
class InGameIntroTest : public ProgressTest {
protected:
  void SetUp() override {
    ProgressTest::SetUp();
    const char* resources = std::getenv("GT_RESOURCES");
    ASSERT_NE(resources, nullptr);
    engine::FileUtils::getInstance()->setResourceRoot(resources);
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/plist/GamePlay/PlayerIntro1.plist"));
    gameManager();
    parent_ = engine::Node::create();
    scene()->addChild(parent_);
  }
  // Adding 0.5 rounds to the nearest frame count, so 0.75 s gives 45 frames even if the division
  // lands slightly below 45.
  void runFor(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  // Seconds of frames until `done`; -1 when `limit` passes first.
  float elapsedUntil(const std::function<bool()>& done, float limit) {
    // The condition is tested before each frame, so 0 means it held already; the -1 of a timeout
    // fails a check for at least 0.
    for (float t = 0; t < limit; t += kFrame) {
      if (done()) return t;
      frame(kFrame);
    }
    return -1;
  }
  int streaksUnder(engine::Node* node) const {
    int streaks = 0;
    for (engine::Node* child : node->getChildren())
      if (child->getLocalZOrder() >= TMorlInGameIntro::kStreakZOrder) ++streaks;
    return streaks;
  }

  engine::Node* parent_ = nullptr;
  TMorlInGameIntroRun run_;
};

TEST_F(InGameIntroTest, TheEntryPushesTheZombiesMidwayAndHandsOverOnceHeStandsOnTheTrack) {
  std::vector<std::string> events;
  float midAt = -1, endAt = -1, t = 0;
  // The callbacks read t by reference, and t advances only after frame() returns, so they note the
  // start of the frame they fire in.
  run_.playPlayerIntroAnimation(parent_, {-100, 384}, {300, 200}, [&] { events.push_back("mid"); midAt = t; },
                                [&] { events.push_back("end"); endAt = t; });
  ASSERT_EQ(parent_->getChildren().size(), 1u);
  // Runs well past the expected end at about 2.87 s, so a repeated callback would show up in the
  // events.
  for (; t < 6; t += kFrame) frame(kFrame);
  EXPECT_EQ(events, (std::vector<std::string>{"mid", "end"}));
  // Gathering 17 x 0.07 s, a 0.1 s rest, 3 x 0.02 s; then the blast (0.42 s) and the jump (0.975 s
  // of flight, 5 frames at 0.0255 s).
  EXPECT_NEAR(midAt, 1.19f + 0.1f + 0.06f, 0.1f);
  EXPECT_NEAR(endAt, midAt + 0.42f + 0.975f + 5 * 0.34f * 0.975f / 13, 0.12f);
  EXPECT_TRUE(parent_->getChildren().empty()) << "the intro layer removed itself";
}

TEST_F(InGameIntroTest, TheStageChangeJumpLandsWithTheStreaksAndCallsBackOnce) {
  int done = 0;
  run_.playPlayerJumpAniamtion(parent_, parent_, {300, 200}, {700, 200}, 0.7f, [&] { ++done; });
  ASSERT_EQ(parent_->getChildren().size(), 1u);
  // A bare pointer, valid only while the layer is still in the parent; its last use comes before
  // the landing.
  engine::Node* intro = parent_->getChildren().front();
  EXPECT_EQ(streaksUnder(intro), 4) << "four streaks cross the screen";
  // Just past the 0.7 s flight but before the landing frames are over, which take 5 x 0.34 x 0.7 /
  // 13, about 0.09 s.
  runFor(0.75f);
  EXPECT_EQ(streaksUnder(intro), 0) << "the streaks are gone with the flight";
  EXPECT_EQ(done, 0);
  const float landing = elapsedUntil([&] { return done > 0; }, 1);
  EXPECT_GE(landing, 0);
  EXPECT_LT(landing, 5 * 0.34f * 0.7f / 13 + 0.1f);
  // Extra frames in which a second callback would be caught.
  runFor(0.2f);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(parent_->getChildren().empty());
}

TEST_F(InGameIntroTest, ASwipesSmokePuffGoesAfterItsFourteenFrames) {
  run_.playPlayerSmokeAniamtion(parent_, {400, 300});
  ASSERT_EQ(parent_->getChildren().size(), 1u);
  // The end is only bracketed: the puff is still there at 0.5 s and gone by 1.25 s.
  runFor(0.5f);
  EXPECT_EQ(parent_->getChildren().size(), 1u);
  runFor(0.75f);
  EXPECT_TRUE(parent_->getChildren().empty());
}

}  // namespace
}  // namespace gt_testing
