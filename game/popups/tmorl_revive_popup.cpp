/*
 * Shows the revive offer with its countdown and leads to one of three ends: closed, revived by a
 * video or revived for coins. The outcome goes to the parent frame, which closes or revives the
 * game, so the popup has to be a child of that frame for its buttons to have an effect. Ticks from
 * the scheduler drive the countdown, and each button stops them first so that time cannot run out
 * during its action. Too few coins put the popup on hold until backFromStore is called.
 */
#include "game/popups/tmorl_revive_popup.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_purchase_ledger.h"
#include "framework/services/qvortalis_ads_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/popups/tmorl_information_popup_base.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_purse.h"

namespace {

constexpr const char* kFont = "Boogaloo-Regular.otf";
constexpr const char* kTitleFont = "edo.ttf";
constexpr const char* kPanel = "TMorl_UI_StoreIcon_Coinpacks_PanelBlue";
constexpr const char* kRing = "Brindlex_LoadingScreen_Ring";
constexpr const char* kCloseNormal = "TMorl_UI_General_Close_Button_Normal_State";
constexpr const char* kClosePressed = "TMorl_UI_General_Close_Button_Pressed_State";
constexpr const char* kGreenNormal = "TMorl_UI_General_Green_Button_Normal_State";
constexpr const char* kGreenPressed = "TMorl_UI_General_Green_Button_Pressed_State";
constexpr const char* kCoin = "TMorl_Ingame_UI_Icons_Coin";
constexpr const char* kTickTimer = "scheduledTimerAction";
constexpr float kCoinGap = 0.04f;      // between the empty coins
constexpr float kReviveWait = 0.8f;    // after the last coin
constexpr float kCoinFlight = 0.7f;
constexpr float kCoinEndScale = 0.45f;

TMorlGameManager& game() { return *TMorlGameManager::getInstance(); }

}  // namespace

// Covers a popup that goes away while its coins are still flying: the payment's ledger entry is
// closed here instead of by the last step of the sequence.
TMorlRevivePopup::~TMorlRevivePopup() { QvortalisPurchaseLedger::close(ledgerEntry_); }

TMorlRevivePopup* TMorlRevivePopup::getRevivePopup() {
  auto* popup = new TMorlRevivePopup();
  // Autoreleased before it is filled, so the caller must add it to a parent, or retain it, before
  // the pool is drained.
  popup->autorelease();
  popup->addUI();
  return popup;
}

int TMorlRevivePopup::reviveCost() {
  // Multiplied in 64 bits and then clamped, so a very high wave count gives INT_MAX instead of
  // overflowing, and a negative one costs nothing.
  long long cost = static_cast<long long>(kCostPerStage) * game().getWaveCount();
  return static_cast<int>(std::clamp<long long>(cost, 0, INT_MAX));
}

void TMorlRevivePopup::addUI() {
  engine::Size visible = game().getVisibleSize();
  setContentSize(visible);
  setAnchorPoint({0.5f, 0.5f});
  setPosition(game().getCenterScreen());

  engine::Label* line = game().getLabel(kLine, kFont, 35, 0xFFFFFFu);
  line->setPosition(visible.width * 0.5f, visible.height * 0.82f);
  addChild(line);
  engine::Label* title = game().getLabel(kTitle, kTitleFont, 45, 0xFFFFFFu);
  title->setPosition(visible.width * 0.5f, visible.height * 0.74f);
  addChild(title);

  panel_ = engine::Sprite::createWithSpriteFrameName(kPanel);
  // Lets a fade of the panel take along the ring, the timer and the buttons, which are its
  // children.
  panel_->setCascadeOpacityEnabled(true);
  panel_->setPosition(visible.width * 0.5f, visible.height * 0.45f);
  addChild(panel_);
  engine::Size board = panel_->getContentSize();
  engine::Vec2 middle{board.width * 0.5f, board.height * 0.5f};

  engine::Sprite* ring = engine::Sprite::createWithSpriteFrameName(kRing);
  ring->setPosition(middle);
  ring->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));
  panel_->addChild(ring);
  timer_ = engine::Sprite::createWithSpriteFrameName(kTimerPrefix + std::string("1"));
  timer_->setPosition(middle);
  panel_->addChild(timer_);

  closeButton_ = QvortalisCustomButton::buttonWithImage(
      kCloseNormal, kClosePressed, {board.width * 0.88f, board.height * 0.93f},
      [this](QvortalisCustomButton* button) { return closeBtnAction(button); }, TOUCH_OBJECT_POPUP);
  closeButton_->setScale(0.7f);
  closeButton_->setButtonTouchArea(engine::Vec2{3, 3});
  panel_->addChild(closeButton_);
  createReviveButton();
}

