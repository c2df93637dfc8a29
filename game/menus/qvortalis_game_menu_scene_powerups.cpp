// The in-game menu's three power-up buttons: taps, counts, the rank bubbles and the retry bonus.
#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/services/qvortalis_analytics_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/menus/qvortalis_game_menu_scene_context.h"
#include "game/play/tmorl_powerup_types.h"
#include "game/rank_table.h"

using namespace game_menu;

namespace {

// The rank each power-up asks for.
constexpr int kThunderRank = 1;
constexpr int kNukeRank = 3;
constexpr float kLargeCountScale = 0.8f;  // label scale of a count of 100 or more

constexpr const char* kBubbleFrame = "PlayerTalkBubble";
constexpr float kBubbleFontSize = 25;
constexpr int kBubbleZOrder = 30;
constexpr float kBubbleTextWidth = 0.6f;   // of the bubble
constexpr float kBubbleTextHeight = 0.5f;
constexpr float kBubbleShowTime = 1.5f;
constexpr float kBubbleFadeTime = 0.5f;

constexpr int kFlyingBonusZOrder = 6;

struct PowerupInfo {
  enumPowerupTypes powerup;
  const char* tutorialKey;
  const char* analyticsEvent;
};

PowerupInfo powerupInfo(enumHUDTypes type) {
  switch (type) {
    case HUD_THUNDER_POWERUP:
      return {POWERUP_THUNDER, QvortalisStoredKeys::kPlayedThunderTutorial, "Thunder Strike"};
    case HUD_NUKE_POWERUP: return {POWERUP_NUKE, QvortalisStoredKeys::kPlayedNukeTutorial, "Super Nuke"};
    default: return {POWERUP_SHOCKWAVE, QvortalisStoredKeys::kPlayedShockWaveTutorial, "Shock Wave"};
  }
}

}  // namespace

QvortalisCustomButton* QvortalisGameMenuScene::getPowerupButton(enumHUDTypes type) const {
  switch (type) {
    case HUD_SHOCKWAVE_POWERUP: return shockWaveBtn_;
    case HUD_THUNDER_POWERUP: return thunderBtn_;
    case HUD_NUKE_POWERUP: return nukeBtn_;
    default: return nullptr;
  }
}

bool QvortalisGameMenuScene::shockWaveBtnAction(QvortalisCustomButton* button) {
  return powerupBtnAction(button, HUD_SHOCKWAVE_POWERUP);
}

bool QvortalisGameMenuScene::thunderBtnAction(QvortalisCustomButton* button) {
  return powerupBtnAction(button, HUD_THUNDER_POWERUP);
}

bool QvortalisGameMenuScene::nukeBtnAction(QvortalisCustomButton* button) {
  return powerupBtnAction(button, HUD_NUKE_POWERUP);
}

bool QvortalisGameMenuScene::powerupBtnAction(QvortalisCustomButton* button, enumHUDTypes type) {
  TMorlGameManager& manager = gameManager();
  const int rank = manager.getCurrentRank();
  const int count = manager.getPowerupCount(type);
  if (!manager.getGameStarted() || manager.getGameFailure()) {
    // Between games a tap does nothing.
  } else if ((type == HUD_THUNDER_POWERUP && rank < kThunderRank) || (type == HUD_NUKE_POWERUP && rank < kNukeRank)) {
    showBubble(type);
  } else if (count < 1) {
    buyPowerUpPopup();
  } else if (!TMorlFieldSeams::powerups()->canActivatePowerups()) {
    // A booster fired with nothing to run it would pause the stage for good: it is kept instead.
  } else {
    const PowerupInfo info = powerupInfo(type);
    if (button->getButtonType() == TOUCH_OBJECT_POPUP) {
      // The lesson's tap: the button goes back to play and the lesson is over for good.
      button->setButtonType(TOUCH_OBJECT_SCENE);
      button->setLocalZOrder(1);
      TMorlFieldSeams::tutorial()->resumeFromTutorial();
      hud().pushHUDFront();
      stored().setBoolForKey(true, info.tutorialKey);
    }
    QVortalisAnalyticsManager::getInstance()->addDesignEventWithId(info.analyticsEvent);
    field().activatePowerup(info.powerup);
    manager.updatePower(type, count - 1);
    updateLabelForPowerUpButtons(button, type);
  }
  button->setUserInteractionEnable(true);
  return true;
}

