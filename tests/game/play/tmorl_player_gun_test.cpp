/*
 * Builds the gun node on its own or inside the real play layer, moves time on in known steps and
 * compares positions, sprite frames, sounds and bullets with worked-out values. The first fixture
 * hangs a gun on a bare body node, so looks and motions are checked with no stage around them. The
 * second starts a stage and takes the gun from its player, since bullets need the layer they fly
 * in. In both, the manager's gun is set apart from the gun node's own, and a test that switches
 * guns has to keep the two in step.
 */
#include "game/play/tmorl_player_gun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gfx/sprite_frame_cache.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_gun_table.h"
#include "game/play/tmorl_player.h"
#include "gun_fixture.h"

namespace gt_testing {
namespace {

// A body of the player's size with the gun on it, as the player builds it.
class PlayerGunTest : public GunFieldTest {
protected:
  // The numbers expected below come from this size: the gun node is as wide (56) and half as high
  // (36), and the body's centre is (28, 36).
  static constexpr engine::Size kBody{56, 72};

  void SetUp() override {
    GunFieldTest::SetUp();
    body_ = engine::Node::create();
    body_->setContentSize(kBody);
    body_->setPosition(300, 300);
    scene()->addChild(body_);
  }
  // getPlayerGun is given only the body's size, so the gun type has to be set in the manager
  // before the node is made.
  TMorlPlayerGun* makeGun(enumGunType gun) {
    gameManager()->setPlayerGun(gun);
    TMorlPlayerGun* node = TMorlPlayerGun::getPlayerGun(kBody);
    body_->addChild(node);
    return node;
  }
  static engine::SpriteFrame* frame(const std::string& name) {
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  }
  // Looks at direct children only. A muzzle flash hangs on a gun sprite, so it is found by passing
  // that sprite and not by passing the gun node.
  static std::vector<engine::Sprite*> spritesOf(engine::Node* parent) {
    std::vector<engine::Sprite*> found;
    for (engine::Node* child : parent->getChildren())
      if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) found.push_back(sprite);
    return found;
  }
  // The sprites other than the two guns.
  std::vector<engine::Sprite*> effects(TMorlPlayerGun* gun) const {
    std::vector<engine::Sprite*> found;
    for (engine::Sprite* sprite : spritesOf(gun))
      if (sprite != gun->getTopGun() && sprite != gun->getBottomGun()) found.push_back(sprite);
    return found;
  }

