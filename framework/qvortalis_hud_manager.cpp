/*
 * Builds the energy bar and the coin purse once, then moves them between a hidden and a shown
 * height as screens change. The state methods set depth, visibility, touch handling and a starting
 * place, and MoveTo actions do the sliding. Actions run on separate nodes: slides on the container
 * and the purse, the blink on the bar, and the delayed re-enabling of the purse on the display
 * itself, so stopping one node's actions leaves the others running. The coin count is read from
 * the game manager whenever the label is refreshed; no copy of the number is kept here.
 */
#include "framework/qvortalis_hud_manager.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/turn_scale_actions.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_game_manager.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_singletons.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_custom_button.h"

namespace {

QvortalisHUDManager* instance = nullptr;  // not owned: the base scene keeps it

constexpr const char* kContainerFrame = "TMorl_UI_Ingame_Icons_Container";
constexpr const char* kEnergyBarFrame = "Hero_energy_bar_Yellowish";
constexpr const char* kHeartFrame = "TMorl_UI_IngameIcon_Heart";
constexpr const char* kHeartEnergyFrame = "TMorl_UI_IngameIcon_HeartEnergy";
constexpr const char* kCoinFrame = "TMorl_Ingame_UI_Icons_Coin";
constexpr const char* kAddFrame = "TMorl_Ingame_UI_Icons_Add";
constexpr const char* kAddClickFrame = "TMorl_Ingame_UI_Icons_AddClick";
constexpr const char* kCoinFont = "Boogaloo-Regular.otf";
constexpr int kCoinFontSize = 35;
constexpr unsigned kCoinTextColor = 0xFFFFFF;
constexpr float kDisplayScale = 0.85f;
constexpr float kSlideTime = 0.25f;
// One way of the blink: red takes 0.3 s and the return to white another 0.3 s, so a full cycle
// lasts 0.6 s.
constexpr float kBlinkHalfTime = 0.3f;

using QvortalisSingletons::gameManager;
engine::Vec2 screen(float fx, float fy) { return gameManager().getScreenPosition(fx, fy); }

}  // namespace

QvortalisHUDManager* QvortalisHUDManager::getHUD() {
  if (!instance) {
    // The pointer is set before addUI runs, so a getHUD call made while the children are being
    // built would get this same object instead of starting a second one.
    instance = engine::autoreleased(new QvortalisHUDManager());
    instance->addUI();
  }
  return instance;
}

QvortalisHUDManager* QvortalisHUDManager::existingHUD() { return instance; }

QvortalisHUDManager::QvortalisHUDManager() = default;

QvortalisHUDManager::~QvortalisHUDManager() {
  // The check keeps the destruction of some other object of this class from clearing the pointer
  // to the current one.
  if (instance == this) instance = nullptr;
}

// --- construction --------------------------------------------------------------------------------

void QvortalisHUDManager::addUI() {
  addContainer();
  addCoinButton();
}

void QvortalisHUDManager::addContainer() {
  container_ = engine::Sprite::createWithSpriteFrameName(kContainerFrame);
  container_->setAnchorPoint({0.0f, 0.5f});
  addChild(container_);
  container_->setPosition(screen(kContainerX, kHiddenHeight));
  // Takes 0.15 off the scale the sprite starts with; from a scale of 1 that gives 0.85, the same
  // as kDisplayScale for the purse.
  container_->setScale(container_->getScale() - 0.15f);

  engine::Size frame = container_->getContentSize();
  energyBar_ = engine::ProgressBar::create(engine::Sprite::createWithSpriteFrameName(kEnergyBarFrame));
  energyBar_->setPercentage(100);
  container_->addChild(energyBar_, -1);  // behind the frame
  energyBar_->setPosition(frame.width / 2, frame.height / 2);

  heart_ = engine::Sprite::createWithSpriteFrameName(kHeartFrame);
  heart_->setScale(1.2f);
  // In front of the frame, whereas the bar at -1 lies behind it. The x below is a small negative
  // offset: a heart 100 wide gets -7.5.
  container_->addChild(heart_, 1);
  // Its centre sits just left of the frame's left end.
  heart_->setPosition(-0.15f * heart_->getContentSize().width / 2, frame.height / 2);
}

void QvortalisHUDManager::addCoinButton() {
  coinButton_ = QvortalisCustomButton::buttonWithImage(
      kContainerFrame, kContainerFrame, {kCoinFrame, kAddFrame}, {kCoinFrame, kAddClickFrame},
      screen(0.95f, kHiddenHeight), [this](QvortalisCustomButton* button) { return addCoinBtnAction(button); },
      TOUCH_OBJECT_SCENE);
  // The purse starts hidden and untappable; playAppearAnimation turns touches on once its slide is
  // over.
  coinButton_->setUserInteractionEnable(false);
  // The slot positions are fractions of the button, and values outside 0 to 1 lie beyond its
  // edges: the coin icon is centred a little left of the left end, the add sign a little past the
  // right end.
  coinButton_->setChildPosition({-0.1f, 0.5f}, kCoinIconSlot);
  coinButton_->setChildPosition({1.13f, 0.5f}, kAddSignSlot);
  // The right end of the purse at 0.95 of the width: it keeps this x from now on.
  coinButton_->setPositionX(coinButton_->getPositionX() - coinButton_->getContentSize().width / 2);
  coinButton_->addLabel({std::to_string(gameManager().getHUDValue(HUD_GOLD))}, {kCoinFont}, {kCoinFontSize},
                        {kCoinTextColor});
  // Anchored at its left end, so a longer count grows to the right and does not spread back
  // towards the coin icon.
  coinButton_->updateLabelAnchorPoint(1, {0.0f, 0.5f});
  coinButton_->setLabelPosition({0.15f, 0.5f}, 1);
  coinButton_->setButtonTouchArea(engine::Vec2{2.0f, 2.0f});
  addChild(coinButton_);
  coinButton_->setScale(kDisplayScale);
}

