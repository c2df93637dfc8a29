/*
 * Builds a popup that sells three power-ups for coins, one panel per entry of a fixed offer table,
 * and carries out the purchases. A tap reaches buy(), which pays through TMorlPurse, opens a
 * ledger entry and starts a coin animation; the animation's last step closes the entry and frees
 * the button. Buttons, labels and badges are looked up by slot(), and checkMaxCondition turns a
 * button into a sold-out one at the cap. A power-up whose lesson has not been played gets a locked
 * panel.
 */
#include "game/popups/tmorl_buy_power_up_popup.h"

#include <algorithm>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/composite_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_flying_coin.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_purchase_ledger.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_purse.h"
#include "game/tmorl_singletons.h"

namespace {

using TMorlSingletons::gameManager;

constexpr engine::Color4B kLockedColor{0xD3, 0xD3, 0xD3, 255};

}  // namespace

const std::array<TMorlBuyPowerUpPopUp::Offer, 3>& TMorlBuyPowerUpPopUp::offers() {
  namespace keys = QvortalisStoredKeys;
  // The table is built once and lives until the program ends, so the pointers that offerFor hands
  // out stay valid.
  static const std::array<Offer, 3> table = {{
      {HUD_SHOCKWAVE_POWERUP, {0.225f, 0.4f}, "Shock Wave", "TMorl_UI_GeneralIcons_BoostOrange_NormalState", 500,
       keys::kPlayedShockWaveTutorial},
      {HUD_THUNDER_POWERUP, {0.5f, 0.4f}, "Thunder Strike", "TMorl_UI_GeneralIcons_BoostBlue_NormalState", 1000,
       keys::kPlayedThunderTutorial},
      {HUD_NUKE_POWERUP, {0.775f, 0.4f}, "Super Nuke", "TMorl_UI_GeneralIcons_BoostBrown_NormalState", 2500,
       keys::kPlayedNukeTutorial},
  }};
  return table;
}

const TMorlBuyPowerUpPopUp::Offer* TMorlBuyPowerUpPopUp::offerFor(enumHUDTypes type) {
  for (const Offer& offer : offers())
    if (offer.type == type) return &offer;
  return nullptr;
}

TMorlBuyPowerUpPopUp* TMorlBuyPowerUpPopUp::create() { return new TMorlBuyPowerUpPopUp(); }

TMorlBuyPowerUpPopUp::TMorlBuyPowerUpPopUp() {
  initBase(POPUP_BUY_POWERUP, true);
  addUIDetails();
}

// An animation that finishes removes its own entry from ledgerEntries_, so only the entries of
// animations cut short are left to close here.
TMorlBuyPowerUpPopUp::~TMorlBuyPowerUpPopUp() {
  // A buy is paid and granted at its tap; closing early only cuts its show short.
  for (int entry : ledgerEntries_) QvortalisPurchaseLedger::close(entry);
}

void TMorlBuyPowerUpPopUp::addUIDetails() {
  addCloseBtn();
  // panels_ and countLabels_ grow in table order but are read by slot(type), so the order of the
  // table must match the slot numbers.
  for (const Offer& offer : offers()) addPowerUpPanel(offer.type);
}

