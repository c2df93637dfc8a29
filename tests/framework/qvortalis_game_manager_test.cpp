/*
 * Tests the game manager's frame broadcast, screen metrics, progress and HUD values, start-up and
 * connectivity. Whatever the manager reads or calls while starting, such as stored values, sound
 * expectations and host methods, is put in place before startManager(). After that the tests
 * compare the manager's answers with the raw store. Where a value has to outlive the manager,
 * restartProgram() ends the current one and a new start, or the store itself, shows what was kept.
 */
#include "framework/qvortalis_game_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <string>
#include <vector>

#include "engine/app/director.h"
#include "engine/events/notification_center.h"
#include "framework/services/qvortalis_host_bridge.h"
#include "game_manager_fixture.h"

namespace {

using gt_testing::GameManagerTest;
using gt_testing::TestGameManager;
using ::testing::InSequence;

// --- the per-frame broadcast ----------------------------------------------------------------------

class UpdateObserver : public engine::Ref {
public:
  // The observer registers itself as the key of its callback, and the destructor removes
  // everything under that key. The callback captures this, so it must not stay registered after
  // the object is gone.
  UpdateObserver() {
    engine::NotificationCenter::getInstance()->addObserver(
        this, QvortalisGameManager::kUpdateNotification, [this](engine::Ref* object) {
          ++posts;
          lastObject = object;
        });
  }
  ~UpdateObserver() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }
  int posts = 0;
  engine::Ref* lastObject = nullptr;
};

TEST_F(GameManagerTest, BroadcastsEveryFrameUnlessPausedWhileTheDeltaFollowsTheFrames) {
  TestGameManager* manager = startManager();
  engine::RefPtr<UpdateObserver> observer(new UpdateObserver());
  // The RefPtr has taken a reference of its own, so the one from new is given back; otherwise the
  // observer would outlive the test and stay registered.
  observer->release();
  EXPECT_EQ(std::string(QvortalisGameManager::kUpdateNotification), "QvortalisGameManager Update");

  frames(3, 0.0625f);
  EXPECT_EQ(observer->posts, 3);
  EXPECT_EQ(observer->lastObject, manager);
  EXPECT_FLOAT_EQ(manager->getUpdateDelta(), 0.0625f);

  // Pausing stops the posts but not the delta: after the two paused frames the count is still 3,
  // while the delta is that of the last frame, 0.05.
  manager->setGamePaused(true);
  frame(0.03125f);
  frame(0.05f);
  EXPECT_EQ(observer->posts, 3);
  EXPECT_FLOAT_EQ(manager->getUpdateDelta(), 0.05f);

  // Frames missed during the pause are not made up for: the next one adds a single post, from 3 to
  // 4.
  manager->setGamePaused(false);
  frame(0.025f);
  EXPECT_EQ(observer->posts, 4);
  EXPECT_FLOAT_EQ(manager->getUpdateDelta(), 0.025f);
}

// --- screen metrics -----------------------------------------------------------------------------

struct ScreenCase {
  engine::Size frame;
  engine::Vec2 origin;      // expected visible origin
  engine::Size visible;     // expected visible size
};

class ScreenPositionTest : public GameManagerTest,
                           public ::testing::WithParamInterface<ScreenCase> {};