// --- energy --------------------------------------------------------------------------------------

void QvortalisHUDManager::updateEnergy(float percent) {
  if (percent < 0) {
    percent = 0;
    playRedBlinkAnimation();
  } else if (percent > 100) {
    percent = 100;
    stopRedBlinkAnimation();
  } else if (percent <= kBlinkThreshold) {
    playRedBlinkAnimation();
  } else {
    stopRedBlinkAnimation();
  }
  energyBar_->setPercentage(percent);
}

void QvortalisHUDManager::resetEnergy() {
  energyBar_->setPercentage(100);
  // The actions must stop before the colour is set, or a running tint would go on changing it.
  energyBar_->stopAllActions();
  energyBar_->setColor(engine::colors::white);
}

void QvortalisHUDManager::playRedBlinkAnimation() {
  // Already blinking: keep its rhythm.
  if (energyBar_->getActionByTag(kRedBlinkTag)) return;
  engine::Action* blink = engine::RepeatForever::create(
      engine::Sequence::create({engine::TintTo::create(kBlinkHalfTime, engine::Color3B{255, 0, 0}),
                                engine::TintTo::create(kBlinkHalfTime, engine::colors::white)}));
  // The tag is how the play, stop and isBlinking methods find this action; without it each call to
  // play would add another blink.
  blink->setTag(kRedBlinkTag);
  energyBar_->runAction(blink);
}

void QvortalisHUDManager::stopRedBlinkAnimation() {
  if (!energyBar_->getActionByTag(kRedBlinkTag)) return;
  // Stopping can catch the tint half way to red, so white is put back by hand. This clears all
  // actions on the bar, not just the blink.
  energyBar_->stopAllActions();
  energyBar_->setColor(engine::colors::white);
}

bool QvortalisHUDManager::isBlinking() const { return energyBar_->getActionByTag(kRedBlinkTag) != nullptr; }

void QvortalisHUDManager::addHeartEnergyAnimation() {
  // Each call makes its own sprite, so bursts may overlap. One grows from 0.35 to full size,
  // shrinks to 0.8, fades out and removes itself, 0.4 s in all.
  engine::Sprite* burst = engine::Sprite::createWithSpriteFrameName(kHeartEnergyFrame);
  burst->setScale(0.35f);
  burst->setOpacity(255);
  container_->addChild(burst, 1);
  burst->setPosition(heart_->getPosition());
  burst->runAction(engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.0f), engine::ScaleTo::create(0.1f, 0.8f),
                                             engine::FadeTo::create(0.1f, 0), engine::RemoveSelf::create()}));
}

// --- coins ---------------------------------------------------------------------------------------

void QvortalisHUDManager::updateHUDCoin() {
  // Label 1 is the count added in addCoinButton.
  coinButton_->updateLabelString(1, std::to_string(gameManager().getHUDValue(HUD_GOLD)));
}

engine::Vec2 QvortalisHUDManager::getHUDCoinPosition() const {
  // Only x comes from the icon. The height is the shown one, so coins sent off while the purse is
  // still sliding head for where it will stop.
  engine::Vec2 icon = coinButton_->getChildPosition(kCoinIconSlot);
  // The display sits at the scene's origin, so screen points are world points.
  return {coinButton_->convertToWorldSpace(icon).x, screen(0, kCoinShownHeight).y};
}

bool QvortalisHUDManager::addCoinBtnAction(QvortalisCustomButton* button) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  button->setUserInteractionEnable(true);
  QvortalisPopupManager::getInstance()->addRelationship(POPUP_COINS_STORE, true);
  return true;
}

// --- states --------------------------------------------------------------------------------------

engine::Vec2 QvortalisHUDManager::coinButtonAt(float fy) const {
  // Reusing the current x keeps every slide vertical and preserves the shift made in
  // addCoinButton.
  return {coinButton_->getPositionX(), screen(0, fy).y};
}

void QvortalisHUDManager::runDelayed(float delay, void (QvortalisHUDManager::*then)()) {
  // The action sits on this node, so stopAllActions on the display cancels a pending step, while
  // stopping the purse's or the container's actions does not.
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(delay), engine::CallFunc::create([this, then] { (this->*then)(); })}));
}

void QvortalisHUDManager::enableCoinButton() { coinButton_->setUserInteractionEnable(true); }

