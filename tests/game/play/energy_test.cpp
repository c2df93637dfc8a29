#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_contact.h"
#include "engine/physics/physics_shape.h"
#include "framework/qvortalis_hud_manager.h"
#include "game/play/tmorl_collision_delegate.h"
#include "game/play/tmorl_collision_manager.h"
#include "game/play/tmorl_energy.h"
#include "game/play/tmorl_energy_base.h"
#include "game/play/tmorl_field_seams.h"
#include "game/play/tmorl_physics_categories.h"
#include "game/play/tmorl_player.h"
#include "field_seam_doubles.h"
#include "game/tmorl_game_manager.h"
#include "play_objects_fixture.h"

namespace gt_testing {
namespace {

using Code = engine::PhysicsContact::EventCode;

// A zombie as a drop sees it: the zombie masks, a circle body, accepts every contact, and counts
// the drops it eats.
class EnergyZombieProbe : public engine::Node, public TMorlCollisionDelegate, public TMorlEnergyEater {
public:
  static EnergyZombieProbe* place(engine::Node* parent, engine::Vec2 position) {
    auto* zombie = new EnergyZombieProbe();
    zombie->autorelease();
    zombie->setPosition(position);
    engine::PhysicsBody* body = engine::PhysicsBody::createCircle(15, {1, 0, 1});
    TMorlPhysicsCategories::kZombie.applyTo(body);
    body->setMass(99999);
    body->setRotationEnable(false);
    zombie->setPhysicsBody(body);
    parent->addChild(zombie);
    return zombie;
  }
  void eatEnergy() override { ++eaten; }
  int eaten = 0;
};

class EnergyDropTest : public PlayObjectsTest {
protected:
  void SetUp() override {
    PlayObjectsTest::SetUp();
    startStage();
    releaser_ = field()->getEnergyBase();
    releaser_->stopReleasingEnergy();  // no drain and no drops but the test's own
    runFor(1.2f);                      // the stage's first release effect is over
    for (engine::Node* child : releaser_->getChildren()) child->removeFromParent();
    player_ = field()->getPlayer();
    hud_ = QvortalisHUDManager::getHUD();
    scene()->addChild(hud_.get(), QvortalisHUDManager::kNormalZ);  // its bursts play in the scene
    TMorlFieldSeams::tutorial().fill(&tutorial_);
  }
  void TearDown() override {
    TMorlFieldSeams::clear();
    PlayObjectsTest::TearDown();
  }

  // A new drop of the kind on the releaser, run until it has landed.
  TMorlEnergy* landedDrop(bool energy) {
    TMorlEnergy* drop = energy ? TMorlEnergy::releaseEnergy() : TMorlEnergy::releaseGun();
    releaser_->addChild(drop);
    runFor(energy ? 0.95f : 0.25f);
    EXPECT_TRUE(drop->getObjectActive());
    return drop;
  }
  TMorlCollisionManager* router() { return childOf<TMorlCollisionManager>(field()); }
  static engine::PhysicsShape* shapeOf(engine::Node* node) { return node->getPhysicsBody()->getShapes().front(); }
  // Where the old man's body is, in world points.
  engine::Vec2 playerSpot() const { return player_->convertToWorldSpace(player_->getTrackSpot()); }
  // The landing offset's length and bearing (degrees, 0..360) from the screen centre.
  float reach(const engine::Node* drop) const { return (drop->getPosition() - screen(0.5f, 0.5f)).length(); }
  float bearing(const engine::Node* drop) const {
    const engine::Vec2 d = drop->getPosition() - screen(0.5f, 0.5f);
    float degrees = std::atan2(d.y, d.x) * 57.29578f;
    return degrees < 0 ? degrees + 360 : degrees;
  }
  float energy() { return field()->getCurrentEnergyLevel(); }
  int energyIcons() const { return countShowing(releaser_, TMorlEnergy::kEnergyIcon); }
  // The HUD's heart bursts showing now (each lasts 0.4 s).
  int heartBursts() const { return countShowing(hud_->getContainer(), "TMorl_UI_IngameIcon_HeartEnergy"); }

  // The tutorial: each step it shows moves the field to the next one.
  class AdvancingTutorial final : public QuietTutorial {
  public:
    void showTutorialStep(engine::Vec2 position) override;
    std::vector<engine::Vec2> lessons;
  };