// The design area is scaled until it covers the frame, and what sticks out is cut evenly on both
// sides. For 1920 by 1080 the scale is 1920 / 1024 = 1.875, so 1080 / 1.875 = 576 points of height
// stay visible and (768 - 576) / 2 = 96 are cut at the bottom.
TEST_P(ScreenPositionTest, FractionsOfTheVisibleArea) {
  const ScreenCase& c = GetParam();
  // Both sizes are set before the manager starts, so it meets the finished layout.
  engine::Director::getInstance()->setFrameSize(c.frame);
  engine::Director::getInstance()->setDesignResolutionSize({1024, 768});
  TestGameManager* manager = startManager();

  EXPECT_EQ(manager->getScreenSize(), c.frame);
  EXPECT_EQ(manager->getVisibleSize(), c.visible);
  EXPECT_EQ(manager->getCurrentDevice(), 9);
  auto expectPoint = [](engine::Vec2 actual, float x, float y) {
    EXPECT_FLOAT_EQ(actual.x, x);
    EXPECT_FLOAT_EQ(actual.y, y);
  };
  // Without arguments the position is the same as for the fractions (0, 0): the visible origin,
  // which is not (0, 0) when the design is cropped.
  expectPoint(manager->getScreenPosition(), c.origin.x, c.origin.y);
  expectPoint(manager->getScreenPosition(0, 0), c.origin.x, c.origin.y);
  expectPoint(manager->getCenterScreen(), c.origin.x + c.visible.width / 2,
              c.origin.y + c.visible.height / 2);
  // A fraction is taken of the visible size and then moved by the origin. In the 16:9 case this
  // point is 0 + 0.25 * 1024 = 256 across and 96 + 0.9 * 576 = 614.4 up.
  expectPoint(manager->getScreenPosition(0.25f, 0.9f), c.origin.x + 0.25f * c.visible.width,
              c.origin.y + 0.9f * c.visible.height);
  // A single number serves for both axes, so 1.0 is the top right corner of the visible area.
  expectPoint(manager->getScreenPosition(1.0f), c.origin.x + c.visible.width,
              c.origin.y + c.visible.height);
  expectPoint(manager->getScreenPosition(engine::Vec2{0.1f, 0.8f}),
              c.origin.x + 0.1f * c.visible.width, c.origin.y + 0.8f * c.visible.height);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ScreenPositionTest,
    ::testing::Values(
        // The design area itself: nothing cropped.
        ScreenCase{{1024, 768}, {0, 0}, {1024, 768}},
        // A 16:9 frame: the design is scaled to the width and 96 points are cut at top and bottom,
        // so the centre of the visible area is also the centre of the design area, but (0, 0) is not.
        ScreenCase{{1920, 1080}, {0, 96}, {1024, 576}},
        // A tall frame: cropped at the sides.
        ScreenCase{{768, 768}, {128, 0}, {768, 768}}));

// --- progress values ----------------------------------------------------------------------------

TEST_F(GameManagerTest, ProgressRaisesTheBestOnlyAbove) {
  TestGameManager* manager = startManager();
  QvortalisUserDefault* stored = QvortalisUserDefault::getInstance();

  // The best starts at 0, so 40 beats it; the new best goes to the store within the same call.
  manager->setCurrentProgressValue(PROGRESS_ZOMBIE_KILLED, 40);
  EXPECT_EQ(manager->getCurrentProgressValue(PROGRESS_ZOMBIE_KILLED), 40);
  EXPECT_EQ(manager->getBestProgressValue(PROGRESS_ZOMBIE_KILLED), 40);
  EXPECT_EQ(stored->getIntForKey("Best_Progress_Zombie_Killed"), 40);
  EXPECT_TRUE(manager->getHasHighScore());

  // The reset clears the current value and the high-score flag. The best stays at 40, which the
  // next calls rely on.
  manager->resetCurrentProgressValue();
  EXPECT_FALSE(manager->getHasHighScore());
  EXPECT_EQ(manager->getCurrentProgressValue(PROGRESS_ZOMBIE_KILLED), 0);

  // Equal to the best: no store, no high score.
  stored->setIntForKey(-5, "Best_Progress_Zombie_Killed");  // a marker to see whether it is written
  // The comparison is with the best held in memory, 40. Had it been with the stored -5, this call
  // would count as a record and overwrite the marker.
  manager->setCurrentProgressValue(PROGRESS_ZOMBIE_KILLED, 40);
  EXPECT_FALSE(manager->getHasHighScore());
  EXPECT_EQ(stored->getIntForKey("Best_Progress_Zombie_Killed"), -5);
  // A value below the best changes neither the best nor the flag.
  manager->setCurrentProgressValue(PROGRESS_ZOMBIE_KILLED, 12);
  EXPECT_EQ(manager->getBestProgressValue(PROGRESS_ZOMBIE_KILLED), 40);
  EXPECT_FALSE(manager->getHasHighScore());

  // Another type's record is stored under its own key and is no high score.
  manager->setCurrentProgressValue(PROGRESS_SCORE, 7);
  EXPECT_EQ(stored->getIntForKey("Best_Progress_Score"), 7);
  EXPECT_FALSE(manager->getHasHighScore());
}

