// The progress manager's start, ranks, coins and counts, and what it tells the other services.

#include "game/tmorl_game_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/events/notification_center.h"
#include "game/rank_table.h"
#include "progress_fixture.h"

namespace {

using ::testing::_;
using ::testing::Return;
using TMorlGameManagerTest = gt_testing::ProgressTest;

// Ends a game with `kills` on the counter.
void loseWithKills(TMorlGameManager* manager, int kills) {
  // The kill count goes in after the restart and before the end, because the rank and the reported
  // score are worked out from it when the game fails.
  manager->handleGameRestart();
  manager->setCurrentProgressValue(PROGRESS_ZOMBIE_KILLED, kills);
  manager->handleGameFailed();
}

TEST_F(TMorlGameManagerTest, TheFirstUseJoinsTheBaseSceneAndTicks) {
  TMorlGameManager* manager = gameManager();
  EXPECT_EQ(manager->getParent(), scene());
  EXPECT_EQ(TMorlGameManager::getInstance(), manager);
  int posts = 0;
  // The RefPtr keeps the observing node alive while frames run, since it is never added to the
  // scene.
  engine::RefPtr<engine::Node> observer(engine::Node::create());
  engine::NotificationCenter::getInstance()->addObserver(
      observer.get(), QvortalisGameManager::kUpdateNotification, [&](engine::Ref*) { ++posts; });
  // Two frames must give exactly two posts: one update per frame, with no extra one when the
  // manager joins the scene.
  frames(2, 0.0625f);
  EXPECT_EQ(posts, 2);
}

// With an empty store the first use of the manager both sets the defaults and writes some of them
// back. The start itself is already counted, so the launch count reads 1, while the play count
// begins at -1 so that the first game brings it to 0.
TEST_F(TMorlGameManagerTest, AFreshInstallStartsAtTheBeginning) {
  TMorlGameManager* manager = gameManager();
  EXPECT_EQ(manager->getPlayerGun(), GUN_DRUNKARD);
  EXPECT_EQ(manager->getGiftGun(), GUN_DRUNKARD);
  EXPECT_EQ(manager->getPreviousGun(), GUN_NONE);
  EXPECT_EQ(manager->getWaveCount(), 0);
  EXPECT_EQ(manager->getCurrentRank(), 1);
  EXPECT_EQ(manager->getPreviousRank(), 1);
  EXPECT_EQ(manager->getGiftOpenRank(), 1);
  EXPECT_EQ(manager->getGamePlayCount(), -1);
  EXPECT_EQ(manager->getHighestStageCount(), 0);
  EXPECT_EQ(manager->getGameLaunchCount(), 1);
  EXPECT_EQ(manager->getCoins(), 100);
  EXPECT_EQ(manager->getPowerupCount(HUD_SHOCKWAVE_POWERUP), 2);
  EXPECT_EQ(manager->getGunUnlockList(), (std::vector<enumGunType>{GUN_DRUNKARD, GUN_POWERBOLT, GUN_ELECTRO}));
  EXPECT_TRUE(manager->getPermanentUnlock().empty());
  EXPECT_EQ(manager->getAllCheckPoint(), (std::vector<int>{1}));
  // The list of check points is stored as text with a '>' after the number, so the list {1}
  // becomes "1>".
  EXPECT_EQ(rawStore().getStringForKey("Maxinum Check Point Purchased"), "1>");
  EXPECT_EQ(rawStore().getIntegerForKey("GAME PLAY LAUNCH COUNT"), 1);
  EXPECT_FALSE(manager->getHasBonusGun());
  EXPECT_FALSE(manager->getIsRewardVideoAvailable());
  EXPECT_FALSE(manager->getGameQuitInMiddle());
  EXPECT_FALSE(manager->getFacebookRemainder());
}

// Both ranks are clamped to 1..27 when they are read: -4 becomes 1, 99 and 5000 become 27, and 12
// and 7 pass unchanged. The repaired values are also written back, so the store agrees with the
// manager afterwards.
TEST_F(TMorlGameManagerTest, StoredRanksOutsideTheLadderAreRepaired) {
  struct Case {
    int storedRank, storedGift, rank, gift;
  };
  for (Case c : {Case{0, 0, 1, 1}, Case{-4, -9, 1, 1}, Case{99, 5000, 27, 27}, Case{12, 7, 12, 7}}) {
    rawStore().setIntegerForKey("PLAYER RANK", c.storedRank);
    rawStore().setIntegerForKey("Gift Collected Rank by User", c.storedGift);
    TMorlGameManager* manager = gameManager();
    EXPECT_EQ(manager->getCurrentRank(), c.rank) << c.storedRank;
    EXPECT_EQ(manager->getGiftOpenRank(), c.gift) << c.storedGift;
    EXPECT_EQ(rawStore().getIntegerForKey("PLAYER RANK"), c.rank);
    EXPECT_EQ(rawStore().getIntegerForKey("Gift Collected Rank by User"), c.gift);
    EXPECT_EQ(manager->getGunUnlockList(), getGunsUnlockedUpTo(c.rank));
    // The next case writes new values to the store, and they are read only when a new manager
    // starts.
    restartProgram();
  }
}

// Five games send three events, because only those with 21, 55 and 9999 kills raise the rank. With
// 20 kills the player is still at rank 1, so 21 is the first count that reaches rank 2.
TEST_F(TMorlGameManagerTest, TheRankFollowsTheBestGameAndNeverFalls) {
  TMorlGameManager* manager = gameManager();
  EXPECT_CALL(services, addDesignEventWithId("Highest Score Reached")).Times(3);

  loseWithKills(manager, 20);
  EXPECT_EQ(manager->getCurrentRank(), 1);
  loseWithKills(manager, 21);
  EXPECT_EQ(manager->getCurrentRank(), 2);
  EXPECT_EQ(manager->getPreviousRank(), 1);
  loseWithKills(manager, 55);  // rank 3 unlocks gun 4
  EXPECT_EQ(manager->getCurrentRank(), 3);
  EXPECT_EQ(manager->getGunUnlockList().back(), GUN_SONAR);
  loseWithKills(manager, 5);   // a poor game keeps the rank
  EXPECT_EQ(manager->getCurrentRank(), 3);
  // The previous rank is brought up to date even when a game brings no promotion: it was 1 after
  // the first rise and is 3 here, equal to the current rank.
  EXPECT_EQ(manager->getPreviousRank(), 3);
  loseWithKills(manager, 9999);
  EXPECT_EQ(manager->getCurrentRank(), 27);
  EXPECT_EQ(rawStore().getIntegerForKey("PLAYER RANK"), 27);
  EXPECT_EQ(manager->getGunUnlockList().size(), 11u);
}

// Five kills alone are worth rank 1, but the stored rank 10 stands. The event depends on a rise
// above the rank already held, not on the rank the kills would give.
TEST_F(TMorlGameManagerTest, ARankTenPlayerWithFiveKillsSendsNoRankEvent) {
  rawStore().setIntegerForKey("PLAYER RANK", 10);
  TMorlGameManager* manager = gameManager();
  EXPECT_CALL(services, addDesignEventWithId("Highest Score Reached")).Times(0);
  loseWithKills(manager, 5);
  EXPECT_EQ(manager->getCurrentRank(), 10);
}

// Two scores are kept apart: the leaderboard and the score update get the best ever, 500, while
// sendScore gets this game's 70. The restart begins at stage 1 and two completed waves lead to
// stage 3, which is the stage reported.
TEST_F(TMorlGameManagerTest, TheEndOfAGameReportsScoreAndStage) {
  rawStore().setIntegerForKey("Best_Progress_Zombie_Killed", 500);
  TMorlGameManager* manager = gameManager();
  manager->handleGameRestart();
  manager->handleWaveCompleted();
  manager->handleWaveCompleted();
  manager->setCurrentProgressValue(PROGRESS_ZOMBIE_KILLED, 70);

  ON_CALL(services, getFacebookLoggedIn()).WillByDefault(Return(true));
  EXPECT_CALL(services, updateScore(500));
  EXPECT_CALL(services, updateLeaderboard(500));
  EXPECT_CALL(services, sendScore(70));
  EXPECT_CALL(services, sendStageReached(3));
  manager->handleGameFailed();

  ::testing::Mock::VerifyAndClearExpectations(&services);
  // Clearing the expectations leaves the ON_CALL defaults in place, so the login state has to be
  // switched by hand. Logged out, the score update is skipped but the leaderboard still gets the
  // 500.
  ON_CALL(services, getFacebookLoggedIn()).WillByDefault(Return(false));
  EXPECT_CALL(services, updateScore(_)).Times(0);
  EXPECT_CALL(services, updateLeaderboard(500));
  manager->handleGameRestart();
  manager->handleGameFailed();
}

TEST_F(TMorlGameManagerTest, TheHighestStageCountsStagesCleared) {
  TMorlGameManager* manager = gameManager();
  manager->handleGameRestart();  // lost in stage 1: nothing cleared
  manager->handleGameFailed();
  EXPECT_EQ(manager->getHighestStageCount(), 0);
  // A game that beats no record writes nothing, so the key is still absent.
  EXPECT_FALSE(rawStore().hasKey("Highest Stage"));

  rawStore().setIntegerForKey("Highest Stage", 2);
  restartProgram();
  manager = gameManager();
  EXPECT_EQ(manager->getHighestStageCount(), 2);
  manager->handleGameRestart();
  // Losing in stage 4 means three stages were cleared, and 3 beats the stored 2. The later loss in
  // stage 3 counts as 2 and leaves the record alone.
  manager->setWaveCount(4);  // lost in stage 4 after a record of 2
  manager->handleGameFailed();
  EXPECT_EQ(manager->getHighestStageCount(), 3);
  EXPECT_EQ(rawStore().getIntegerForKey("Highest Stage"), 3);
  manager->handleGameRestart();
  manager->setWaveCount(3);
  manager->handleGameFailed();
  EXPECT_EQ(rawStore().getIntegerForKey("Highest Stage"), 3);
}

// setCoins adds its argument to the balance, which starts at 100, and keeps the result within
// 0..999,999,999. The INT_MAX and INT_MIN steps show that the sum is limited rather than wrapped.
// Four calls give four HUD refreshes, even those that hit a limit.
TEST_F(TMorlGameManagerTest, CoinsSaturateAndTheHUDHearsOfEveryChange) {
  TMorlGameManager* manager = gameManager();
  EXPECT_CALL(services, refreshHUDCoins()).Times(4);
  manager->setCoins(25);
  EXPECT_EQ(manager->getCoins(), 125);
  manager->setCoins(INT_MAX);
  EXPECT_EQ(manager->getCoins(), 999'999'999);
  EXPECT_EQ(rawStore().getIntegerForKey("HUD_GOLD"), 999'999'999);
  manager->setCoins(-500);
  EXPECT_EQ(manager->getCoins(), 999'999'499);
  manager->setCoins(INT_MIN);
  EXPECT_EQ(manager->getCoins(), 0);
  EXPECT_EQ(rawStore().getIntegerForKey("HUD_GOLD"), 0);
}

// Unlike setCoins, updatePower replaces the count: 5 and then 3 leaves 3, not 8.
TEST_F(TMorlGameManagerTest, PowerUpCountsAreSetNotAdded) {
  TMorlGameManager* manager = gameManager();
  manager->updatePower(HUD_THUNDER_POWERUP, 5);
  manager->updatePower(HUD_THUNDER_POWERUP, 3);
  EXPECT_EQ(manager->getPowerupCount(HUD_THUNDER_POWERUP), 3);
  EXPECT_EQ(rawStore().getIntegerForKey("HUD_THUNDER_POWERUP"), 3);
}

TEST_F(TMorlGameManagerTest, CountsGrowByOneAndSaturate) {
  TMorlGameManager* manager = gameManager();
  manager->setGamePlayCount();  // the tutorial stage: -1 -> 0
  EXPECT_EQ(manager->getGamePlayCount(), 0);
  manager->setGamePlayCount();
  EXPECT_EQ(rawStore().getIntegerForKey("GAME PLAY SESSION COUNT"), 1);

  manager->setCoinCollected(3);
  // 3 + INT_MAX would overflow an int, so the sum stops at the same limit as the coin balance.
  manager->setCoinCollected(INT_MAX);
  EXPECT_EQ(manager->getCoinCollected(), 999'999'999);
  manager->handleGameRestart();
  EXPECT_EQ(manager->getCoinCollected(), 0);

  // Both counters stop at INT_MAX - 1 even when the store holds INT_MAX, so a further increment
  // cannot overflow.
  rawStore().setIntegerForKey("GAME PLAY SESSION COUNT", INT_MAX);
  rawStore().setIntegerForKey("GAME PLAY LAUNCH COUNT", INT_MAX);
  restartProgram();
  manager = gameManager();
  manager->setGamePlayCount();
  EXPECT_EQ(manager->getGamePlayCount(), INT_MAX - 1);
  EXPECT_EQ(manager->getGameLaunchCount(), INT_MAX - 1);
}

TEST_F(TMorlGameManagerTest, TheLaunchCountGrowsWithEveryStart) {
  for (int start = 1; start <= 3; ++start) {
    EXPECT_EQ(gameManager()->getGameLaunchCount(), start);
    // The second gameManager() call in a round adds nothing: the count belongs to the start, not
    // to the access. The last restartProgram adds nothing either, as the stored totals stay at 3.
    EXPECT_EQ(gameManager()->getAppLaunchCount(), start);
    restartProgram();
  }
  EXPECT_EQ(rawStore().getIntegerForKey("GAME PLAY LAUNCH COUNT"), 3);
  EXPECT_EQ(rawStore().getIntegerForKey("App Launch Count"), 3);
}

TEST_F(TMorlGameManagerTest, GiftRankIsStored) {
  // The player is still at rank 1 here, so a gift rank of 6 shows that it is not limited by the
  // player's own rank.
  gameManager()->setGiftOpenRank(6);
  restartProgram();
  EXPECT_EQ(gameManager()->getGiftOpenRank(), 6);
}

}  // namespace
