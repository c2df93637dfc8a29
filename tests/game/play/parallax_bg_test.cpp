/*
 * Runs one background through the barrel's exit and entry, the scroll and the shield, and reads
 * the results from its nodes. The callbacks passed to waveCompletedAction and moveBarrelIn are
 * counted, which shows both when a move ends and that it reports once. Dust is counted frame by
 * frame from the background's children, since puffs vanish while the barrel is still moving.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/sprite.h"
#include "field_fixture.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_parallax_bg.h"
#include "game/play/tmorl_theme.h"

namespace gt_testing {
namespace {

class ParallaxBGTest : public FieldTest {
protected:
  void SetUp() override {
    FieldTest::SetUp();
    background_ = TMorlParallaxBG::getGameBG();
    scene()->addChild(background_);
  }
  int dustPuffs() const {
    // The frame is compared by pointer, so the puffs have to share the frame object that this name
    // resolves to.
    engine::SpriteFrame* dust = engine::Sprite::createWithSpriteFrameName(TMorlParallaxBG::kDustFrame)->getSpriteFrame();
    int n = 0;
    for (engine::Node* child : background_->getChildren())
      if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) n += sprite->getSpriteFrame() == dust;
    return n;
  }
  TMorlParallaxBG* background_ = nullptr;
};

TEST_F(ParallaxBGTest, ThemeAndBarrelAtTheScreenCentre) {
  TMorlGameTheme* theme = background_->getGameTheme();
  TMorlBarrel* barrel = background_->getBarrel();
  ASSERT_NE(theme, nullptr);
  ASSERT_NE(barrel, nullptr);
  EXPECT_EQ(theme->getPosition(), screen(0.5f, 0.5f));
  EXPECT_EQ(theme->getLocalZOrder(), -1);
  EXPECT_EQ(barrel->getPosition(), screen(0.5f, 0.5f));
  EXPECT_EQ(barrel->getLocalZOrder(), 2);
  EXPECT_EQ(background_->getShield(), nullptr) << "no shield unless asked for";
  EXPECT_FLOAT_EQ(background_->getTrackRadius(), theme->getTrackRadius());
  EXPECT_EQ(background_->getDefaultPlayerPosition(), theme->getDefaultPlayerPosition());
}

TEST_F(ParallaxBGTest, KickedBarrelSlidesOutInHalfASecondWithNineDustPuffs) {
  TMorlBarrel* barrel = background_->getBarrel();
  barrel->activateBarrel();
  int done = 0;
  background_->waveCompletedAction([&] { ++done; });
  EXPECT_EQ(sounds_.count("BEER/Barrel_Slide_Start"), 1);
  int puffs = 0;
  // Steps of 1/64 s add up exactly in floating point. A rise from 3 to 4 puffs adds 1 and a fall
  // from 4 to 3 adds 0, so the sum is right as long as no frame both gains and loses a puff.
  for (int i = 0; i < 40; ++i) {  // 0.625 s; puffs fade within 0.4 s, so count the new ones
    int before = dustPuffs();
    frame(1.0f / 64);
    puffs += std::max(0, dustPuffs() - before);
  }
  EXPECT_EQ(puffs, 9);
  EXPECT_EQ(done, 1);
  // A tenth of the width beyond the right edge.
  EXPECT_EQ(barrel->getPosition(), screen(1.1f, 0.5f));
  EXPECT_FALSE(barrel->isVisible()) << "deactivated at the end of the slide";
  EXPECT_EQ(barrel->getPhysicsBody(), nullptr);
}

TEST_F(ParallaxBGTest, NewBarrelEntersFromTheLeftWithFiveDustPuffs) {
  TMorlBarrel* barrel = background_->getBarrel();
  // Hidden first, so that the visible barrel below is the work of moveBarrelIn.
  barrel->setVisible(false);
  int done = 0;
  background_->moveBarrelIn([&] { ++done; }, 0.5f);
  // No frame has run yet: the start position, the visibility and the sound are set by the call
  // itself.
  EXPECT_EQ(barrel->getPosition(), screen(-0.1f, 0.5f));
  EXPECT_TRUE(barrel->isVisible());
  EXPECT_EQ(sounds_.count("BEER/Barrel_Slide_Stop"), 1);
  int puffs = 0;
  for (int i = 0; i < 62; ++i) {  // 0.97 s: the slide and most of the wait
    int before = dustPuffs();
    frame(1.0f / 64);
    puffs += std::max(0, dustPuffs() - before);
  }
  EXPECT_EQ(puffs, 5);
  EXPECT_EQ(barrel->getPosition(), screen(0.5f, 0.5f));
  // 62 / 64 is about 0.97 s, just short of the slide plus the 0.5 s delay. The 0.06 s below bring
  // it to about 1.03 s, past the end.
  EXPECT_EQ(done, 0) << "waits the delay after the slide";
  runFor(0.06f);
  EXPECT_EQ(done, 1);
}

TEST_F(ParallaxBGTest, NextBackgroundTakesTheOldBarrelsLifeHidden) {
  TMorlParallaxBG* other = TMorlParallaxBG::getGameBG();
  scene()->addChild(other);
  TMorlBarrel* old = background_->getBarrel();
  old->setBarrelProperty(old);  // fresh
  other->setBarrelProperty(old);
  // The life is taken over while the barrel stays out of sight. moveBarrelIn is what shows it
  // later.
  EXPECT_FALSE(other->getBarrel()->isVisible());
  EXPECT_EQ(other->getBarrel()->getLifeValue(), old->getLifeValue());
}

TEST_F(ParallaxBGTest, ParallaxIsAPlainMoveOfTheWholeBackground) {
  background_->playParallax({-1280, 0}, 0.7f);
  // Half of the 0.7 s, so an even move is half way: -640 of -1280. The 0.4 s below pass the end,
  // where the position must be exact.
  runFor(0.35f, 1.0f / 64);
  EXPECT_NEAR(background_->getPositionX(), -640, 20);
  runFor(0.4f, 1.0f / 64);
  EXPECT_EQ(background_->getPosition(), (engine::Vec2{-1280, 0}));
}

TEST_F(ParallaxBGTest, ShieldWidensTheTrack) {
  // Read before the shield is added, because the same getter answers differently afterwards.
  float normal = background_->getTrackRadius();
  background_->addShield();
  EXPECT_NE(background_->getShield(), nullptr);
  // The factor 1.8 takes the place of 1.4, so a radius of 140 becomes 180.
  EXPECT_FLOAT_EQ(background_->getTrackRadius(), normal * 1.8f / 1.4f);
}

}  // namespace
}  // namespace gt_testing