TEST_F(GameManagerTest, StoredBestValuesAreReadAndNegativeOnesAsZero) {
  // Written straight to the raw store before the start, because the best values are read from
  // there.
  rawStore().setIntegerForKey("Best_Progress_Zombie_Killed", 321);
  rawStore().setIntegerForKey("Best_Progress_Reward", -9);
  TestGameManager* manager = startManager();
  EXPECT_EQ(manager->getBestProgressValue(PROGRESS_ZOMBIE_KILLED), 321);
  EXPECT_EQ(manager->getBestProgressValue(PROGRESS_REWARD), 0);
  // A stored best fills only the best value; the current one still starts at 0.
  EXPECT_EQ(manager->getCurrentProgressValue(PROGRESS_ZOMBIE_KILLED), 0);
  // A type outside the table reads 0.
  EXPECT_EQ(manager->getBestProgressValue(static_cast<enumProgressTypes>(8)), 0);
}

// --- HUD values ---------------------------------------------------------------------------------

TEST_F(GameManagerTest, HUDValuesComeFromTheStoreAndAreStoredAtOnce) {
  rawStore().setBoolForKey("User Defalut Has Key Values", true);  // not a first run
  rawStore().setIntegerForKey("HUD_GOLD", 250);
  rawStore().setIntegerForKey("HUD_THUNDER_POWERUP", 4);
  TestGameManager* manager = startManager();
  EXPECT_EQ(manager->getHUDValue(HUD_GOLD), 250);
  EXPECT_EQ(manager->getHUDValue(HUD_THUNDER_POWERUP), 4);
  EXPECT_EQ(manager->getHUDValue(HUD_NUKE_POWERUP), 0);  // the store had none

  manager->setHUDValue(HUD_NUKE_POWERUP, 6);
  // Read from the raw store right after the set, with no save or restart in between.
  EXPECT_EQ(rawStore().getIntegerForKey("HUD_NUKE_POWERUP"), 6);
  // A type outside the table is kept in memory and stored under "HUD_NONE".
  EXPECT_EQ(manager->getHUDValue(static_cast<enumHUDTypes>(9)), 0);
  manager->setHUDValue(static_cast<enumHUDTypes>(9), 3);
  EXPECT_EQ(rawStore().getIntegerForKey("HUD_NONE"), 3);
}

// Values are held between 0 and 999,999,999, both on reading and on setting: a stored INT_MAX of
// 2,147,483,647 comes out as 999,999,999, and a stored -40 or a set -1 as 0.
TEST_F(GameManagerTest, HUDValuesStayInsideThePurse) {
  rawStore().setBoolForKey("User Defalut Has Key Values", true);
  rawStore().setIntegerForKey("HUD_GOLD", INT_MAX);
  rawStore().setIntegerForKey("HUD_SHOCKWAVE_POWERUP", -40);
  TestGameManager* manager = startManager();
  EXPECT_EQ(manager->getHUDValue(HUD_GOLD), 999'999'999);
  EXPECT_EQ(manager->getHUDValue(HUD_SHOCKWAVE_POWERUP), 0);
  manager->setHUDValue(HUD_GOLD, -1);
  EXPECT_EQ(manager->getHUDValue(HUD_GOLD), 0);
}

// --- start-up -----------------------------------------------------------------------------------

TEST_F(GameManagerTest, TheThirdStartStoresLaunchCountThree) {
  // Each start counts itself, so the first one already reports 1. The restart ends the manager,
  // which leaves the store as the only carrier of the count.
  for (int start = 1; start <= 3; ++start) {
    TestGameManager* manager = startManager();
    EXPECT_EQ(manager->getAppLaunchCount(), start);
    restartProgram();
  }
  EXPECT_EQ(rawStore().getIntegerForKey("App Launch Count"), 3);
}

TEST_F(GameManagerTest, LaunchCountSaturates) {
  rawStore().setIntegerForKey("App Launch Count", INT_MAX - 1);
  TestGameManager* manager = startManager();
  // The start would normally add one, but the count stays at INT_MAX - 1 and so never gets near an
  // overflow.
  EXPECT_EQ(manager->getAppLaunchCount(), INT_MAX - 1);
  // The lower end is limited too: INT_MIN is stored as -1.
  manager->setAppLaunchCount(INT_MIN);
  EXPECT_EQ(rawStore().getIntegerForKey("App Launch Count"), -1);
}

