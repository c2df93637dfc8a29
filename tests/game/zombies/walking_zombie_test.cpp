/*
 * Runs the walking zombies on a live stage, from the factory through entry, contact and attack to
 * death. Most tests place a zombie with enterAt, then call a collision or animation method
 * directly and let a measured time pass, so that a chosen frame of the swing is reached. What
 * happened is read from the zombie's state, the player's energy, the barrel's life, the sounds
 * counted by the recording audio player and the children of the zombie layer. Reactions to a
 * contact take effect while frames run, so checks on them come after runFor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/physics_body.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_user_default.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_bullet.h"
#include "game/play/tmorl_gun_table.h"
#include "game/play/tmorl_player.h"
#include "game/zombies/tmorl_medium_zombie.h"
#include "game/zombies/tmorl_normal_zombie.h"
#include "game/zombies/tmorl_zombie_death.h"
#include "game/zombies/tmorl_zombie_seams.h"
#include "walking_zombie_fixture.h"

namespace gt_testing {
namespace {

class WalkingZombieTest : public ZombieFieldTest {
protected:
  // A zombie of the factory, moved to the world point `world` and run one frame so that it has
  // entered the screen there.
  template <class Zombie>
  Zombie* enterAt(Zombie* zombie, engine::Vec2 world) {
    EXPECT_NE(zombie, nullptr);
    zombieLayer()->addChild(zombie, 2);
    zombie->setPosition(inZombieLayer(world));
    // Setting the position does not bring the zombie into play; that happens as frames run. Until
    // then it refuses bullets and takes no damage, so tests that skipped this wait would see no
    // reaction.
    runFor(2 * kFrame);
    EXPECT_TRUE(zombie->getObjectActive());
    return zombie;
  }
  engine::Vec2 screen(float fx, float fy) const { return TMorlGameManager::getInstance()->getScreenPosition(fx, fy); }
  std::string bodyFrame(TMorlZombieBase* zombie) const {
    engine::SpriteFrame* frame = zombie->getBodySprite()->getSpriteFrame();
    // A sprite without a frame gives an empty name, so the prefix checks in the tests fail with a
    // message instead of reading through null.
    return frame ? frame->getName() : "";
  }
  float energy() const { return layer_->getCurrentEnergyLevel(); }
};

// Expected results for one gun, written out by hand so that a changed value in the game's own
// tables shows up as a failure.
struct GunHit {
  enumGunType gun;
  float damage;       // the gun's bullet damage
  const char* word;   // of its effect sound
  int effectFrames;   // of its bullet-hit effect
};

// The Ultimate fires no bullet, so no gun of the table is missing: every gun that shoots hurts
// by its bullet's damage and shows its own hit effect.
const GunHit kGunHits[] = {
    {GUN_DRUNKARD, 1.0f, "Default", 8},       {GUN_POWERBOLT, 1.5f, "Powerbolt", 15},
    {GUN_ELECTRO, 1.7f, "Electro", 10},       {GUN_SONAR, 1.9f, "Sonar", 16},
    {GUN_PEPPER, 2.1f, "Pepper", 12},         {GUN_PLASMA, 2.6f, "Plasma", 4},
    {GUN_SNIPER, 3.3f, "Sniper", 17},         {GUN_ACID, 4.1f, "Zombiespray", 17},
    {GUN_JUMBOICE, 4.6f, "Jumboice", 14},     {GUN_SKULLBOW, 5.2f, "Skullbow", 8},
    {GUN_RADICAL, 10.0f, "Radical", 14},
};

TEST_F(WalkingZombieTest, EveryGunsBulletTakesItsDamageAndShowsItsHitEffect) {
  for (const GunHit& hit : kGunHits) {
    const std::string asset = TMorlGunTable::getAssetName(hit.gun);
    SCOPED_TRACE(asset);
    gameManager()->setPlayerGun(hit.gun);
    // The chef has 34 health and so outlives even the 10 damage of the Radical. A new one is made
    // for every gun, so each subtraction starts from 34.
    auto* chef = enterAt(TMorlMediumZombie::getMediumZombie(ZOMBIE_CHEF, 0), screen(0.9f, 0.8f));
    TMorlBullet* bullet = TMorlBullet::getBullet(hit.gun);
    ASSERT_NE(bullet, nullptr);
    layer_->getBulletLayer()->addChild(bullet);
    // The sounds add up over the whole test, so the count is compared with its value just before
    // the hit.
    const int effectsBefore = sounds_.count("Guns/" + std::string(hit.word) + "_gun_effect");
    EXPECT_TRUE(chef->contactBegin(bullet));
    EXPECT_EQ(bullet->getPhysicsBody()->getCategoryBitmask(), 0u) << "the bullet meets nothing more at once";
    EXPECT_FLOAT_EQ(chef->getHealth(), 34) << "the hit is taken at the next action step";
    runFor(kFrame);
    EXPECT_FLOAT_EQ(chef->getHealth(), 34 - hit.damage);
    EXPECT_EQ(sounds_.count("Guns/" + std::string(hit.word) + "_gun_effect"), effectsBefore + 1);
    int effects = 0;
    for (engine::Node* child : chef->getChildren()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      // rfind with position 0 can match nowhere but at the start, which makes this a prefix test:
      // the frame name has to begin with the name of this gun.
      if (sprite && sprite->getSpriteFrame() &&
          sprite->getSpriteFrame()->getName().rfind(asset + "_BulletHitEffect_", 0) == 0) {
        ++effects;
      }
    }
    EXPECT_EQ(effects, 1);
    // The effect lasts its number of frames times the frame delay; the extra 0.05 s lets its
    // removal happen before the second count.
    runFor(hit.effectFrames * TMorlGunTable::kHitEffectDelay + 0.05f);
    effects = 0;
    // Counts by z-order this time, so any effect child left behind is found, whatever frame it
    // shows.
    for (engine::Node* child : chef->getChildren()) effects += child->getLocalZOrder() == TMorlZombieBase::kEffectZOrder;
    EXPECT_EQ(effects, 0) << "the effect removes itself after its frames";
    chef->removeZombie();
  }
  EXPECT_EQ(TMorlBullet::getBullet(GUN_ULTIMATE), nullptr) << "the Ultimate hurts nobody: it fires nothing";
}

TEST_F(WalkingZombieTest, TheLastShotLeavesACorpseInThePlaceOfTheZombie) {
  // The Radical deals 10 and the bottle has 10 health, so this hit lands exactly on 0, and 0
  // already counts as dead.
  gameManager()->setPlayerGun(GUN_RADICAL);
  auto* bottle = enterAt(TMorlNormalZombie::getNormalZombie(ZOMBIE_BOTTLE, 0), screen(0.9f, 0.8f));
  // The dying zombie leaves its parent, which may have been the last to hold it; this reference
  // keeps it valid for the checks below.
  engine::RefPtr<TMorlZombieBase> keep(bottle);
  const engine::Vec2 at = bottle->getPosition();
  TMorlBullet* bullet = TMorlBullet::getBullet(GUN_RADICAL);
  layer_->getBulletLayer()->addChild(bullet);
  bottle->contactBegin(bullet);
  runFor(kFrame);
  EXPECT_FLOAT_EQ(bottle->getHealth(), 0);
  EXPECT_FALSE(bottle->getObjectActive());
  EXPECT_EQ(bottle->getParent(), nullptr);
  EXPECT_EQ(sounds_.count("Zombies/Bottle_Cable_Door_Zombie_Death"), 1);
  EXPECT_EQ(sounds_.count("Guns/Radical_gun_final_effect"), 1);
  TMorlDeadZombieAnimation* corpse = nullptr;
  for (engine::Node* child : zombieLayer()->getChildren()) {
    if (auto* dead = dynamic_cast<TMorlDeadZombieAnimation*>(child)) corpse = dead;
  }
  ASSERT_NE(corpse, nullptr);
  EXPECT_EQ(corpse->getZombieType(), ZOMBIE_BOTTLE);
  // Zombie and corpse are both children of the zombie layer, so their positions can be compared
  // without conversion.
  EXPECT_EQ(corpse->getPosition(), at);
  EXPECT_EQ(corpse->getLocalZOrder(), TMorlDeadZombieAnimation::kZOrder);
}

TEST_F(WalkingZombieTest, ABottleWalksInAndStopsAtThePlayerOrTheBarrel) {
  TMorlNormalZombie* bottle = TMorlNormalZombie::getNormalZombie(ZOMBIE_BOTTLE, 0);
  ASSERT_NE(bottle, nullptr);
  zombieLayer()->addChild(bottle, 2);
  // Uses the real spawn place at angle 0, right of the screen, instead of enterAt, because the
  // walk in from outside is what is tested here.
  bottle->setZombiePosition(0);
  EXPECT_FALSE(bottle->getObjectActive());
  const float start = distanceToCentre(bottle);
  runFor(kFrame);
  const engine::Vec2 v = bottle->getPhysicsBody()->getVelocity();
  EXPECT_LT(v.x, 0) << "it walks from the right towards the centre";
  EXPECT_NEAR(std::hypot(v.x, v.y), 3 * bottle->getWalkSpeed(), 1e-2f) << "three times as fast outside the screen";
  EXPECT_FLOAT_EQ(bottle->getPhysicsBody()->getMass(), 50.0f) << "the normal family's walking mass";
  float seconds = 0;
  // The limit of 30 s turns a zombie that never arrives into a failed assertion instead of an
  // endless loop.
  while (!bottle->getHittingBarrel() && !bottle->getHittingPlayer() && seconds < 30) {
    runFor(0.1f);
    seconds += 0.1f;
  }
  ASSERT_TRUE(bottle->getHittingBarrel() || bottle->getHittingPlayer()) << "it never reached the barrel";
  EXPECT_TRUE(bottle->getObjectActive());
  EXPECT_EQ(sounds_.count("Zombies/Bottle_Cable_Door_Zombie_Entry"), 1);
  EXPECT_LT(distanceToCentre(bottle), start * 0.5f);
  runFor(2 * kFrame);
  EXPECT_FLOAT_EQ(bottle->getPhysicsBody()->getMass(), TMorlZombieBase::kHeldMass);
  const int action = bottle->getZombieAction();
  // Which action it is depends on what the bottle met first: the old man gives an attack, the
  // barrel a push or a pull.
  EXPECT_TRUE(action == ACTION_ATTACK || action == ACTION_PUSH || action == ACTION_PULL) << action;
  // It strokes where it stands (the old man running past may shove it a little, never inwards far).
  const float stopped = distanceToCentre(bottle);
  runFor(0.5f);
  EXPECT_GT(distanceToCentre(bottle), stopped - 2.0f);
}

TEST_F(WalkingZombieTest, ABottleStrikesTheOldManAfterFrameSixOfElevenAndAgainAfterItsRest) {
  auto* bottle = enterAt(TMorlNormalZombie::getNormalZombie(ZOMBIE_BOTTLE, 0), screen(0.9f, 0.8f));
  // Standing still keeps the bottle at its place, away from real contacts; the collision is then
  // reported by hand.
  bottle->getPhysicsBody()->setVelocity({0, 0});
  // The energy also drains by the second, so each blow is measured across its frame.
  bottle->onCollidedWithPlayer();
  EXPECT_EQ(bottle->getZombieAction(), ACTION_ATTACK);
  // The swing takes 1.8 s for 11 frames, so frame six ends after 6 * 1.8 / 11 = 0.98 s. The checks
  // look 0.05 s before and 0.05 s after that moment.
  const float hit = 6 * 1.8f / 11;
  runFor(hit - 0.05f);
  const float beforeFirst = energy();
  EXPECT_EQ(sounds_.count("Zombies/Bottle_Cable_Door_Zombie_Attack"), 0);
  runFor(0.1f);
  // The bottle's blow costs 10; the tolerance of 0.5 leaves room for the energy that drains by
  // itself in the same 0.1 s.
  EXPECT_NEAR(beforeFirst - energy(), 10, 0.5f);
  EXPECT_EQ(sounds_.count("Zombies/Bottle_Cable_Door_Zombie_Attack"), 1);
  // The rest of the swing, the rest, and the next swing's hit frames.
  runFor(1.8f - hit - 0.05f + bottle->getAttackDelay() + hit - 0.1f);
  // The waits so far add up to 1.8 s, the attack delay and the hit time, less 0.1 s. The second
  // blow therefore falls in the middle of the 0.2 s that follow.
  const float beforeSecond = energy();
  EXPECT_EQ(sounds_.count("Zombies/Bottle_Cable_Door_Zombie_Attack"), 1);
  runFor(0.2f);
  EXPECT_NEAR(beforeSecond - energy(), 10, 0.5f);
  EXPECT_EQ(sounds_.count("Zombies/Bottle_Cable_Door_Zombie_Attack"), 2);
}

TEST_F(WalkingZombieTest, AWheelStrokesTheBarrelWithItsAttackAnimation) {
  auto* wheel = enterAt(TMorlMediumZombie::getMediumZombie(ZOMBIE_WHEEL, 0), screen(0.9f, 0.2f));
  TMorlBarrel* barrel = layer_->getCurrentBarrel();
  ASSERT_NE(barrel, nullptr);
  // Read before the collision is reported, so the life lost can be measured from it.
  const int life = barrel->getLifeValue();
  wheel->onCollidedWithBarrel();
  EXPECT_EQ(wheel->getZombieAction(), ACTION_PUSH) << "below the centre it pushes";
  // The attack lasts 1.2 s for 15 frames. Three frames are 0.24 s, well inside the swing; the 12
  // frames that follow complete the 15, and by then the stroke has cost the barrel 15 life.
  runFor(3 * 1.2f / 15);
  EXPECT_EQ(bodyFrame(wheel).rfind("Wheel_Attack_", 0), 0u) << bodyFrame(wheel);
  runFor(12 * 1.2f / 15);
  EXPECT_EQ(barrel->getLifeValue(), life - 15);
}

TEST_F(WalkingZombieTest, ADoorAboveTheBarrelPullsWithItsPushAnimation) {
  // Height 0.9 puts the door above the centre, which turns the same collision into a pull, where
  // the wheel at 0.2 pushed.
  auto* door = enterAt(TMorlNormalZombie::getNormalZombie(ZOMBIE_DOOR, 90), screen(0.5f, 0.9f));
  door->onCollidedWithBarrel();
  EXPECT_EQ(door->getZombieAction(), ACTION_PULL);
  // Two of 16 frames in 1.4 s, about 0.18 s, so the animation is still in its first frames when
  // the name is read.
  runFor(2 * 1.4f / 16);
  EXPECT_EQ(bodyFrame(door).rfind("Door_Push_", 0), 0u) << bodyFrame(door);
}

TEST_F(WalkingZombieTest, TheKindsKillCountRisesOnlyForTheBlowThatEndsTheOldMan) {
  auto* box = enterAt(TMorlMediumZombie::getMediumZombie(ZOMBIE_BOX, 0), screen(0.9f, 0.8f));
  box->onCollidedWithPlayer();
  const std::string key = "Zombie Killed Count of Box";
  // Subtracting all but 5 gives the same start however much energy has drained by now. No frame
  // runs from here to the end, so just the blows change it.
  layer_->changeEnergyValue(-(energy() - 5));  // 5 left: one blow of 8 ends him
  ASSERT_FLOAT_EQ(energy(), 5);
  // Calls the hit of the attack directly: 5 - 8 = -3, which is the step from alive to dead that
  // the count records.
  box->attackAnimationCallback();
  EXPECT_LE(energy(), 0);
  EXPECT_DOUBLE_EQ(QvortalisUserDefault::getInstance()->getDoubleForKey(key), 1);
  // The energy is already at or below 0, so these blows end nobody and the count has to stay at 1.
  box->attackAnimationCallback();  // a blow on a man already gone
  box->attackAnimationCallback();
  EXPECT_DOUBLE_EQ(QvortalisUserDefault::getInstance()->getDoubleForKey(key), 1);
}

TEST_F(WalkingZombieTest, ATomatoThrowsTwoHalfTomatoesAndAPaperboyOneFullNewspaper) {
  struct Throw {
    enumZombieProjectileType type;
    float damage;
  };
  // The projectiles that the throws send off.
  class Launcher final : public TMorlProjectileLauncher {
  public:
    // Notes the type and damage of a throw and ignores the place it starts from, so the position
    // of a projectile is not tested here.
    void addProjectile(engine::Vec2, enumZombieProjectileType type, float damage) override {
      throws.push_back({type, damage});
    }
    std::vector<Throw> throws;
  } launcher;
  std::vector<Throw>& throws = launcher.throws;
  // The seam is given the address of a local object; the fixture's TearDown clears it, so no later
  // test reaches a dead launcher.
  TMorlZombieSeams::projectiles().fill(&launcher);
  auto* tomato = enterAt(TMorlMediumZombie::getMediumZombie(ZOMBIE_TOMATO, 0), screen(0.9f, 0.8f));
  ASSERT_TRUE(tomato->getHoldingProjectile());
  tomato->playThrowProjectileAnimation(0);
  // The hand is empty as soon as the throw starts, although the projectiles are sent off during
  // the animation.
  EXPECT_FALSE(tomato->getHoldingProjectile());
  EXPECT_FLOAT_EQ(tomato->getPhysicsBody()->getMass(), TMorlZombieBase::kHeldMass);
  // The tomato's throw takes 1.8 s and the paperboy's below 1.2 s; the extra 0.05 s lets the last
  // frame and the return to walking happen.
  runFor(1.8f + 0.05f);
  ASSERT_EQ(throws.size(), 2u);
  for (const Throw& t : throws) {
    EXPECT_EQ(t.type, PROJECTILE_TOMATO);
    EXPECT_FLOAT_EQ(t.damage, 5);
  }
  EXPECT_FLOAT_EQ(tomato->getPhysicsBody()->getMass(), 200.0f) << "it walks on with the medium family's walking mass";
  tomato->removeZombie();
  // Drops the two tomatoes, so the size check below counts the newspaper alone.
  throws.clear();
  auto* paperboy = enterAt(TMorlMediumZombie::getMediumZombie(ZOMBIE_PAPERBOY, 0), screen(0.9f, 0.8f));
  paperboy->playThrowProjectileAnimation(0);
  runFor(1.2f + 0.05f);
  ASSERT_EQ(throws.size(), 1u);
  EXPECT_EQ(throws[0].type, PROJECTILE_PAPERBOY);
  EXPECT_FLOAT_EQ(throws[0].damage, 8);
}

TEST_F(WalkingZombieTest, TheChefStopsToEatForThreeSecondsAndWalksOn) {
  auto* chef = enterAt(TMorlMediumZombie::getMediumZombie(ZOMBIE_CHEF, 0), screen(0.9f, 0.8f));
  // Entering the screen has planned the first meal already; the test starts one by hand instead of
  // waiting for the timer.
  EXPECT_TRUE(chef->isScheduled(TMorlMediumZombie::kEatTimer));
  chef->playEatAnimation(0);
  EXPECT_EQ(chef->getPhysicsBody()->getVelocity(), (engine::Vec2{0, 0}));
  EXPECT_EQ(sounds_.count("Zombies/Chef_Zombie_Eating"), 1);
  EXPECT_TRUE(chef->isScheduled(TMorlMediumZombie::kEatTimer)) << "the next meal is planned";
  chef->unschedule(TMorlMediumZombie::kEatTimer);  // the next meal may come as this one ends
  runFor(1.5f);
  EXPECT_EQ(bodyFrame(chef).rfind("Chef_Eat_", 0), 0u) << bodyFrame(chef);
  // 1.5 s and 1.6 s make 3.1 s, just past the three seconds of the meal, so the chef has a
  // velocity again.
  runFor(1.6f);
  EXPECT_GT(std::hypot(chef->getPhysicsBody()->getVelocity().x, chef->getPhysicsBody()->getVelocity().y), 0);
  // Starting a meal plans the next one, so the timer is running again when the barrel is touched
  // and its absence afterwards is due to the barrel.
  chef->playEatAnimation(0);
  chef->onCollidedWithBarrel();
  EXPECT_FALSE(chef->isScheduled(TMorlMediumZombie::kEatTimer)) << "the barrel ends the meals for good";
}

// A kind that the class does not handle gives null rather than a zombie with wrong values, so
// callers with a variable kind have to check the result. ZOMBIE_NONE and the pit are refused as
// well.
TEST_F(WalkingZombieTest, FactoriesRefuseKindsOfTheOtherClass) {
  EXPECT_EQ(TMorlNormalZombie::getNormalZombie(ZOMBIE_CHEF, 0), nullptr);
  EXPECT_EQ(TMorlNormalZombie::getNormalZombie(ZOMBIE_NONE, 0), nullptr);
  EXPECT_EQ(TMorlMediumZombie::getMediumZombie(ZOMBIE_BOTTLE, 0), nullptr);
  EXPECT_EQ(TMorlMediumZombie::getMediumZombie(ZOMBIE_PIT, 0), nullptr);
}

}  // namespace
}  // namespace gt_testing
