/*
 * Checks the zombies that decorate the main menu, first one by one on a bare stage, then ten
 * together on the real play field. A zombie is placed and then given one of two roles: it stands
 * and strokes at the barrel, or it wanders in laps around it. Both roles end with the same push
 * outwards, which removes the node when it reaches the border. Movement is checked by stepping
 * frames and reading positions and frame names. The wanderer's turning hangs on the per-frame
 * notification, so the tests also check that it starts and stops listening.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/events/notification_center.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_game_manager.h"
#include "game/play/tmorl_field_seams.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/zombies/tmorl_intro_zombie.h"
#include "game/zombies/tmorl_zombie_control_layer.h"
#include "game/zombies/tmorl_zombie_field_link.h"
#include "zombie_death_fixture.h"

namespace gt_testing {
namespace {

constexpr const char* kUpdate = QvortalisGameManager::kUpdateNotification;

// Helpers for a lone intro zombie on the stage. They read what the sprite really shows, frame by
// frame, not which animation was asked for.
class IntroZombieTest : public CorpseStageTest {
protected:
  // The scene holds the zombie through addChild. A test that looks at it after it has left the
  // scene must keep a RefPtr of its own.
  TMorlIntroZombie* place(enumZombieType kind, engine::Vec2 at) {
    TMorlIntroZombie* zombie = TMorlIntroZombie::getZombie(kind);
    zombie->setPosition(at);
    scene()->addChild(zombie);
    return zombie;
  }
  // The size of a kind follows from its first walk frame, so the expected sizes are taken from the
  // art and not written down as pixels.
  static float walkWidth(const std::string& kind) {
    return engine::Sprite::createWithSpriteFrameName(kind + "_Walk_1")->getContentSize().width;
  }
  // The frames `sprite` shows while `seconds` pass, each listed once per stretch it shows.
  std::vector<std::string> framesShown(engine::Node* sprite, float seconds) {
    std::vector<std::string> shown;
    for (float t = 0; t < seconds; t += kFrame) {
      frame(kFrame);
      const std::string name = frameName(sprite);
      // A frame held for several ticks is listed once, but one that comes back later is listed
      // again. That is how two laps give the names 1 to 8 twice.
      if (shown.empty() || shown.back() != name) shown.push_back(name);
    }
    return shown;
  }
  // The expected list for framesShown: a count of 3 and 2 laps gives 1, 2, 3, 1, 2, 3 behind the
  // prefix.
  static std::vector<std::string> numbered(const std::string& prefix, int count, int laps) {
    std::vector<std::string> names;
    for (int lap = 0; lap < laps; ++lap)
      for (int i = 1; i <= count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
  }
};

// --- layout -----------------------------------------------------------------------------------

struct LayoutCase {
  // One row of the layout table. The side is both width and height, and body and shadow are placed
  // as fractions of it, so a row holds for art of any size.
  enumZombieType kind;
  const char* name;
  float side;  // x the walk frame's width
  engine::Vec2 body, shadow;  // fractions of the node's side
};

TEST_F(IntroZombieTest, EachIntroKindIsASquareWithItsBodyAndShadowInPlace) {
  const LayoutCase cases[] = {
      {ZOMBIE_BOTTLE, "Bottle", 0.4f, {0.5f, 0.5f}, {0.7f, 0.45f}},
      {ZOMBIE_CABLE, "Cable", 0.6f, {0.5f, 0.5f}, {0.6f, 0.5f}},
      {ZOMBIE_DOOR, "Door", 0.7f, {0.2f, 0.5f}, {0.5f, 0.55f}},
      {ZOMBIE_MINI, "Mini", 0.75f, {0.5f, 0.5f}, {0.5f, 0.5f}},
  };
  const float shadowWidth = engine::Sprite::createWithSpriteFrameName("Zombie_Shadow")->getContentSize().width;
  ASSERT_GT(shadowWidth, 0);
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    TMorlIntroZombie* zombie = place(c.kind, centre());
    const float side = walkWidth(c.name) * c.side;
    ASSERT_GT(side, 0);
    EXPECT_EQ(zombie->getContentSize(), engine::Size(side, side));
    EXPECT_EQ(zombie->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(zombie->getIntroAngle(), 0.0f);
    EXPECT_EQ(frameName(zombie->getBodySprite()), std::string(c.name) + "_Walk_1");
    EXPECT_NEAR(zombie->getBodySprite()->getPosition().x, side * c.body.x, 1e-3f);
    EXPECT_NEAR(zombie->getBodySprite()->getPosition().y, side * c.body.y, 1e-3f);
    // The shadow has no getter here, so it is found among the children by the name of its frame.
    const engine::Node* shadow = nullptr;
    for (const engine::Node* child : zombie->getChildren())
      if (frameName(child) == "Zombie_Shadow") shadow = child;
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getLocalZOrder(), -5);
    EXPECT_EQ(shadow->getOpacity(), 102);
    // The shadow is wider than the node: its scaled width comes to side / 0.6, about 1.67 times
    // the side.
    EXPECT_NEAR(shadow->getScaleX(), side / (shadowWidth * 0.6f), 1e-4f);
    EXPECT_NEAR(shadow->getScaleY(), side / (shadowWidth * 0.6f), 1e-4f);
    EXPECT_NEAR(shadow->getPosition().x, side * c.shadow.x, 1e-3f);
    EXPECT_NEAR(shadow->getPosition().y, side * c.shadow.y, 1e-3f);
  }
}

// The box still gets its body sprite, the only child, but its side is zero. Such a kind must not
// be laid out by its content size.
TEST_F(IntroZombieTest, AKindOutsideTheMenuSetHasNoSizeAndNoShadow) {
  TMorlIntroZombie* zombie = place(ZOMBIE_BOX, centre());
  EXPECT_EQ(zombie->getContentSize(), engine::Size(0, 0));
  EXPECT_EQ(frameName(zombie->getBodySprite()), "Box_Walk_1");
  EXPECT_EQ(zombie->getChildrenCount(), 1u);
}

// --- standing at the barrel -------------------------------------------------------------------

struct PoseCase {
  // One row of the standing table: the angle given, the strip of frames it must choose and the
  // rotation it must end with.
  enumZombieType kind;
  float angle;
  const char* animation;  // the frames the stroke plays
  int frames;
  float rotation;
};

TEST_F(IntroZombieTest, TheStandingPosePushesOrPullsByItsAngleOneStrokeIn1_4Seconds) {
  // The rotation is -90 minus the angle in whole degrees, with a full turn taken off above 360:
  // 300 gives -390, and 420 becomes 60 and gives -150. The choice between push and pull looks at
  // the raw angle instead, which is why 180.5 pulls although it turns just like 180.
  const PoseCase cases[] = {
      {ZOMBIE_BOTTLE, 0.0f, "Bottle_Push_", 12, -90.0f},
      {ZOMBIE_BOTTLE, 180.0f, "Bottle_Push_", 12, -270.0f},  // exactly 180 still pushes
      {ZOMBIE_BOTTLE, 180.5f, "Bottle_Pull_", 12, -270.0f},  // above 180 pulls; the turn is whole degrees
      {ZOMBIE_CABLE, 300.0f, "Cable_Pull_", 17, -390.0f},
      {ZOMBIE_CABLE, 420.0f, "Cable_Pull_", 17, -150.0f},  // 420 reads as 60 for the turn only
      {ZOMBIE_DOOR, 270.0f, "Door_Push_", 16, -360.0f},    // the Door has no pull art
      {ZOMBIE_MINI, 200.0f, "Mini_Push_", 9, -290.0f},     // nor has the Mini
  };
  for (const PoseCase& c : cases) {
    SCOPED_TRACE(std::string(c.animation) + " at " + std::to_string(c.angle));
    TMorlIntroZombie* zombie = place(c.kind, centre());
    zombie->addAttackAniamtion(c.angle);
    // The angle is kept as it was given, with its fraction and without wrapping: 180.5 and 420
    // read back unchanged.
    EXPECT_EQ(zombie->getIntroAngle(), c.angle);
    EXPECT_FLOAT_EQ(zombie->getRotation(), c.rotation);
    // Two strokes, frame after frame, and the third begins at 2.8 s.
    std::vector<std::string> expected = numbered(c.animation, c.frames, 2);
    // The list ends with frame 1 of the third stroke. This shows that the animation repeats and
    // does not stop on its last frame.
    expected.push_back(std::string(c.animation) + "1");
    EXPECT_EQ(framesShown(zombie->getBodySprite(), 2.8f + 2 * kFrame), expected);
    zombie->removeFromParent();
  }
}

TEST_F(IntroZombieTest, OneStrokeLasts1_4Seconds) {
  TMorlIntroZombie* zombie = place(ZOMBIE_CABLE, centre());
  zombie->addAttackAniamtion(90);
  // Without this step the first frame would not be on show yet, and the time measured below would
  // start too early.
  frame(kFrame);  // the stroke's first step: 0 s
  ASSERT_EQ(frameName(zombie->getBodySprite()), "Cable_Push_1");
  // The first wait ends when frame 1 is left, the second when it returns. Their sum is one whole
  // stroke, which the second wait alone would miss by a frame's share.
  const float left = secondsUntil([&] { return frameName(zombie->getBodySprite()) != "Cable_Push_1"; }, 1.0f);
  const float back = secondsUntil([&] { return frameName(zombie->getBodySprite()) == "Cable_Push_1"; }, 2.0f);
  // The Cable's 17 frames share the 1.4 s evenly, about 0.082 s each.
  EXPECT_NEAR(left, 1.4f / 17, 2 * kFrame);
  EXPECT_NEAR(left + back, 1.4f, 2 * kFrame);
}

// --- wandering --------------------------------------------------------------------------------

TEST_F(IntroZombieTest, AWanderingMiniWalksItsCycleAndKeepsLappingTheBarrelOnScreen) {
  TMorlIntroZombie* zombie = place(ZOMBIE_MINI, screen(0.75f, 0.5f));
  const engine::Vec2 start = zombie->getPosition();
  zombie->addRandomMove(30);
  EXPECT_EQ(zombie->getIntroAngle(), 30.0f);
  // A wanderer's first heading is set on the body sprite, -90 - 30 = -120, whereas a standing
  // zombie turns the whole node.
  EXPECT_FLOAT_EQ(zombie->getBodySprite()->getRotation(), -120.0f);
  EXPECT_EQ(zombie->getPreviousPosition(), start);
  EXPECT_TRUE(engine::NotificationCenter::getInstance()->isObserving(zombie, kUpdate));

  // The walk: 8 frames over 0.6 s, forever.
  std::vector<std::string> expected = numbered("Mini_Walk_", 8, 2);
  expected.push_back("Mini_Walk_1");
  // 1.2 s hold two laps of 0.6 s. The two extra frames let the third lap begin.
  EXPECT_EQ(framesShown(zombie->getBodySprite(), 1.2f + 2 * kFrame), expected);
  EXPECT_GT(zombie->getPosition().distance(start), 1.0f);

  // A lap lasts 8 to 18 s; after a minute it still wanders, and it never left the screen (its
  // points lie within 0.45 of the visible size from the centre).
  const engine::Rect onScreen(screen(0, 0), visibleSize());
  engine::Vec2 last = zombie->getPosition();
  int stillFrames = 0;
  float nearest = 1, farthest = 0;  // from the centre, in visible sizes
  for (int i = 0; i < 60 * 60; ++i) {
    frame(kFrame);
    EXPECT_TRUE(onScreen.containsPoint(zombie->getPosition())) << "frame " << i;
    const engine::Vec2 off = zombie->getPosition() - centre();
    // Each axis is divided by its own screen size, so the reach means the same on wide and narrow
    // screens: 0.5 straight to the side is the screen's edge.
    const float reach = engine::Vec2(off.x / visibleSize().width, off.y / visibleSize().height).length();
    nearest = std::min(nearest, reach);
    farthest = std::max(farthest, reach);
    // A few still frames are allowed where one lap hands over to the next. A wanderer that stopped
    // for good would soon pass the limit of ten.
    if (zombie->getPosition() == last) ++stillFrames;
    last = zombie->getPosition();
  }
  EXPECT_LT(stillFrames, 10);
  // Its points lie 0.25 to 0.45 out; the curve between them cuts a little inside and bulges a
  // little out.
  EXPECT_GT(nearest, 0.18f);
  EXPECT_LT(farthest, 0.5f);
  EXPECT_GT(farthest, 0.35f);
  // Even at 18 s a lap, a minute holds three full ones. A count of one shows that finished laps do
  // not pile up on the node.
  EXPECT_EQ(zombie->getNumberOfRunningActions(), 1u);
}

TEST_F(IntroZombieTest, AWandererTurnsTowardsWhereItStoodAndKeepsItsTurnWhenStill) {
  TMorlIntroZombie* zombie = place(ZOMBIE_MINI, screen(0.3f, 0.5f));
  zombie->addRandomMove(200);
  // The turn comes from the frame notification and not from an action, so it goes on after this.
  zombie->stopAllActions();  // hold it still: only the per-frame turn is left
  zombie->setRotation(77);
  frame(kFrame);
  // With no movement there is no direction to turn to. An angle worked out from a zero vector
  // would have replaced the 77.
  EXPECT_FLOAT_EQ(zombie->getRotation(), 77.0f);

  const engine::Vec2 stood = zombie->getPosition();
  zombie->setPosition(stood + engine::Vec2(0, -10));  // where it stood is now straight up: 90
  frame(kFrame);
  EXPECT_FLOAT_EQ(zombie->getRotation(), -90.0f);
  EXPECT_EQ(zombie->getPreviousPosition(), zombie->getPosition());
  // From the new place the old one lies at (-10, -10), which reads as 225 and not as -135, and the
  // rotation is its negative.
  zombie->setPosition(zombie->getPosition() + engine::Vec2(10, 10));  // it stood down-left: 225
  frame(kFrame);
  EXPECT_FLOAT_EQ(zombie->getRotation(), -225.0f);
  // The still frame after the move must leave -225 alone, just as it left 77.
  frame(kFrame);
  EXPECT_FLOAT_EQ(zombie->getRotation(), -225.0f);
}

// --- fleeing ----------------------------------------------------------------------------------

struct FleeCase {
  const char* where;
  engine::Vec2 from;    // screen fractions
  engine::Vec2 target;  // screen fractions: the border of -0.2 .. 1.0, seen from its middle 0.4
};

TEST_F(IntroZombieTest, WhenTheGameStartsItFleesToTheBorderIn0_3SecondsAndGoes) {
  // Each start lies straight out from the centre along one axis, so its side is clear. The target
  // is the middle of that side: to the right, x is 1.0 and y is 0.4.
  const FleeCase cases[] = {
      {"right of the barrel", {0.8f, 0.5f}, {1.0f, 0.4f}},
      {"left of it", {0.2f, 0.5f}, {-0.2f, 0.4f}},
      {"above it", {0.5f, 0.9f}, {0.4f, 1.0f}},
      {"below it", {0.5f, 0.1f}, {0.4f, -0.2f}},
  };
  const std::size_t observersBefore = engine::NotificationCenter::getInstance()->getObserverCount(kUpdate);
  for (const FleeCase& c : cases) {
    SCOPED_TRACE(c.where);
    // The RefPtr keeps the zombie alive after it has left the scene, so its last position can
    // still be read.
    engine::RefPtr<TMorlIntroZombie> zombie(place(ZOMBIE_MINI, screen(c.from.x, c.from.y)));
    zombie->addRandomMove(0);
    runFor(0.5f);
    // Half a second of wandering has carried it off by an unknown way. Putting it back makes the
    // border it must choose certain again.
    zombie->setPosition(screen(c.from.x, c.from.y));
    zombie->pushZombieOut();
    const float gone = secondsUntil([&] { return zombie->getParent() == nullptr; }, 1.0f);
    EXPECT_NEAR(gone, 0.3f, 2 * kFrame);
    const engine::Vec2 target = screen(c.target.x, c.target.y);
    EXPECT_NEAR(zombie->getPosition().x, target.x, 0.5f);
    EXPECT_NEAR(zombie->getPosition().y, target.y, 0.5f);
    // Both steps are needed before the observers are counted: this gives up the test's reference,
    // and draining the pool gives up those still waiting there. Otherwise the zombie could still
    // be alive and listening.
    zombie = nullptr;
    engine::AutoreleasePool::current().drain();
    // Destroyed, it no longer listens to the frames.
    EXPECT_EQ(engine::NotificationCenter::getInstance()->getObserverCount(kUpdate), observersBefore);
  }
}

// The flight must not depend on a wander before it. From 0.6 the nearer way out is the right
// border, and the stroke that is playing must not hold the zombie back.
TEST_F(IntroZombieTest, AStandingZombieFleesToo) {
  engine::RefPtr<TMorlIntroZombie> zombie(place(ZOMBIE_BOTTLE, screen(0.6f, 0.5f)));
  zombie->addAttackAniamtion(0);
  runFor(0.2f);
  zombie->pushZombieOut();
  runFor(0.3f + 2 * kFrame);
  EXPECT_EQ(zombie->getParent(), nullptr);
  EXPECT_NEAR(zombie->getPosition().x, screen(1.0f, 0).x, 0.5f);
}

// --- on the play field ------------------------------------------------------------------------

// The main menu over the play field, with the zombie layer in it.
class IntroZombieFieldTest : public CorpseStageTest {
protected:
  // The link goes into the seam before the play layer is fetched, so the layer has it from the
  // start.
  void SetUp() override {
    CorpseStageTest::SetUp();
    TMorlFieldSeams::zombies().fill(&link_);
    field_ = TMorlGamePlayBase::getGamePlayLayer();
    scene()->addChild(field_, 4);
  }
  // Undoes SetUp in reverse: the shared play layer goes first, while its seam is still filled,
  // then the seam, then the stage. Without this the next test would meet the old layer.
  void TearDown() override {
    TMorlGamePlayBase::destroyInstance();
    TMorlFieldSeams::clear();
    CorpseStageTest::TearDown();
  }
  // Picks the intro zombies from the children of the zombie layer by type. The RefPtrs keep them
  // readable after the game start has removed them.
  std::vector<engine::RefPtr<TMorlIntroZombie>> introZombies() const {
    std::vector<engine::RefPtr<TMorlIntroZombie>> found;
    for (engine::Node* child : field_->getZombieLogicBase()->getChildren())
      if (auto* zombie = dynamic_cast<TMorlIntroZombie*>(child)) found.emplace_back(zombie);
    return found;
  }

  TMorlGamePlayBase* field_ = nullptr;
  TMorlZombieFieldLink link_;
};

TEST_F(IntroZombieFieldTest, TheMenusMinisWanderWhileTheOthersPushAndAllFleeWhenTheGameStarts) {
  field_->uiForMainMenu();
  std::vector<engine::RefPtr<TMorlIntroZombie>> zombies = introZombies();
  ASSERT_EQ(zombies.size(), 10u);
  std::vector<engine::Vec2> placed;
  for (const auto& zombie : zombies) placed.push_back(zombie->getPosition());
  runFor(2.0f);
  int wandered = 0;
  for (std::size_t i = 0; i < zombies.size(); ++i) {
    const bool moved = zombies[i]->getPosition().distance(placed[i]) > 1.0f;
    // The comparison works both ways: a Mini that stands still fails, and so does any other kind
    // that drifts more than a point while it strokes.
    EXPECT_EQ(moved, zombies[i]->getZombieType() == ZOMBIE_MINI) << "zombie " << i;
    wandered += moved;
  }
  EXPECT_EQ(wandered, 4);

  // The game starts: without the intro run the old man is on the track at once, and every
  // intro zombie runs off outwards and is gone 0.3 s later, long before the stage begins.
  field_->uiForGameMenu();
  std::vector<float> reach;
  // Measured after the start but before a frame has passed, so this is where each flight begins.
  for (const auto& zombie : zombies) reach.push_back(zombie->getPosition().distance(centre()));
  // Half of the 0.3 s flight: the zombies are still under way and must already be farther out. One
  // that crossed the middle first would fail here.
  runFor(0.15f);
  for (std::size_t i = 0; i < zombies.size(); ++i)
    EXPECT_GT(zombies[i]->getPosition().distance(centre()), reach[i]) << "zombie " << i;
  runFor(0.15f + 2 * kFrame);
  for (const auto& zombie : zombies) EXPECT_EQ(zombie->getParent(), nullptr);
  // Asks the layer afresh. The list from before the start still holds all ten and could not show
  // that the layer is empty.
  EXPECT_TRUE(introZombies().empty());
}

}  // namespace
}  // namespace gt_testing