void TMorlBuyPowerUpPopUp::addPowerUpPanel(enumHUDTypes type) {
  const Offer* offer = offerFor(type);
  if (!offer) return;
  TMorlGameManager* game = &gameManager();
  engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName(kPanelFrame);
  panel->setPosition(getChildPosition(offer->panelAt));
  addChild(panel);
  panels_.push_back(panel);
  const engine::Size size = panel->getContentSize();
  // Turns fractions of the panel into its local coordinates: (0.5, 0.15) on a 200 by 300 panel is
  // (100, 45).
  auto at = [size](float fx, float fy) { return engine::Vec2{size.width * fx, size.height * fy}; };

  engine::Label* name = game->getLabel(offer->name, kFont, 25, 0xFFFFFFu);
  name->setAnchorPoint({0.5f, 1});
  name->setPosition(at(0.5f, 0.91f));
  panel->addChild(name);

  engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(offer->iconFrame);
  icon->setPosition(at(0.5f, 0.6f));
  panel->addChild(icon);
  engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName(kBadgeFrame);
  const engine::Size iconSize = icon->getContentSize();
  // The badge is a child of the icon, so it is placed in the icon's space, near its upper right
  // corner.
  badge->setPosition({0.85f * iconSize.width, 0.85f * iconSize.height});
  icon->addChild(badge);
  engine::Label* count = game->getLabel(std::to_string(game->getPowerupCount(type)), kFont, 25, 0xFFFFFFu);
  const engine::Size badgeSize = badge->getContentSize();
  count->setPosition({badgeSize.width / 2, badgeSize.height / 2});
  badge->addChild(count);
  countLabels_.push_back(count);

  std::string gainText(1, '+');
  gainText.append(std::to_string(TMorlPurse::kPowerupsPerBuy));
  engine::Label* gain = game->getLabel(gainText, kFont, 35, 0x000000u);
  gain->setPosition(at(0.48f, 0.35f));
  panel->addChild(gain);

  // Picks the member function that the button will call. Each of the three only passes its own
  // type on to buy().
  bool (TMorlBuyPowerUpPopUp::*action)(QvortalisCustomButton*) =
      type == HUD_SHOCKWAVE_POWERUP ? &TMorlBuyPowerUpPopUp::shockWaterPowercoinBtnAction
      : type == HUD_THUNDER_POWERUP ? &TMorlBuyPowerUpPopUp::thunderPowercoinBtnAction
                                    : &TMorlBuyPowerUpPopUp::nukePowercoinBtnAction;
  QvortalisCustomButton* button = QvortalisCustomButton::buttonWithImage(
      "TMorl_UI_General_Green_Button_Normal_State", "TMorl_UI_General_Green_Button_Pressed_State", at(0.5f, 0.15f),
      [this, action](QvortalisCustomButton* b) { return (this->*action)(b); }, TOUCH_OBJECT_POPUP);
  // The coin is child image 1 and the price is label 1. checkMaxCondition uses the same indices to
  // hide the coin and replace the price, so they must change together.
  button->addChildImage(kCoinFrame, kCoinFrame);
  button->setChildImageScale(0.8f, 1);
  button->setChildPosition({0.25f, 0.5f}, 1);
  button->addLabel({std::to_string(offer->price)}, {kFont}, {40}, {0xFFFFFFu});
  button->updateLabelAnchorPoint(1, {0, 0.5f});
  button->setLabelPosition({0.4f, 0.5f}, 1);
  button->addLabelStateAnimation(1);
  button->setScale(0.55f);
  panel->addChild(button);

  const int i = slot(type);
  // Stored before checkMaxCondition runs, because that method finds the button through getButton
  // and would otherwise return without doing anything.
  buttons_[static_cast<std::size_t>(i)] = button;
  gainLabels_[static_cast<std::size_t>(i)] = gain;
  badges_[static_cast<std::size_t>(i)] = badge;
  checkMaxCondition(type);

  // Locks the panel until this power-up's lesson has been played. It comes after the cap check, so
  // a locked panel hides its button even when the count is full, and the lock text takes the
  // button's place.
  if (!QvortalisUserDefault::getInstance()->getBoolForKey(offer->lessonKey)) {
    button->setUserInteractionEnable(false);
    button->setVisible(false);
    gain->setString(kLockedText);
    gain->setPosition(button->getPosition());
    gain->setTextColor(kLockedColor);
    gain->setScale(0.7f);
    badge->setVisible(false);
    panel->setLook(engine::Sprite::Look::Grey);
    icon->setLook(panel->getLook());
  }
}

// --- buying ---------------------------------------------------------------------------------------

bool TMorlBuyPowerUpPopUp::shockWaterPowercoinBtnAction(QvortalisCustomButton*) { return buy(HUD_SHOCKWAVE_POWERUP); }

bool TMorlBuyPowerUpPopUp::thunderPowercoinBtnAction(QvortalisCustomButton*) { return buy(HUD_THUNDER_POWERUP); }

bool TMorlBuyPowerUpPopUp::nukePowercoinBtnAction(QvortalisCustomButton*) { return buy(HUD_NUKE_POWERUP); }

bool TMorlBuyPowerUpPopUp::buy(enumHUDTypes type) {
  const Offer* offer = offerFor(type);
  // buyPowerup both charges and grants, and a false answer for whatever reason leads to the coin
  // store. Nothing is recorded in the ledger in that case.
  if (!offer || !TMorlPurse::buyPowerup(type, offer->price)) {
    funcOnInsuffiecientCoin();
    return true;
  }
  const int entry = QvortalisPurchaseLedger::open("powerup", type, offer->price);
  // Remembered so that the destructor can close the entry if the popup goes away before the
  // animation ends.
  ledgerEntries_.push_back(entry);
  QvortalisCustomButton* button = getButton(type);
  if (!button || panels_.empty()) return true;  // paid and granted; nothing to animate from
  // The panels stand on one row: the first one's space gives every button's height.
  const engine::Vec2 target = panels_.front()->convertToWorldSpace(button->getPosition());
  // From here on everything is display and bookkeeping; the new count appears only after the coins
  // have flown.
  addCoinAnimation(target, entry, getCountLabel(type), type);
  return true;
}

void TMorlBuyPowerUpPopUp::funcOnInsuffiecientCoin() {
  QVortalisSoundManager::getInstance()->playNoCoinBtnSFX();
  QvortalisPopupManager::getInstance()->addRelationship(POPUP_COINS_STORE, true);
}

