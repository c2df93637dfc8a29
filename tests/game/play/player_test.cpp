#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics_body.h"
#include "engine/physics/physics_shape.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_player_gun.h"
#include "player_fixture.h"

using Qvortalis::QvortalisMath;

namespace gt_testing {
namespace {

class PlayerTest : public PlayerFieldTest {
protected:
  float trackRadius() const { return layer_->getTrackRadius(); }
  engine::Vec2 centre() const { return screen(0.5f, 0.5f); }
  // Counter-clockwise degrees 0..359 of a clockwise node rotation.
  static int facingOf(float clockwise) { return QvortalisMath::absoluteAngle(static_cast<int>(std::lround(-clockwise))); }
  static int absolute(float clockwise) { return QvortalisMath::absoluteAngle(static_cast<int>(std::lround(clockwise))); }
  // The shorter distance between two angles, in degrees.
  static float arc(float a, float b) { return std::fabs(QvortalisMath::normalizeAngle(a - b)); }
  // The player's exact bearing from the barrel.
  float exactBearing() const {
    const engine::Vec2 d = player()->getPlayerPosition() - layer_->convertToNodeSpace(centre());
    return std::atan2(d.y, d.x) * QvortalisMath::kRadiansToDegrees;
  }
};

TEST_F(PlayerTest, TheBodyIsTheOffsetCircleOnTheTrackSpotAndOrbitsWithTheNode) {
  engine::PhysicsBody* body = player()->getPhysicsBody();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->getCategoryBitmask(), 0x80u);
  EXPECT_EQ(body->getContactTestBitmask(), 0x88u);
  EXPECT_EQ(body->getCollisionBitmask(), 0x88u);
  EXPECT_EQ(body->getMass(), engine::kPhysicsInfinity);
  ASSERT_EQ(body->getShapes().size(), 1u);
  engine::PhysicsShape* circle = body->getShapes()[0];
  EXPECT_FLOAT_EQ(circle->getRadius(), 0.7f * player()->getPlayerContentSize().width);

  // Wherever the node turns him, the circle stays on the track 0.675 R from the barrel.
  for (float angle : {0.0f, 90.0f, 200.0f, 315.0f, 359.0f}) {
    SCOPED_TRACE(angle);
    player()->jumpPlayerByUser(angle);
    frames(1, kFrame);
    const float radians = angle * QvortalisMath::kDegreesToRadians;
    const engine::Vec2 expected = centre() + engine::Vec2{std::cos(radians), std::sin(radians)} * (0.675f * trackRadius());
    EXPECT_NEAR(circle->getWorldCenter().x, expected.x, 0.05f);
    EXPECT_NEAR(circle->getWorldCenter().y, expected.y, 0.05f);
  }
}

TEST_F(PlayerTest, ASwipePutsHimOnTheTrackInTheSwipesDirectionFacingOutwards) {
  struct Row {
    float angle;
    int bearing;  // where he stands seen from the barrel
  };
  const Row rows[] = {{0, 0}, {45, 45}, {225, 225}, {359, 359}, {360, 0}, {-10, 350}, {370, 10}, {725, 5}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.angle);
    introRun_.puffs = 0;
    player()->jumpPlayerByUser(row.angle);
    EXPECT_FLOAT_EQ(player()->getRotation(), -row.angle);
    EXPECT_LT(arc(exactBearing(), static_cast<float>(row.bearing)), 0.01f);
    EXPECT_FLOAT_EQ(player()->getPlayerNode()->getRotation(), 0);
    EXPECT_EQ(facingOf(player()->getPlayerRotation()), row.bearing);  // looking outwards
    EXPECT_TRUE(player()->getTurned());
    EXPECT_FALSE(player()->getShooting());
    EXPECT_EQ(introRun_.puffs, 1);
    frames(1, kFrame);
  }
}

TEST_F(PlayerTest, HeRunsOneLapInTheGunsLapTimeAndAfterAJumpOneSecondLate) {
  ASSERT_TRUE(player()->getWalking());
  const float lap = player()->getPlayerSpeed();
  EXPECT_FLOAT_EQ(lap, 4.2f);  // the Drunkard's
  const float start = player()->getRotation();
  runFor(lap / 4);
  EXPECT_NEAR(player()->getRotation() - start, 90, 360 * kFrame / lap + 0.01f);

  player()->jumpPlayerByUser(90);
  runFor(0.9f);
  EXPECT_FLOAT_EQ(player()->getRotation(), -90);  // the run waits a second after a jump
  runFor(0.2f + lap / 4);
  EXPECT_NEAR(player()->getRotation() - (-90), 90 + 360 * 0.1f / lap, 2 * 360 * kFrame / lap + 0.01f);
}

