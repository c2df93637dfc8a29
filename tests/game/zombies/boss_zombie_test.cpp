// The four bosses: health and bar, the Lollipop's licks, the Nurse at the barrel, the Rugby's
// laps and leap.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/ref.h"
#include "engine/scene/sprite.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_player.h"
#include "game/zombies/tmorl_boss_zombie.h"
#include "game/zombies/tmorl_zombie_seams.h"
#include "walking_zombie_fixture.h"

namespace gt_testing {
namespace {

// Each boss test runs on the zombie field of the base fixture. The boss seam is given the address
// of maker_, so the maker is a member and stays alive for the whole test body.
class BossZombieTest : public ZombieFieldTest {
protected:
  void SetUp() override {
    ZombieFieldTest::SetUp();
    // A sheet that fails to load ends SetUp here, before the maker is installed, and gtest then
    // skips the test body.
    ASSERT_NO_FATAL_FAILURE(loadSheets({"res/plist/Zombie/GameBossZombie1.plist", "res/plist/Zombie/GameBossZombie2.plist"}));
    TMorlZombieSeams::bosses().fill(&maker_);
  }
  // A boss of `kind` in the zombie layer at the world point `world`, entered the screen there.
  TMorlBossZombie* bossAt(enumZombieType kind, engine::Vec2 world) {
    TMorlBossZombie* boss = TMorlBossZombie::getBossZombie(kind, 0);
    EXPECT_NE(boss, nullptr);
    zombieLayer()->addChild(boss, 5);
    boss->setPosition(inZombieLayer(world));
    // Two frames let the field notice the boss on screen. Callers hit it straight away, so it must
    // already be active when it is returned.
    runFor(2 * kFrame);
    EXPECT_TRUE(boss->getObjectActive());
    return boss;
  }

