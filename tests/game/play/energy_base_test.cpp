#include <gtest/gtest.h>

#include <vector>

#include "engine/events/notification_center.h"
#include "game/play/tmorl_energy.h"
#include "game/play/tmorl_energy_base.h"
#include "game/play/tmorl_player.h"
#include "game/tmorl_game_manager.h"
#include "play_objects_fixture.h"

namespace gt_testing {
namespace {

class EnergyBaseTest : public PlayObjectsTest {
protected:
  void SetUp() override {
    PlayObjectsTest::SetUp();
    startStage();
    releaser_ = field()->getEnergyBase();
  }
  std::vector<TMorlEnergy*> drops(bool energy) const {
    std::vector<TMorlEnergy*> found;
    for (engine::Node* child : releaser_->getChildren()) {
      auto* drop = dynamic_cast<TMorlEnergy*>(child);
      if (drop && drop->getIsEnergy() == energy) found.push_back(drop);
    }
    return found;
  }
  float energy() { return field()->getCurrentEnergyLevel(); }
  int releases() const { return sounds_.count("BEER/Beer_Barrel_Energy_generation"); }
  // Starts again from the given stage, as a stage change would.
  void restartAt(int wave) {
    releaser_->stopReleasingEnergy();
    TMorlGameManager::getInstance()->setWaveCount(wave);
    releaser_->startReleasingEnergy();
  }

