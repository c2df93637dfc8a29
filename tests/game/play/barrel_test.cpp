/*
 * Tests the barrel that zombies attack, from its making through blows, leaks and breaking to its
 * resets, the revive and the handover to the next stage. Blows go through reduceBarrelLife and
 * count only while the barrel is active and the stage is started, not failed and without a
 * power-up; readyForBlows brings this about. The life left then decides the look: a short shake
 * down to 40, below that a damage stage with its own frame and leaks. Tests that involve the
 * power-up or the failed game use the play layer's current barrel, the others one that the fixture
 * adds to the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "collision_fixture.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_shape.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_collision_manager.h"
#include "game/play/tmorl_physics_categories.h"
#include "play_objects_fixture.h"

namespace gt_testing {
namespace {

class BarrelTest : public PlayObjectsTest {
protected:
  // The barrel is added but not activated, so each test starts without a physics body and has to
  // call activateBarrel before zombies can touch it. The base SetUp runs first because the lines
  // below already need the scene.
  void SetUp() override {
    PlayObjectsTest::SetUp();
    barrel_ = TMorlBarrel::getBarrel();
    ASSERT_NE(barrel_, nullptr);
    barrel_->setPosition(screen(0.5f, 0.5f));
    scene()->addChild(barrel_, 2);
  }

  // A stored running total, which is why the breaking test compares it with the value from before
  // the blow.
  static double breaks() {
    return QvortalisUserDefault::getInstance()->getDoubleForKey(QvortalisStoredKeys::kBarrelBreak);
  }
  // Collects the leak tags that are present as children, so one comparison checks both the leaks
  // that must be there and those that must not.
  static std::set<int> leakTags(const TMorlBarrel* barrel) {
    std::set<int> tags;
    for (int tag = TMorlBarrel::kFirstLeakTag; tag <= TMorlBarrel::kLastLeakTag; ++tag)
      if (barrel->getChildByTag(tag)) tags.insert(tag);
    return tags;
  }
  // A started stage with this barrel in play.
  void readyForBlows(TMorlBarrel* barrel) {
    startGame();
    barrel->activateBarrel();
  }

  TMorlBarrel* barrel_ = nullptr;
};

TEST_F(BarrelTest, IsMadeAroundTheFirstBarrelFrameWholeActiveAndWithoutABody) {
  const engine::Size frame = engine::Sprite::createWithSpriteFrameName("Barrel_Attack_1")->getContentSize();
  ASSERT_GT(frame.width, 0);
  // The node is smaller than its picture, half as wide and three quarters as high. The leaks and
  // the body are placed by fractions of this smaller box, so changing it moves them all.
  EXPECT_FLOAT_EQ(barrel_->getContentSize().width, frame.width * 0.5f);
  EXPECT_FLOAT_EQ(barrel_->getContentSize().height, frame.height * 0.75f);
  EXPECT_EQ(barrel_->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
  engine::Sprite* sprite = barrel_->getBarrelSprite();
  EXPECT_EQ(frameOf(sprite), "Barrel_Attack_1");
  EXPECT_FLOAT_EQ(sprite->getPositionX(), barrel_->getContentSize().width * 0.5f);
  EXPECT_FLOAT_EQ(sprite->getPositionY(), barrel_->getContentSize().height * 0.4f);
  EXPECT_EQ(sprite->getLocalZOrder(), 0);
  EXPECT_TRUE(barrel_->getObjectActive());
  EXPECT_EQ(barrel_->getLifeValue(), 100);
  EXPECT_FLOAT_EQ(barrel_->getLifeRatio(), 1.0f);
  // -1 stands for no damage. The damage frames are counted from 1.
  EXPECT_EQ(barrel_->getDamageStage(), -1);
  EXPECT_EQ(barrel_->getCurrentAction(), BARREL_NORMAL);
  EXPECT_EQ(barrel_->getPhysicsBody(), nullptr);
}

TEST_F(BarrelTest, TheBodyIsATwelveGonOfTheBarrelMasksAndInfiniteMass) {
  barrel_->activateBarrel();
  engine::PhysicsBody* body = barrel_->getPhysicsBody();
  ASSERT_NE(body, nullptr);
  EXPECT_NE(body->getWorld(), nullptr);
  EXPECT_EQ(body->getCategoryBitmask(), 0x40u);
  EXPECT_EQ(body->getContactTestBitmask(), 0x04u);
  // The contact and collision masks hold the same single bit, so what the barrel reports touching
  // is also what it blocks.
  EXPECT_EQ(body->getCollisionBitmask(), 0x04u);
  // Infinite mass and no rotation keep the barrel in place however hard the zombies push against
  // it.
  EXPECT_EQ(body->getMass(), engine::kPhysicsInfinity);
  EXPECT_FALSE(body->isRotationEnabled());
  ASSERT_EQ(body->getShapes().size(), 1u);
  const std::vector<engine::Vec2>& points = body->getShapes().front()->getPoints();
  ASSERT_EQ(points.size(), 12u);
  const engine::Size size = barrel_->getContentSize();
  for (int i = 0; i < 12; ++i) {
    // Twelve steps of 30 degrees make the full turn, going clockwise because of the minus sign;
    // 0.017453292 turns degrees into radians. With 0.49 of the width and height as radii the
    // outline is an ellipse just inside the content box.
    const float radians = static_cast<float>(-30 * i) * 0.017453292f;
    const engine::Vec2 expected{0.49f * size.width * std::cos(radians), 0.49f * size.height * std::sin(radians)};
    // Each expected point is searched for among all the points, so the test does not depend on the
    // order in which the shape keeps them.
    bool found = false;
    for (const engine::Vec2& p : points)
      found |= std::abs(p.x - expected.x) < 1e-3f && std::abs(p.y - expected.y) < 1e-3f;
    EXPECT_TRUE(found) << "point at " << -30 * i << " degrees";
  }
}

// Only zombies touch the barrel, and only while it is in play.
TEST_F(BarrelTest, AZombieMeetsTheBarrelOnlyBetweenActivateAndDeactivate) {
  scene()->addChild(TMorlCollisionManager::getInstance());
  CallLog log;
  CollisionProbe* zombie = CollisionProbe::create("zombie", &log);
  // The probe stands right on the barrel, so they overlap as soon as the barrel has a body. An
  // empty log after 0.1 s therefore shows that there is none yet.
  zombie->setPosition(screen(0.5f, 0.5f));
  engine::PhysicsBody* body = engine::PhysicsBody::createCircle(10, {1, 0, 1});
  TMorlPhysicsCategories::kZombie.applyTo(body);
  body->setMass(50);
  zombie->setPhysicsBody(body);
  scene()->addChild(zombie);
  barrel_->setName("barrel");
  runFor(0.1f);
  EXPECT_TRUE(log.empty());

  barrel_->activateBarrel();
  EXPECT_TRUE(barrel_->isVisible());
  runFor(0.1f);
  EXPECT_EQ(log.front(), "zombie.begin(barrel)");

  // Cleared before the barrel is taken out, so that what follows in the log belongs to the time
  // after it.
  log.clear();
  barrel_->deactivateBarrel();
  EXPECT_FALSE(barrel_->isVisible());
  EXPECT_EQ(barrel_->getPhysicsBody(), nullptr);
  runFor(0.1f);
  // The end of the contact may still be logged. What must not appear is a solve entry, which would
  // mean that the two bodies still act on each other.
  for (const std::string& entry : log) EXPECT_EQ(entry.find("Solve"), std::string::npos) << entry;
  log.clear();
  barrel_->activateBarrel();  // and back for the next stage
  runFor(0.1f);
  EXPECT_EQ(log.front(), "zombie.begin(barrel)");
}

TEST_F(BarrelTest, TheMainMenuResetLeavesItWholeActiveAndWithoutABody) {
  readyForBlows(barrel_);
  // Life, damage look, active flag and body are all changed from their first state, so that the
  // reset has each of them to undo.
  barrel_->reduceBarrelLife(70);
  barrel_->setObjectActive(false);
  barrel_->resetBarrelForMainmenu();
  EXPECT_TRUE(barrel_->getObjectActive());
  EXPECT_EQ(barrel_->getPhysicsBody(), nullptr);
  EXPECT_EQ(barrel_->getLifeValue(), 100);
  EXPECT_TRUE(leakTags(barrel_).empty());
}

// Blow by blow on one barrel: shakes down to 40 %, then a damage frame per 5 % and the leak
// groups at stages 2, 4 and 6.
TEST_F(BarrelTest, DamageLooksFollowTheLife) {
  readyForBlows(barrel_);
  struct Row {
    int damage;
    int life;
    int stage;
    std::set<int> leaks;
  };
  // Below 40 the stages in these rows fit (40 - life) / 5 + 1 in whole numbers: life 22 gives 18 /
  // 5 = 3 and so stage 4, life 2 gives 38 / 5 = 7 and so stage 8. Life 40 itself is still
  // undamaged. The blows are cumulative, so changing one row shifts the life of those after it.
  const Row rows[] = {
      {60, 40, -1, {}},
      {1, 39, 1, {}},
      {7, 32, 2, {101}},
      {10, 22, 4, {101, 102}},
      {3, 19, 5, {101, 102}},
      {7, 12, 6, {101, 102, 103, 104, 105}},
      {10, 2, 8, {101, 102, 103, 104, 105}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "life " << row.life);
    barrel_->reduceBarrelLife(row.damage);
    // The shake lasts 0.1 s, so it is over before the look is checked.
    runFor(0.3f);
    EXPECT_EQ(barrel_->getLifeValue(), row.life);
    EXPECT_FLOAT_EQ(barrel_->getLifeRatio(), static_cast<float>(row.life) / 100.0f);
    EXPECT_EQ(barrel_->getDamageStage(), row.stage);
    EXPECT_EQ(leakTags(barrel_), row.leaks);
    // An undamaged barrel has stage -1 and no damage frame to compare with.
    if (row.stage > 0) {
      EXPECT_EQ(frameOf(barrel_->getBarrelSprite()), "Barrel_Death_" + std::to_string(row.stage));
    }
    EXPECT_TRUE(barrel_->getObjectActive());
  }
  EXPECT_EQ(breaks(), 0.0);

  // The place is a fraction of the barrel's content size, so -0.05 lies just outside its left
  // edge. The barrel's sprite has z order 0, which puts the jets at -1 behind it and those at 1 in
  // front.
  struct LeakLook {
    int tag;
    std::string frame;
    engine::Vec2 place;
    int z;
    bool mirrored;
  };
  const LeakLook looks[] = {
      {101, "Barrel_Leaking_1_", {0.25f, 0.1f}, 1, false},  {102, "Barrel_Leaking_2_", {-0.05f, 0.54f}, -1, false},
      {103, "Barrel_Leaking_2_", {-0.05f, 0.25f}, 1, false}, {104, "Barrel_Leaking_2_", {1.0f, 0.65f}, -1, true},
      {105, "Barrel_Leaking_1_", {0.9f, 0.25f}, 1, true},
  };
  const engine::Size size = barrel_->getContentSize();
  for (const LeakLook& look : looks) {
    SCOPED_TRACE(look.tag);
    auto* jet = dynamic_cast<engine::Sprite*>(barrel_->getChildByTag(look.tag));
    ASSERT_NE(jet, nullptr);
    // The jet runs through numbered frames, so only the beginning of the name is fixed. Searching
    // backwards from position 0 can match nowhere but at the start.
    EXPECT_EQ(frameOf(jet).rfind(look.frame, 0), 0u) << frameOf(jet);
    EXPECT_NEAR(jet->getPositionX(), size.width * look.place.x, 1e-3f);
    EXPECT_NEAR(jet->getPositionY(), size.height * look.place.y, 1e-3f);
    EXPECT_EQ(jet->getLocalZOrder(), look.z);
    EXPECT_EQ(jet->isFlippedX(), look.mirrored);
    EXPECT_EQ(jet->getNumberOfRunningActions(), 1u);  // the jet loops
  }
}

TEST_F(BarrelTest, SixtyDamageOnlyShakesAndOneMorePointShowsTheFirstDamageFrame) {
  readyForBlows(barrel_);
  // 100 - 60 = 40, the lowest life that still counts as undamaged.
  barrel_->reduceBarrelLife(60);
  EXPECT_EQ(barrel_->getCurrentAction(), BARREL_HIT);
  EXPECT_EQ(sounds_.count("BEER/Beer_Barrel_Shaking"), 1);
  runFor(0.2f);
  EXPECT_EQ(barrel_->getCurrentAction(), BARREL_NORMAL);
  EXPECT_EQ(barrel_->getDamageStage(), -1);
  barrel_->reduceBarrelLife(1);
  EXPECT_EQ(barrel_->getDamageStage(), 1);
  EXPECT_EQ(frameOf(barrel_->getBarrelSprite()), "Barrel_Death_1");
  EXPECT_TRUE(leakTags(barrel_).empty());
  EXPECT_EQ(sounds_.count("BEER/Beer_Barrel_Shaking"), 1);  // damaged barrels no longer shake
}

TEST_F(BarrelTest, AHitDuringTheShakeDoesNotRestartIt) {
  readyForBlows(barrel_);
  barrel_->reduceBarrelLife(5);
  // In the middle of the shake, which takes 5 * 0.02 = 0.1 s.
  runFor(0.05f);
  barrel_->reduceBarrelLife(5);
  EXPECT_EQ(sounds_.count("BEER/Beer_Barrel_Shaking"), 1);
  runFor(0.1f);  // the first shake's five frames at 0.02 s are over
  EXPECT_EQ(barrel_->getCurrentAction(), BARREL_NORMAL);
  barrel_->reduceBarrelLife(5);
  EXPECT_EQ(sounds_.count("BEER/Beer_Barrel_Shaking"), 2);
  // 100 - 3 * 5 = 85: the blow during the shake takes its life like the others, and only the sound
  // and the movement are left out.
  EXPECT_EQ(barrel_->getLifeValue(), 85);
}

// Each damage frame adds at most the first missing leak group, and a blow that keeps the stage
// adds nothing.
TEST_F(BarrelTest, OneLeakGroupPerNewStage) {
  readyForBlows(barrel_);
  // Stage 6 is far enough for all three leak groups, but a single new stage adds only the first
  // one missing. The other groups catch up one by one as further stages come.
  barrel_->reduceBarrelLife(88);  // life 12: stage 6 at once
  EXPECT_EQ(barrel_->getDamageStage(), 6);
  EXPECT_EQ(leakTags(barrel_), std::set<int>({101}));
  barrel_->reduceBarrelLife(1);  // life 11: still stage 6
  EXPECT_EQ(leakTags(barrel_), std::set<int>({101}));
  barrel_->reduceBarrelLife(2);  // life 9: stage 7
  EXPECT_EQ(leakTags(barrel_), std::set<int>({101, 102}));
  // The third group is made of three jets, so tags 103, 104 and 105 appear together.
  barrel_->reduceBarrelLife(5);  // life 4: stage 8
  EXPECT_EQ(leakTags(barrel_), std::set<int>({101, 102, 103, 104, 105}));
}

TEST_F(BarrelTest, BlowsCountOnlyOnAnActiveBarrelOfARunningStageWithoutPowerUp) {
  struct Row {
    const char* why;
    bool active, started, failed, powerup;
  };
  // Each row breaks exactly one of the four conditions, so a blow that came through would point to
  // the condition that was not kept.
  const Row rows[] = {
      {"inactive", false, true, false, false},
      {"not started", true, false, false, false},
      {"failed", true, true, true, false},
      {"power-up", true, true, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    TMorlBarrel* barrel = field()->getCurrentBarrel();
    barrel->resetBarrelProperty();
    barrel->activateBarrel();
    // Set after activateBarrel, which makes the barrel active itself and would undo the inactive
    // row.
    barrel->setObjectActive(row.active);
    TMorlGameManager::getInstance()->setGameStarted(row.started);
    TMorlGameManager::getInstance()->setGameFailure(row.failed);
    if (row.powerup) field()->activatePowerup(1);
    // The sounds add up over the rows, so the count from before the blow is what has to stay.
    const int shakes = sounds_.count("BEER/Beer_Barrel_Shaking");
    barrel->reduceBarrelLife(70);
    EXPECT_EQ(barrel->getLifeValue(), 100);
    EXPECT_EQ(sounds_.count("BEER/Beer_Barrel_Shaking"), shakes);
    // Ended here so that the power-up does not outlast its row.
    if (row.powerup) field()->powerupCompleted();
  }
}

// From 5 to -10: the barrel breaks once, counts one break and fails the game; the play layer's
// gameFailedAction follows the ten break frames (0.7 s) and 0.3 s more.
TEST_F(BarrelTest, AFatalBlowBreaksTheBarrelOnceAndFailsTheGame) {
  // The play layer's own barrel is needed, because the end of the break is checked through that
  // layer's failure handling.
  TMorlBarrel* barrel = field()->getCurrentBarrel();
  readyForBlows(barrel);
  barrel->reduceBarrelLife(95);
  runFor(0.2f);
  const double before = breaks();
  barrel->reduceBarrelLife(15);
  // The life is not held at zero: 5 - 15 stays -10.
  EXPECT_EQ(barrel->getLifeValue(), -10);
  EXPECT_FALSE(barrel->getObjectActive());
  EXPECT_EQ(breaks(), before + 1);
  EXPECT_TRUE(TMorlGameManager::getInstance()->getGameFailure());
  EXPECT_FALSE(field()->getFailedByZombie());
  EXPECT_EQ(sounds_.count("BEER/Beer_Barrel_Destroyed"), 1);

  barrel->reduceBarrelLife(15);  // the broken barrel takes no more blows
  EXPECT_EQ(barrel->getLifeValue(), -10);
  EXPECT_EQ(breaks(), before + 1);

  // The break and the pause after it take 0.7 + 0.3 = 1.0 s. The checks at 0.95 s and 1.05 s lie
  // on either side, so the failure is shown to be neither early nor late. The ten break frames
  // follow the eighth damage frame and so end at 18.
  runFor(0.95f);
  EXPECT_FALSE(field()->getFailureHandled());
  EXPECT_EQ(frameOf(barrel->getBarrelSprite()), "Barrel_Death_18");
  runFor(0.1f);
  EXPECT_TRUE(field()->getFailureHandled());
  EXPECT_EQ(sounds_.count("BEER/Beer_Barrel_Destroyed"), 1);
  EXPECT_EQ(frameOf(barrel->getBarrelSprite()), "Barrel_Death_18");  // the broken barrel stays
}

TEST_F(BarrelTest, TheNextStagesBarrelTakesOverTheLifeAndShowsItsDamageAtOnce) {
  readyForBlows(barrel_);
  TMorlBarrel* next = TMorlBarrel::getBarrel();
  scene()->addChild(next);
  next->activateBarrel();
  next->reduceBarrelLife(90);  // fully damaged, with every leak
  barrel_->reduceBarrelLife(50);
  // Taking over 50 has to clear the old damage as well as set the life: stage, leaks and frame of
  // the earlier blow must all go, since 50 is above the damage limit.
  next->setBarrelProperty(barrel_);
  EXPECT_EQ(next->getLifeValue(), 50);
  EXPECT_EQ(next->getDamageStage(), -1);
  EXPECT_TRUE(leakTags(next).empty());
  EXPECT_EQ(frameOf(next->getBarrelSprite()), "Barrel_Attack_1");

  // 50 - 23 = 27, and 13 / 5 = 2 in whole numbers gives stage 3. The first leak group belongs to
  // stage 2 and the second to stage 4, so only 101 is shown.
  barrel_->reduceBarrelLife(23);  // life 27: stage 3
  next->setBarrelProperty(barrel_);
  EXPECT_EQ(next->getLifeValue(), 27);
  EXPECT_EQ(next->getDamageStage(), 3);
  EXPECT_EQ(frameOf(next->getBarrelSprite()), "Barrel_Death_3");
  EXPECT_EQ(leakTags(next), std::set<int>({101}));
}

TEST_F(BarrelTest, AReviveSparklesThenLeavesTheBarrelWholeButInactive) {
  readyForBlows(barrel_);
  barrel_->reduceBarrelLife(88);
  // The look is whole at once, while life, stage and leaks are restored only when the sparkle
  // ends. Code that reads the life in between still gets the old value.
  barrel_->gameRevive();
  EXPECT_FALSE(barrel_->getObjectActive());
  EXPECT_EQ(frameOf(barrel_->getBarrelSprite()), "Barrel_Attack_1");
  EXPECT_EQ(countShowing(barrel_, "InGame_Recover_1"), 1);
  EXPECT_EQ(barrel_->getLifeValue(), 12);  // restored only when the sparkle is done

  // The sparkle takes 19 * 0.03 = 0.57 s, so 0.5 s is just before its end and 0.6 s just after.
  runFor(0.5f);
  EXPECT_EQ(barrel_->getLifeValue(), 12);
  runFor(0.1f);  // 19 frames at 0.03 s
  EXPECT_EQ(barrel_->getLifeValue(), 100);
  EXPECT_EQ(barrel_->getDamageStage(), -1);
  EXPECT_TRUE(leakTags(barrel_).empty());
  EXPECT_FALSE(barrel_->getObjectActive());
  runFor(0.15f);
  // The one child left is the barrel's own sprite.
  EXPECT_EQ(barrel_->getChildrenCount(), 1u);  // the sparkle faded and went

  // The revive leaves the barrel inactive, so it needs this call before blows count again: 100 -
  // 10 = 90.
  barrel_->activateBarrel();
  barrel_->reduceBarrelLife(10);
  EXPECT_EQ(barrel_->getLifeValue(), 90);
}

TEST_F(BarrelTest, InTheTutorialTheReviveResetsAtOnce) {
  // Set before the revive, which then skips the sparkle: no frame runs before the checks, and the
  // barrel's sprite is its only child.
  field()->setHasTutorial(true);
  readyForBlows(barrel_);
  barrel_->reduceBarrelLife(88);
  barrel_->gameRevive();
  EXPECT_EQ(barrel_->getLifeValue(), 100);
  EXPECT_TRUE(leakTags(barrel_).empty());
  EXPECT_FALSE(barrel_->getObjectActive());
  EXPECT_EQ(barrel_->getChildrenCount(), 1u);
}

TEST_F(BarrelTest, TheMenuShakeRepeatsUntilStopped) {
  barrel_->playBarrelShakeAnimation();
  // A set keeps each frame name once, so the size stays at 5 however often the shake repeats.
  std::set<std::string> shown;
  for (int i = 0; i < 60; ++i) {
    frame(kFrame);
    shown.insert(frameOf(barrel_->getBarrelSprite()));
  }
  EXPECT_EQ(shown.size(), 5u);  // frames 1 to 5, again after the pause
  runFor(2.0f);
  // A single action after several rounds shows that the shake repeats within one action and does
  // not pile up new ones, so one stop call ends it.
  EXPECT_EQ(barrel_->getBarrelSprite()->getNumberOfRunningActions(), 1u);
  barrel_->stopBarrelShakeAnimation();
  EXPECT_EQ(barrel_->getBarrelSprite()->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace gt_testing