  TMorlBossMaker maker_;
};

TEST_F(BossZombieTest, EveryBossHasItsTableHealthButTheLollipopStartsHalfSizedWithAThousand) {
  struct Case {
    enumZombieType kind;
    float health;
    float scale;
  };
  for (Case c : {Case{ZOMBIE_LOLLIPOP, 1000, 0.5f}, Case{ZOMBIE_NURSE, 220, 1}, Case{ZOMBIE_DRILLER, 250, 1},
                 Case{ZOMBIE_RUGBY, 280, 1}}) {
    SCOPED_TRACE(c.kind);
    TMorlBossZombie* boss = bossAt(c.kind, screen(0.9f, 0.5f));
    EXPECT_FLOAT_EQ(boss->getHealth(), c.health);
    EXPECT_FLOAT_EQ(boss->getScaleX(), c.scale);
    ASSERT_NE(boss->getHealthBar(), nullptr);
    EXPECT_FLOAT_EQ(boss->getHealthBar()->getScaleX(), 3);
    EXPECT_FLOAT_EQ(boss->getPhysicsBody()->getMass(), TMorlBossZombie::kWalkingMass);
    // Each boss stands on the same spot, so the last one is taken off before the next enters.
    boss->removeZombie();
  }
  // The pit zombie is no boss: asking for one gives null, not a boss of some default kind.
  EXPECT_EQ(TMorlBossZombie::getBossZombie(ZOMBIE_PIT, 0), nullptr);
}

TEST_F(BossZombieTest, TheLollipopsBarDrainsByItsTableHealthAndStaysEmptyBelowZero) {
  TMorlBossZombie* boss = bossAt(ZOMBIE_LOLLIPOP, screen(0.9f, 0.5f));
  engine::RefPtr<TMorlBossZombie> keep(boss);  // it leaves the field when it dies
  boss->onCollidedWithBullet(19);
  // The bar starts at 3 and is measured against 190, not against the thousand: 19 points cost 3 *
  // 19 / 190 = 0.3 and leave 2.7.
  EXPECT_FLOAT_EQ(boss->getBarScale(), 3 - 3 * 19.0f / 190);
  runFor(0.35f);
  EXPECT_NEAR(boss->getHealthBar()->getScaleX(), 2.7f, 1e-4f) << "drained in 0.3 s";
  // With these, 16 bullets have taken 304 points, well past 190. Unclamped, the bar would stand at
  // 3 - 4.8 = -1.8 and be drawn mirrored.
  for (int i = 0; i < 15; ++i) boss->onCollidedWithBullet(19);
  runFor(0.35f);
  EXPECT_FLOAT_EQ(boss->getBarScale(), 0) << "empty, never mirrored";
  EXPECT_FLOAT_EQ(boss->getHealthBar()->getScaleX(), 0);
  EXPECT_FLOAT_EQ(boss->getHealth(), 1000 - 16 * 19.0f) << "its thousand outlast the bar";
  EXPECT_TRUE(boss->getObjectActive());
  // 696 points are left at this moment, so this one hit is more than enough.
  boss->onCollidedWithBullet(1000);
  EXPECT_FALSE(boss->getObjectActive()) << "a thousand in all kill it";
}

TEST_F(BossZombieTest, ALickBelowFullSizeGrowsTheLollipopAndCostsItHealthButNeverItsLast) {
  TMorlBossZombie* boss = bossAt(ZOMBIE_LOLLIPOP, screen(0.95f, 0.5f));
  ASSERT_EQ(boss->getZombieAction(), ACTION_WALK);
  // One lick takes the scale from 0.5 to about 0.6 and 162 points from the thousand, leaving 838.
  boss->playEatAnimation(0);
  runFor(3.1f);
  EXPECT_NEAR(boss->getScaleX(), 0.6f, 0.01f);  // the next lick may begin as this one ends
  EXPECT_FLOAT_EQ(boss->getHealth(), 1000 - 162);
  // This leaves exactly 100 points. The next lick costs 162 and would end at -62, so the floor of
  // 1 has to step in.
  boss->onCollidedWithBullet(boss->getHealth() - 100);
  boss->playEatAnimation(0);
  runFor(3.1f);
  EXPECT_FLOAT_EQ(boss->getHealth(), 1) << "a lick weakens it, a bullet kills it";
  EXPECT_TRUE(boss->getObjectActive());
}

TEST_F(BossZombieTest, TheNurseAtTheBarrelIdlesAndNeverHurtsIt) {
  TMorlBossZombie* nurse = bossAt(ZOMBIE_NURSE, screen(0.6f, 0.5f));
  // The barrel's life is read before the contact, so a strike at the moment of touching would show
  // up too.
  const int life = layer_->getCurrentBarrel()->getLifeValue();
  nurse->onCollidedWithBarrel();
  EXPECT_EQ(nurse->getZombieAction(), TMorlBossZombie::kActionIdle);
  EXPECT_FLOAT_EQ(nurse->getPhysicsBody()->getMass(), TMorlZombieBase::kHeldMass);
  runFor(8);  // (the old man may run into her meanwhile: him she strikes)
  EXPECT_EQ(layer_->getCurrentBarrel()->getLifeValue(), life);
}

TEST_F(BossZombieTest, TheRugbyAtTheBarrelCirclesAndAfterAStrokeLeapsATenthOfTheScreenBack) {
  TMorlBossZombie* rugby = bossAt(ZOMBIE_RUGBY, screen(0.6f, 0.5f));
  rugby->onCollidedWithBarrel();
  EXPECT_TRUE(rugby->getFollowingPlayer());
  EXPECT_TRUE(rugby->getCardinalMove()) << "the others pass through it";
  // The lap may run either way round, so only its size is compared: one full turn.
  EXPECT_EQ(std::fabs(rugby->getCircleAngle()), 360);
  const float radius = distanceToCentre(rugby);
  runFor(1.0f);
  EXPECT_NEAR(distanceToCentre(rugby), radius, 15) << "it keeps to its circle (the barrel may shove it out a little)";
  // His place is read once. fromMan then measures from that fixed spot, and his own steps cannot
  // alter the length of the leap.
  const engine::Vec2 man = layer_->convertToWorldSpace(layer_->getPlayer()->getPlayerPosition());
  auto fromMan = [&] {
    const engine::Vec2 p = worldOf(rugby);
    return std::hypot(p.x - man.x, p.y - man.y);
  };
  const float before = fromMan();
  // The push is called directly instead of waiting for a stroke. It ends the circling, and 0.55 s
  // is enough for the leap to finish.
  rugby->pushBackZombie();
  runFor(0.55f);
  EXPECT_NEAR(fromMan(), before + 0.1f * visibleSize().width, 3);
  EXPECT_FALSE(rugby->getFollowingPlayer());
  EXPECT_EQ(rugby->getZombieAction(), ACTION_WALK) << "walks at the barrel again";
}

}  // namespace
}  // namespace gt_testing