TEST_F(GameManagerTest, StartClearsTheFlagsAndPrimesTheSound) {
  {
    // The sequence covers the expectations made inside this block and stays in force after it: the
    // preload has to come before the stop. Both are set before the start, since the start makes
    // the calls.
    InSequence order;
    EXPECT_CALL(sound, preLoadAllSound());
    EXPECT_CALL(sound, stopAllSound());
  }
  TestGameManager* manager = startManager();
  EXPECT_FALSE(manager->getGamePaused());
  EXPECT_FALSE(manager->getGameStarted());
  EXPECT_FALSE(manager->getGameSuccess());
  EXPECT_FALSE(manager->getGameFailure());
  EXPECT_FALSE(manager->getGameLaunched());
  EXPECT_FALSE(manager->getDeviceNetwork());
  EXPECT_FALSE(manager->getHasHighScore());
  EXPECT_TRUE(manager->getPlaySound());  // the first-run default
}

TEST_F(GameManagerTest, SwitchingSoundOffStopsItAndIsStored) {
  TestGameManager* manager = startManager();
  ::testing::Mock::VerifyAndClearExpectations(&sound);
  // The expectations from the start have been cleared, so this counts only the stops of the two
  // calls below: switching on adds none and switching off adds one.
  EXPECT_CALL(sound, stopAllSound()).Times(1);
  manager->setPlaySound(true);
  manager->setPlaySound(false);
  EXPECT_FALSE(manager->getPlaySound());
  EXPECT_FALSE(rawStore().getBoolForKey("Can play sound for Game"));
  ::testing::Mock::VerifyAndClearExpectations(&sound);
  // The new manager has to find the setting in the store; the first-run default would be true.
  restartProgram();
  EXPECT_FALSE(startManager()->getPlaySound());
}

TEST_F(GameManagerTest, AHostVersionThatDiffersIsStoredAfterTheUpdateHook) {
  // The host method is registered and the bridge sealed before the start, because the version is
  // asked for during it.
  QvortalisHostBridge::registerMethod(QvortalisHostMethods::getAppVersion,
                                      [](const QvortalisHostArguments&) -> QvortalisHostAnswer {
                                        return std::string("2.0.1");
                                      });
  QvortalisHostBridge::seal();
  TestGameManager* manager = startManager();
  EXPECT_EQ(manager->getAppVersion(), "2.0.1");
  // The recorded pair holds the new version first and then the one it replaces, here the 1.0 that
  // stands before any host version was stored.
  ASSERT_EQ(manager->versionUpdates.size(), 1u);
  EXPECT_EQ(manager->versionUpdates[0].first, "2.0.1");
  EXPECT_EQ(manager->versionUpdates[0].second, "1.0");
  EXPECT_EQ(rawStore().getStringForKey("Current Game/App Version"), "2.0.1");

  restartProgram();
  EXPECT_TRUE(startManager()->versionUpdates.empty());  // the same version: no update
}

TEST_F(GameManagerTest, WithoutAHostTheVersionIsEmptyAndStoredSo) {
  // No method is registered, so the host gives no version. The empty result is still compared with
  // the stored one: it differs, the hook runs once, and the empty text takes its place.
  TestGameManager* manager = startManager();
  EXPECT_EQ(manager->getAppVersion(), "");
  ASSERT_EQ(manager->versionUpdates.size(), 1u);
  EXPECT_EQ(rawStore().getStringForKey("Current Game/App Version"), "");
}

// --- connectivity -------------------------------------------------------------------------------

TEST_F(GameManagerTest, EveryTurnOnlineAsksTheHostToConnectTheLeaderboard) {
  // The count is atomic because the attempt may run on another thread. It is static so that the
  // callback can reach it without a capture, which is why it is set back to 0 on each run.
  static std::atomic<int> connects{0};
  connects = 0;
  QvortalisHostBridge::registerMethod(QvortalisHostMethods::connectLeaderboard,
                                      [](const QvortalisHostArguments&) -> QvortalisHostAnswer {
                                        ++connects;
                                        return std::monostate{};
                                      });
  QvortalisHostBridge::seal();
  TestGameManager* manager = startManager();

  manager->changeInDeviceNetwork(false);  // no change
  // Only the change from offline to online starts an attempt, so the three calls here lead to one
  // connection.
  manager->changeInDeviceNetwork(true);
  EXPECT_TRUE(manager->getDeviceNetwork());
  manager->changeInDeviceNetwork(true);   // no change, no new attempt
  restartProgram();                       // the manager waits for its attempt
  // Read after the restart on purpose: before it the attempt might still be running and the count
  // still 0.
  EXPECT_EQ(connects.load(), 1);
}

}  // namespace
