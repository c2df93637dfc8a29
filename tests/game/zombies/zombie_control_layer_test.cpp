#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <functional>
#include <string>
#include <utility>

#include "engine/base/ref.h"
#include "engine/platform/json_writer.h"
#include "engine/platform/state_dump.h"
#include "framework/qvortalis_hud_manager.h"
#include "game/play/field_seam_doubles.h"
#include "game/play/tmorl_barrel.h"
#include "game/zombies/tmorl_intro_zombie.h"
#include "game/zombies/tmorl_zombie_base.h"
#include "game/zombies/tmorl_zombie_death.h"
#include "game/zombies/tmorl_zombie_seams.h"
#include "zombie_control_layer_fixture.h"

namespace gt_testing {
namespace {

using Layer = TMorlZombieControlLayer;

// A pit-zombie maker whose zombies come from `make`.
class PitMaker final : public TMorlPitZombies {
public:
  explicit PitMaker(std::function<engine::Node*()> make) : make_(std::move(make)) {}
  bool makesPitZombies() const override { return true; }
  engine::Node* createPitZombie() override { return make_(); }

private:
  std::function<engine::Node*()> make_;
};

// A boss maker whose bosses come from `make`; health bars show nothing.
class BossMaker final : public TMorlBossZombies {
public:
  explicit BossMaker(std::function<engine::Node*(enumZombieType, float)> make) : make_(std::move(make)) {}
  bool makesBosses() const override { return true; }
  engine::Node* createBossZombie(enumZombieType kind, float angle) override { return make_(kind, angle); }
  void updateBossHealth(engine::Node*, float) override {}

private:
  std::function<engine::Node*(enumZombieType, float)> make_;
};

// The sizes have to add up to the stage's total: the first sub-wave of 3 has left the queue, and 3
// + 3 + 1 still wait, which makes 10. One zombie of the first sub-wave is out already; its other
// two follow after delays.
TEST_F(ZombieLayerTest, StageOneReleasesTenNormalWalkersInSubWavesOfThree) {
  startStage(1);
  EXPECT_EQ(layer_->getTotalZombieCount(), 10);
  EXPECT_TRUE(layer_->getSpawnEnabled());
  // The first sub-wave starts at once; the queue keeps the rest.
  EXPECT_EQ(layer_->getZombieGenerateCount(), 1);
  EXPECT_EQ(layer_->getSubWaveSizes(), (std::deque<int>{3, 3, 1}));
  // The timer for the next sub-wave fires after trunc(0.5 x 3) = 1 s.
  runFor(0.95f);
  // At 0.95 s the queue is untouched; 0.1 s later, at 1.05 s, the timer has taken one size from
  // it.
  EXPECT_EQ(layer_->getSubWaveSizes().size(), 3u);
  runFor(0.1f);
  EXPECT_EQ(layer_->getSubWaveSizes().size(), 2u);

  // Long enough for all the sub-waves to empty out. Nothing is killed here, so released zombies
  // and walkers on the field must both be 10.
  runFor(40);
  EXPECT_EQ(layer_->getZombieGenerateCount(), 10);
  EXPECT_TRUE(layer_->getSubWaveSizes().empty());
  EXPECT_EQ(walkersOnField(), 10);
  for (engine::Node* child : layer_->getChildren())
    if (auto* zombie = dynamic_cast<TMorlZombieBase*>(child)) {
      EXPECT_GE(zombie->getZombieType(), ZOMBIE_BOTTLE);
      EXPECT_LE(zombie->getZombieType(), ZOMBIE_MINI);
      EXPECT_EQ(zombie->getLocalZOrder(), Layer::kWalkerZOrder);
      // No walker may come from the sector between 210 and 330 degrees; the two limits themselves
      // are allowed, so 210 passes and 211 fails.
      const int angle = zombie->getSpawnAngle();
      EXPECT_FALSE(angle > 210 && angle < 330) << angle;
    }
}

// Measures the time between releases by adding up frames. The first zombie comes out inside
// startStage, so the first gap counts from there.
TEST_F(ZombieLayerTest, ZombiesOfASubWaveComeOneToTwoSecondsApart) {
  startStage(2);  // sub-waves of 3 to 7
  int last = layer_->getZombieGenerateCount();
  float since = 0;
  std::vector<float> gaps;
  const std::size_t queued = layer_->getSubWaveSizes().size();
  // Until the timer brings the second sub-wave, only the first one's delays release zombies.
  while (layer_->getSubWaveSizes().size() == queued && since < 20) {
    // A release is seen only after the frame it happened in, so a measured gap can be off by a
    // frame or so. The limits below leave room for that.
    frame(kFrame);
    since += kFrame;
    // (the timer's own release starts the next sub-wave and is not a gap of this one)
    if (layer_->getZombieGenerateCount() != last && layer_->getSubWaveSizes().size() == queued) {
      gaps.push_back(since);
      since = 0;
      last = layer_->getZombieGenerateCount();
    }
  }
  // Without a single gap the loop below would check nothing and the test would pass empty.
  ASSERT_FALSE(gaps.empty());
  for (float gap : gaps) {
    EXPECT_GE(gap, 1.0f - kFrame);
    EXPECT_LE(gap, 2.0f + 2 * kFrame);
  }
}

TEST_F(ZombieLayerTest, CrowdedLayerHoldsTheNextSubWaveAndWaitsFourSecondsPerZombie) {
  startStage(3);
  // The delayed releases of the first sub-wave are actions of the layer, while the timer lives on
  // after this call, as the waits further down show.
  layer_->stopAllActions();  // no more of the first sub-wave: only the timer releases now
  std::vector<engine::Node*> stuffing;
  // Plain nodes count as children too, so they fill the layer exactly to the limit at which it
  // calls itself crowded.
  while (layer_->getChildrenCount() < Layer::kCrowdedChildren) {
    stuffing.push_back(engine::Node::create());
    layer_->addChild(stuffing.back());
  }
  // A copy of the queue, so that it can be compared with the layer's queue later on.
  const std::deque<int> before = layer_->getSubWaveSizes();
  const int generated = layer_->getZombieGenerateCount();
  // Called by hand to reach the crowded case without waiting. The call must release nothing, yet
  // set the timer again, or no sub-wave would follow below.
  layer_->generateTimerZombie(0);
  EXPECT_EQ(layer_->getSubWaveSizes(), before);
  EXPECT_EQ(layer_->getZombieGenerateCount(), generated);

  // Room again, but the re-armed timer waits front x 4 s.
  for (engine::Node* node : stuffing) node->removeFromParent();
  // With a front size of 3, say, the wait is 12 s: the queue is still whole at 11.9 s and one
  // shorter at 12.1 s.
  const float wait = 4.0f * static_cast<float>(before.front());
  runFor(wait - 0.1f);
  EXPECT_EQ(layer_->getSubWaveSizes(), before);
  runFor(0.2f);
  EXPECT_EQ(layer_->getSubWaveSizes().size(), before.size() - 1);
  // The timer's sub-wave lets its first zombie out at once, hence exactly one more; the others are
  // delayed.
  EXPECT_EQ(layer_->getZombieGenerateCount(), generated + 1);

  // With room the next wait is front x 2.5 s.
  layer_->stopAllActions();
  const std::deque<int> now = layer_->getSubWaveSizes();
  // If that was the last sub-wave, there is no next wait to measure.
  if (now.empty()) return;
  // A front size of 4 would give 10 s here, against 16 s on a crowded layer.
  const float next = 2.5f * static_cast<float>(now.front());
  runFor(next - 0.1f);
  EXPECT_EQ(layer_->getSubWaveSizes().size(), now.size());
  runFor(0.2f);
  EXPECT_EQ(layer_->getSubWaveSizes().size(), now.size() - 1);
}

TEST_F(ZombieLayerTest, EachCorpseCountsOnceAndTheLastKillEndsTheStage) {
  startStage(1);
  // Only the difference matters, so the test does not depend on what the manager held before.
  const int progress = gameManager()->getCurrentProgressValue(PROGRESS_ZOMBIE_KILLED);
  RecordingMenu menu;
  TMorlFieldSeams::menu().fill(&menu);
  for (int kill = 1; kill <= 9; ++kill) {
    killByNuke(ZOMBIE_BOTTLE);
    runFor(1.0f);  // the whole ash plays; the kill is not counted again
    EXPECT_EQ(layer_->getKilledZombieCount(), kill);
  }
  EXPECT_EQ(gameManager()->getCurrentProgressValue(PROGRESS_ZOMBIE_KILLED), progress + 9);
  EXPECT_EQ(menu.killCounts, 9);
  // Nine of the ten zombies are counted, one short of the total, so the stage must still be
  // running.
  EXPECT_EQ(gameManager()->getWaveCount(), 1);
  EXPECT_TRUE(field_->isWaveRunning());

  // No frame runs after this kill: the stage has to end inside the call that reports it. The
  // walkers do not matter, since the stage ends by the kill count and not by an empty field.
  killByNuke(ZOMBIE_CABLE);
  EXPECT_EQ(layer_->getKilledZombieCount(), 10);
  EXPECT_FALSE(field_->isWaveRunning());
  EXPECT_EQ(gameManager()->getWaveCount(), 2);  // the play layer counted the cleared stage
}

// Compares the purse before and after each kill with what that corpse says it releases, which may
// be 0. Reading the value on both sides of the kill also shows that it stays the same.
TEST_F(ZombieLayerTest, KillsPayTheCorpsesCoins) {
  startStage(3);
  int paid = 0;
  for (int kill = 0; kill < 20; ++kill) {
    TMorlDeadZombieAnimation* corpse = TMorlDeadZombieAnimation::getDeadZombie(ZOMBIE_BOX, CATEGORY_MEDIUM);
    ASSERT_NE(corpse, nullptr);
    corpse->setPosition(centre());
    layer_->addChild(corpse, TMorlDeadZombieAnimation::kZOrder);
    paid += corpse->getCoinRelease();
    const int before = gameManager()->getCoinCollected();
    corpse->playDeathByNuke();
    EXPECT_EQ(gameManager()->getCoinCollected() - before, corpse->getCoinRelease());
  }
  // If half the kills pay, 20 kills without a coin have a chance of 1 in 1,048,576.
  EXPECT_GT(paid, 0);  // a fair coin over 20 kills
}

TEST_F(ZombieLayerTest, FewZombiesAliveBringTheNextSubWaveAtOnce) {
  startStage(3);  // few alive: <= 3
  // Keeps the rest of the first sub-wave back, so that just the zombie released at the start is
  // alive.
  layer_->stopAllActions();
  const std::size_t queued = layer_->getSubWaveSizes().size();
  ASSERT_EQ(layer_->zombiesAlive(), 1);
  killByNuke(ZOMBIE_DOOR);
  // No time has passed since the kill, so the shorter queue can only come from the kill itself and
  // not from the timer.
  EXPECT_EQ(layer_->getSubWaveSizes().size(), queued - 1);
}

TEST_F(ZombieLayerTest, GameOverStopsEverySpawn) {
  startStage(2);
  link_.gameCompleted();
  // Read after the game over, so anything released from here on is an error. The 30 s that follow
  // outlast both the delays within a sub-wave and many timer waits.
  const int generated = layer_->getZombieGenerateCount();
  runFor(30);
  EXPECT_FALSE(layer_->getSpawnEnabled());
  EXPECT_EQ(layer_->getZombieGenerateCount(), generated);
  // A direct request must be refused as well, not just the timer and the delayed releases.
  layer_->releaseZombieInGame({ZOMBIE_BOTTLE}, 3);
  EXPECT_EQ(layer_->getZombieGenerateCount(), generated);
}

TEST_F(ZombieLayerTest, PauseFreezesPendingReleases) {
  startStage(2);
  link_.gamePaused();
  // Ten seconds is far more than the 1 to 2 s between two zombies, so a release that kept running
  // during the pause would show.
  const int generated = layer_->getZombieGenerateCount();
  runFor(10);
  EXPECT_EQ(layer_->getZombieGenerateCount(), generated);
  link_.gameResume();
  // Three seconds cover the longest gap of 2 s, so at least one held release must come through.
  runFor(3);
  EXPECT_GT(layer_->getZombieGenerateCount(), generated);
}

TEST_F(ZombieLayerTest, WithoutBossOrPitMakersEveryPlaceGoesToAWalker) {
  for (int wave : {5, 10, 20, 25}) {
    startStage(wave);
    // Asking many times gives a boss or pit request the chance to turn up on any of the draws.
    // With no maker to serve it, nothing may be left pending.
    for (int i = 0; i < 100; ++i) layer_->getZombieGenerationTypes();
    EXPECT_EQ(layer_->getBossPending(), 0) << wave;
    EXPECT_EQ(layer_->getPitPending(), 0) << wave;
  }
}

TEST_F(ZombieLayerTest, ABossStageWithoutABossMakerIsClearedByItsWalkers) {
  startStage(10);
  // The old man shoots every walker that has come in, once a second, until the stage is clear.
  for (int second = 0; gameManager()->getWaveCount() == 10; ++second) {
    // Stops the test after 600 simulated seconds; a stage that stopped releasing would otherwise
    // keep this loop going forever.
    ASSERT_LT(second, 600) << "killed " << layer_->getKilledZombieCount();
    runFor(1, 0.1f);
    for (engine::Node* child : layer_->getChildren())
      if (dynamic_cast<TMorlZombieBase*>(child)) {
        child->removeFromParent();
        // Reports the kill without a corpse; the final count of 100 shows that it is counted all
        // the same.
        layer_->zombieKilled(nullptr);
      }
    ASSERT_LE(layer_->getZombieGenerateCount(), 100);
  }
  // Released and killed both end at the stage's 100: no place was kept for a boss that could not
  // come.
  EXPECT_EQ(layer_->getKilledZombieCount(), 100);
  EXPECT_EQ(layer_->getZombieGenerateCount(), 100);
  EXPECT_EQ(layer_->getBossesSpawned(), 0);
}

TEST_F(ZombieLayerTest, PitZombiesTakePlacesOfTheStagesTotal) {
  int pits = 0;
  // The maker hands out plain nodes, which walkersOnField does not count, so pit zombies and
  // walkers can be added up without overlap.
  PitMaker maker([&]() -> engine::Node* {
    ++pits;
    return engine::Node::create();
  });
  TMorlZombieSeams::pitZombies().fill(&maker);
  startStage(5);
  for (float t = 0; layer_->getZombieGenerateCount() < 50 && t < 600; t += 1) runFor(1, 0.1f);
  // More time after the last release, to show that the total is not exceeded later.
  runFor(20, 0.1f);
  EXPECT_EQ(layer_->getZombieGenerateCount(), 50);
  EXPECT_GE(pits, 1);
  // Nobody is killed, so all of them are still there: with 3 pit zombies, for example, 47 walkers
  // must make up the rest.
  EXPECT_EQ(walkersOnField() + pits, 50);
}

TEST_F(ZombieLayerTest, PitZombiesTakeFreeQuadrantsAndLeaveThemWhenKilled) {
  std::vector<engine::Node*> pits;
  PitMaker maker([&]() -> engine::Node* {
    pits.push_back(engine::Node::create());
    return pits.back();
  });
  TMorlZombieSeams::pitZombies().fill(&maker);
  startStage(5);  // the first sub-wave asks for a pit zombie, made with its first release
  ASSERT_EQ(pits.size(), 1u);
  EXPECT_EQ(layer_->getPitZombiesAlive(), 1);
  EXPECT_EQ(layer_->getZombieGenerateCount(), 2);  // the pit zombie counts towards the 50
  engine::Node* pit = pits.front();
  EXPECT_EQ(pit->getParent(), layer_);
  EXPECT_EQ(pit->getLocalZOrder(), Layer::kPitZOrder);
  // The tag of a pit zombie is its quadrant. A corpse has to carry the same tag for the quadrant
  // to be freed, as the kill further down does.
  const int quadrant = pit->getTag();
  EXPECT_EQ(layer_->getPitSlotsUsed(), std::vector<int>{quadrant});
  // In its quadrant, 0.2 x the visible width from the centre, facing outwards.
  const engine::Vec2 at = layer_->convertToWorldSpace(pit->getPosition());
  EXPECT_NEAR(std::hypot(at.x - centre().x, at.y - centre().y), 0.2f * visibleSize().width, 0.5f);
  // The node's rotation runs the other way from the layer's angles, hence the sign. Quadrant 2,
  // for instance, has its middle at 225 degrees, and up to 6 degrees to either side are accepted.
  const float angle = -pit->getRotation();
  EXPECT_NEAR(angle, quadrant * 90 + 45, 6.01f);

  // Four at most, one per quadrant.
  for (int i = 0; i < 6; ++i) layer_->createPitZombie();
  EXPECT_EQ(pits.size(), 4u);
  std::set<int> quadrants(layer_->getPitSlotsUsed().begin(), layer_->getPitSlotsUsed().end());
  EXPECT_EQ(quadrants, (std::set<int>{0, 1, 2, 3}));

  const int killed = layer_->getKilledZombieCount();
  // The second argument sets the corpse's tag, and so tells the layer which quadrant is free
  // again.
  killByNuke(ZOMBIE_PIT, quadrant);
  EXPECT_EQ(layer_->getKilledZombieCount(), killed + 1);
  EXPECT_EQ(layer_->getPitZombiesAlive(), 3);
  EXPECT_EQ(std::count(layer_->getPitSlotsUsed().begin(), layer_->getPitSlotsUsed().end(), quadrant), 0);
}

TEST_F(ZombieLayerTest, BossWaitsForFortyPercentAndComesFromTheSide) {
  std::vector<std::pair<enumZombieType, float>> bosses;
  // Notes what the layer asks for, so that the kind and the angle can be checked once the boss
  // comes.
  BossMaker maker([&](enumZombieType kind, float angle) -> engine::Node* {
    bosses.emplace_back(kind, angle);
    return engine::Node::create();
  });
  TMorlZombieSeams::bosses().fill(&maker);
  startStage(10);
  ASSERT_EQ(layer_->getBossPending(), 1);
  const enumZombieType chosen = layer_->getNextBoss();
  EXPECT_TRUE(chosen == ZOMBIE_LOLLIPOP || chosen == ZOMBIE_NURSE || chosen == ZOMBIE_DRILLER);
  // Under 40 of the 100 released, a kill does not bring the boss.
  killByNuke(ZOMBIE_BOTTLE);
  EXPECT_TRUE(bosses.empty());
  // Passing the 40 releases is not enough on its own: no boss may appear until a kill is reported.
  for (int second = 0; layer_->getZombieGenerateCount() < 40; ++second) {
    ASSERT_LT(second, 300) << "the stage stopped releasing";
    runFor(1, 0.05f);
    EXPECT_TRUE(bosses.empty());
  }
  const int generated = layer_->getZombieGenerateCount();
  ASSERT_TRUE(bosses.empty());
  killByNuke(ZOMBIE_BOTTLE);
  ASSERT_EQ(bosses.size(), 1u);
  EXPECT_EQ(bosses.front().first, chosen);
  const float angle = bosses.front().second;
  // The sides are the sectors within 30 degrees of 0 and of 180: 345 and 170 pass, 90 does not.
  EXPECT_TRUE(angle <= 30 || angle >= 330 || (angle >= 150 && angle <= 210)) << angle;
  EXPECT_EQ(layer_->getBossPending(), 0);
  EXPECT_EQ(layer_->getBossesSpawned(), 1);
  // At least one more, because the same kill may also bring walkers when few zombies are left.
  EXPECT_GE(layer_->getZombieGenerateCount(), generated + 1);
  EXPECT_EQ(layer_->getUsedBosses(), std::vector<enumZombieType>{chosen});
  // One boss per stage.
  for (int i = 0; i < 50; ++i) layer_->getZombieGenerationTypes();
  EXPECT_EQ(layer_->getBossPending(), 0);
}

TEST_F(ZombieLayerTest, AllZombieFindsActiveZombiesNearAPointInChildOrder) {
  startStage(1);
  runFor(40);  // ten walkers on their way in or at the barrel
  // A radius of 2 is wide enough to take in the whole field, so being active is all that decides.
  std::vector<TMorlZombieBase*> all = layer_->getAllZombie(centre(), 2.0f);
  std::vector<TMorlZombieBase*> active;
  for (engine::Node* child : layer_->getChildren())
    if (auto* zombie = dynamic_cast<TMorlZombieBase*>(child); zombie && zombie->getObjectActive()) active.push_back(zombie);
  // Comparing the lists checks the order too, since the expected one was gathered by walking
  // through the children.
  EXPECT_EQ(all, active);
  ASSERT_FALSE(active.empty());
  // Nobody is within 0 of a far corner.
  EXPECT_TRUE(layer_->getAllZombie(screen(-3, -3), 0).empty());
  // The play field asks the same question through its seam.
  EXPECT_EQ(link_.getAllZombie(centre(), 2.0f).size(), active.size());
}

TEST_F(ZombieLayerTest, TutorialStepsPlaceTheirBottles) {
  struct Row {
    int step;
    int total;
  };
  for (const Row& row : {Row{2, 2}, Row{4, 4}, Row{8, 1}, Row{12, 2}, Row{16, 1}}) {
    // Clears the bottles of the previous row. The counters are not reset here, so
    // actionForTutorial must start them afresh: step 4 has to show 4 and not 2 + 4.
    layer_->removeAllChildren();
    layer_->actionForTutorial(row.step);
    EXPECT_EQ(layer_->getTotalZombieCount(), row.total) << row.step;
    EXPECT_EQ(layer_->getZombieGenerateCount(), row.total) << row.step;
    EXPECT_EQ(layer_->getKilledZombieCount(), 0);
    EXPECT_EQ(walkersOnField(), row.total) << row.step;
    for (engine::Node* child : layer_->getChildren())
      if (auto* zombie = dynamic_cast<TMorlZombieBase*>(child)) {
        EXPECT_EQ(zombie->getZombieType(), ZOMBIE_BOTTLE);
      }
  }
}

TEST_F(ZombieLayerTest, TutorialKillsLeadToTheNextStepByTheCurrentOne) {
  struct Row {
    int step;
    int coins;        // paid over both kills
    int stepsShown;   // the next step's popup
    engine::Vec2 at;  // where it points (screen fractions)
    int hud, resumed, completed;
  };
  const Row rows[] = {
      {3, 0, 1, {0.5f, 0.8f}, 0, 0, 0},   {4, 1, 1, {0.95f, 0.925f}, 1, 0, 0},
      // In step 12 the step's own bottles point at (0.8, 0.2) as they come on screen.
      {6, 2, 0, {}, 0, 0, 0},             {12, 2, 2, {0.8f, 0.2f}, 0, 1, 0},
      {16, 2, 0, {}, 0, 1, 0},            {17, 2, 0, {}, 0, 0, 1},
  };
  // A known wave number, so that the last check of each row can tell whether a stage was cleared
  // by mistake.
  gameManager()->setWaveCount(1);
  engine::RefPtr<QvortalisHUDManager> display(QvortalisHUDManager::getHUD());
  for (const Row& row : rows) {
    RecordingTutorial tutorial;
    TMorlFieldSeams::tutorial().fill(&tutorial);
    // Step 4 raises the HUD, so each row has to start from the normal height again.
    display->setLocalZOrder(QvortalisHUDManager::kNormalZ);
    field_->setHasTutorial(true);
    field_->setTutorialStep(row.step);
    // Lays the two bottles of step 2 whatever step the row is about; the field's own step, set
    // just above, decides what the kills lead to.
    layer_->actionForTutorial(2);
    const int coins = gameManager()->getCoinCollected();
    killByNuke(ZOMBIE_BOTTLE);
    // After the first of the two kills nothing may happen yet; the next step waits until both are
    // dead.
    EXPECT_EQ(tutorial.steps.size() + tutorial.resumed + tutorial.completed, 0u) << row.step;
    EXPECT_EQ(display->getLocalZOrder(), QvortalisHUDManager::kNormalZ) << row.step;
    killByNuke(ZOMBIE_BOTTLE);
    runFor(1.4f);  // step 4 points on after 1.3 s
    EXPECT_EQ(gameManager()->getCoinCollected() - coins, row.coins) << row.step;
    EXPECT_EQ(static_cast<int>(tutorial.steps.size()), row.stepsShown) << row.step;
    if (row.stepsShown) {
      EXPECT_EQ(tutorial.steps.back(), screen(row.at.x, row.at.y)) << row.step;
    }
    // The HUD's lesson takes it over the tutorial's overlay.
    EXPECT_EQ(display->getLocalZOrder() == QvortalisHUDManager::kTutorialZ, row.hud == 1) << row.step;
    EXPECT_EQ(tutorial.resumed, row.resumed) << row.step;
    EXPECT_EQ(tutorial.completed, row.completed) << row.step;
    EXPECT_EQ(gameManager()->getWaveCount(), 1) << "a tutorial kill does not clear a stage";
  }
}

TEST_F(ZombieLayerTest, IntroZombiesStandAroundTheBarrelAndFleeWhenTheGameStarts) {
  link_.createIntroZombie();
  const engine::Size barrel = field_->getCurrentBarrel()->getContentSize();
  std::vector<TMorlIntroZombie*> attackers, wanderers;
  for (engine::Node* child : layer_->getChildren())
    if (auto* zombie = dynamic_cast<TMorlIntroZombie*>(child)) {
      (zombie->getZombieType() == ZOMBIE_MINI ? wanderers : attackers).push_back(zombie);
    }
  ASSERT_EQ(attackers.size(), 6u);
  ASSERT_EQ(wanderers.size(), 4u);
  for (TMorlIntroZombie* zombie : attackers) {
    EXPECT_EQ(zombie->getZombieType(), attackers.front()->getZombieType());
    EXPECT_LE(zombie->getZombieType(), ZOMBIE_DOOR);
    // On the ellipse 0.65 x the barrel's size round the centre.
    const engine::Vec2 at = layer_->convertToWorldSpace(zombie->getPosition()) - centre();
    // Divided by the half axes, a point on the ellipse has squares that add up to 1. With a barrel
    // 200 wide, a zombie straight to the right stands 130 away, which gives ex = 1 and ey = 0.
    const float ex = at.x / (0.65f * barrel.width), ey = at.y / (0.65f * barrel.height);
    EXPECT_NEAR(ex * ex + ey * ey, 1.0f, 1e-3f);
  }
  link_.pushIntroZombie();
  runFor(0.5f);
  // Within half a second the intro zombies must be off the layer altogether, not just out of
  // sight.
  for (engine::Node* child : layer_->getChildren()) EXPECT_EQ(dynamic_cast<TMorlIntroZombie*>(child), nullptr);
}

TEST_F(ZombieLayerTest, DumpShowsCountsQueueAndZombies) {
  startStage(1);
  // Gives a few walkers time to come in, so that the dump has zombies with a kind and health to
  // list.
  runFor(3);
  engine::JsonWriter writer;
  writer.beginObject();
  // Writes the sections registered so far, the zombie one among them since SetUp; they are members
  // and need the open object around them.
  engine::writeDumpSections(writer);
  writer.endObject();
  const std::string text = writer.str();
  EXPECT_NE(text.find("\"zombies\""), std::string::npos);
  EXPECT_NE(text.find("\"total\": 10"), std::string::npos) << text;
  EXPECT_NE(text.find("\"subWaves\""), std::string::npos);
  EXPECT_NE(text.find("\"kind\""), std::string::npos);
  EXPECT_NE(text.find("\"health\""), std::string::npos);
}

}  // namespace
}  // namespace gt_testing
