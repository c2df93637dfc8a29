// The in-game menu's three power-up buttons: taps, counts, the rank bubbles and the retry bonus.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_analytics_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/menus/qvortalis_game_menu_scene_context.h"
#include "game/menus/qvortalis_powerup_buttons.h"
#include "game/rank_table.h"

using namespace game_menu;

namespace {

// Turns a tap on a power-up button into one of four outcomes: a rank bubble, the buy popup, a shot
// or nothing. The three button actions share powerupBtnAction, which collects the game's state and
// lets QvortalisPowerupButtons decide. The counts live in the game manager, so a label is redrawn
// only after the new count is stored there. The retry bonus takes its own path: a copy of the
// button flies in first, and the count changes when it lands. The scene keeps at most one bubble
// in bubble_.
constexpr const char* kBubbleFrame = "PlayerTalkBubble";
constexpr float kBubbleFontSize = 25;
constexpr int kBubbleZOrder = 30;
constexpr float kBubbleTextWidth = 0.6f;   // of the bubble
constexpr float kBubbleTextHeight = 0.5f;
constexpr float kBubbleShowTime = 1.5f;
constexpr float kBubbleFadeTime = 0.5f;

constexpr int kFlyingBonusZOrder = 6;

}  // namespace

QvortalisCustomButton* QvortalisGameMenuScene::getPowerupButton(enumHUDTypes type) const {
  return powerupButtons_.get(type);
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
  const int count = manager.getPowerupCount(type);
  QvortalisPowerupButtons::TapState state;
  // A started game that has already failed does not count as running, so both flags are needed.
  state.gameRunning = manager.getGameStarted() && !manager.getGameFailure();
  state.rank = manager.getCurrentRank();
  state.count = count;
  switch (QvortalisPowerupButtons::tapOutcome(type, state)) {
    case QvortalisPowerupButtons::Tap::ShowBubble: showBubble(type); break;
    case QvortalisPowerupButtons::Tap::Buy: buyPowerUpPopup(); break;
    case QvortalisPowerupButtons::Tap::Fire:
      // A booster fired with nothing to run it would pause the stage for good: it is kept instead.
      if (TMorlFieldSeams::powerups()->canActivatePowerups()) firePowerup(button, type, count);
      break;
    case QvortalisPowerupButtons::Tap::Nothing: break;
  }
  // Every outcome comes through here, so the button takes touches again whether or not anything
  // was fired.
  button->setUserInteractionEnable(true);
  return true;
}

// `count` is the number held before the shot, as the tap read it. The tutorial, if this is its
// tap, is resumed before the power-up is activated.
void QvortalisGameMenuScene::firePowerup(QvortalisCustomButton* button, enumHUDTypes type, int count) {
  const QvortalisPowerupButtons::Kind kind = QvortalisPowerupButtons::kind(type);
  if (button->getButtonType() == TOUCH_OBJECT_POPUP) {
    // The lesson's tap: the button goes back to play and the lesson is over for good.
    button->setButtonType(TOUCH_OBJECT_SCENE);
    button->setLocalZOrder(1);
    TMorlFieldSeams::tutorial()->resumeFromTutorial();
    hud().pushHUDFront();
    stored().setBoolForKey(true, kind.lessonKey);
  }
  QVortalisAnalyticsManager::getInstance()->addDesignEventWithId(kind.analyticsEvent);
  field().activatePowerup(kind.powerup);
  // updatePower takes the new total, not a difference: with 3 held it is given 2. The label reads
  // the count back from the manager, so it must be updated after this line.
  gameManager().updatePower(type, count - 1);
  updateLabelForPowerUpButtons(button, type);
}

// A null button is accepted, so callers can pass the result of getPowerupButton unchecked. When
// countLabel gives nothing, the old text stays.
void QvortalisGameMenuScene::updateLabelForPowerUpButtons(QvortalisCustomButton* button, enumHUDTypes type) {
  if (!button) return;
  const std::optional<QvortalisPowerupButtons::CountLabel> label =
      QvortalisPowerupButtons::countLabel(gameManager().getPowerupCount(type));
  if (!label) return;
  button->updateLabelString(1, label->text);
  if (label->scale) button->setChildScaleLabel(1, *label->scale);
}