void TMorlRevivePopup::createReviveButton() {
  engine::Size board = panel_->getContentSize();
  engine::Vec2 place{board.width * 0.5f, board.height * 0.13f};
  // Decided once, when the button is made: a video needs both a network and a loaded reward video,
  // otherwise the button asks for coins. A video that becomes available later does not change the
  // offer.
  offersVideo_ = game().getDeviceNetwork() && game().getIsRewardVideoAvailable();
  if (offersVideo_) {
    reviveButton_ = QvortalisCustomButton::buttonWithImage(
        kGreenNormal, kGreenPressed, place,
        [this](QvortalisCustomButton* button) { return watchVideoBtnAction(button); }, TOUCH_OBJECT_POPUP);
    reviveButton_->addLabel({kVideoLabel}, {kFont}, {28}, {0xFFFFFFu});
    reviveButton_->setScale(0.7f, 0.6f);
  } else {
    reviveButton_ = QvortalisCustomButton::buttonWithImage(
        kGreenNormal, kGreenPressed, {kCoin}, {kCoin}, place,
        [this](QvortalisCustomButton* button) { return reviveBtnAction(button); }, TOUCH_OBJECT_POPUP);
    reviveButton_->setChildImageScale(0.8f, 1);
    reviveButton_->setChildPosition({0.2f, 0.5f}, 1);
    // The price shown is fixed here, while reviveBtnAction works it out again at the tap; the two
    // agree as long as the wave count stays the same.
    reviveButton_->addLabel({std::to_string(reviveCost())}, {kFont}, {45}, {0xFFFFFFu});
    reviveButton_->setLabelPosition({0.6f, 0.5f}, 1);
    reviveButton_->addLabelStateAnimation(1);
    reviveButton_->setScale(0.55f);
  }
  panel_->addChild(reviveButton_);
}

TMorlInformationPopupBase* TMorlRevivePopup::frame() const {
  // Null without a parent or with a parent of another class, so callers test it before use.
  return dynamic_cast<TMorlInformationPopupBase*>(getParent());
}

// --- the countdown ------------------------------------------------------------------------------

void TMorlRevivePopup::startTimerAnimation() {
  // Starts the full countdown from the beginning. The sprite animation only shows the time; it is
  // the tick count that ends the offer, so both have to be reset together.
  ticks_ = 0;
  timer_->stopAllActions();
  timer_->setSpriteFrame(kTimerPrefix + std::string("1"));
  timer_->runAction(game().getSpriteAnimation(kTimerPrefix, 1, kTimerFrames, kTimerFrameDelay, false));
  scheduleTicks(kCountdownTicks);
}

void TMorlRevivePopup::scheduleTicks(int remaining) {
  // Without this test a remaining count of 0 would turn into the largest unsigned value below and
  // the ticks would hardly ever end.
  if (remaining <= 0) return;
  // The count passed is that of the repeats after the first call, hence one less: 3 ticks left are
  // one call and 2 repeats.
  schedule([this](float dt) { scheduledTimerAction(dt); }, kTickTimer, kTickInterval,
           static_cast<unsigned>(remaining - 1), kTickInterval);
}

void TMorlRevivePopup::scheduledTimerAction(float) {
  ++ticks_;
  QVortalisSoundManager::getInstance()->playReviveTimerSFX();
  if (ticks_ < kCountdownTicks) return;
  // Time is up: this ends the same way as the close button. The buttons go dead before the frame
  // closes, so a late tap cannot start a payment or a video.
  stopCountdown();
  disableButtons();
  if (TMorlInformationPopupBase* owner = frame()) owner->closeBtnAction();
}

void TMorlRevivePopup::stopCountdown() { unscheduleAllCallbacks(); }

void TMorlRevivePopup::disableButtons() {
  closeButton_->setUserInteractionEnable(false);
  reviveButton_->setUserInteractionEnable(false);
}

// --- the buttons --------------------------------------------------------------------------------

bool TMorlRevivePopup::closeBtnAction(QvortalisCustomButton*) {
  stopCountdown();
  disableButtons();
  if (TMorlInformationPopupBase* owner = frame()) owner->closeBtnAction();
  return true;
}

bool TMorlRevivePopup::watchVideoBtnAction(QvortalisCustomButton*) {
  stopCountdown();
  disableButtons();
  // The frame is held by reference count because the video may end long after this popup is gone.
  // The closure therefore captures the frame and not `this`. An unwatched video is reported too,
  // as false, and the frame decides what follows.
  engine::RefPtr<TMorlInformationPopupBase> owner(frame());
  QvortalisAdsManager::getInstance()->showRewardVideoAds([owner](bool watched) {
    if (owner) owner->reviveGame(watched);
  });
  return true;
}

