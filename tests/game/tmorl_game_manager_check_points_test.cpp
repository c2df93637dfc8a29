// The progress manager's checkpoints: the stored list, new checkpoints and a game's start.

#include <gtest/gtest.h>

#include <vector>

#include "game/tmorl_game_manager.h"
#include "progress_fixture.h"

namespace {

using CheckPointManagerTest = gt_testing::ProgressTest;
using Stages = std::vector<int>;

TEST_F(CheckPointManagerTest, TheStoredListIsReadAndTheLastStageSelected) {
  // The store is filled before gameManager() is first called, because that call makes the manager
  // that reads the list.
  rawStore().setStringForKey("Maxinum Check Point Purchased", "1>5>10>");
  TMorlGameManager* manager = gameManager();
  EXPECT_EQ(manager->getAllCheckPoint(), (Stages{1, 5, 10}));
  EXPECT_EQ(manager->getMaxCheckPoint(), 10);
  EXPECT_EQ(manager->getSelectedCheckPoint(), 10);
  EXPECT_EQ(rawStore().getStringForKey("Maxinum Check Point Purchased"), "1>5>10>");
}

TEST_F(CheckPointManagerTest, ADamagedListIsRepairedAndStoredBack) {
  // Only 15 and 5 survive: x is no number, -5 and 0 are below the first stage, and 99999999999
  // does not fit a 32-bit int. The result is sorted, and stage 1 is added although the text lacks
  // it.
  rawStore().setStringForKey("Maxinum Check Point Purchased", "15>x>-5>99999999999>5>0>");
  TMorlGameManager* manager = gameManager();
  EXPECT_EQ(manager->getAllCheckPoint(), (Stages{1, 5, 15}));
  EXPECT_EQ(manager->getMaxCheckPoint(), 15);
  EXPECT_EQ(manager->getSelectedCheckPoint(), 15);
  EXPECT_EQ(rawStore().getStringForKey("Maxinum Check Point Purchased"), "1>5>15>");
}

TEST_F(CheckPointManagerTest, ANewCheckPointIsAppendedOnce) {
  TMorlGameManager* manager = gameManager();
  // With nothing stored the list holds just stage 1, so selecting 5 both extends it and writes it
  // to the store at once.
  manager->setSelectedCheckPoint(5);
  EXPECT_EQ(manager->getAllCheckPoint(), (Stages{1, 5}));
  EXPECT_EQ(manager->getMaxCheckPoint(), 5);
  EXPECT_EQ(rawStore().getStringForKey("Maxinum Check Point Purchased"), "1>5>");

  manager->setSelectedCheckPoint(1);  // picking an old one adds nothing
  EXPECT_EQ(manager->getSelectedCheckPoint(), 1);
  EXPECT_EQ(manager->getMaxCheckPoint(), 5);
  manager->setSelectedCheckPoint(5);
  manager->setSelectedCheckPoint(10);
  EXPECT_EQ(rawStore().getStringForKey("Maxinum Check Point Purchased"), "1>5>10>");
  EXPECT_EQ(manager->getAllCheckPoint(), (Stages{1, 5, 10}));

  // The restart destroys the manager, so the old pointer is not used again and the list can only
  // come from the store.
  restartProgram();
  EXPECT_EQ(gameManager()->getAllCheckPoint(), (Stages{1, 5, 10}));
  EXPECT_EQ(gameManager()->getSelectedCheckPoint(), 10);
}

TEST_F(CheckPointManagerTest, ReachingAGainedCheckPointPromotesTheSelection) {
  rawStore().setStringForKey("Maxinum Check Point Purchased", "1>5>10>");
  TMorlGameManager* manager = gameManager();
  manager->setSelectedCheckPoint(1);

  manager->setWaveCount(4);
  EXPECT_EQ(manager->getSelectedCheckPoint(), 1);
  // Completing wave 4 moves the count to 5, and since 5 is in the gained list the selection rises
  // from 1 to 5.
  manager->handleWaveCompleted();  // stage 5
  EXPECT_EQ(manager->getWaveCount(), 5);
  EXPECT_EQ(manager->getSelectedCheckPoint(), 5);
  manager->setWaveCount(15);  // a checkpoint stage, but not gained yet
  EXPECT_EQ(manager->getSelectedCheckPoint(), 5);
  manager->setWaveCount(10);
  EXPECT_EQ(manager->getSelectedCheckPoint(), 10);
  // Wave changes can only raise the selection. Lowering it takes a direct setSelectedCheckPoint
  // call, as at the start of this test.
  manager->setWaveCount(5);  // never back down
  EXPECT_EQ(manager->getSelectedCheckPoint(), 10);
}

TEST_F(CheckPointManagerTest, AGameStartsAtTheSelectedCheckPointWithItsKills) {
  rawStore().setStringForKey("Maxinum Check Point Purchased", "1>5>10>");
  TMorlGameManager* manager = gameManager();
  struct Case {
    int checkPoint;
    int kills;
  };
  // The starting kills follow 5 * n * (n - 1) for checkpoint n: stage 3 gives 5 * 3 * 2 = 30, and
  // stage 10 gives 5 * 10 * 9 = 450.
  for (Case c : {Case{1, 0}, Case{2, 10}, Case{3, 30}, Case{5, 100}, Case{10, 450}}) {
    manager->setSelectedCheckPoint(c.checkPoint);
    // A used revive and a failed game are set up again on each pass, so the checks below show that
    // the restart itself clears them.
    manager->setGameReviveCount(1);
    manager->setGameFailure(true);
    manager->handleGameRestart();
    EXPECT_EQ(manager->getWaveCount(), c.checkPoint);
    EXPECT_EQ(manager->getCurrentProgressValue(PROGRESS_ZOMBIE_KILLED), c.kills) << c.checkPoint;
    EXPECT_EQ(manager->getGameReviveCount(), 0);
    EXPECT_FALSE(manager->getGameFailure());
  }
}

TEST_F(CheckPointManagerTest, TheLastCheckPointStartsWithoutOverflow) {
  rawStore().setStringForKey("Maxinum Check Point Purchased", "1>10000>");
  TMorlGameManager* manager = gameManager();
  manager->handleGameRestart();
  EXPECT_EQ(manager->getWaveCount(), 10000);
  // The product is 499,950,000, which still fits a 32-bit int.
  EXPECT_EQ(manager->getCurrentProgressValue(PROGRESS_ZOMBIE_KILLED), 5 * 10000 * 9999);
}

}  // namespace
