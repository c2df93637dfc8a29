// The free coins: the countdown on the wall clock and the collecting of the coins.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/actions/action_instant.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/turn_scale_actions.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_flying_coin.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_analytics_manager.h"
#include "framework/services/qvortalis_push_notification_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/menus/qvortalis_main_menu_scene.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"

namespace {

// Takes the free coins button between its two states, ready to collect and counting down, and pays
// out the coins. hours_ and minutes_ hold the time left, freeCoinsWaiting_ tells the state, and
// two stored keys keep the seconds left together with the wall time they were saved at, so the
// wait goes on while the menu is away. A tap lowers the button, starts the countdown and lets the
// coins fly; a scheduled tick then counts down to the reset that makes the button ready again. The
// stored values have to be fetched before the widgets are made.
constexpr int kCoinSlots = 3;
constexpr unsigned kWhite = 0xFFFFFF;
// The flying coins: where they start, their z-order in the base scene, the reward's range.
constexpr engine::Vec2 kCoinStart{0.825f, 0.82f};
constexpr int kCoinZOrder = 11;
constexpr unsigned kRewardRange = 30;  // 0 .. 29 coins
constexpr float kPurseMoveTime = 0.25f;
constexpr float kPurseRoom = 1.15f;  // the button goes down by its height / 1.15

using TMorlSingletons::stored;
std::int64_t wallSeconds() { return engine::currentClock().wallSeconds(); }
// The stored start is a 32-bit int: past 2038 it stays at the largest one rather than wrapping to a
// negative time (which would read as "no countdown stored").
int storableSeconds(std::int64_t seconds) {
  return static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max()));
}

}  // namespace

// Numbers are not padded: 4 and 5 give "in 4h 5min".
std::string QvortalisMainMenuScene::freeCoinCountdownText(int hours, int minutes) {
  return "in " + std::to_string(hours) + "h " + std::to_string(minutes) + "min";
}

// Label 2 is the line that changes between the countdown and the collect text. The answer is empty
// while the button or that label does not exist.
std::string QvortalisMainMenuScene::getFreeCoinText() const {
  if (!freeCoinsButton_) return "";
  engine::Label* label = freeCoinsButton_->getLabel(2);
  return label ? label->getString() : "";
}

// --- the countdown --------------------------------------------------------------------------------

void QvortalisMainMenuScene::fetchPreviousValueStoredForHourlyFreeCoin() {
  namespace keys = QvortalisStoredKeys;
  // A start of 0 or less means no countdown is stored: the full time is set up and the coins are
  // ready.
  std::int64_t start = stored().getIntForKey(keys::kFreeCoinBackgroundStartTime);
  if (start <= 0) {
    hours_ = kFreeCoinHours;
    minutes_ = kFreeCoinMinutes;
    freeCoinsWaiting_ = false;
    return;
  }
  // A clock set backwards makes the elapsed time negative and the wait longer.
  std::int64_t remaining =
      static_cast<std::int64_t>(stored().getIntForKey(keys::kFreeCoinRemainingTime)) - (wallSeconds() - start);
  // The text has no seconds, so less than a minute left counts as finished.
  if (remaining < 60) {
    freeCoinsWaiting_ = false;
    hours_ = kFreeCoinHours;
    minutes_ = kFreeCoinMinutes;
  } else {
    // With 16200 s stored and 3725 s gone by, 12475 s remain, which gives 3 h 27 min. Whole days
    // fall away through the % 24.
    hours_ = static_cast<int>((remaining / 3600) % 24);
    minutes_ = static_cast<int>((remaining / 60) % 60);
    freeCoinsWaiting_ = true;
  }
  // The time gone by is now taken off, so the start is cleared to keep it from being taken off
  // twice. The remainder is saved in whole minutes, 12420 s for the 12475 above; a wait that goes
  // on gets a new start from setDisableStateOfFreeCoin().
  stored().setIntForKey(0, keys::kFreeCoinBackgroundStartTime);
  stored().setIntForKey(hours_ * 3600 + minutes_ * 60, keys::kFreeCoinRemainingTime);
}

// The two values belong together: the seconds left, and the moment at which that was true. Writing
// one without the other would make the next fetch work out a wrong wait. The 60 that a tick can
// leave in minutes_ does no harm here, since 3 h 60 min is stored as 14400 s and read back as 4 h
// 0 min.
void QvortalisMainMenuScene::storePresentValue() {
  namespace keys = QvortalisStoredKeys;
  stored().setIntForKey(hours_ * 3600 + minutes_ * 60, keys::kFreeCoinRemainingTime);
  stored().setIntForKey(storableSeconds(wallSeconds()), keys::kFreeCoinBackgroundStartTime);
}

// Used both for a wait found on loading and for one just begun by collecting. hours_ and minutes_
// must be set beforehand and the button must exist, as neither is checked here.
void QvortalisMainMenuScene::setDisableStateOfFreeCoin() {
  freeCoinsButton_->updateLabelString(2, freeCoinCountdownText(hours_, minutes_));
  freeCoinsButton_->setUserInteractionEnable(false);
  freeCoinsWaiting_ = true;
  for (int slot = 1; slot <= kCoinSlots; ++slot) freeCoinsButton_->stopAnimation(slot);
  freeCoinsButton_->changeParentButtonImage(kFreeCoinsIdle, kFreeCoinsIdle);
  freeCoinsButton_->changeBtnToNormalState();
  freeCoinsButton_->changeColorLabel(kFreeCoinLabelColor, 1);
  for (int slot = 1; slot <= kCoinSlots; ++slot) freeCoinsButton_->addGrayShader(slot);
  // The key is the one resetHourlyFreeCoin() unschedules with. Each tick takes one minute off.
  schedule([this](float dt) { updateHourlyFreeCoin(dt); }, kFreeCoinTickKey, kFreeCoinTick, kRepeatForever,
           kFreeCoinTick);
  // Saved at once, so the wait is on record even if the menu goes away before the first tick.
  storePresentValue();
}

