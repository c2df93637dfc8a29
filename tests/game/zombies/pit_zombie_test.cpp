// The pit zombie, its tomb and the thrown projectiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/sprite.h"
#include "game/play/tmorl_player.h"
#include "game/zombies/tmorl_pit_zombie.h"
#include "game/zombies/tmorl_pit_zombie_tomb.h"
#include "game/zombies/tmorl_projectile.h"
#include "game/zombies/tmorl_zombie_seams.h"
#include "walking_zombie_fixture.h"

namespace gt_testing {
namespace {

// Pit zombies throw through the projectile seam, so the fixture fills it with projectiles_, a
// member that lives as long as the test body.
class PitZombieTest : public ZombieFieldTest {
protected:
  void SetUp() override {
    ZombieFieldTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(loadSheets({"res/plist/Zombie/GamePitZombie1.plist"}));
    TMorlZombieSeams::projectiles().fill(&projectiles_);
  }
  // The pit is tagged and placed before it joins the layer, so it is never on the field without
  // them. Two frames later it has to be active.
  TMorlPitZombie* pitAt(engine::Vec2 world) {
    TMorlPitZombie* pit = TMorlPitZombie::getPitZombie();
    EXPECT_NE(pit, nullptr);
    pit->setTag(1);
    pit->setPosition(inZombieLayer(world));
    zombieLayer()->addChild(pit, -1);
    runFor(2 * kFrame);
    EXPECT_TRUE(pit->getObjectActive()) << "it enters the screen at once";
    return pit;
  }
  // Lists only projectiles still in flight. One that is splashing may remain a child of the layer,
  // and counting it would look like a fresh throw.
  std::vector<TMorlProjectile*> flying() const {
    std::vector<TMorlProjectile*> found;
    for (engine::Node* child : layer_->getProjectileLayer()->getChildren())
      if (auto* projectile = dynamic_cast<TMorlProjectile*>(child); projectile && projectile->getInFlight())
        found.push_back(projectile);
    return found;
  }