TEST_F(PlayerTest, HeStandsAndShootsOnlyWhileTheFingerIsHeld) {
  layer_->setUserTapped(true);
  frames(1, kFrame);
  EXPECT_TRUE(player()->getShooting());
  EXPECT_FALSE(player()->getWalking());
  const float standing = player()->getRotation();

  // Count the shots: each one starts the shot animation.
  int shots = 0;
  enumPlayerAction last = player()->getPlayerAnimation();
  shots += last == PLAYER_SHOOT;
  for (int i = 0; i < 120; ++i) {  // 2 s
    frames(1, kFrame);
    enumPlayerAction now = player()->getPlayerAnimation();
    shots += now == PLAYER_SHOOT && last != PLAYER_SHOOT;
    last = now;
  }
  EXPECT_EQ(shots, 5);  // at 0, 0.4, 0.8, 1.2 and 1.6 s: the Drunkard's bullet delay
  EXPECT_FLOAT_EQ(player()->getRotation(), standing);

  layer_->setUserTapped(false);
  runFor(0.25f);  // the shot under way ends, then he runs at once (no jump, no turn)
  EXPECT_FALSE(player()->getShooting());
  EXPECT_TRUE(player()->getWalking());
  EXPECT_GT(player()->getRotation(), standing);
  shots = 0;
  for (int i = 0; i < 60; ++i) {
    frames(1, kFrame);
    shots += player()->getPlayerAnimation() == PLAYER_SHOOT;
  }
  EXPECT_EQ(shots, 0);
}

TEST_F(PlayerTest, TurningToAZombieTakesTheShortWayRound) {
  struct Row {
    float from;  // facing rotation before the turn
    int to;      // the target rotation
    int halfway;
  };
  const Row rows[] = {{350, 10, 0}, {10, 350, 0}, {200, 10, 285}, {0, 170, 85}, {-20, 300, 320}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.from);
    player()->jumpPlayerByUser(30);  // he stands for a second while walking
    frames(1, kFrame);
    ASSERT_TRUE(player()->getWalking());
    player()->getPlayerNode()->setRotation(row.from);
    // The bearing from the track spot that makes `to` the facing rotation: to = -rotation - a.
    // Half a degree more keeps the whole-degree bearing of the game clear of rounding.
    const float a = (30.5f - static_cast<float>(row.to)) * QvortalisMath::kDegreesToRadians;
    const engine::Vec2 spot = player()->getPlayerPosition();
    AimTestZombie* zombie = AimTestZombie::place(zombieLayer(), inZombieLayer(spot + engine::Vec2{std::cos(a), std::sin(a)} * 200));
    zombie->active = false;  // the sensors leave it alone
    player()->turnForAboutToCollide(zombie);
    EXPECT_EQ(player()->getFocusZombie(), zombie);
    frames(7, kFrame);  // the first step counts as time 0: six frames of twelve
    EXPECT_LT(arc(player()->getPlayerNode()->getRotation(), static_cast<float>(row.halfway)), 1.0f);
    runFor(0.12f);
    EXPECT_EQ(absolute(player()->getPlayerNode()->getRotation()), row.to);
    zombie->removeFromParent();
  }
}

TEST_F(PlayerTest, AHitCostsTheTruncatedDamageAndPlaysTheHurtOnce) {
  const float before = layer_->getCurrentEnergyLevel();
  player()->hitByZombie(7.9f);
  EXPECT_FLOAT_EQ(layer_->getCurrentEnergyLevel(), before - 7);
  EXPECT_EQ(player()->getPlayerAnimation(), PLAYER_HURT);
  EXPECT_EQ(sounds_.count("Player/MC_Hurt"), 1);
  player()->hitByProjectile(2.5f);  // already hurt: only the energy
  EXPECT_FLOAT_EQ(layer_->getCurrentEnergyLevel(), before - 9);
  EXPECT_EQ(sounds_.count("Player/MC_Hurt"), 1);

  const std::size_t bulletsBefore = layer_->getBulletLayer()->getChildrenCount();
  runFor(0.4f);
  EXPECT_EQ(layer_->getBulletLayer()->getChildrenCount(), bulletsBefore + 3);  // the blood
  runFor(0.35f);  // the hurt lasts 0.7 s, then he runs on
  EXPECT_NE(player()->getPlayerAnimation(), PLAYER_HURT);
  EXPECT_TRUE(player()->getWalking());
}

TEST_F(PlayerTest, AfterAStageHeStandsRightOfTheBarrelInactive) {
  player()->jumpPlayerByUser(200);
  player()->waveCompleted();
  EXPECT_FALSE(player()->getObjectiveActive());
  EXPECT_FLOAT_EQ(player()->getRotation(), 0);
  EXPECT_FLOAT_EQ(player()->getPlayerNode()->getRotation(), 0);
  EXPECT_EQ(player()->getPlayerAnimation(), PLAYER_NONE);
  const float energy = layer_->getCurrentEnergyLevel();
  player()->hitByZombie(10);  // inactive: ignored
  EXPECT_FLOAT_EQ(layer_->getCurrentEnergyLevel(), energy);
}

}  // namespace
}  // namespace gt_testing