void QvortalisGameMenuScene::updateLabelForPowerUpButtons(QvortalisCustomButton* button, enumHUDTypes type) {
  if (!button) return;
  const int count = gameManager().getPowerupCount(type);
  if (count < 0) return;
  if (count == 0) {
    button->updateLabelString(1, "+");
    return;
  }
  button->updateLabelString(1, std::to_string(count));
  button->setChildScaleLabel(1, count < kMaxPowerupCount ? 1.0f : kLargeCountScale);
}

void QvortalisGameMenuScene::buyPowerUpPopup() {
  hideUI();
  QvortalisPopupManager::getInstance()->showPopup(POPUP_BUY_POWERUP);
}

void QvortalisGameMenuScene::showBubble(enumHUDTypes type) {
  QvortalisCustomButton* button = type == HUD_THUNDER_POWERUP ? thunderBtn_ : type == HUD_NUKE_POWERUP ? nukeBtn_ : nullptr;
  if (!button) return;
  if (bubble_) bubble_->removeFromParent();
  bubble_ = engine::Sprite::createWithSpriteFrameName(kBubbleFrame);
  bubble_->setAnchorPoint({0.2f, 0.05f});
  bubble_->setPosition(button->getPosition());
  bubble_->setCascadeOpacityEnabled(true);
  addChild(bubble_, kBubbleZOrder);

  const std::string title = getRankTitle(type == HUD_THUNDER_POWERUP ? kThunderRank : kNukeRank);
  engine::Label* text =
      gameManager().getLabel("Unlock at Rank:\n" + title, kFont, kBubbleFontSize, engine::Color4B{0, 0, 0, 255});
  const engine::Size box = bubble_->getContentSize();
  const engine::Size textSize = text->getContentSize();
  // The bubble grows to fit the text; the text keeps its own size.
  const float sx = std::max(1.0f, textSize.width / (kBubbleTextWidth * box.width));
  const float sy = std::max(1.0f, textSize.height / (kBubbleTextHeight * box.height));
  bubble_->setScale(sx, sy);
  text->setScale(1 / sx, 1 / sy);
  text->setPosition({0.5f * box.width, 0.5f * box.height});
  bubble_->addChild(text);

  engine::Sprite* shown = bubble_;
  bubble_->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kBubbleShowTime), engine::FadeOut::create(kBubbleFadeTime),
       engine::CallFunc::create([this, shown] {
         if (bubble_ == shown) bubble_ = nullptr;
       }),
       engine::RemoveSelf::create()}));
}

// --- the retry bonus ---------------------------------------------------------------------------

void QvortalisGameMenuScene::playPowerupAddAnimation(int count, enumHUDTypes type) {
  QvortalisCustomButton* button = getPowerupButton(type);
  if (!button) return;
  engine::Sprite* copy = engine::Sprite::createWithSpriteFrameName(button->getNormalFrameName(0));
  copy->setPosition(gameManager().getCenterScreen());
  copy->setScale(0.5f);
  addChild(copy, kFlyingBonusZOrder);
  copy->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::Sequence::create({engine::ScaleTo::create(0.3f, 1.5f), engine::ScaleTo::create(0.3f, 1.0f)}),
                              engine::MoveTo::create(0.6f, button->getPosition())}),
       engine::CallFunc::create([this, count, type] { addRetryBonus(count, type); }), engine::RemoveSelf::create()}));
}

void QvortalisGameMenuScene::addRetryBonus(int count, enumHUDTypes type) {
  const int total = gameManager().getPowerupCount(type) + count;
  if (total >= kMaxPowerupCount) {
    engine::log("game menu: a retry bonus of %d would take the count to %d, dropped", count, total);
    return;
  }
  gameManager().updatePower(type, total);
  updateLabelForPowerUpButtons(getPowerupButton(type), type);
}
