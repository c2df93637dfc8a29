/*
 * Holds the theme and the barrel of one background and moves the barrel between stages. At the end
 * of a wave the barrel slides out to the right, is deactivated and the callback fires;
 * `moveBarrelIn` brings a barrel in from the left and calls back after a pause. Both slides leave
 * dust through one timer on this node. Most other methods simply pass the call on to the theme or
 * the barrel.
 */
#include "game/play/tmorl_parallax_bg.h"

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_shield.h"
#include "game/play/tmorl_theme.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"

namespace {

using TMorlSingletons::gameManager;
using TMorlSingletons::sound;

constexpr const char* kDustTimer = "addDust";
// Fractions of the screen, just outside it: on a width of 1000 the barrel leaves at 1100 and
// enters at -100.
constexpr engine::Vec2 kBarrelExit{1.1f, 0.5f};
constexpr engine::Vec2 kBarrelEntry{-0.1f, 0.5f};

}  // namespace

TMorlParallaxBG* TMorlParallaxBG::getGameBG() {
  auto* background = new TMorlParallaxBG();
  background->autorelease();
  return background;
}

// The children are made in the constructor, so the other methods can use the theme and the barrel
// without null checks.
TMorlParallaxBG::TMorlParallaxBG() { addGameBG(); }

void TMorlParallaxBG::addGameBG() {
  setAnchorPoint({0.5f, 0.5f});
  theme_ = TMorlGameTheme::getTheme();
  theme_->setPosition(gameManager().getScreenPosition(0.5f));
  addChild(theme_, kThemeZOrder);
  barrel_ = TMorlBarrel::getBarrel();
  barrel_->setPosition(gameManager().getScreenPosition(0.5f));
  addChild(barrel_, kBarrelZOrder);
}

void TMorlParallaxBG::changeThemeAndColor() {
  theme_->setRandomTheme();
  theme_->setRandomBGColor();
}

void TMorlParallaxBG::changeGameTheme() { theme_->setRandomTheme(); }

void TMorlParallaxBG::changeNextGameTheme() { theme_->setNextTheme(); }

void TMorlParallaxBG::changeBGColor() { theme_->setRandomBGColor(); }

float TMorlParallaxBG::getTrackRadius() const { return theme_->getTrackRadius(); }

engine::Vec2 TMorlParallaxBG::getDefaultPlayerPosition() const { return theme_->getDefaultPlayerPosition(); }

void TMorlParallaxBG::playParallax(engine::Vec2 target, float duration) {
  runAction(engine::MoveTo::create(duration, target));
}

// The callback comes after the barrel has left the screen and been deactivated, so it may rely on
// both.
void TMorlParallaxBG::waveCompletedAction(std::function<void()> callback) {
  // A paused barrel would not advance its actions, and the callback would never come.
  gameManager().resumeNodeWithChildren(barrel_);
  barrel_->runAction(engine::Sequence::create(
      {engine::MoveTo::create(kBarrelSlideTime, gameManager().getScreenPosition(kBarrelExit)),
       engine::CallFunc::createWith(this, &TMorlParallaxBG::deactivateBarrle),
       engine::CallFunc::create(std::move(callback))}));
  // The repeat count excludes the first firing, hence the minus one. If the slide took 0.6 s with
  // six puffs, the interval would be 0.1 s and the count 5.
  schedule([this](float dt) { addDust(dt); }, kDustTimer, kBarrelSlideTime / kSlideOutDust,
           kSlideOutDust - 1, 0);
  sound().playBarrelStartSlideSFX();
}

void TMorlParallaxBG::moveBarrelIn(std::function<void()> callback, float delay) {
  barrel_->setPosition(gameManager().getScreenPosition(kBarrelEntry));
  // `setBarrelProperty` hides the barrel, so it has to be shown again here, once it stands at the
  // entry point.
  barrel_->setVisible(true);
  // An older move still running would pull the barrel against the new one.
  barrel_->stopAllActions();
  barrel_->runAction(engine::Sequence::create(
      {engine::MoveTo::create(kBarrelSlideTime, gameManager().getScreenPosition(0.5f)),
       engine::DelayTime::create(delay), engine::CallFunc::create(std::move(callback))}));
  schedule([this](float dt) { addDust(dt); }, kDustTimer, kSlideInDustInterval, kSlideInDust - 1, 0);
  sound().playBarrelStopSlideSFX();
}

void TMorlParallaxBG::activateBarrle() { barrel_->activateBarrel(); }

// Stopping this node's actions also ends a running `playParallax`, and dropping its timers ends
// dust still to come.
void TMorlParallaxBG::deactivateBarrle() {
  stopAllActions();
  unscheduleAllCallbacks();
  barrel_->deactivateBarrel();
}

void TMorlParallaxBG::setBarrelProperty(TMorlBarrel* other) {
  // The barrel stays hidden until `moveBarrelIn` shows it.
  barrel_->setVisible(false);
  barrel_->setBarrelProperty(other);
}

void TMorlParallaxBG::playBarrelIntroAnimation() { barrel_->playBarrelShakeAnimation(); }

void TMorlParallaxBG::stopBarrelIntroAnimation() { barrel_->stopBarrelShakeAnimation(); }

void TMorlParallaxBG::gameRevive() { barrel_->gameRevive(); }

void TMorlParallaxBG::backToMainmenu() {
  // Lifts a pause left by `gamePaused`, which would otherwise still hold the barrel in the menu.
  gameManager().resumeNodeWithChildren(barrel_);
  barrel_->resetBarrelForMainmenu();
}

void TMorlParallaxBG::addShield() {
  shield_ = TMorlShield::getBarrelShield(this);
  theme_->changesForShield();
}

// Pauses the barrel and its children only; the theme and this node's own actions and dust timer
// are not touched.
void TMorlParallaxBG::gamePaused() { gameManager().pauseNodeWithChildren(barrel_); }

void TMorlParallaxBG::gameResumed() { gameManager().resumeNodeWithChildren(barrel_); }

void TMorlParallaxBG::addDust(float) {
  engine::Sprite* dust = engine::Sprite::createWithSpriteFrameName(kDustFrame);
  // Anchored at its right edge, the puff spreads to the left, behind a barrel that rolls to the
  // right in both slides.
  dust->setAnchorPoint({1.0f, 0.5f});
  dust->setPosition(barrel_->getPosition());
  // Added to the background and not to the barrel, so each puff stays where it was dropped, one
  // level below the barrel.
  addChild(dust, kBarrelZOrder - 1);
  // The fade outlasts the 0.2 s of growth, so the puff is removed after 0.4 s, when it is fully
  // transparent.
  dust->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::ScaleTo::create(0.2f, 1.5f), engine::FadeOut::create(0.4f)}),
       engine::RemoveSelf::create()}));
}