void QvortalisHUDManager::showHUDForMenu(bool withContainer) {
  container_->setVisible(withContainer);
  coinButton_->setVisible(true);
  coinButton_->setChildVisible(kAddSignSlot, true);
  setLocalZOrder(kNormalZ);
  // Both pieces are placed above the top edge at once, without a slide; playAppearAnimation brings
  // them in.
  container_->setPosition(screen(kContainerX, kHiddenHeight));
  coinButton_->setPosition(coinButtonAt(kHiddenHeight));
  coinButton_->setUserInteractionEnable(false);
}

void QvortalisHUDManager::showHUDForMainMenu() { showHUDForMenu(false); }

void QvortalisHUDManager::showHUDForGameMenu() { showHUDForMenu(true); }

void QvortalisHUDManager::playAppearAnimation() {
  // This drops a re-enable still waiting from an earlier call, which could otherwise make the
  // purse tappable in the middle of the new slide.
  stopAllActions();
  container_->stopAllActions();
  coinButton_->stopAllActions();
  coinButton_->setUserInteractionEnable(false);
  container_->runAction(engine::MoveTo::create(kSlideTime, screen(kContainerX, kContainerShownHeight)));
  coinButton_->runAction(engine::MoveTo::create(kSlideTime, coinButtonAt(kCoinShownHeight)));
  // Waits as long as the slide takes, so taps are accepted from about the moment the purse
  // arrives.
  runDelayed(kSlideTime, &QvortalisHUDManager::enableCoinButton);
}

void QvortalisHUDManager::playDisappearAnimation() {
  stopAllActions();
  container_->stopAllActions();
  coinButton_->stopAllActions();
  // Nothing is scheduled to undo this, so the purse stays untappable until a later call enables
  // it.
  coinButton_->setUserInteractionEnable(false);
  container_->runAction(engine::MoveTo::create(kSlideTime, screen(kContainerX, kHiddenHeight)));
  coinButton_->runAction(engine::MoveTo::create(kSlideTime, coinButtonAt(kHiddenHeight)));
}

void QvortalisHUDManager::pushHUDBack() { setLocalZOrder(kBackZ); }

void QvortalisHUDManager::pushHUDFront() { setLocalZOrder(kNormalZ); }

void QvortalisHUDManager::showHUDForPopup(enumPopupTypes type) {
  // The sign is restored first because an earlier popup or tutorial step may have hidden it; the
  // second group of types hides it again.
  coinButton_->setChildVisible(kAddSignSlot, true);
  bool tappable = false;
  switch (type) {
    case POPUP_REVIVE:
    case POPUP_BUY_POWERUP:
    case POPUP_GUN_SELECT:
      tappable = true;
      break;
    case POPUP_GAME_RESULT:
    case POPUP_COINS_STORE:
    case POPUP_REWARD_VIDEO:
      coinButton_->setChildVisible(kAddSignSlot, false);
      break;
    default:
      // For any other type the depth, position and touch state stay as they were; only the add
      // sign has been turned on.
      return;
  }
  setLocalZOrder(kOverPopupZ);
  container_->setVisible(false);
  coinButton_->setVisible(true);
  container_->setPosition(screen(kContainerX, kHiddenHeight));
  coinButton_->setPosition(coinButtonAt(kHiddenHeight));
  coinButton_->setUserInteractionEnable(false);
  coinButton_->setButtonType(TOUCH_OBJECT_POPUP);  // the game is paused under a popup
  coinButton_->runAction(engine::MoveTo::create(0.1f, coinButtonAt(kCoinShownHeight)));
  // The slide above takes 0.1 s and the purse becomes tappable at 0.25 s, so there are about 0.15
  // s in which it is in place but ignores taps.
  if (tappable) runDelayed(kSlideTime, &QvortalisHUDManager::enableCoinButton);
}

// Takes back the popup depth and touch type set by showHUDForPopup and slides the purse out over
// 0.2 s.
void QvortalisHUDManager::hideHUDForPopup() {
  setLocalZOrder(kNormalZ);
  coinButton_->setButtonType(TOUCH_OBJECT_SCENE);
  coinButton_->runAction(engine::MoveTo::create(0.2f, coinButtonAt(kHiddenHeight)));
}

void QvortalisHUDManager::playTutoruialAnimation(int step) {
  setLocalZOrder(kTutorialZ);  // over the tutorial's dark overlay
  container_->stopAllActions();
  coinButton_->stopAllActions();
  coinButton_->setUserInteractionEnable(false);
  // Both pieces are hidden first and shown again by step, so the result does not depend on the
  // step before: 1 shows neither, 2 and 3 the container, 4 and up both.
  container_->setVisible(false);
  coinButton_->setVisible(false);
  if (step > 1) {
    container_->setVisible(true);
    container_->runAction(engine::MoveTo::create(0.3f, screen(kContainerX, kContainerShownHeight)));
  }
  if (step > 3) {
    coinButton_->setChildVisible(kAddSignSlot, false);
    coinButton_->setVisible(true);
    coinButton_->runAction(engine::MoveTo::create(0.3f, coinButtonAt(kCoinShownHeight)));
  }
}