  engine::Node* body_ = nullptr;
};

TEST_F(PlayerGunTest, TheGunNodeHangsBelowTheBodysCentreWithTwoMirroredGuns) {
  TMorlPlayerGun* gun = makeGun(GUN_SONAR);
  EXPECT_EQ(gun->getContentSize(), engine::Size(56, 36));
  // An anchor of 1.25 lies 45 above the node's bottom edge (1.25 x 36). Put at the body's y of 36,
  // the node reaches from -9 to 27, which is below the centre.
  EXPECT_EQ(gun->getAnchorPoint(), engine::Vec2(0.5f, 1.25f));
  EXPECT_EQ(gun->getPosition(), engine::Vec2(28, 36));
  EXPECT_EQ(gun->getSparkPosition(), engine::Vec2(28, 0.15f * 36));

  const TMorlGunPlacement placement = TMorlGunTable::getPlacement(GUN_SONAR);
  engine::Sprite* top = gun->getTopGun();
  engine::Sprite* bottom = gun->getBottomGun();
  for (engine::Sprite* sprite : {top, bottom}) {
    EXPECT_EQ(sprite->getSpriteFrame(), frame("Sonar_Gun"));
    EXPECT_FLOAT_EQ(sprite->getScale(), placement.scale);
  }
  // Turning only the Y skew by 180 flips the sprite left to right, so one image serves both hands.
  EXPECT_FLOAT_EQ(top->getRotationSkewY(), 180);
  EXPECT_FLOAT_EQ(top->getRotationSkewX(), 0);
  EXPECT_FLOAT_EQ(bottom->getRotationSkewY(), 0);
  // Mirror images of each other across the node's middle.
  EXPECT_FLOAT_EQ(top->getPositionX() + bottom->getPositionX(), 56);
  EXPECT_FLOAT_EQ(top->getPositionY(), bottom->getPositionY());
  EXPECT_EQ(bottom->getPosition(), gun->getGunPosition(placement.restAnchor, {56, 36}, placement.restOffset));
  EXPECT_FLOAT_EQ(gun->getMuzzleX(), placement.muzzleX);
  // Anchor times size plus offset: 0.25 x 100 + 3 = 28 and 0.5 x 40 - 2 = 18.
  EXPECT_EQ(gun->getGunPosition({0.25f, 0.5f}, {100, 40}, {3, -2}), engine::Vec2(28, 18));
}

TEST_F(PlayerGunTest, ChangingTheGunReskinsBothGunsAndTakesItsLapTimeAndRate) {
  TMorlPlayerGun* gun = makeGun(GUN_DRUNKARD);
  EXPECT_FLOAT_EQ(gun->getPlayerSpeed(), 4.2f);
  EXPECT_FLOAT_EQ(gun->getBulletDelay(), 0.4f);
  gun->changeGun(GUN_SKULLBOW);
  EXPECT_EQ(gun->getGun(), GUN_SKULLBOW);
  EXPECT_EQ(gun->getGunImageName(), "Skullbow_Gun_1");
  EXPECT_EQ(gun->getTopGun()->getSpriteFrame(), frame("Skullbow_Gun_1"));
  EXPECT_EQ(gun->getBottomGun()->getSpriteFrame(), frame("Skullbow_Gun_1"));
  EXPECT_FLOAT_EQ(gun->getPlayerSpeed(), 4.3f);
  // The delay is the seconds between two shots: 190 shots a minute give 60 / 190, about 0.316 s.
  EXPECT_FLOAT_EQ(gun->getBulletDelay(), 60.0f / 190);
  EXPECT_FLOAT_EQ(gun->getTopGun()->getScale(), TMorlGunTable::getPlacement(GUN_SKULLBOW).scale);
  // A reskin must leave the top gun's flip alone, or both guns would point the same way.
  EXPECT_FLOAT_EQ(gun->getTopGun()->getRotationSkewY(), 180);
}

TEST_F(PlayerGunTest, TheRadicalGunCarriesASpinningBoltOnEachGunUntilItIsChanged) {
  TMorlPlayerGun* gun = makeGun(GUN_RADICAL);
  for (engine::Sprite* sprite : {gun->getTopGun(), gun->getBottomGun()}) {
    auto* bolt = dynamic_cast<engine::Sprite*>(sprite->getChildByTag(TMorlPlayerGun::kBoltTag));
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->getSpriteFrame(), frame("Radical_Gun_Rotate_1"));
    EXPECT_EQ(bolt->getNumberOfRunningActions(), 1u);
  }
  auto* bolt = dynamic_cast<engine::Sprite*>(gun->getBottomGun()->getChildByTag(TMorlPlayerGun::kBoltTag));
  // Three frame times of 0.05 s lead from image 1 to image 4. The extra frame is needed because an
  // action's first step counts as time 0.
  runFor(0.05f * 3 + kFrame);
  EXPECT_EQ(bolt->getSpriteFrame(), frame("Radical_Gun_Rotate_4"));
  // Eight more frame times (0.4 s) come round to the same image, so the animation has wrapped and
  // not stopped at its end.
  runFor(0.05f * 8);
  EXPECT_EQ(bolt->getSpriteFrame(), frame("Radical_Gun_Rotate_4")) << "it loops";
  // A new action puts the guns back at rest. That reset must not take the bolt along, as it
  // belongs to the gun and not to an action.
  gun->setPlayerAction(PLAYER_HURT);
  EXPECT_NE(gun->getBottomGun()->getChildByTag(TMorlPlayerGun::kBoltTag), nullptr) << "the bolt stays";
  gun->changeGun(GUN_PLASMA);
  EXPECT_EQ(gun->getTopGun()->getChildByTag(TMorlPlayerGun::kBoltTag), nullptr);
  EXPECT_EQ(gun->getBottomGun()->getChildByTag(TMorlPlayerGun::kBoltTag), nullptr);
}