void TMorlBuyPowerUpPopUp::addCoinAnimation(engine::Vec2 target, int ledgerEntry, engine::Label* countLabel,
                                            enumHUDTypes type) {
  std::vector<engine::FiniteTimeAction*> steps;
  // Four coins with three gaps between them, so the whole show lasts 3 * kCoinGap + kCountDelay +
  // kEnableDelay.
  for (int i = 0; i < 4; ++i) {
    steps.push_back(engine::CallFunc::create([this, target] { coinFromHUD(target); }));
    if (i < 3) steps.push_back(engine::DelayTime::create(kCoinGap));
  }
  steps.push_back(engine::DelayTime::create(kCountDelay));
  steps.push_back(engine::CallFunc::create([this, countLabel, type] { updatePowerCountLabel(countLabel, type); }));
  steps.push_back(engine::DelayTime::create(kEnableDelay));
  steps.push_back(engine::CallFunc::create([this, type, ledgerEntry] {
    QvortalisPurchaseLedger::close(ledgerEntry);
    // Removed by value, not by position, because buys of different power-ups can overlap and their
    // animations share this list.
    ledgerEntries_.erase(std::remove(ledgerEntries_.begin(), ledgerEntries_.end(), ledgerEntry), ledgerEntries_.end());
    enableTouchOnButton(type);
  }));
  runAction(engine::Sequence::create(steps));
  QVortalisSoundManager::getInstance()->playUICoinCollect();
}

void TMorlBuyPowerUpPopUp::coinFromHUD(engine::Vec2 target) {
  // Paid already: the coin only shows the payment leaving the purse.
  flyCoinFromHUD(target);
}

void TMorlBuyPowerUpPopUp::updatePowerCountLabel(engine::Label* label, enumHUDTypes type) {
  // Reads the count when the step runs, not when the button was tapped, so overlapping buys end on
  // the current number.
  if (label) label->setString(std::to_string(gameManager().getPowerupCount(type)));
}

void TMorlBuyPowerUpPopUp::enableTouchOnButton(enumHUDTypes type) {
  // Enabled first and checked second: at the cap checkMaxCondition switches the button off again,
  // and the reverse order would leave a full power-up on sale.
  if (QvortalisCustomButton* button = getButton(type)) button->setUserInteractionEnable(true);
  checkMaxCondition(type);
}

void TMorlBuyPowerUpPopUp::checkMaxCondition(enumHUDTypes type) {
  QvortalisCustomButton* button = getButton(type);
  // Below the cap the button is left as it is. The change works one way only, since nothing here
  // brings the coin and the price back.
  if (!button || gameManager().getPowerupCount(type) < TMorlPurse::kPowerupCap) return;
  button->setChildVisible(1, false);
  // With the coin hidden, the label moves from beside it to the middle of the button.
  button->updateLabelAnchorPoint(1, {0.5f, 0.5f});
  button->setLabelPosition({0.5f, 0.5f}, 1);
  button->updateLabelString(1, kMaxedOutText);
  button->setUserInteractionEnable(false);
}

bool TMorlBuyPowerUpPopUp::closeBtnAction(QvortalisCustomButton*) {
  removePopUpOnClose();
  return true;
}

void TMorlBuyPowerUpPopUp::removePopUpOnClose() {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  QvortalisPopupManager::getInstance()->removePopup(true);
}

QvortalisCustomButton* TMorlBuyPowerUpPopUp::getButton(enumHUDTypes type) const {
  const int i = slot(type);
  // A type whose slot lies outside 0..2 gives null, which buy, enableTouchOnButton and
  // checkMaxCondition all test for.
  return i >= 0 && i < 3 ? buttons_[static_cast<std::size_t>(i)] : nullptr;
}

engine::Label* TMorlBuyPowerUpPopUp::getCountLabel(enumHUDTypes type) const {
  const int i = slot(type);
  // Bounded by the current size because the list gains one label per panel and is still short
  // while the panels are being built.
  return i >= 0 && i < static_cast<int>(countLabels_.size()) ? countLabels_[static_cast<std::size_t>(i)] : nullptr;
}

engine::Label* TMorlBuyPowerUpPopUp::getGainLabel(enumHUDTypes type) const {
  const int i = slot(type);
  // On a locked panel this label carries the lock text instead of the gained amount.
  return i >= 0 && i < 3 ? gainLabels_[static_cast<std::size_t>(i)] : nullptr;
}

engine::Sprite* TMorlBuyPowerUpPopUp::getPanel(enumHUDTypes type) const {
  const int i = slot(type);
  return i >= 0 && i < static_cast<int>(panels_.size()) ? panels_[static_cast<std::size_t>(i)] : nullptr;
}

engine::Sprite* TMorlBuyPowerUpPopUp::getBadge(enumHUDTypes type) const {
  const int i = slot(type);
  return i >= 0 && i < 3 ? badges_[static_cast<std::size_t>(i)] : nullptr;
}