  TMorlProjectiles projectiles_;
};

TEST_F(PitZombieTest, APitZombieNobodyShootsNeverThrows) {
  TMorlPitZombie* pit = pitAt(screen(0.6f, 0.62f));
  EXPECT_TRUE(pit->getTomb()->getObjectActive());
  // Checking every second, and not just at the end, also catches a throw that is over again before
  // the 15 s are up.
  for (int second = 0; second < 15; ++second) {
    runFor(1);
    EXPECT_FALSE(pit->getHandsUp());
    EXPECT_FALSE(pit->getThrowArmed());
    EXPECT_TRUE(flying().empty());
  }
  for (int hand = 0; hand < TMorlPitZombie::kHands; ++hand) EXPECT_FALSE(pit->getHand(hand)->isVisible());
}

TEST_F(PitZombieTest, AHitOnTheTombStartsTheHandsWhichThrowACupAndABottleAndSinkOutOfReach) {
  TMorlPitZombie* pit = pitAt(screen(0.6f, 0.62f));
  // The tomb takes the shot, but the pit zombie pays for it: the hit of 1 leaves it with 44 health
  // and sets off the throwing.
  pit->getTomb()->onContactBegin(1);
  EXPECT_TRUE(pit->getThrowStarted());
  EXPECT_TRUE(pit->getThrowArmed());
  EXPECT_FLOAT_EQ(pit->getHealth(), 44);
  // The hands wait for the pit's own attack delay. The extra 0.1 s covers the frame in which they
  // come up.
  runFor(pit->getAttackDelay() + 0.1f);
  EXPECT_TRUE(pit->getHandsUp());
  std::vector<enumZombieProjectileType> thrown;
  bool sankOutOfReach = false;
  // The loop ends as soon as the hands go down, so only one cycle is watched. Six seconds is the
  // limit if they stay up.
  for (float t = 0; t < 6 && !sankOutOfReach; t += kFrame) {
    frame(kFrame);
    for (TMorlProjectile* projectile : flying()) {
      // A projectile flies for many frames and is met in each of them. Each type is noted once, in
      // the order in which it first appears, so the cup must come before the bottle.
      if (std::find(thrown.begin(), thrown.end(), projectile->getProjectileType()) != thrown.end()) continue;
      thrown.push_back(projectile->getProjectileType());
      EXPECT_FLOAT_EQ(projectile->getProjectileDamage(), 5) << "half its attack";
    }
    sankOutOfReach = !pit->getHandsUp();
  }
  EXPECT_EQ(thrown, (std::vector<enumZombieProjectileType>{PROJECTILE_PIT_CUP, PROJECTILE_PIT_BOTTLE}));
  ASSERT_TRUE(sankOutOfReach);
  EXPECT_FALSE(pit->getObjectActive()) << "the hands are down: it cannot be shot";
  EXPECT_TRUE(pit->getThrowArmed()) << "the next cycle is timed";
}

TEST_F(PitZombieTest, KilledWithItsHandsDownItsTombBurstsAtOnceAndTheKillFreesItsQuadrant) {
  TMorlPitZombie* pit = pitAt(screen(0.6f, 0.62f));
  // The pit is still questioned after it has left its parent, so the test holds a reference of its
  // own.
  engine::RefPtr<TMorlPitZombie> keep(pit);
  pit->affectedByPowerup(POWERUP_SHOCKWAVE);
  EXPECT_FALSE(pit->getObjectActive()) << "the shock wave sinks the hands";
  // Although the pit is inactive, its tomb still takes damage. The 100 points far exceed its
  // health, which stops at 0 and does not go negative.
  pit->getTomb()->onContactBegin(100);
  EXPECT_FLOAT_EQ(pit->getHealth(), 0);
  for (int hand = 0; hand < TMorlPitZombie::kHands; ++hand) EXPECT_EQ(pit->getHand(hand), nullptr) << "no hand explosions";
  // Death and removal are apart: the pit is still in the layer after 0.4 s and must be gone by 2.4
  // s.
  runFor(0.4f);
  EXPECT_NE(pit->getParent(), nullptr) << "the pool still bursts";
  runFor(2);
  EXPECT_EQ(pit->getParent(), nullptr) << "gone once the pool has burst";
}

TEST_F(PitZombieTest, AProjectileHurtsTheOldManOnlyWhenItTouchedHim) {
  TMorlPlayer* man = layer_->getPlayer();
  layer_->setUserTapped(true);  // he stands and shoots where he is
  runFor(0.2f);
  const float before = layer_->getCurrentEnergyLevel();
  TMorlProjectile* hit = TMorlProjectile::addProjectile(screen(0.9f, 0.9f), PROJECTILE_PAPERBOY, 8);
  ASSERT_NE(hit, nullptr);
  engine::RefPtr<TMorlProjectile> keepHit(hit);
  runFor(2.5f);
  EXPECT_FALSE(hit->getInFlight());
  EXPECT_TRUE(hit->getHitPlayer()) << "it met him on the way";
  EXPECT_FALSE(hit->contactBegin(man)) << "and never pushes him";
  // The energy also drains by itself while time runs. The loss must be at least the 8 points of
  // the hit, and at most 3 more.
  EXPECT_LE(layer_->getCurrentEnergyLevel(), before - 8);
  EXPECT_GE(layer_->getCurrentEnergyLevel(), before - 8 - 3) << "8 and the drain";

  layer_->setUserTapped(false);
  const float later = layer_->getCurrentEnergyLevel();
  TMorlProjectile* miss = TMorlProjectile::addProjectile(screen(0.1f, 0.1f), PROJECTILE_TOMATO, 8);
  engine::RefPtr<TMorlProjectile> keepMiss(miss);
  // It is removed at once, in the far corner, without having touched him. No frame passes between
  // the two readings, so the drain cannot blur them.
  miss->removeProjectile();  // it splashes where he no longer stands
  EXPECT_NEAR(layer_->getCurrentEnergyLevel(), later, 0.1f);
  // The splash plays out first, and the node leaves its parent within these 0.2 s.
  runFor(0.2f);
  EXPECT_EQ(miss->getParent(), nullptr) << "splashed and gone";
}

}  // namespace
}  // namespace gt_testing