TEST_F(PlayerGunTest, WalkingBobsTheGunsUpAndBack) {
  TMorlPlayerGun* gun = makeGun(GUN_DRUNKARD);
  const engine::Vec2 rest = gun->getPosition();
  gun->setPlayerAction(PLAYER_WALK);
  constexpr float dt = 0.007f;  // 50 steps up, 20 down
  // One step more than the 50 of the way up, since the first counts as time 0: 50 x 0.007 = 0.35 s
  // to the top, then 20 x 0.007 = 0.14 s back.
  frames(51, dt);
  EXPECT_NEAR(gun->getPositionY(), rest.y + 0.2f * 36, 1e-3f);
  frames(20, dt);
  EXPECT_NEAR(gun->getPositionY(), rest.y, 1e-3f);
  // The bob runs once for each call and does not repeat by itself.
  EXPECT_EQ(gun->getNumberOfRunningActions(), 0u);
}

TEST_F(PlayerGunTest, AShotShowsTheSparkRecoilsAndPlaysTheGunsSound) {
  TMorlPlayerGun* gun = makeGun(GUN_SNIPER);
  const engine::Vec2 rest = gun->getPosition();
  gun->setPlayerAction(PLAYER_SHOOT);
  std::vector<engine::Sprite*> spark = effects(gun);
  // The spark has to be there before spark[0] is read in the lines below.
  ASSERT_EQ(spark.size(), 1u);
  EXPECT_EQ(spark[0]->getSpriteFrame(), frame("Sniper_Spark_1"));
  EXPECT_EQ(spark[0]->getPosition(), gun->getSparkPosition());
  EXPECT_EQ(spark[0]->getLocalZOrder(), 5);
  EXPECT_FLOAT_EQ(spark[0]->getScale(), 2);
  EXPECT_EQ(sounds_.played, std::vector<std::string>{"res/sound/Guns/Sniper_gun_shoot.mp3"});

  // Steps of 7 ms fit the recoil exactly; an action's first step counts as time 0.
  constexpr float dt = 0.007f;
  // Ten counted steps take the recoil to its top at 0.07 s, and four more bring it back at 0.098
  // s. The height is 0.15 x 36 = 5.4.
  frames(11, dt);
  EXPECT_NEAR(gun->getPositionY(), rest.y + 0.15f * 36, 1e-3f);
  frames(4, dt);
  EXPECT_NEAR(gun->getPositionY(), rest.y, 1e-3f);
  // 9 frames over 0.2 s in all, then the spark is gone.
  frames(13, dt);
  // 28 frames have run, 27 of them counted: 0.189 s. The ninth image starts at 8 / 9 of 0.2 s,
  // about 0.178 s, so it is showing. The check also makes sure the spark still exists before its
  // pointer is used again.
  ASSERT_EQ(effects(gun).size(), 1u);
  EXPECT_EQ(spark[0]->getSpriteFrame(), frame("Sniper_Spark_9"));
  // Two more steps reach 0.203 s, just past the 0.2 s the spark lives.
  frames(2, dt);
  EXPECT_TRUE(effects(gun).empty());
}

