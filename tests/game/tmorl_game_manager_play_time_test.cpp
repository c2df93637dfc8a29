// The progress manager's play time: stretches between a game's start or resume and its pause or
// end, measured on frames.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/tmorl_game_manager.h"
#include "progress_fixture.h"
#include "support/faulty_disk.h"

namespace {

using ::testing::_;
using PlayTimeManagerTest = gt_testing::ProgressTest;

PlayTime playTimeOf(TMorlGameManager* manager) {
  return {manager->getHourTime(), manager->getMinuteTime(), manager->getSecondsTime()};
}

TEST_F(PlayTimeManagerTest, TwoSecondsAfterFiftyNineMinutesFiftyNine) {
  rawStore().setIntegerForKey("Hour Time", 0);
  rawStore().setIntegerForKey("Minute Time", 59);
  rawStore().setIntegerForKey("Seconds Time", 59);
  TMorlGameManager* manager = gameManager();
  manager->handleGameRestart();
  play(2);
  manager->handleGamePause();
  EXPECT_EQ(playTimeOf(manager), (PlayTime{1, 0, 1}));
  EXPECT_EQ(rawStore().getIntegerForKey("Hour Time"), 1);
  EXPECT_EQ(rawStore().getIntegerForKey("Minute Time"), 0);
  EXPECT_EQ(rawStore().getIntegerForKey("Seconds Time"), 1);
}

// At an hour's turn a crash between the three keys would store 1:59:59 or 0:00:01.
TEST_F(PlayTimeManagerTest, AKillWhileStoringThePlayTimeKeepsTheOldTotalOrTheNew) {
  rawStore().setIntegerForKey("Hour Time", 0);
  rawStore().setIntegerForKey("Minute Time", 59);
  rawStore().setIntegerForKey("Seconds Time", 59);
  for (long n = 1;; ++n) {
    restartProgram();  // the child opens the store itself, on the faulty disk
    const pid_t child = fork();
    if (child == 0) {
      gt_testing::FaultyDisk disk;
      disk.killAtWrite(n);
      gameManager()->updatePlayerTime(0, 0, 2);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const PlayTime stored = {rawStore().getIntegerForKey("Hour Time"), rawStore().getIntegerForKey("Minute Time"),
                             rawStore().getIntegerForKey("Seconds Time")};
    EXPECT_TRUE(stored == (PlayTime{0, 59, 59}) || stored == (PlayTime{1, 0, 1}))
        << stored.hours << ":" << stored.minutes << ":" << stored.seconds << ", killed at write " << n;
    if (!WIFSIGNALED(status)) {
      EXPECT_EQ(stored, (PlayTime{1, 0, 1}));
      break;
    }
    // Back to the total before the stretch for the next kill point.
    auto together = QvortalisUserDefault::getInstance()->writeTogether();
    rawStore().setIntegerForKey("Hour Time", 0);
    rawStore().setIntegerForKey("Minute Time", 59);
    rawStore().setIntegerForKey("Seconds Time", 59);
  }
}

TEST_F(PlayTimeManagerTest, TwoShortStretchesSendTheEventTwiceAndAddAMinute) {
  TMorlGameManager* manager = gameManager();
  EXPECT_CALL(services, addDesignEventWithId("Game Played Less That 1 Minute")).Times(2);
  manager->handleGameRestart();
  play(30);
  manager->handleGamePause();
  play(100);  // paused: not play time
  manager->handleGameResume();
  play(30);
  manager->handleGamePause();
  EXPECT_EQ(playTimeOf(manager), (PlayTime{0, 1, 0}));
}

TEST_F(PlayTimeManagerTest, AStretchOfAMinuteOrMoreIsNoShortGame) {
  TMorlGameManager* manager = gameManager();
  EXPECT_CALL(services, addDesignEventWithId(_)).Times(0);
  manager->handleGameRestart();
  play(60);
  manager->handleGamePause();
  EXPECT_EQ(playTimeOf(manager), (PlayTime{0, 1, 0}));
}

TEST_F(PlayTimeManagerTest, AStretchIsNeverCountedTwice) {
  TMorlGameManager* manager = gameManager();
  // The settings panel stops the play time, then the app goes to the background: one stretch.
  EXPECT_CALL(services, addDesignEventWithId("Game Played Less That 1 Minute")).Times(1);
  manager->handleGameRestart();
  play(20);
  manager->handleGamePause();
  play(5);
  manager->handleGamePause();
  EXPECT_EQ(playTimeOf(manager), (PlayTime{0, 0, 20}));

  // A resume while the clock runs keeps the stretch's start.
  manager->handleGameResume();
  play(10);
  manager->handleGameResume();
  play(10);
  // The end of the game closes the running stretch; a pause after it adds nothing.
  manager->handleGameFailed();
  EXPECT_EQ(playTimeOf(manager), (PlayTime{0, 0, 40}));
  play(10);
  manager->handleGamePause();
  EXPECT_EQ(playTimeOf(manager), (PlayTime{0, 0, 40}));
}

TEST_F(PlayTimeManagerTest, APauseBeforeAnyGameAddsNothing) {
  TMorlGameManager* manager = gameManager();
  EXPECT_CALL(services, addDesignEventWithId(_)).Times(0);
  play(3);
  manager->handleGamePause();
  EXPECT_EQ(playTimeOf(manager), (PlayTime{0, 0, 0}));
  EXPECT_FALSE(rawStore().hasKey("Seconds Time"));
}

TEST_F(PlayTimeManagerTest, StoredPlayTimeSurvivesAndIsReadInRange) {
  TMorlGameManager* manager = gameManager();
  manager->updatePlayerTime(2, 30, 45);
  restartProgram();
  EXPECT_EQ(playTimeOf(gameManager()), (PlayTime{2, 30, 45}));

  rawStore().setIntegerForKey("Minute Time", -7);
  rawStore().setIntegerForKey("Seconds Time", 600);
  restartProgram();
  EXPECT_EQ(playTimeOf(gameManager()), (PlayTime{2, 10, 0}));  // no time lost
  EXPECT_EQ(rawStore().getIntegerForKey("Minute Time"), 10);    // and the repair stored
}

}  // namespace
