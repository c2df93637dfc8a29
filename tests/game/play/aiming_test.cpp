#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_auto_focus_shoot.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_collision_indicator.h"
#include "game/play/tmorl_long_focus_indicator.h"
#include "player_fixture.h"

using Qvortalis::QvortalisMath;

namespace gt_testing {
namespace {

class AimingTest : public PlayerFieldTest {
protected:
  TMorlAutoFocusShoot& aim() { return *TMorlAutoFocusShoot::getAutoFocusShoot(); }

  // With the man running from the top of the track (clockwise: to the right), a zombie that
  // starts attacking him `ahead` degrees further on, `distance` points from the barrel.
  AimTestZombie* attackerAhead(float ahead, float distance) {
    player()->jumpPlayerByUser(90);
    runFor(1.2f);
    EXPECT_TRUE(player()->getWalking());
    const float radians = (static_cast<float>(playerBearing()) - ahead) * QvortalisMath::kDegreesToRadians;
    const engine::Vec2 centre = layer_->convertToNodeSpace(screen(0.5f, 0.5f));
    AimTestZombie* attacker = AimTestZombie::place(
        zombieLayer(), inZombieLayer(centre + engine::Vec2{std::cos(radians), std::sin(radians)} * distance));
    attacker->hittingPlayer = true;
    aim().addAttackingZombie(attacker);
    return attacker;
  }
};

// One zombie of a choice: where it is, what it does, and in which list it is.
struct AimRow {
  const char* name;
  float distance;  // visible widths from the player
  // Chooses only the list the zombie is added to. The aim goes by the two hitting flags: a zombie
  // in the moving list that hits the barrel still counts as an attacker.
  bool attackingList = false;
  bool hittingPlayer = false;
  bool hittingBarrel = false;
  int attack = 10;
  bool wandering = false;
  enumZombieType type = ZOMBIE_BOTTLE;
  bool active = true;
};

// The losses are taken from a full player and a whole barrel. A loss of 70 energy and 50 barrel
// life leaves 30 against 50, so the player is worse off and his attacker comes first. With 0 and
// 50 it is 100 against 50, and the barrel's attacker does.
struct AimCase {
  const char* title;
  float energyLoss;  // of 100
  int barrelLoss;    // of 100
  std::vector<AimRow> zombies;
  const char* chosen;  // "" for none
  bool isAttacking;
  bool isVeryClose;
};

// In the first two cases the zombie passed over hits with 40 and the chosen one with 5, so
// strength cannot explain the choice. Likewise the very close wanderer is both nearest and
// strongest, and still loses. W in the titles is the visible width, the unit of AimRow::distance.
TEST_F(AimingTest, TheFocusGoesToTheZombieThatMattersMost) {
  const std::vector<AimCase> cases = {
      {"full energy: the barrel's attacker first", 0, 50,
       {{"player attacker", 0.05f, true, true, false, 40}, {"barrel attacker", 0.3f, false, false, true, 5}},
       "barrel attacker", true, false},
      {"energy below the barrel: the player's attacker first", 70, 50,
       {{"barrel attacker", 0.3f, false, false, true, 40}, {"player attacker", 0.05f, true, true, false, 5}},
       "player attacker", true, false},
      {"the strongest attacker, the earlier on a tie", 0, 0,
       {{"weak", 0.3f, false, false, true, 5}, {"strong", 0.3f, false, false, true, 15}, {"strong too", 0.3f, true, false, true, 15}},
       "strong", true, false},
      {"very close: the strongest, wanderers never", 0, 0,
       {{"wanderer", 0.05f, false, false, false, 50, true}, {"near", 0.2f, false, false, false, 5}, {"nearer", 0.1f, false, false, false, 10}},
       "nearer", false, true},
      {"a paperboy at 0.6 W before a walker at 0.3 W", 0, 0,
       {{"walker", 0.3f}, {"paperboy", 0.6f, false, false, false, 8, false, ZOMBIE_PAPERBOY}},
       "paperboy", false, false},
      {"a walker before a nearer wanderer", 0, 0,
       {{"wanderer", 0.3f, false, false, false, 10, true}, {"walker", 0.5f}},
       "walker", false, false},
      {"only wanderers: the nearest", 0, 0,
       {{"far", 0.8f, false, false, false, 10, true}, {"near", 0.4f, false, false, false, 10, true}},
       "near", false, false},
      {"out of sight or inactive: nobody", 0, 0,
       {{"beyond", 1.1f}, {"asleep", 0.1f, false, false, false, 10, false, ZOMBIE_BOTTLE, false}},
       "", false, false},
  };
  for (const AimCase& c : cases) {
    SCOPED_TRACE(c.title);
    // The cases share the aim, the zombie layer, the energy and the barrel, so each begins by
    // undoing the last. The aim is reset before the zombies are removed, so that its lists no
    // longer name them when they go.
    aim().resetBase();
    zombieLayer()->removeAllChildren();
    // The energy changes by a difference, so a gain of the whole maximum refills whatever the case
    // before took away.
    layer_->changeEnergyValue(layer_->getMaxEnergyLevel());  // full again
    layer_->getCurrentBarrel()->resetBarrelProperty();
    layer_->changeEnergyValue(-c.energyLoss);
    layer_->getCurrentBarrel()->reduceBarrelLife(c.barrelLoss);
    std::vector<std::pair<std::string, AimTestZombie*>> placed;
    float turn = 0;
    for (const AimRow& row : c.zombies) {
      // The turn grows by 3 with each row, so zombies at the same distance, such as the three
      // attackers at 0.3, do not stand on one spot.
      AimTestZombie* zombie = zombieFromPlayer(row.distance, turn += 3);
      zombie->hittingPlayer = row.hittingPlayer;
      zombie->hittingBarrel = row.hittingBarrel;
      zombie->attackValue = row.attack;
      zombie->cardinalMove = row.wandering;
      zombie->type = row.type;
      zombie->active = row.active;
      if (row.attackingList) {
        aim().addAttackingZombie(zombie);
      } else {
        aim().addMovingZombie(zombie);
      }
      placed.emplace_back(row.name, zombie);
    }
    engine::Node* chosen = aim().getFocusShootZombie();
    // Stays empty when the aim returns nobody, which matches the empty chosen name of the last
    // case.
    std::string name;
    for (const auto& [label, zombie] : placed)
      if (zombie == chosen) name = label;
    EXPECT_EQ(name, c.chosen);
    EXPECT_EQ(aim().getIsAttackingZombie(), c.isAttacking);
    EXPECT_EQ(aim().getIsVeryCloseZombie(), c.isVeryClose);
  }
}

TEST_F(AimingTest, ZombiesEnterAndLeaveTheSightAndTheShooterTurnsToTheNextAtOnce) {
  player()->jumpPlayerByUser(60);
  layer_->setUserTapped(true);
  frames(1, kFrame);
  ASSERT_TRUE(player()->getShooting());

  AimTestZombie* nearer = zombieFromPlayer(0.3f, 0, true);
  AimTestZombie* farther = zombieFromPlayer(0.6f, -10, true);
  // It stands nearer than the farther zombie, at 0.5 against 0.6, so only its being inactive can
  // keep it off the list. The flag is cleared before a frame runs and the sight can report it.
  AimTestZombie* asleep = zombieFromPlayer(0.5f, 10, true);
  asleep->active = false;
  runFor(0.5f);
  EXPECT_TRUE(aim().getMovingZombies().contains(nearer));
  EXPECT_TRUE(aim().getMovingZombies().contains(farther));
  EXPECT_FALSE(aim().getMovingZombies().contains(asleep));
  EXPECT_EQ(aim().getMovingZombies().size(), 2u);  // each once, although seen every step
  EXPECT_EQ(player()->getFocusZombie(), nearer);

  // The nearer one walks out of the cone: dropped, and he faces the other at once.
  nearer->setPosition(inZombieLayer(player()->getPlayerPosition() + engine::Vec2{5000, 5000}));
  // The physics step has to notice that the contact ended before the aim can drop the zombie and
  // turn him, hence a few frames.
  frames(3, kFrame);
  EXPECT_FALSE(aim().getMovingZombies().contains(nearer));
  EXPECT_EQ(player()->getFocusZombie(), farther);

  // A zombie whose body leaves the world counts as leaving too.
  farther->removeFromParent();
  // The removed zombie may no longer exist from here on, so the check asks only whether the list
  // is empty and does not use the pointer.
  frames(3, kFrame);
  EXPECT_TRUE(aim().getMovingZombies().empty());
}

TEST_F(AimingTest, TheEndOfAContactWithSomethingThatIsNoZombieChangesNothing) {
  AimTestZombie* zombie = zombieFromPlayer(0.3f);
  aim().addMovingZombie(zombie);
  engine::Node* tomb = engine::Node::create();  // what the pit zombie's tomb is to the aim
  zombieLayer()->addChild(tomb);
  TMorlLongFocusIndicator* sight = player()->getLongFocusIndicator();
  // Dropping a zombie takes effect some frames after the contact ends. An unchanged number of
  // actions shows that nothing was started for the tomb, and the two frames after it would bring
  // out a late effect.
  const std::size_t running = sight->getNumberOfRunningActions();
  sight->contactEnd(tomb);
  EXPECT_EQ(sight->getNumberOfRunningActions(), running);
  frames(2, kFrame);
  EXPECT_TRUE(aim().getMovingZombies().contains(zombie));

  // The counterpart: the same call with a zombie does drop it, so the tomb was ignored for what it
  // is.
  sight->contactEnd(zombie);
  frames(2, kFrame);
  EXPECT_FALSE(aim().getMovingZombies().contains(zombie));
}

TEST_F(AimingTest, AZombieInTheWedgeAheadMakesTheRunningManGlanceAtIt) {
  player()->jumpPlayerByUser(0);  // he stands at the right of the barrel; the run waits a second
  frames(1, kFrame);
  ASSERT_TRUE(player()->getWalking());
  TMorlCollisionIndicator* wedge = player()->getCollisionIndicator();
  const engine::Size body = player()->getPlayerContentSize();
  // Just below him, inside the wedge (its points are measured from the sensor's centre).
  const engine::Vec2 inside{0.5f * body.width - 0.1f * body.width, 0.5f * body.height - 0.7f * body.height};
  // The point works out to 0.4 of the body's width and -0.2 of its height from the sensor's lower
  // left corner, a little below it. It goes through world space because the sensor and the zombie
  // layer have different coordinates.
  AimTestZombie* zombie = AimTestZombie::place(zombieLayer(), zombieLayer()->convertToNodeSpace(wedge->convertToWorldSpace(inside)), true);
  frames(3, kFrame);
  EXPECT_EQ(player()->getFocusZombie(), zombie);
  runFor(0.25f);
  // The rotation may lie beyond half a turn and on either side, so it is normalized and its sign
  // dropped before the comparison.
  EXPECT_GT(std::fabs(QvortalisMath::normalizeAngle(player()->getPlayerNode()->getRotation())), 30.0f);
}

TEST_F(AimingTest, AnAttackerInTheQuarterAheadStopsTheRunUntilItIsGone) {
  AimTestZombie* attacker = attackerAhead(45, 100);  // near the barrel
  EXPECT_TRUE(aim().getHeld());
  EXPECT_TRUE(player()->getHeldByAttacker());
  EXPECT_EQ(player()->getFocusZombie(), attacker);
  const float stopped = player()->getRotation();
  runFor(1.5f);
  EXPECT_FLOAT_EQ(player()->getRotation(), stopped);

  aim().removeZombie(attacker);
  EXPECT_FALSE(aim().getHeld());
  runFor(1.5f);  // he turned to it, so the run comes back a second late
  EXPECT_GT(player()->getRotation(), stopped);
}

TEST_F(AimingTest, AnAttackerHoldsHimThroughAHurtEvenWhenTheSightLosesIt) {
  AimTestZombie* attacker = attackerAhead(20, 150);
  ASSERT_TRUE(player()->getHeldByAttacker());
  const float stopped = player()->getRotation();

  // The cone no longer overlaps it (a body that shifted as it turned), but it still attacks.
  player()->getLongFocusIndicator()->contactEnd(attacker);
  frames(3, kFrame);
  EXPECT_TRUE(aim().getAttackingZombies().contains(attacker));
  EXPECT_TRUE(player()->getHeldByAttacker());

  // Its blows land; through the hurt and after it he stands, facing it.
  for (int blow = 0; blow < 3; ++blow) {
    player()->hitByZombie(5);
    EXPECT_EQ(player()->getPlayerAnimation(), PLAYER_HURT);
    runFor(1.5f);
    EXPECT_FLOAT_EQ(player()->getRotation(), stopped) << "blow " << blow;
  }
  EXPECT_EQ(player()->getFocusZombie(), attacker);

  // Once it stops attacking and the sight drops it, he runs again.
  attacker->hittingPlayer = false;
  player()->getLongFocusIndicator()->contactEnd(attacker);
  runFor(1.5f);
  EXPECT_FALSE(aim().getAttackingZombies().contains(attacker));
  EXPECT_GT(player()->getRotation(), stopped);
}

TEST_F(AimingTest, AZombieBatteringTheBarrelOutOfSightIsStillTheTargetAndNoObstacle) {
  player()->jumpPlayerByUser(0);  // right of the barrel, facing out to the right
  layer_->setUserTapped(true);
  frames(1, kFrame);
  ASSERT_TRUE(player()->getShooting());
  AimTestZombie* walker = zombieFromPlayer(0.4f, 0, true);
  runFor(0.6f);
  ASSERT_EQ(player()->getFocusZombie(), walker);

  // Left of the barrel, behind him: no sensor sees it, but the zombie reports its attack.
  const engine::Vec2 centre = layer_->convertToNodeSpace(screen(0.5f, 0.5f));
  AimTestZombie* batterer = AimTestZombie::place(zombieLayer(), inZombieLayer(centre + engine::Vec2{-60, 0}));
  batterer->hittingBarrel = true;
  aim().addAttackingZombie(batterer);
  EXPECT_FALSE(aim().getHeld()) << "it stands inside the track";
  runFor(0.5f);
  EXPECT_EQ(player()->getFocusZombie(), batterer);
  EXPECT_GT(std::fabs(QvortalisMath::normalizeAngle(player()->getPlayerNode()->getRotation())), 150.0f)
      << "he turned round to it";
}

}  // namespace
}  // namespace gt_testing