bool TMorlRevivePopup::reviveBtnAction(QvortalisCustomButton*) {
  stopCountdown();
  const int cost = reviveCost();
  // Paid now, through the purse like every purchase: the flying coins only show it, so nothing
  // can spend the coins twice meanwhile.
  if (!TMorlPurse::payRevive(cost)) {
    // Must be set before the store is asked for, because backFromStore returns at once without it.
    // The ticks are already cancelled and the pause holds the running actions, so the countdown
    // stands still while the store is open.
    waitingForStore_ = true;
    game().pauseNodeWithChildren(this);
    QVortalisSoundManager::getInstance()->playNoCoinBtnSFX();
    QvortalisPopupManager* popups = QvortalisPopupManager::getInstance();
    popups->addRelationship(POPUP_COINS_STORE, true);
    // With no popup on show nothing would ever report the store's closing, and the offer would
    // stay paused for good; so the return is made here.
    if (!popups->getCurrentPopup()) {
      engine::log("revive: no coins store could be shown, the countdown goes on");
      backFromStore();
    }
    return true;
  }
  disableButtons();
  // Opened only after the purse has paid, and kept open until the revive is handed over, so the
  // entry spans the time in which the coins are gone but the game is not yet revived.
  ledgerEntry_ = QvortalisPurchaseLedger::open("revive", game().getWaveCount(), cost);
  engine::Vec2 target = coinTarget();
  std::vector<engine::FiniteTimeAction*> steps;
  // Three coins leave 0.04 s apart and a fourth follows, at 0, 0.04, 0.08 and 0.12 s. Each flies
  // 0.7 s and fades for 0.1 s, so the last is gone at 0.92 s, just as the wait of 0.8 s after it
  // ends.
  for (int i = 0; i < 3; ++i) {
    steps.push_back(engine::CallFunc::create([this, target] { coinFromHUD(target, 0); }));
    steps.push_back(engine::DelayTime::create(kCoinGap));
  }
  steps.push_back(engine::CallFunc::create([this, target, cost] { coinFromHUD(target, cost); }));
  steps.push_back(engine::DelayTime::create(kReviveWait));
  // Taken before the sequence starts and held by its last step, so the frame is still there to
  // revive the game when the coins have landed.
  engine::RefPtr<TMorlInformationPopupBase> owner(frame());
  steps.push_back(engine::CallFunc::create([this, owner] {
    // The member is set to 0 as the entry is closed, so the destructor does not close the same
    // entry again.
    QvortalisPurchaseLedger::close(std::exchange(ledgerEntry_, 0));
    if (owner) owner->reviveGame(true);
    QVortalisSoundManager::getInstance()->playUICoinCollect();
  }));
  runAction(engine::Sequence::create(steps));
  return true;
}

engine::Vec2 TMorlRevivePopup::coinTarget() const {
  // Image 1 is the coin on the paid button. Its place goes from the button's space through world
  // space into the frame's, because the flying coins are children of the frame.
  engine::Vec2 icon = reviveButton_->getChildPosition(1);
  engine::Vec2 world = reviveButton_->convertToWorldSpace(icon);
  TMorlInformationPopupBase* owner = frame();
  return owner ? owner->convertToNodeSpace(world) : world;
}

void TMorlRevivePopup::coinFromHUD(engine::Vec2 target, int) {
  TMorlInformationPopupBase* owner = frame();
  QvortalisHUDManager* hud = QvortalisHUDManager::existingHUD();
  // Without a frame or a HUD there is no coin to see, but the payment and the revive go on
  // unchanged.
  if (!owner || !hud) return;
  engine::Vec2 from = owner->convertToNodeSpace(hud->getHUDCoinPosition());
  engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName(kCoin);
  coin->setPosition(from);
  owner->addChild(coin, kCoinZOrder);
  // The points between bend the path relative to the start: from (100, 200) they are (100, 140)
  // and (80, 80).
  engine::BezierConfig path{{from.x, 0.7f * from.y}, {0.8f * from.x, 0.4f * from.y}, target};
  coin->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::BezierTo::create(kCoinFlight, path), engine::ScaleTo::create(kCoinFlight, kCoinEndScale)}),
       engine::FadeOut::create(0.1f), engine::RemoveSelf::create()}));
}

void TMorlRevivePopup::backFromStore() {
  // Makes a call harmless when this popup did not send the player to the store, or has already
  // come back from it.
  if (!waitingForStore_) return;
  waitingForStore_ = false;
  game().resumeNodeWithChildren(this);
  reviveButton_->setUserInteractionEnable(true);
  if (game().getCoins() < reviveCost()) {
    // Still short: the countdown goes on where it stopped.
    scheduleTicks(kCountdownTicks - ticks_);
    return;
  }
  // Enough coins now: the player gets the whole countdown again. Nothing is paid here; the revive
  // button has to be tapped once more.
  startTimerAnimation();
}