void QvortalisMainMenuScene::updateHourlyFreeCoin(float) {
  --minutes_;
  if (minutes_ < 0) {
    // The hour below starts at 60, not 59: "in 4h 0min" is followed by "in 3h 60min".
    minutes_ = 60;
    --hours_;
    // Reached on the tick after "in 0h 0min". The reset writes its own label text, so returning
    // here keeps the countdown text from replacing it.
    if (hours_ < 0) {
      resetHourlyFreeCoin();
      return;
    }
  }
  freeCoinsButton_->updateLabelString(2, freeCoinCountdownText(hours_, minutes_));
}

// Undoes setDisableStateOfFreeCoin() step by step: tick, touch, text, pulses, image, colour and
// gray shader. Something added to one of the two needs its counterpart in the other.
void QvortalisMainMenuScene::resetHourlyFreeCoin() {
  if (!freeCoinsButton_) return;
  namespace keys = QvortalisStoredKeys;
  unschedule(kFreeCoinTickKey);
  freeCoinsWaiting_ = false;
  freeCoinsButton_->setUserInteractionEnable(true);
  freeCoinsButton_->updateLabelString(2, kCollectText);
  // Back to the full time, because the next collecting starts its countdown from whatever these
  // hold.
  hours_ = kFreeCoinHours;
  minutes_ = kFreeCoinMinutes;
  for (int slot = 1; slot <= kCoinSlots; ++slot) startCoinPulse(slot);
  freeCoinsButton_->changeParentButtonImage(kFreeCoinsActive, kFreeCoinsActive);
  freeCoinsButton_->changeBtnToNormalState();
  freeCoinsButton_->changeColorLabel(kWhite, 1);
  for (int slot = 1; slot <= kCoinSlots; ++slot) freeCoinsButton_->removeGrayShader(slot);
  // A start of 0 is what the next fetch reads as "no countdown", so the coins stay ready until
  // they are collected.
  stored().setIntForKey(0, keys::kFreeCoinBackgroundStartTime);
  stored().setIntForKey(kFreeCoinFullSeconds, keys::kFreeCoinRemainingTime);
}

// --- collecting -----------------------------------------------------------------------------------

bool QvortalisMainMenuScene::freeCoinBtnAction(QvortalisCustomButton* button) {
  QvortalisHUDManager* hud = QvortalisHUDManager::getHUD();
  // Brings up the purse the coins fly to; coinAnimationCompleted() sends it away again.
  hud->showHUDForPopup(POPUP_COINS_STORE);
  QVortalisAnalyticsManager::getInstance()->addDesignEventWithId("Free Coin clicked");
  // Down out of the purse's way, then the coins fly.
  engine::Vec2 place = screen(kFreeCoinsShown);
  // A button 115 high goes down by 100.
  place.y -= button->getContentSize().height / kPurseRoom;
  button->runAction(engine::Sequence::create({
      engine::MoveTo::create(kPurseMoveTime, place),
      engine::CallFunc::create([this] { doCoinAnimation(); }),
  }));
  // The reminders that the coins are back (4 h 30 min, then 16 h and 64 h later).
  QVortalisPushNotificationManager::getInstance()->planFreeCoinNotices(kFreeCoinHours, kFreeCoinMinutes);
  // The button is not re-enabled here: doCoinAnimation() starts the wait, and
  // resetHourlyFreeCoin() turns touches back on at its end.
  return true;
}

// The countdown starts and is saved before a coin is released, so the wait already stands while
// the coins are in the air.
void QvortalisMainMenuScene::doCoinAnimation() {
  setDisableStateOfFreeCoin();
  engine::Vec2 start = screen(kCoinStart);
  // The remainder picks the reward, so a draw of 64 gives 4 coins. It can be 0.
  int reward = static_cast<int>(engine::random32() % kRewardRange);
  std::vector<engine::FiniteTimeAction*> steps;
  // Three coins worth nothing leave 0.02 s apart, and the fourth carries the whole reward: 17 goes
  // out as 0, 0, 0, 17. The pause of 0.7 s after it gives the coins time before the purse leaves.
  for (int i = 0; i < 3; ++i) {
    steps.push_back(engine::CallFunc::create([this, start] { releaseCoin(0, start); }));
    steps.push_back(engine::DelayTime::create(0.02f));
  }
  steps.push_back(engine::CallFunc::create([this, start, reward] { releaseCoin(reward, start); }));
  steps.push_back(engine::DelayTime::create(0.7f));
  steps.push_back(engine::CallFunc::create([this] { coinAnimationCompleted(); }));
  runAction(engine::Sequence::create(steps));
  QVortalisSoundManager::getInstance()->playUICoinCollect();
}

void QvortalisMainMenuScene::releaseCoin(int coins, engine::Vec2 position) {
  // Into the base scene, over the menu and the HUD's purse.
  engine::Node* holder = getParent() ? getParent() : this;
  // The callback captures nothing, so paying does not depend on this menu.
  flyCoinToHUD(holder, kCoinZOrder, position, coins, [](int paid) { TMorlGameManager::getInstance()->setCoins(paid); });
}

// The other half of freeCoinBtnAction(): the purse leaves and the button rises to the place it was
// lowered from, by now showing its countdown.
void QvortalisMainMenuScene::coinAnimationCompleted() {
  QvortalisHUDManager::getHUD()->playDisappearAnimation();
  freeCoinsButton_->runAction(engine::MoveTo::create(kPurseMoveTime, screen(kFreeCoinsShown)));
}