TEST_F(PlayerGunTest, EveryGunShootsWithItsOwnSoundFile) {
  // Indexed by gun number minus one, so the order must follow the enum from GUN_DRUNKARD, which is
  // 1. The Drunkard's file goes by the word Default.
  const char* words[] = {"Default", "Powerbolt", "Electro", "Sonar", "Pepper", "Plasma",
                         "Sniper", "Zombiespray", "Jumboice", "Skullbow", "Radical"};
  TMorlPlayerGun* gun = makeGun(GUN_DRUNKARD);
  const char* resources = std::getenv("GT_RESOURCES");
  // The environment variable names the resource folder. Building a path from a null pointer is
  // undefined, so the test stops here when it is not set.
  ASSERT_NE(resources, nullptr);
  for (int g = GUN_DRUNKARD; g <= GUN_RADICAL; ++g) {
    // Cleared for each gun, so the list compared below holds the sound of this one shot.
    sounds_.played.clear();
    gun->changeGun(static_cast<enumGunType>(g));
    gun->setPlayerAction(PLAYER_SHOOT);
    const std::string file = std::string("res/sound/Guns/") + words[g - 1] + "_gun_shoot.mp3";
    EXPECT_EQ(sounds_.played, std::vector<std::string>{file}) << g;
    // The name played is also looked up on disk, which catches a sound that is asked for but not
    // among the resources.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(resources) / file)) << file;
  }
  sounds_.played.clear();
  gun->changeGun(GUN_ULTIMATE);
  gun->setPlayerAction(PLAYER_SHOOT);
  EXPECT_TRUE(sounds_.played.empty()) << "the Ultimate has no sound";
}

TEST_F(PlayerGunTest, TheMuzzleEffectsPlayOnBothGunsAtTheirPoints) {
  struct Case {
    enumGunType gun;
    const char* first;
    engine::Vec2 at;
  };
  // The points are fractions of the gun sprite's size and may lie outside it: -1.4 is 1.4 widths
  // to the left of its left edge, 1.1 is just above its top.
  for (const Case& c : {Case{GUN_DRUNKARD, "Drunkard_Shoot_1", {-1.4f, 1.1f}},
                        Case{GUN_POWERBOLT, "Powerbolt_Shoot_1", {-0.2f, 0.58f}},
                        Case{GUN_PEPPER, "Peppergun_Smoke_1", {-0.35f, 0.6f}}}) {
    SCOPED_TRACE(c.first);
    TMorlPlayerGun* gun = makeGun(c.gun);
    gun->setPlayerAction(PLAYER_SHOOT);
    for (engine::Sprite* hand : {gun->getTopGun(), gun->getBottomGun()}) {
      std::vector<engine::Sprite*> flash = spritesOf(hand);
      ASSERT_EQ(flash.size(), 1u);
      EXPECT_EQ(flash[0]->getSpriteFrame(), frame(c.first));
      const engine::Size size = hand->getContentSize();
      EXPECT_EQ(flash[0]->getPosition(), engine::Vec2(c.at.x * size.width, c.at.y * size.height));
    }
    // Six images of 0.03 s make 0.18 s. The two spare frames cover the first step, which counts as
    // time 0, and the rounding.
    runFor(6 * 0.03f + 2 * kFrame);
    EXPECT_TRUE(spritesOf(gun->getTopGun()).empty());
    // Each round puts a new gun on the same body, so the old one is taken off first.
    gun->removeFromParent();
  }
  TMorlPlayerGun* plain = makeGun(GUN_ELECTRO);
  plain->setPlayerAction(PLAYER_SHOOT);
  EXPECT_TRUE(spritesOf(plain->getTopGun()).empty());
  EXPECT_TRUE(spritesOf(plain->getBottomGun()).empty());
}

TEST_F(PlayerGunTest, TheSkullbowDrawsItsStringInsteadOfRecoiling) {
  TMorlPlayerGun* gun = makeGun(GUN_SKULLBOW);
  const engine::Vec2 rest = gun->getPosition();
  gun->setPlayerAction(PLAYER_SHOOT);
  // This counts the actions of the gun node itself, not those of the two gun sprites, whose images
  // do change.
  EXPECT_EQ(gun->getNumberOfRunningActions(), 0u) << "no recoil";
  // Three image times lead from image 1 to image 4. The same stretch again ends with image 1, the
  // rest image, on both guns.
  runFor(0.03f * 3 + kFrame);
  EXPECT_EQ(gun->getTopGun()->getSpriteFrame(), frame("Skullbow_Gun_4"));
  EXPECT_EQ(gun->getBottomGun()->getSpriteFrame(), frame("Skullbow_Gun_4"));
  EXPECT_EQ(gun->getPosition(), rest);
  runFor(0.03f * 3 + kFrame);
  EXPECT_EQ(gun->getTopGun()->getSpriteFrame(), frame("Skullbow_Gun_1"));
  EXPECT_EQ(gun->getBottomGun()->getSpriteFrame(), frame("Skullbow_Gun_1"));
}