void QvortalisGameMenuScene::buyPowerUpPopup() {
  hideUI();
  QvortalisPopupManager::getInstance()->showPopup(POPUP_BUY_POWERUP);
}

void QvortalisGameMenuScene::showBubble(enumHUDTypes type) {
  // A required rank of 0 means the power-up has no rank to wait for, so there is nothing to tell.
  if (QvortalisPowerupButtons::requiredRank(type) == 0) return;
  QvortalisCustomButton* button = getPowerupButton(type);
  if (!button) return;
  // A second tap while a bubble is still up replaces it, so two never overlap.
  if (bubble_) bubble_->removeFromParent();
  bubble_ = engine::Sprite::createWithSpriteFrameName(kBubbleFrame);
  // The anchor is near the lower left corner, so most of the bubble lies above and to the right of
  // the button's position.
  bubble_->setAnchorPoint({0.2f, 0.05f});
  bubble_->setPosition(button->getPosition());
  // The fade below runs on the bubble alone; cascading makes the text, its child, fade with it.
  bubble_->setCascadeOpacityEnabled(true);
  addChild(bubble_, kBubbleZOrder);

  const std::string title = getRankTitle(QvortalisPowerupButtons::requiredRank(type));
  engine::Label* text =
      gameManager().getLabel("Unlock at Rank:\n" + title, kFont, kBubbleFontSize, engine::Color4B{0, 0, 0, 255});
  const engine::Size box = bubble_->getContentSize();
  const engine::Size textSize = text->getContentSize();
  // The bubble grows to fit the text; the text keeps its own size.
  const float sx = std::max(1.0f, textSize.width / (kBubbleTextWidth * box.width));
  // Half of the bubble's height is for the text. In a bubble 100 high that is 50: a text 75 high
  // gives a scale of 1.5, and one 40 high gives 1, as max keeps the bubble from shrinking.
  const float sy = std::max(1.0f, textSize.height / (kBubbleTextHeight * box.height));
  bubble_->setScale(sx, sy);
  // A child is scaled with its parent, so the inverse cancels it: 1.5 times 1/1.5 is 1.
  text->setScale(1 / sx, 1 / sy);
  // A child's position is in the bubble's unscaled space, so half the content size is the middle
  // whatever sx and sy are.
  text->setPosition({0.5f * box.width, 0.5f * box.height});
  bubble_->addChild(text);

  engine::Sprite* shown = bubble_;
  bubble_->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kBubbleShowTime), engine::FadeOut::create(kBubbleFadeTime),
       engine::CallFunc::create([this, shown] {
         // The pointer is cleared just before RemoveSelf takes the sprite away, and only if no
         // newer bubble has taken its place.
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
  // Growing to 1.5 and settling at 1.0 take 0.3 s each, together the 0.6 s of the flight, so the
  // copy reaches normal size as it arrives. Only then is the bonus added.
  copy->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::Sequence::create({engine::ScaleTo::create(0.3f, 1.5f), engine::ScaleTo::create(0.3f, 1.0f)}),
                              engine::MoveTo::create(0.6f, button->getPosition())}),
       engine::CallFunc::create([this, count, type] { addRetryBonus(count, type); }), engine::RemoveSelf::create()}));
}

void QvortalisGameMenuScene::addRetryBonus(int count, enumHUDTypes type) {
  // The count is read at landing, not at take-off, so a power-up used during the flight is not
  // given back.
  const int current = gameManager().getPowerupCount(type);
  const std::optional<int> total = QvortalisPowerupButtons::countAfterBonus(current, count);
  if (!total) {
    engine::log("game menu: a retry bonus of %d would take the count to %d, dropped", count, current + count);
    return;
  }
  gameManager().updatePower(type, *total);
  updateLabelForPowerUpButtons(getPowerupButton(type), type);
}