  TMorlEnergyBase* releaser_ = nullptr;
  TMorlPlayer* player_ = nullptr;
  engine::RefPtr<QvortalisHUDManager> hud_;
  AdvancingTutorial tutorial_;
  std::vector<engine::Vec2>& lessons_ = tutorial_.lessons;
};

void EnergyDropTest::AdvancingTutorial::showTutorialStep(engine::Vec2 position) {
  lessons.push_back(position);
  TMorlGamePlayBase* field = TMorlGamePlayBase::getExistingGamePlayLayer();
  field->setTutorialStep(field->getTutorialStep() + 1);
}

TEST_F(EnergyDropTest, ABeerDropPopsOutOfTheBarrelAndLandsOppositeTheOldMan) {
  player_->setRotation(30);  // he stands at -30 degrees: the drop lands at 150 +- 20
  TMorlEnergy* drop = TMorlEnergy::releaseEnergy();
  releaser_->addChild(drop);
  EXPECT_TRUE(drop->getIsEnergy());
  EXPECT_EQ(drop->getPosition(), screen(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(drop->getScale(), 0.75f);
  EXPECT_EQ(drop->getContentSize(), drop->getEnergySprite()->getContentSize());
  EXPECT_FALSE(drop->getObjectActive());
  EXPECT_EQ(drop->getPhysicsBody(), nullptr);

  runFor(0.39f);  // six appearance frames at 0.05 s and a 0.1 s wait
  EXPECT_EQ(drop->getPosition(), screen(0.5f, 0.5f));
  EXPECT_EQ(frameOf(drop->getEnergySprite()), "Energy_Appear_6");
  runFor(0.45f);  // the 0.4 s hop
  EXPECT_TRUE(drop->getObjectActive());
  EXPECT_NEAR(reach(drop), 0.4f * player_->getContentSize().width, 0.01f);
  EXPECT_GE(bearing(drop), 130.0f - 0.01f);
  EXPECT_LE(bearing(drop), 170.0f + 0.01f);

  engine::PhysicsBody* body = drop->getPhysicsBody();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->getCategoryBitmask(), 0x18u);
  EXPECT_EQ(body->getContactTestBitmask(), 0x81u);
  EXPECT_EQ(body->getCollisionBitmask(), 0x81u);
  EXPECT_FALSE(body->isRotationEnabled());
  float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
  for (const engine::Vec2& p : body->getShapes().front()->getPoints()) {
    left = std::min(left, p.x), right = std::max(right, p.x), low = std::min(low, p.y), high = std::max(high, p.y);
  }
  EXPECT_NEAR(right - left, 0.3f * drop->getContentSize().width, 1e-3f);
  EXPECT_NEAR(high - low, 0.3f * drop->getContentSize().height, 1e-3f);

  runFor(0.45f);  // the landing dip to 0.4 and back to 0.6
  EXPECT_NEAR(drop->getScale(), 0.6f, 1e-4f);
  std::set<std::string> shown;
  for (int i = 0; i < 70; ++i) {
    frame(kFrame);
    shown.insert(frameOf(drop->getEnergySprite()));
  }
  EXPECT_EQ(shown.size(), 11u);  // it blinks through Energy_Blink_1..11
}

TEST_F(EnergyDropTest, LandingSpotsSpreadWithinTwentyDegreesEitherSide) {
  player_->setRotation(-90);  // he stands at 90 degrees: drops land at 270 +- 20
  float fewest = 360, most = 0;
  for (int i = 0; i < 30; ++i) {
    TMorlEnergy* drop = landedDrop(true);
    fewest = std::min(fewest, bearing(drop));
    most = std::max(most, bearing(drop));
    drop->removeFromParent();
  }
  EXPECT_GE(fewest, 250.0f - 0.01f);
  EXPECT_LE(most, 290.0f + 0.01f);
  EXPECT_GT(most - fewest, 10.0f);
}

// The same contact reported with the drop as A and with the player as A: the drop is taken by
// the first report and the second finds nothing to take.
TEST_F(EnergyDropTest, CollectedExactlyOnceWhicheverSideReportsFirst) {
  player_->gameResume();  // his absorb effect runs as an action on him
  for (bool dropFirst : {true, false}) {
    SCOPED_TRACE(dropFirst ? "drop named first" : "player named first");
    field()->changeEnergyValue(-50);
    const float before = energy();
    const int collects = sounds_.count("UI/Energy_Collect");
    const int absorbs = sounds_.count("Player/MC_Energy_Absorb");
    TMorlEnergy* drop = landedDrop(true);
    engine::RefPtr<engine::PhysicsShape> dropShape(shapeOf(drop));
    engine::RefPtr<engine::PhysicsShape> playerShape(shapeOf(player_));
    auto report = [&](bool dropAsA) {
      engine::PhysicsShape* a = dropAsA ? dropShape.get() : playerShape.get();
      engine::PhysicsShape* b = dropAsA ? playerShape.get() : dropShape.get();
      return router()->onContactBegin(engine::PhysicsContact(Code::Begin, a, b));
    };
    engine::RefPtr<TMorlEnergy> keep(drop);
    EXPECT_FALSE(report(dropFirst));
    EXPECT_EQ(drop->getParent(), nullptr);  // gone at once
    EXPECT_TRUE(drop->getTaken());
    EXPECT_EQ(energyIcons(), 1);
    EXPECT_FALSE(report(!dropFirst));
    EXPECT_FALSE(report(dropFirst));
    EXPECT_EQ(energyIcons(), 1);
    EXPECT_EQ(sounds_.count("UI/Energy_Collect"), collects + 1);

    runFor(0.65f);
    EXPECT_EQ(energy(), before);
    runFor(0.1f);
    EXPECT_EQ(energy(), before + 15.0f);
    EXPECT_EQ(heartBursts(), 1) << "the HUD's heart bursts";
    EXPECT_EQ(sounds_.count("Player/MC_Energy_Absorb"), absorbs + 1);
    runFor(0.3f);
    EXPECT_EQ(energyIcons(), 0);
    EXPECT_EQ(energy(), before + 15.0f);
  }
}

// In the engine's own steps: the old man's body runs into a landed drop.
TEST_F(EnergyDropTest, ThePlayersBodyCollectsADropItTouches) {
  field()->changeEnergyValue(-50);
  const float before = energy();
  engine::RefPtr<TMorlEnergy> drop(landedDrop(true));
  drop->setPosition(releaser_->convertToNodeSpace(playerSpot()));
  runFor(0.1f);
  EXPECT_EQ(drop->getParent(), nullptr);
  runFor(1.0f);
  EXPECT_EQ(energy(), before + 15.0f);
  EXPECT_EQ(sounds_.count("UI/Energy_Collect"), 1);
}

TEST_F(EnergyDropTest, EnergyNeverRisesAboveTheMaximum) {
  field()->changeEnergyValue(-5);
  TMorlEnergy* drop = landedDrop(true);
  drop->collectEnergy();
  runFor(1.0f);
  EXPECT_EQ(energy(), 100.0f);
}

TEST_F(EnergyDropTest, ADropStillAppearingIgnoresThePlayer) {
  TMorlEnergy* drop = TMorlEnergy::releaseEnergy();
  releaser_->addChild(drop);
  runFor(0.1f);
  EXPECT_FALSE(drop->contactBegin(player_));
  EXPECT_EQ(drop->getParent(), releaser_);
  EXPECT_FALSE(drop->getTaken());
  runFor(1.0f);
  EXPECT_TRUE(drop->getObjectActive());
  EXPECT_EQ(sounds_.count("UI/Energy_Collect"), 0);
}

// A zombie that reaches a drop eats it: it moves onto the zombie in 0.1 s and goes; nothing is
// credited. An eaten bonus gun lets the releaser throw out a new one later.
TEST_F(EnergyDropTest, AZombieEatsADropItTouches) {
  TMorlGameManager::getInstance()->setWaveCount(2);
  for (bool beer : {true, false}) {
    SCOPED_TRACE(beer ? "beer" : "bonus gun");
    const float before = energy();
    releaser_->runBonusGunTimer(0);  // (does nothing: the releaser is stopped)
    engine::RefPtr<TMorlEnergy> drop(landedDrop(beer));
    const engine::Vec2 zombieAt = drop->getPosition() + engine::Vec2{8, 0};
    EnergyZombieProbe* zombie = EnergyZombieProbe::place(scene(), zombieAt);
    frame(kFrame);  // the contact begins in this step
    EXPECT_TRUE(drop->getTaken());
    EXPECT_FALSE(drop->getObjectActive());
    EXPECT_EQ(zombie->eaten, 0);  // the reaction is queued
    frame(kFrame);
    EXPECT_EQ(zombie->eaten, 1);
    if (!beer) {
      EXPECT_FALSE(releaser_->getGunCollected());
      EXPECT_TRUE(releaser_->isScheduled(TMorlEnergyBase::kBonusGunTimer));
    }
    runFor(0.12f);
    EXPECT_EQ(drop->getParent(), nullptr);
    EXPECT_EQ(zombie->eaten, 1);
    EXPECT_EQ(energy(), before);
    EXPECT_EQ(sounds_.count("UI/Energy_Collect"), 0);
    zombie->removeFromParent();
  }
}

TEST_F(EnergyDropTest, ThePlayerAndAZombieInOneStepTakeTheDropOnce) {
  field()->changeEnergyValue(-50);
  const float before = energy();
  TMorlEnergy* drop = landedDrop(true);
  const engine::Vec2 spot = releaser_->convertToNodeSpace(playerSpot());
  drop->setPosition(spot);
  EnergyZombieProbe* zombie = EnergyZombieProbe::place(scene(), playerSpot() + engine::Vec2{0, 6});
  runFor(1.0f);
  const bool collected = energy() == before + 15.0f;
  EXPECT_NE(collected, zombie->eaten == 1) << "collected " << collected << ", eaten " << zombie->eaten;
  EXPECT_LE(zombie->eaten, 1);
  EXPECT_EQ(sounds_.count("UI/Energy_Collect"), collected ? 1 : 0);
}

TEST_F(EnergyDropTest, ABonusGunPopsOutAtItsLandingSpotAndPulses) {
  player_->setRotation(0);
  TMorlEnergy* drop = TMorlEnergy::releaseGun();
  releaser_->addChild(drop);
  EXPECT_FALSE(drop->getIsEnergy());
  EXPECT_EQ(frameOf(drop->getEnergySprite()), "Tmorl_Ingame_Gun");
  EXPECT_FLOAT_EQ(drop->getScale(), 0.001f);
  EXPECT_NEAR(reach(drop), 0.4f * player_->getContentSize().width, 0.01f);
  EXPECT_GE(bearing(drop), 160.0f - 0.01f);
  EXPECT_LE(bearing(drop), 200.0f + 0.01f);
  EXPECT_EQ(sounds_.count("Booster/Booster_Add"), 1);
  EXPECT_FALSE(drop->getObjectActive());
  runFor(0.25f);
  EXPECT_TRUE(drop->getObjectActive());
  EXPECT_NE(drop->getPhysicsBody(), nullptr);
  float smallest = 1, largest = 0;
  for (int i = 0; i < 80; ++i) {
    frame(kFrame);
    smallest = std::min(smallest, drop->getScale());
    largest = std::max(largest, drop->getScale());
  }
  EXPECT_NEAR(smallest, 0.56f, 0.005f);
  EXPECT_NEAR(largest, 0.64f, 0.005f);
}

// A collected gun drop: one to three guns above the gift gun (at most the Radical) with 15 to 40
// shots, stored at once; its icon flies to screen point (0.07, 0.8). (Thirty draws show which
// guns can come; whether all three do depends on the seed.)
TEST_F(EnergyDropTest, ACollectedBonusGunIsAStrongerGunWithItsShots) {
  struct Row {
    enumGunType gift;
    std::set<int> guns;
  };
  const Row rows[] = {{GUN_DRUNKARD, {2, 3, 4}}, {GUN_SKULLBOW, {11}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.gift);
    TMorlGameManager::getInstance()->setPlayerGunByRent(row.gift);
    std::set<int> guns;
    for (int i = 0; i < 30; ++i) {
      TMorlEnergy* drop = landedDrop(false);
      const engine::Vec2 from = drop->getPosition();
      drop->collectEnergy();
      guns.insert(field()->getBonusGun());
      EXPECT_GE(field()->getRetryValue(), 15);
      EXPECT_LE(field()->getRetryValue(), 40);
      engine::Sprite* icon = childOf<engine::Sprite>(releaser_);
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(frameOf(icon), "Tmorl_Ingame_Gun");
      EXPECT_EQ(icon->getPosition(), from);
      EXPECT_FLOAT_EQ(icon->getScale(), 0.5f);
      frame(kFrame);
      runFor(0.7f);
      EXPECT_NEAR(icon->getPositionX(), screen(0.07f, 0.8f).x, 0.01f);
      EXPECT_NEAR(icon->getPositionY(), screen(0.07f, 0.8f).y, 0.01f);
      EXPECT_NEAR(icon->getScale(), 0.52f, 1e-4f);
      runFor(0.3f);
      EXPECT_EQ(releaser_->getChildrenCount(), 0u);
    }
    for (int gun : guns) EXPECT_EQ(row.guns.count(gun), 1u) << "gun " << gun;
    EXPECT_EQ(guns.size() > 1, row.guns.size() > 1);  // the draw does vary the gun
  }
  EXPECT_EQ(heartBursts(), 0);  // guns are no beer
}

TEST_F(EnergyDropTest, TheBeerIconFliesItsCurveToTheHeart) {
  engine::RefPtr<TMorlEnergy> drop(landedDrop(true));
  const engine::Vec2 start = drop->getPosition();
  drop->collectEnergy();
  engine::Sprite* icon = childOf<engine::Sprite>(releaser_);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(frameOf(icon), "TMorl_Ingame_UI_Icons_Energy_01");
  EXPECT_FLOAT_EQ(icon->getScale(), 1.0f);
  const engine::Vec2 end = screen(0.045f, 0.925f);
  frame(kFrame);
  frames(10, 0.035f);  // half of the 0.7 s
  const engine::Vec2 c1 = start * 0.7f, c2{0.3f * start.x, 0.7f * end.y};
  const engine::Vec2 mid = start * 0.125f + c1 * 0.375f + c2 * 0.375f + end * 0.125f;
  EXPECT_NEAR(icon->getPositionX(), mid.x, 0.5f);
  EXPECT_NEAR(icon->getPositionY(), mid.y, 0.5f);
  frames(10, 0.035f);
  EXPECT_NEAR(icon->getPositionX(), end.x, 0.01f);
  EXPECT_NEAR(icon->getPositionY(), end.y, 0.01f);
  drop->collectEnergy();  // taken once only
  runFor(0.1f);
  EXPECT_EQ(heartBursts(), 1);
  runFor(0.4f);
  EXPECT_EQ(sounds_.count("UI/Energy_Collect"), 1);
  EXPECT_EQ(heartBursts(), 0);
}

// The guided stage: the first drop lands in step 0 and shows lesson 1 at the drop; collected in
// step 1 it shows lesson 2 at screen point (0.05, 0.93) with the HUD's animation 2. A gun drop
// in step 5 lands straight opposite at once and shows lesson 6 0.21 s later.
TEST_F(EnergyDropTest, TheTutorialsLessonsFollowTheDrops) {
  field()->setHasTutorial(true);
  field()->setTutorialStep(0);
  TMorlEnergy* drop = landedDrop(true);
  ASSERT_EQ(lessons_.size(), 1u);
  EXPECT_NEAR(lessons_[0].x, worldOf(drop).x, 0.5f);
  EXPECT_NEAR(lessons_[0].y, worldOf(drop).y, 0.5f);
  ASSERT_EQ(field()->getTutorialStep(), 1);
  TMorlEnergy* second = landedDrop(true);  // not the first drop of step 0
  EXPECT_EQ(lessons_.size(), 1u);
  second->removeFromParent();

  drop->collectEnergy();
  runFor(0.75f);
  ASSERT_EQ(lessons_.size(), 2u);
  EXPECT_EQ(lessons_[1], screen(0.05f, 0.93f));
  // The HUD's lesson 2: over the tutorial's overlay, the energy frame shown.
  EXPECT_EQ(hud_->getLocalZOrder(), QvortalisHUDManager::kTutorialZ);
  EXPECT_TRUE(hud_->getContainer()->isVisible());
  EXPECT_EQ(heartBursts(), 1);

  field()->setTutorialStep(5);
  player_->setRotation(40);
  TMorlEnergy* gun = TMorlEnergy::releaseGun();
  releaser_->addChild(gun);
  EXPECT_TRUE(gun->getObjectActive());
  EXPECT_FLOAT_EQ(gun->getScale(), 0.64f);
  EXPECT_NEAR(bearing(gun), 180.0f, 0.01f);
  runFor(0.2f);
  EXPECT_EQ(lessons_.size(), 2u);
  runFor(0.05f);
  ASSERT_EQ(lessons_.size(), 3u);
  EXPECT_EQ(lessons_[2], screen(0.8f, 0.25f));
}

}  // namespace
}  // namespace gt_testing