TEST_F(PlayerGunTest, AHurtTurnsTheGunsApartAndBack) {
  TMorlPlayerGun* gun = makeGun(GUN_DRUNKARD);
  gun->setPlayerAction(PLAYER_HURT);
  constexpr float dt = 0.007f;  // 40 steps to a turn
  // 40 counted steps of 0.007 s are 0.28 s for the turn out, and the next 40 are the turn back.
  frames(41, dt);
  EXPECT_NEAR(gun->getTopGun()->getRotationSkewX(), -15, 1e-3f);
  // The flipped gun rests at skews 0 and 180, and the turn takes 15 from both. Its two skews
  // differ, so they are checked one by one, while the lower gun has a single rotation.
  EXPECT_NEAR(gun->getTopGun()->getRotationSkewY(), 165, 1e-3f);
  EXPECT_NEAR(gun->getBottomGun()->getRotation(), 15, 1e-3f);
  frames(40, dt);
  EXPECT_NEAR(gun->getTopGun()->getRotationSkewX(), 0, 1e-3f);
  EXPECT_NEAR(gun->getTopGun()->getRotationSkewY(), 180, 1e-3f);
  EXPECT_NEAR(gun->getBottomGun()->getRotation(), 0, 1e-3f);
}

TEST_F(PlayerGunTest, TheKickSwingsBothGunsOutAndBackInTwoFifthsOfASecond) {
  TMorlPlayerGun* gun = makeGun(GUN_DRUNKARD);
  const engine::Vec2 topRest = gun->getTopGun()->getPosition();
  const engine::Vec2 bottomRest = gun->getBottomGun()->getPosition();
  gun->setPlayerAction(PLAYER_KICK_BARREL);
  constexpr float dt = 0.01f;
  // 20 counted steps are 0.2 s, the far point of the swing. The guns are then 5.6 out (a tenth of
  // 56) and 7.2 up (a fifth of 36), with x mirrored between them.
  frames(21, dt);
  EXPECT_LT(gun->getBottomGun()->getPosition().distance(bottomRest + engine::Vec2(5.6f, 7.2f)), 0.05f);
  EXPECT_LT(gun->getTopGun()->getPosition().distance(topRest + engine::Vec2(-5.6f, 7.2f)), 0.05f);
  EXPECT_NEAR(gun->getBottomGun()->getRotation(), 10, 0.05f);
  EXPECT_NEAR(gun->getTopGun()->getRotationSkewX(), -10, 0.05f);
  frames(20, dt);
  EXPECT_LT(gun->getBottomGun()->getPosition().distance(bottomRest), 1e-3f);
  EXPECT_LT(gun->getTopGun()->getPosition().distance(topRest), 1e-3f);
  EXPECT_NEAR(gun->getBottomGun()->getRotation(), 0, 1e-3f);
}