  TMorlEnergyBase* releaser_ = nullptr;
};

TEST_F(EnergyBaseTest, SitsInTheBaseSceneAndDropsAtTheStart) {
  EXPECT_EQ(releaser_->getParent(), scene());
  EXPECT_EQ(releaser_->getLocalZOrder(), 11);
  EXPECT_EQ(releases(), 1);
  runFor(1.05f);  // the barrel's release effect calls for the drop at its tenth frame
  EXPECT_EQ(drops(true).size(), 1u);
}

// Drops every 10 s after the first, as long as the releaser releases.
TEST_F(EnergyBaseTest, ReleasesEveryTenSecondsUntilStopped) {
  runFor(9.95f);
  EXPECT_EQ(releases(), 1);
  runFor(0.1f);
  EXPECT_EQ(releases(), 2);
  runFor(10.0f);
  EXPECT_EQ(releases(), 3);
  runFor(1.0f);
  EXPECT_EQ(drops(true).size(), 3u);
  releaser_->stopReleasingEnergy();
  EXPECT_FALSE(releaser_->getReleasing());
  runFor(25.0f);
  EXPECT_EQ(releases(), 3);
  EXPECT_EQ(drops(true).size(), 3u);
}

// A release effect that reaches its midpoint after the stop makes no drop.
TEST_F(EnergyBaseTest, NoDropIsMadeAfterTheStop) {
  runFor(0.5f);
  releaser_->stopReleasingEnergy();
  runFor(1.0f);
  EXPECT_TRUE(drops(true).empty());
}

// One point per second of unpaused play while releasing; registering twice drains once.
TEST_F(EnergyBaseTest, DrainsTheEnergySecondBySecondOnlyWhileReleasing) {
  const float start = energy();
  runFor(3.0f);
  EXPECT_NEAR(energy(), start - 3.0f, 0.05f);

  releaser_->startReleasingEnergy();  // a second registration is a no-op
  runFor(1.0f);
  EXPECT_NEAR(energy(), start - 4.0f, 0.05f);

  TMorlGameManager::getInstance()->setGamePaused(true);
  runFor(2.0f);
  EXPECT_NEAR(energy(), start - 4.0f, 0.05f);
  TMorlGameManager::getInstance()->setGamePaused(false);

  releaser_->stopReleasingEnergy();
  EXPECT_FALSE(engine::NotificationCenter::getInstance()->isObserving(releaser_, "QvortalisGameManager Update"));
  runFor(2.0f);
  EXPECT_NEAR(energy(), start - 4.0f, 0.05f);
}

TEST_F(EnergyBaseTest, WithoutCollectingTheEnergyRunsOutInAHundredSeconds) {
  runFor(99.0f, 0.0625f);
  EXPECT_NEAR(energy(), 1.0f, 0.1f);
  EXPECT_FALSE(TMorlGameManager::getInstance()->getGameFailure());
  runFor(1.5f, 0.0625f);
  EXPECT_EQ(energy(), 0.0f);
  EXPECT_TRUE(TMorlGameManager::getInstance()->getGameFailure());
  EXPECT_TRUE(field()->getFailedByZombie());
  EXPECT_EQ(releaser_->getLocalZOrder(), 5);  // the failure pauses the releaser
}

TEST_F(EnergyBaseTest, StageOneNeverThrowsABonusGun) {
  EXPECT_EQ(TMorlGameManager::getInstance()->getWaveCount(), 1);
  EXPECT_FALSE(releaser_->isScheduled(TMorlEnergyBase::kBonusGunTimer));
  runFor(75.0f, 0.0625f);
  EXPECT_TRUE(drops(false).empty());
}

// From stage 2 on one bonus gun appears 20 to 70 whole seconds after the stage's start.
TEST_F(EnergyBaseTest, LaterStagesThrowOneBonusGunBetweenTwentyAndSeventySeconds) {
  restartAt(2);
  EXPECT_FALSE(releaser_->getGunCollected());
  float when = -1;
  for (float t = 0; t < 75.0f; t += 0.0625f) {
    frame(0.0625f);
    if (when < 0 && !drops(false).empty()) when = t;
  }
  ASSERT_GE(when, 0);
  EXPECT_GE(when, 20.0f - 0.0625f);
  EXPECT_LE(when, 70.0f + 0.0625f);
  EXPECT_EQ(drops(false).size(), 1u);
  EXPECT_EQ(drops(false).front()->getLocalZOrder(), 10);
  EXPECT_TRUE(releaser_->getGunCollected());
  EXPECT_EQ(sounds_.count("Booster/Booster_Add"), 1);
}

TEST_F(EnergyBaseTest, NoBonusGunWhileOneIsCarriedOrTheGiftGunIsTheRadical) {
  struct Row {
    const char* why;
    bool carried;
    enumGunType gift;
  };
  const Row rows[] = {
      {"a bonus gun is carried", true, GUN_DRUNKARD},
      {"the gift gun is the Radical", false, GUN_RADICAL},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    TMorlGameManager* manager = TMorlGameManager::getInstance();
    manager->setPlayerGunByRent(row.gift);
    if (row.carried) manager->setPlayerGunByBonus(GUN_SONAR);
    ASSERT_EQ(manager->getHasBonusGun(), row.carried);
    restartAt(2);
    releaser_->runBonusGunTimer(0);  // the timer's moment, whenever it comes
    runFor(75.0f, 0.0625f);
    EXPECT_TRUE(drops(false).empty());
    EXPECT_FALSE(releaser_->getGunCollected());
    manager->resetBonusGun();
    manager->setPlayerGunByRent(GUN_DRUNKARD);
  }
}

// Once per stage: a second timer finds a gun already thrown out, until resetGunCollected
// allows a new one (the bonus gun was used up or eaten), 20 to 70 s later.
TEST_F(EnergyBaseTest, ResetGunCollectedAllowsANewBonusGunLater) {
  restartAt(2);
  releaser_->runBonusGunTimer(0);
  ASSERT_EQ(drops(false).size(), 1u);
  releaser_->runBonusGunTimer(0);
  EXPECT_EQ(drops(false).size(), 1u);
  drops(false).front()->removeFromParent();

  releaser_->resetGunCollected();
  EXPECT_FALSE(releaser_->getGunCollected());
  EXPECT_TRUE(releaser_->isScheduled(TMorlEnergyBase::kBonusGunTimer));
  runFor(19.9f, 0.0625f);
  EXPECT_TRUE(drops(false).empty());
  runFor(51.0f, 0.0625f);
  EXPECT_EQ(drops(false).size(), 1u);
}

// A cleared stage: every drop lying on the field flies to the HUD and is credited, one after the
// other 0.01 s apart; nothing more is released.
TEST_F(EnergyBaseTest, CollectAllEnergyCreditsEveryDropOnTheField) {
  runFor(1.05f);
  releaser_->createEnergyObject();
  releaser_->createEnergyObject();
  runFor(1.0f);
  ASSERT_EQ(drops(true).size(), 3u);
  field()->changeEnergyValue(-60);
  const float low = energy();
  releaser_->collectAllEnergy();
  EXPECT_FALSE(releaser_->getReleasing());
  runFor(0.1f);
  EXPECT_TRUE(drops(true).empty());
  EXPECT_EQ(sounds_.count("UI/Energy_Collect"), 3);
  runFor(0.7f);
  EXPECT_NEAR(energy(), low + 45.0f, 0.2f);  // the drain stopped with the releasing
  runFor(12.0f);
  EXPECT_EQ(releases(), 1);
}

TEST_F(EnergyBaseTest, BackToTheMainMenuRemovesEveryDropAndStops) {
  runFor(2.0f);
  releaser_->gamePaused();
  releaser_->backToMainmenu();
  EXPECT_FALSE(releaser_->getReleasing());
  EXPECT_FALSE(releaser_->isPaused());
  EXPECT_EQ(releaser_->getLocalZOrder(), 11);
  EXPECT_EQ(releaser_->getChildrenCount(), 0u);
  const float now = energy();
  runFor(12.0f);
  EXPECT_EQ(releaser_->getChildrenCount(), 0u);
  EXPECT_EQ(energy(), now);
}

TEST_F(EnergyBaseTest, PausedTheReleaserSinksBelowTheMenuAndItsDropsWait) {
  runFor(1.05f);
  TMorlEnergy* drop = drops(true).front();
  releaser_->gamePaused();
  EXPECT_EQ(releaser_->getLocalZOrder(), 5);
  EXPECT_TRUE(releaser_->isPaused());
  EXPECT_TRUE(drop->isPaused());
  runFor(2.0f);
  EXPECT_FALSE(drop->getObjectActive());  // still in its appearance
  releaser_->gameResume();
  EXPECT_EQ(releaser_->getLocalZOrder(), 11);
  runFor(1.5f);
  EXPECT_TRUE(drop->getObjectActive());
}

}  // namespace
}  // namespace gt_testing
