/*
 * Tests the rules that the zombie base keeps for its subclasses, using a probe that notes its
 * virtual calls instead of acting them out. Stats are drawn when the probe is made, so the
 * tutorial flag has to be set earlier. A contact is answered at once with yes or no, but its
 * reaction waits for the next action step, which is why the tests run a frame between contactBegin
 * and their checks. Tests that need a zombie in play call activate; those that look at one after
 * its removal hold a reference to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/physics_body.h"
#include "game/play/tmorl_auto_focus_shoot.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_bullet.h"
#include "game/play/tmorl_player.h"
#include "game/zombies/tmorl_zombie_death.h"
#include "game/zombies/tmorl_zombie_kind_table.h"
#include "walking_zombie_fixture.h"

namespace gt_testing {
namespace {

class ZombieBaseTest : public ZombieFieldTest {
protected:
  engine::Vec2 screen(float fx, float fy) const { return TMorlGameManager::getInstance()->getScreenPosition(fx, fy); }
  // A probe of `kind` at the screen fractions (fx, fy), in the zombie layer.
  ProbeZombie* probeAt(enumZombieType kind, float fx, float fy) {
    return ProbeZombie::make(kind, zombieLayer(), inZombieLayer(screen(fx, fy)));
  }
  // Tells whether the probe noted the call at least once since its list was last cleared; it says
  // nothing about order or number.
  static bool called(const ProbeZombie* zombie, const std::string& name) {
    return std::ranges::find(zombie->calls, name) != zombie->calls.end();
  }
};

TEST_F(ZombieBaseTest, AZombieTakesItsKindsConstantsWithTheDrawnSpeedAndDelay) {
  const float width = visibleSize().width;
  // Walks the enum by number, so the kinds from the bottle to the chef must stay in one unbroken
  // run.
  for (int kind = ZOMBIE_BOTTLE; kind <= ZOMBIE_CHEF; ++kind) {
    SCOPED_TRACE(TMorlZombieKindTable::kindName(kind));
    // Made without a parent: the stats are drawn at creation and need no place on the field.
    ProbeZombie* zombie = ProbeZombie::make(static_cast<enumZombieType>(kind), nullptr, {});
    // The speed is the width over a divisor, so the largest divisor gives the lower bound and the
    // smallest the upper one.
    EXPECT_GE(zombie->getWalkSpeed(), width / TMorlZombieKindTable::speedDivisorMax(kind) - 1e-3f);
    EXPECT_LE(zombie->getWalkSpeed(), width / TMorlZombieKindTable::speedDivisorMin(kind) + 1e-3f);
    EXPECT_GE(zombie->getAttackDelay(), TMorlZombieKindTable::attackDelayMin(kind));
    EXPECT_LE(zombie->getAttackDelay(), TMorlZombieKindTable::attackDelayMax(kind));
    EXPECT_EQ(zombie->getAttackValue(), TMorlZombieKindTable::attackValue(kind));
    EXPECT_FLOAT_EQ(zombie->getHealth(), static_cast<float>(TMorlZombieKindTable::health(kind)));
    EXPECT_EQ(zombie->getCoinRelease(), TMorlZombieKindTable::coins(kind));
    EXPECT_EQ(zombie->getCategoryType(), TMorlZombieKindTable::category(kind));
    EXPECT_EQ(zombie->getZombieAction(), ACTION_INITIAL);
    EXPECT_TRUE(zombie->getOutsideScreen());
    EXPECT_FALSE(zombie->getObjectActive());
    // A zombie faster than its kind's average gets a longer frame delay.
    const float average = width / TMorlZombieKindTable::averageSpeedDivisor(kind);
    // g is the difference from the average as a share of it: a zombie at 1.5 times the average
    // speed has g = 0.5, which is added to the walk cycle before the division by the number of
    // frames.
    const float g = (zombie->getWalkSpeed() - average) / average;
    EXPECT_NEAR(zombie->getWalkFrameDelay(),
                (TMorlZombieKindTable::walkCycle(kind) + g) / TMorlZombieKindTable::walkFrames(kind), 1e-5f);
  }
}

TEST_F(ZombieBaseTest, TheTutorialHalvesSpeedAndAttack) {
  // Must come before the probe is made, because speed and attack are halved as they are drawn.
  layer_->setHasTutorial(true);
  const float width = visibleSize().width;
  ProbeZombie* door = ProbeZombie::make(ZOMBIE_DOOR, nullptr, {});
  EXPECT_EQ(door->getAttackValue(), 7) << "15 halved, truncated";
  // The door's divisors run from 55 to 85; both bounds are halved along with the speed.
  EXPECT_LE(door->getWalkSpeed(), 0.5f * width / 55 + 1e-3f);
  EXPECT_GE(door->getWalkSpeed(), 0.5f * width / 85 - 1e-3f);
  layer_->setHasTutorial(false);
}

// A kind with a zero speed divisor or no walk frames stands instead of dividing by zero.
TEST_F(ZombieBaseTest, AKindWithoutSpeedOrWalkFramesStands) {
  for (enumZombieType kind : {ZOMBIE_NONE, ZOMBIE_PIT, static_cast<enumZombieType>(16)}) {
    SCOPED_TRACE(static_cast<int>(kind));
    ProbeZombie* zombie = probeAt(kind, 0.8f, 0.8f);
    EXPECT_FLOAT_EQ(zombie->getWalkSpeed(), 0);
    EXPECT_FLOAT_EQ(zombie->getWalkFrameDelay(), 0);
    EXPECT_TRUE(std::isfinite(zombie->getWalkSpeed()));
    // Even a direct order to walk has to leave the body at rest and start no animation on the
    // sprite.
    zombie->walkTowardsCentre(50);
    EXPECT_EQ(zombie->getPhysicsBody()->getVelocity(), (engine::Vec2{0, 0}));
    EXPECT_EQ(zombie->getBodySprite()->getNumberOfRunningActions(), 0u) << "no walk animation";
    const engine::Vec2 at = worldOf(zombie);
    // A full second of physics shows that nothing else moves it either.
    runFor(1.0f);
    EXPECT_NEAR(worldOf(zombie).x, at.x, 1e-3f);
    EXPECT_NEAR(worldOf(zombie).y, at.y, 1e-3f);
    zombie->removeZombie();
  }
  EXPECT_FLOAT_EQ(ProbeZombie::make(ZOMBIE_NONE, nullptr, {})->getHealth(), 0);
}

TEST_F(ZombieBaseTest, AZombieWalksInFromItsAngleAndEntersTheScreenOnce) {
  struct Case {
    float angle;
    // A 0 means that this axis is not checked, since the zombie walks along the other one.
    float vx, vy;  // the sign of the velocity towards the centre
  };
  for (const Case& c : {Case{0, -1, 0}, Case{180, 1, 0}, Case{90, 0, -1}}) {
    SCOPED_TRACE(c.angle);
    ProbeZombie* zombie = probeAt(ZOMBIE_BOTTLE, 0.5f, 0.5f);
    zombie->setZombiePosition(c.angle);
    EXPECT_EQ(zombie->getSpawnAngle(), static_cast<int>(c.angle));
    const engine::Vec2 p = worldOf(zombie);
    const engine::Vec2 origin = TMorlGameManager::getInstance()->getScreenPosition();
    const engine::Size size = visibleSize();
    EXPECT_TRUE(p.x < origin.x || p.x > origin.x + size.width || p.y < origin.y || p.y > origin.y + size.height)
        << "it starts outside the visible rectangle";
    zombie->playWalkAnimation();
    const engine::Vec2 v = zombie->getPhysicsBody()->getVelocity();
    // The probe has no zombie layer of its own kind to ask, so it counts 0 alive and hurries in at
    // three times its walk speed.
    EXPECT_NEAR(std::hypot(v.x, v.y), 3 * zombie->getWalkSpeed(), 1e-2f) << "few alive: three times as fast";
    if (c.vx != 0) {
      // The product is positive when both have the same sign, so one check serves both directions.
      EXPECT_GT(v.x * c.vx, 0);
    }
    if (c.vy != 0) {
      EXPECT_GT(v.y * c.vy, 0);
    }
    float seconds = 0;
    // Runs frame by frame until the entry is noted, and gives up after 10 s so that a zombie that
    // never arrives fails the test.
    while (!called(zombie, "onEnterScreen") && seconds < 10) {
      runFor(kFrame);
      seconds += kFrame;
    }
    EXPECT_TRUE(called(zombie, "onEnterScreen"));
    // Half a second more on the screen must not report the entry again; a second report would
    // start the entry of a walking class anew.
    runFor(0.5f);
    EXPECT_EQ(std::ranges::count(zombie->calls, std::string("onEnterScreen")), 1);
    zombie->removeZombie();
  }
}

TEST_F(ZombieBaseTest, TheSpawnRectangleOfTheTutorialLiesOnTheScreensEdge) {
  layer_->setHasTutorial(true);
  ProbeZombie* zombie = probeAt(ZOMBIE_BOTTLE, 0.5f, 0.5f);
  zombie->setZombiePosition(0);
  // Angle 0 is the right side. With a left edge at x = 0, the fractions 0.05 and 0.95 add up to
  // the whole width, which is the x of the right edge.
  EXPECT_NEAR(worldOf(zombie).x, screen(0.05f, 0).x + screen(0.95f, 0).x, 0.5f);
  layer_->setHasTutorial(false);
}

enum class Other { kZombie, kPitZombie, kIndicator, kBullet, kPlayer, kBarrel, kPlainNode };
// All states except the two outside ones begin with activate. Wandering then adds the cardinal
// move, inactive takes the zombie out of play as a push does, and no health keeps it in play with
// 0 health.
enum class State { kOutside, kPitOutside, kActive, kPitActive, kWandering, kInactive, kNoHealth };

struct FilterCase {
  State state;
  Other other;
  bool answer;
};

// The contact filter, pair by pair.
const FilterCase kFilter[] = {
    {State::kOutside, Other::kIndicator, true},    {State::kOutside, Other::kZombie, true},
    {State::kOutside, Other::kBullet, false},      {State::kOutside, Other::kPlayer, false},
    {State::kOutside, Other::kBarrel, false},      {State::kOutside, Other::kPlainNode, false},
    {State::kPitOutside, Other::kZombie, false},   {State::kPitOutside, Other::kIndicator, true},
    {State::kActive, Other::kZombie, true},        {State::kActive, Other::kPitZombie, true},
    {State::kActive, Other::kBullet, true},        {State::kActive, Other::kPlayer, true},
    {State::kActive, Other::kBarrel, true},        {State::kActive, Other::kPlainNode, true},
    {State::kActive, Other::kIndicator, true},     {State::kPitActive, Other::kZombie, false},
    {State::kWandering, Other::kZombie, false},    {State::kWandering, Other::kPlayer, true},
    {State::kInactive, Other::kZombie, false},     {State::kInactive, Other::kBullet, false},
    {State::kInactive, Other::kPlayer, false},     {State::kNoHealth, Other::kBullet, false},
    {State::kNoHealth, Other::kBarrel, false},
};

TEST_F(ZombieBaseTest, TheContactFilterAnswersPairByPair) {
  for (const FilterCase& c : kFilter) {
    // Puts both enums into one number for the failure message: an active zombie (2) that meets a
    // bullet (3) shows as 23.
    SCOPED_TRACE(static_cast<int>(c.state) * 10 + static_cast<int>(c.other));
    const bool pit = c.state == State::kPitOutside || c.state == State::kPitActive;
    ProbeZombie* zombie = probeAt(pit ? ZOMBIE_PIT : ZOMBIE_BOTTLE, 0.8f, 0.8f);
    // Comes before the other changes, so an inactive zombie here is one that has been on the
    // screen and then left play, not one still waiting outside.
    if (c.state != State::kOutside && c.state != State::kPitOutside) zombie->activate();
    if (c.state == State::kWandering) zombie->setCardinal(true);
    if (c.state == State::kInactive) zombie->setActive(false);
    if (c.state == State::kNoHealth) zombie->setHealthTo(0);
    engine::Node* other = nullptr;
    TMorlBullet* bullet = nullptr;
    switch (c.other) {
      case Other::kZombie: other = probeAt(ZOMBIE_CABLE, 0.2f, 0.8f); break;
      case Other::kPitZombie: other = probeAt(ZOMBIE_PIT, 0.2f, 0.8f); break;
      case Other::kIndicator:
        other = engine::Node::create();
        // An indicator is known by its tag; the same node without it is the plain node below,
        // which a zombie outside the screen refuses.
        other->setTag(TMorlZombieBase::kIndicatorTagFirst);
        zombieLayer()->addChild(other);
        break;
      case Other::kBullet:
        bullet = TMorlBullet::getBullet(GUN_DRUNKARD);
        layer_->getBulletLayer()->addChild(bullet);
        other = bullet;
        break;
      case Other::kPlayer: other = layer_->getPlayer(); break;
      case Other::kBarrel: other = layer_->getCurrentBarrel(); break;
      case Other::kPlainNode:
        other = engine::Node::create();
        zombieLayer()->addChild(other);
        break;
    }
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(zombie->contactBegin(other), c.answer);
    if (bullet) {
      // Accepting a bullet clears its category mask, so one shot cannot hit two zombies. A refused
      // bullet keeps its mask and can still hit something else.
      EXPECT_EQ(bullet->getPhysicsBody()->getCategoryBitmask() == 0, c.answer)
          << "an accepted bullet meets nothing more at once";
    }
    // No frame has run since contactBegin, so a call noted by now would mean a reaction in the
    // middle of the physics step.
    EXPECT_TRUE(zombie->calls.empty()) << "nothing reacts inside the contact";
    zombie->removeZombie();
    if (bullet) bullet->removeFromParent();
  }
}

TEST_F(ZombieBaseTest, ContactReactionsRunAtTheNextActionStep) {
  ProbeZombie* zombie = probeAt(ZOMBIE_BOTTLE, 0.8f, 0.8f);
  zombie->activate();
  // Gives the zombie a speed, so that the zero velocity after the contact is a result of the
  // contact.
  zombie->getPhysicsBody()->setVelocity({-30, 0});
  ASSERT_TRUE(zombie->contactBegin(layer_->getPlayer()));
  EXPECT_FALSE(zombie->getHittingPlayer());
  runFor(kFrame);
  EXPECT_TRUE(zombie->getHittingPlayer());
  EXPECT_TRUE(called(zombie, "onCollidedWithPlayer"));
  EXPECT_FLOAT_EQ(zombie->getPhysicsBody()->getMass(), TMorlZombieBase::kHeldMass);
  EXPECT_EQ(zombie->getPhysicsBody()->getVelocity(), (engine::Vec2{0, 0}));

  // Touching the barrel too: the old man comes first.
  ASSERT_TRUE(zombie->contactBegin(layer_->getCurrentBarrel()));
  runFor(kFrame);
  // Both contacts are remembered, but the old man gets the attack while he is touched; the
  // barrel's turn comes when he leaves.
  EXPECT_TRUE(zombie->getHittingBarrel());
  EXPECT_FALSE(called(zombie, "onCollidedWithBarrel"));

  // The old man leaves: 0.2 s later the zombie turns to the barrel.
  zombie->calls.clear();
  zombie->contactEnd(layer_->getPlayer());
  // The end of a contact counts after 0.2 s. At 0.15 s the zombie still holds on, and at 0.25 s it
  // has let go, so a short gap while the old man runs past does not break the attack.
  runFor(0.15f);
  EXPECT_TRUE(zombie->getHittingPlayer());
  runFor(0.1f);
  EXPECT_FALSE(zombie->getHittingPlayer());
  EXPECT_TRUE(called(zombie, "onCollidedWithBarrel"));

  // And leaving the barrel sends it walking again.
  zombie->calls.clear();
  zombie->contactEnd(layer_->getCurrentBarrel());
  // Longer than the same 0.2 s; with neither contact left, the zombie sets off for the barrel
  // again.
  runFor(0.25f);
  EXPECT_FALSE(zombie->getHittingBarrel());
  EXPECT_TRUE(called(zombie, "moveTowardsBarrel"));
}

TEST_F(ZombieBaseTest, ABulletOnABarrelAttackerRestartsTheAttackAfterItsHit) {
  ProbeZombie* zombie = probeAt(ZOMBIE_BOTTLE, 0.8f, 0.8f);
  zombie->activate();
  zombie->contactBegin(layer_->getCurrentBarrel());
  runFor(kFrame);
  // Forgets the first reaction to the barrel, so the call found below can come from the bullet
  // alone.
  zombie->calls.clear();
  TMorlBullet* bullet = TMorlBullet::getBullet(GUN_POWERBOLT);
  layer_->getBulletLayer()->addChild(bullet);
  ASSERT_TRUE(zombie->contactBegin(bullet));
  runFor(kFrame);
  EXPECT_TRUE(called(zombie, "onCollidedWithBarrel"));
  ASSERT_EQ(zombie->bulletDamage.size(), 1u);
  // The probe notes the damage of 1.5 and leaves its health as it was; lowering it is the work of
  // the class that overrides onCollidedWithBullet.
  EXPECT_FLOAT_EQ(zombie->bulletDamage[0], 1.5f);
}

TEST_F(ZombieBaseTest, SplashDamageHurtsOnlyActiveZombiesAndKillsWithoutADeathSound) {
  ProbeZombie* zombie = probeAt(ZOMBIE_BOTTLE, 0.8f, 0.8f);
  // Given before activate, this damage has to be ignored, or splashes would hurt zombies still
  // waiting outside.
  zombie->healthReduceByBullet(4);
  EXPECT_FLOAT_EQ(zombie->getHealth(), 10) << "not yet in play";
  zombie->activate();
  zombie->healthReduceByBullet(4);
  EXPECT_FLOAT_EQ(zombie->getHealth(), 6);
  EXPECT_TRUE(called(zombie, "playHitAnimation"));
  EXPECT_EQ(sounds_.count("Guns/Default_gun_effect"), 1);
  engine::RefPtr<ProbeZombie> keep(zombie);
  // 10 - 4 leaves 6, and 6 more bring the health to exactly 0, which is enough to die.
  zombie->healthReduceByBullet(6);
  EXPECT_FALSE(zombie->getObjectActive());
  EXPECT_EQ(zombie->getParent(), nullptr);
  // A corpse is left as with a direct hit, but this way of dying plays no death sound.
  EXPECT_EQ(sounds_.count("Zombies/Bottle_Cable_Door_Zombie_Death"), 0);
  int corpses = 0;
  for (engine::Node* child : zombieLayer()->getChildren()) corpses += dynamic_cast<TMorlDeadZombieAnimation*>(child) != nullptr;
  EXPECT_EQ(corpses, 1);
}

TEST_F(ZombieBaseTest, AZombieTakenOffTheFieldIsGoneEvenWhileTheAimStillHoldsIt) {
  // A new game clears the field while the aim's lists (and a sensor report queued before the
  // clearing) still hold the zombie: the old man must never lock on to it.
  TMorlAutoFocusShoot& aim = *TMorlAutoFocusShoot::getAutoFocusShoot();
  // Starts from empty lists, so the target found below can be no other zombie.
  aim.resetBase();
  ProbeZombie* zombie = probeAt(ZOMBIE_BOTTLE, 0.6f, 0.5f);
  zombie->activate();
  engine::RefPtr<ProbeZombie> keep(zombie);
  aim.addMovingZombie(zombie);
  ASSERT_EQ(aim.getFocusShootZombie(), zombie) << "in play it is the one target";
  // Takes the zombie away without removeZombie, so leaving the scene has to end its presence by
  // itself.
  zombieLayer()->removeAllChildren();
  EXPECT_FALSE(zombie->getObjectActive());
  aim.addMovingZombie(zombie);  // the report queued before the clearing
  // Adding the zombie again must not make it a target, because it is no longer in play; the
  // reference above keeps the pointer valid for this check.
  EXPECT_EQ(aim.getFocusShootZombie(), nullptr);
  EXPECT_FALSE(aim.checkForAttackCloseZombie());
  aim.resetBase();
}

TEST_F(ZombieBaseTest, EatingEnergyShowsOneGlowAtATime) {
  ProbeZombie* zombie = probeAt(ZOMBIE_BOTTLE, 0.8f, 0.8f);
  zombie->eatEnergy();
  // Comes in the same frame, while the first glow is still there, so it adds neither a glow nor a
  // sound.
  zombie->eatEnergy();
  int glows = 0;
  for (engine::Node* child : zombie->getChildren()) glows += child->getTag() == TMorlZombieBase::kEnergyEatingTag;
  EXPECT_EQ(glows, 1);
  EXPECT_EQ(sounds_.count("Zombies/Generic_Zombie_Energy_Absorb"), 1);
  // The glow has 6 frames of 0.05 s, 0.3 s in all; the rest is time for its removal. After that
  // the next meal may show a new one.
  runFor(6 * 0.05f + 0.05f);
  EXPECT_EQ(zombie->getChildByTag(TMorlZombieBase::kEnergyEatingTag), nullptr) << "the glow removes itself";
  zombie->eatEnergy();
  EXPECT_NE(zombie->getChildByTag(TMorlZombieBase::kEnergyEatingTag), nullptr);
  EXPECT_EQ(sounds_.count("Zombies/Generic_Zombie_Energy_Absorb"), 2);
}

TEST_F(ZombieBaseTest, ThunderFreezesANearZombieForItsFlashAndGivesItsVelocityBack) {
  ProbeZombie* near = probeAt(ZOMBIE_CHEF, 0.6f, 0.5f);
  near->activate();
  near->getPhysicsBody()->setVelocity({-12, 5});
  near->playThunderEffect(0.75f);
  EXPECT_TRUE(near->getThunderStunned());
  EXPECT_FALSE(near->getObjectActive());
  // A near strike costs 30, which the chef survives with 34 - 30 = 4. Surviving is what lets it
  // play on after the flash.
  EXPECT_FLOAT_EQ(near->getHealth(), 34 - 30);
  EXPECT_EQ(near->getPhysicsBody()->getVelocity(), (engine::Vec2{0, 0}));
  // The velocity is put aside before the body is stopped; saved later, it would be zero and the
  // zombie would stay where it is.
  EXPECT_EQ(near->getSavedVelocity(), (engine::Vec2{-12, 5}));
  // Flash and shock take 8 * 0.05 = 0.4 s together; 0.1 s more lets the strike end.
  runFor(8 * 0.05f + 0.1f);  // flash and shock, 4 frames each
  EXPECT_FALSE(near->getThunderStunned());
  EXPECT_TRUE(near->getObjectActive());
  EXPECT_EQ(near->getPhysicsBody()->getVelocity(), (engine::Vec2{-12, 5}));
  EXPECT_EQ(sounds_.count("Booster/ThunderBolt_Shock"), 1);
}

TEST_F(ZombieBaseTest, ThunderHitsAFarZombieHarderWithoutStoppingIt) {
  ProbeZombie* far = probeAt(ZOMBIE_TOMATO, 0.98f, 0.9f);
  far->activate();
  // Raised above the tomato's own 28, because a far strike costs 50 and would kill it. 100 - 50
  // leaves the 50 checked below.
  far->setHealthTo(100);
  far->getPhysicsBody()->setVelocity({-12, 5});
  far->playThunderEffect(0.75f);
  EXPECT_FALSE(far->getThunderStunned());
  EXPECT_TRUE(far->getObjectActive());
  EXPECT_FLOAT_EQ(far->getHealth(), 50);
  EXPECT_EQ(far->getPhysicsBody()->getVelocity(), (engine::Vec2{-12, 5}));
}

TEST_F(ZombieBaseTest, AZombieKilledByThunderDiesAfterItsFlashIntoAsh) {
  ProbeZombie* far = probeAt(ZOMBIE_TOMATO, 0.98f, 0.9f);
  far->activate();
  engine::RefPtr<ProbeZombie> keep(far);
  far->playThunderEffect(0.75f);
  // The health is not held at 0: 28 - 50 gives -22, so code that asks whether a zombie is dead has
  // to test for 0 or less.
  EXPECT_FLOAT_EQ(far->getHealth(), 28 - 50);
  // A far zombie that survives is not stunned, but a dying one is held in place until its flash is
  // over.
  EXPECT_TRUE(far->getThunderStunned());
  EXPECT_FALSE(far->getObjectActive());
  // Without a body it can meet nothing more, while the node stays on the field to show the flash.
  EXPECT_EQ(far->getPhysicsBody(), nullptr) << "out of the world at once";
  runFor(8 * 0.05f + 0.1f);
  EXPECT_EQ(far->getParent(), nullptr);
  int corpses = 0;
  for (engine::Node* child : zombieLayer()->getChildren()) corpses += dynamic_cast<TMorlDeadZombieAnimation*>(child) != nullptr;
  EXPECT_EQ(corpses, 1);
}

TEST_F(ZombieBaseTest, AShockWavePushFarOffScreenWaitsBeforeWalkingInAgain) {
  ProbeZombie* zombie = probeAt(ZOMBIE_BOTTLE, 0.9f, 0.5f);
  zombie->activate();
  // The push leads away from the given centre. The zombie stands to the right of it, so it flies
  // out over the right edge.
  zombie->pushZombie(TMorlGameManager::getInstance()->getCenterScreen(), 0.6f, 0.5f);
  EXPECT_FALSE(zombie->getObjectActive());
  EXPECT_EQ(zombie->getZombieAction(), ACTION_PUSHED);
  runFor(0.5f + kFrame);
  // The push is over after 0.5 s and the zombie counts as in play again, although it is outside
  // the screen and has not begun to walk.
  EXPECT_TRUE(zombie->getObjectActive());
  EXPECT_GT(worldOf(zombie).x, screen(1, 0).x) << "pushed off the screen";
  EXPECT_FALSE(called(zombie, "moveTowardsBarrel")) << "it waits 1 to 2 s";
  // Covers the longest wait of 2 s, whatever length was drawn.
  runFor(2.0f);
  EXPECT_TRUE(called(zombie, "moveTowardsBarrel"));
}

TEST_F(ZombieBaseTest, AFarOffZombieIsBroughtBackToItsSpawnPlaceWhenHurried) {
  ProbeZombie* zombie = probeAt(ZOMBIE_BOTTLE, 0.5f, 0.5f);
  zombie->setZombiePosition(180);
  const engine::Vec2 spawn = zombie->getPosition();
  // Two screen widths left of the edge, far beyond the spawn place on that side, so hurrying the
  // zombie has to bring it back.
  zombie->setPosition(inZombieLayer(screen(-2.0f, 0.5f)));
  zombie->forceMoveZombie();
  EXPECT_NEAR(zombie->getPosition().x, spawn.x, 1e-3f);
  EXPECT_NEAR(zombie->getPosition().y, spawn.y, 1e-3f);

  // A zombie near enough stays where it is; one that left play is not hurried at all.
  const engine::Vec2 near = inZombieLayer(screen(-0.02f, 0.5f));
  // Just 0.02 of the width outside the screen, which is close enough to walk in from, so the
  // position has to stay exactly the same.
  zombie->setPosition(near);
  zombie->forceMoveZombie();
  EXPECT_EQ(zombie->getPosition(), near);
  ProbeZombie* resting = probeAt(ZOMBIE_BOTTLE, 0.5f, 0.5f);
  resting->activate();
  resting->setActive(false);
  resting->setCardinal(true);
  resting->forceMoveZombie();
  // The wandering flag was set by hand and is still set, so forceMoveZombie left the resting
  // zombie as it was.
  EXPECT_TRUE(resting->getCardinalMove());
}

}  // namespace
}  // namespace gt_testing