TEST_F(PlayerGunTest, ANewActionPutsEverythingBackAtRestFirst) {
  TMorlPlayerGun* gun = makeGun(GUN_DRUNKARD);
  const engine::Vec2 rest = gun->getPosition();
  const engine::Vec2 bottomRest = gun->getBottomGun()->getPosition();
  gun->setPlayerAction(PLAYER_KICK_BARREL);
  // Both waits end in the middle of a motion: the kick takes 0.4 s and the walk's bob 0.49 s. The
  // reset therefore starts from guns that are out of place.
  runFor(0.1f);
  gun->setPlayerAction(PLAYER_WALK);
  runFor(0.1f);
  gun->setPlayerAction(PLAYER_IDLE);
  // No frame runs after the call, so the reset has to happen inside setPlayerAction itself, and
  // exactly enough for plain equality.
  EXPECT_EQ(gun->getPosition(), rest);
  EXPECT_EQ(gun->getBottomGun()->getPosition(), bottomRest);
  EXPECT_FLOAT_EQ(gun->getBottomGun()->getRotation(), 0);
  EXPECT_FLOAT_EQ(gun->getTopGun()->getRotationSkewX(), 0);
  EXPECT_FLOAT_EQ(gun->getTopGun()->getRotationSkewY(), 180);
  runFor(0.5f);
  EXPECT_EQ(gun->getPosition(), rest) << "idle does not move the guns";
  EXPECT_EQ(gun->getBottomGun()->getPosition(), bottomRest);
}

// The shot must get by without a layer to put bullets in: nothing is fired and nothing fails.
TEST_F(PlayerGunTest, WithoutAPlayLayerAShotFiresNoBullet) {
  TMorlPlayerGun* gun = makeGun(GUN_DRUNKARD);
  gun->setPlayerAction(PLAYER_SHOOT);
  EXPECT_TRUE(bullets().empty());
}

// The real play layer with its player on a running stage, for the shots themselves.
class PlayerGunFiringTest : public GunFieldTest {
protected:
  void SetUp() override {
    GunFieldTest::SetUp();
    // The sheets are loaded before the play layer is made, as the stage's sprites take their
    // frames from the cache.
    for (const char* sheet : {"res/plist/BG/GamePlayBG1.plist", "res/plist/GamePlay/GamePlayer1.plist",
                              "res/plist/UI/GameUI1.plist", "res/plist/GamePlay/PlayerIntro1.plist"})
      ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
    field_ = TMorlGamePlayBase::getGamePlayLayer();
    scene()->addChild(field_, 4);
    gameManager()->setSelectedCheckPoint(2);  // no tutorial
    field_->uiForGameMenu();
    runFor(2.1f);  // up to the start of the stage (no intro run yet; the bubble takes at most 2 s)
    ASSERT_NE(field_->getPlayer(), nullptr);
  }
  void TearDown() override {
    // The play layer is a single shared instance. It goes before the base fixture is torn down,
    // and the next test makes a new one.
    TMorlGamePlayBase::destroyInstance();
    GunFieldTest::TearDown();
  }
  TMorlPlayerGun* gun() const { return field_->getPlayer()->getPlayerGun(); }
  std::vector<TMorlBullet*> fieldBullets() const {
    std::vector<TMorlBullet*> found;
    for (engine::Node* child : field_->getBulletLayer()->getChildren())
      if (auto* bullet = dynamic_cast<TMorlBullet*>(child)) found.push_back(bullet);
    return found;
  }
  int shotSounds(const std::string& word) const {
    int n = 0;
    for (const std::string& file : sounds_.played) n += file == "res/sound/Guns/" + word + "_gun_shoot.mp3";
    return n;
  }

  TMorlGamePlayBase* field_ = nullptr;
};

TEST_F(PlayerGunFiringTest, AShotSendsABulletFromEachMuzzleTheWayTheManFaces) {
  field_->getPlayer()->getPlayerNode()->setRotation(25);  // facing a zombie off his path
  // Built with the same sign change, cut to whole degrees and absoluteAngle call that the bullet's
  // angle is expected to follow, so the two can be compared directly.
  const float facing = static_cast<float>(
      Qvortalis::QvortalisMath::absoluteAngle(static_cast<int>(-field_->getPlayer()->getPlayerRotation())));
  gun()->releaseBullet();
  std::vector<TMorlBullet*> shot = fieldBullets();
  ASSERT_EQ(shot.size(), 2u);
  engine::Node* layer = field_->getBulletLayer();
  for (TMorlBullet* bullet : shot) {
    EXPECT_FLOAT_EQ(bullet->getFiringAngle(), facing);
    EXPECT_EQ(bullet->getGun(), GUN_DRUNKARD);
    engine::Sprite* from = bullet->getTopGun() ? gun()->getTopGun() : gun()->getBottomGun();
    const engine::Size size = from->getContentSize();
    // The muzzle is a point of the gun sprite, muzzleX of its width and 0.4 of its height. Going
    // through world space brings in the turn of the player and the flip of the top gun.
    const engine::Vec2 muzzle =
        layer->convertToNodeSpace(from->convertToWorldSpace({gun()->getMuzzleX() * size.width, 0.4f * size.height}));
    EXPECT_LT(bullet->getPosition().distance(muzzle), 1e-3f);
  }
  // Two bullets from the same gun would pass the loop above, so this asks for one from each.
  EXPECT_NE(shot[0]->getTopGun(), shot[1]->getTopGun());
}

TEST_F(PlayerGunFiringTest, TheRadicalFiresOneWaveAndTheSkullbowBulletsSplitLater) {
  // The manager and the gun node each hold a gun type, so both are switched before the shot.
  gameManager()->setPlayerGun(GUN_RADICAL);
  gun()->changeGun(GUN_RADICAL);
  gun()->releaseBullet();
  ASSERT_EQ(fieldBullets().size(), 1u);
  EXPECT_FALSE(fieldBullets()[0]->getTopGun());
  // Taken off so that the next count starts from an empty layer.
  fieldBullets()[0]->removeFromParent();

  gameManager()->setPlayerGun(GUN_SKULLBOW);
  gun()->changeGun(GUN_SKULLBOW);
  gun()->releaseBullet();
  ASSERT_EQ(fieldBullets().size(), 2u);
  for (TMorlBullet* bullet : fieldBullets()) EXPECT_FLOAT_EQ(bullet->getDistanceRatio(), 0.1f);
}

TEST_F(PlayerGunFiringTest, EachShotOfABonusGunCountsOneOff) {
  gameManager()->setPlayerGunByBonus(GUN_PLASMA);
  field_->setInGameGunPower(GUN_PLASMA, 5);
  gun()->changeGun(GUN_PLASMA);
  gun()->releaseBullet();
  gun()->releaseBullet();
  // A shot costs one however many bullets it sends: two shots take 5 down to 3 while four bullets
  // leave.
  EXPECT_EQ(field_->getRetryValue(), 3);
  EXPECT_EQ(fieldBullets().size(), 4u);
  // The gun node is not changed here. The shot is free because the manager no longer has a bonus
  // gun.
  gameManager()->setPlayerGunToDefault();
  gun()->releaseBullet();
  EXPECT_EQ(field_->getRetryValue(), 3) << "the player's own gun shoots for free";
}

TEST_F(PlayerGunFiringTest, HeldDownTheDrunkardFiresTwoBulletsEveryFourTenthsOfASecond) {
  field_->setUserTapped(true);
  runFor(0.9f);
  // Shots at 0, 0.4 and 0.8 s; each bullet crosses the screen in 1.0 s, so all six still fly.
  EXPECT_EQ(shotSounds("Default"), 3);
  std::vector<TMorlBullet*> flying = fieldBullets();
  EXPECT_EQ(flying.size(), 6u);
  for (TMorlBullet* bullet : flying) {
    EXPECT_FLOAT_EQ(bullet->getDamageValue(), 1.0f);
    EXPECT_FLOAT_EQ(bullet->getSpeed(), visibleWidth() / 1.0f);
  }
  // At 1.25 s the fourth shot (1.2 s) has been fired and the first pair, which flew for 1.0 s, is
  // gone: 8 - 2 = 6 bullets.
  runFor(0.35f);
  EXPECT_EQ(shotSounds("Default"), 4);
  EXPECT_EQ(fieldBullets().size(), 6u) << "the first pair has landed, a new one left";
}

}  // namespace
}  // namespace gt_testing
