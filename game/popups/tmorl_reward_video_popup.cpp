/*
 * Presents the coins a watched video pays and offers another video. The constructor lays out the
 * content and leaves a landing callback that starts the coin flight, while the ads observer is
 * added by the appear handler and dropped in the destructor. The flight starts from releasePoint_,
 * which the layout stores in the label's space. One function sets the action button's text and
 * target together, both at layout and on each notification. The ads answer arrives in a static
 * function, which finds its popup through the popup manager.
 */
#include "game/popups/tmorl_reward_video_popup.h"

#include <string>
#include <vector>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/composite_actions.h"
#include "engine/events/notification_center.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_flying_coin.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_ads_manager.h"
#include "framework/services/qvortalis_analytics_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/popups/tmorl_message_popup_parts.h"
#include "game/tmorl_game_manager.h"

namespace parts = TMorlMessagePopupParts;

namespace {

constexpr float kMessageSize = 35;
constexpr int kActionLabelSize = 28;
constexpr float kCoinScale = 0.8f;

TMorlGameManager& game() { return *TMorlGameManager::getInstance(); }

}  // namespace

// The spaces after the number are the coin's gap. addUIDetails measures its own copy of the text
// up to the number, so a change to the wording here must be made there too.
std::string TMorlRewardVideoPopup::messageText() {
  return "   You have gained " + std::to_string(kRewardCoins) + "         \nby watching this AD";
}

TMorlRewardVideoPopup::TMorlRewardVideoPopup() {
  initBase(POPUP_REWARD_VIDEO, true);
  addUIDetails();
  parts::whenLanded(this, [this] { doCoinAnimation(); });
}

TMorlRewardVideoPopup::~TMorlRewardVideoPopup() {
  // A popup destroyed before its appear animation completed never registered, so there is nothing
  // to remove.
  if (observing_) engine::NotificationCenter::getInstance()->removeObserver(this, QvortalisAdsManager::kRewardVideoNotification);
}

void TMorlRewardVideoPopup::addUIDetails() {
  // Read once, so the close button and the action button's first state agree.
  const bool available = game().getIsRewardVideoAvailable();
  if (available) addCloseBtn();
  message_ = parts::addMessage(*this, messageText(), kMessageSize, 0.5f, 0.5f);
  // The coin stands in the blank after the number on the first line.
  engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName(kCoinFrame);
  coin->setAnchorPoint({0, 0});
  coin->setScale(kCoinScale);
  const engine::Size label = message_->getContentSize();
  // The measured string has one more space before the number than the message has, so the coin
  // starts one space's width past the digits.
  const float x = game().getSizeOfString("   You have gained  " + std::to_string(kRewardCoins), parts::kFont, kMessageSize).width;
  coin->setPosition({x, 0.4f * label.height});
  message_->addChild(coin);
  // The coin's bottom is at 0.4 of the label's height and half a height is added, so coins leave
  // at 0.9: for a label 80 high, 32 + 40 = 72.
  releasePoint_ = coin->getPosition() + engine::Vec2{0.5f * coin->getContentSize().width, 0.5f * label.height};

  actionButton_ = parts::addTextButton(*this, parts::kGreenNormal, parts::kGreenPressed, 0.5f, 0.2f, kCoolText,
                                       kActionLabelSize, nullptr);
  applyVideoAvailability(available);
  QVortalisAnalyticsManager::getInstance()->addDesignEventWithId("Rewarded Video Ads");
}

// Text and target change in the same call, so the button cannot read "Cool" while it still starts
// a video.
void TMorlRewardVideoPopup::applyVideoAvailability(bool available) {
  actionButton_->updateLabelString(1, available ? kWatchAnotherText : kCoolText);
  if (available)
    actionButton_->setTarget([this](QvortalisCustomButton* button) { return watchANotherBtnAction(button); });
  else
    actionButton_->setTarget([this](QvortalisCustomButton* button) { return closeBtnAction(button); });
}

void TMorlRewardVideoPopup::doCoinAnimation() {
  // Converted only now, once the popup has landed, because its world position changes until then.
  // The four coins share this one copied point.
  const engine::Vec2 point = message_->convertToWorldSpace(releasePoint_);
  std::vector<engine::FiniteTimeAction*> steps;
  for (int i = 0; i < 3; ++i) {
    // The first three coins carry 0 and only the last carries the reward, so the total is 0 + 0 +
    // 0 + 25. They start at 0, 0.02, 0.04 and 0.06 s.
    steps.push_back(engine::CallFunc::create([this, point] { releaseCoin(0, point); }));
    steps.push_back(engine::DelayTime::create(kCoinGap));
  }
  steps.push_back(engine::CallFunc::create([this, point] { releaseCoin(kRewardCoins, point); }));
  runAction(engine::Sequence::create(steps));
  QVortalisSoundManager::getInstance()->playUICoinCollect();
}

void TMorlRewardVideoPopup::releaseCoin(int amount, engine::Vec2 point) {
  // Coins are added to the parent when there is one, so they do not depend on this popup staying
  // in the scene. The arrival callback captures nothing for the same reason.
  engine::Node* holder = getParent() ? getParent() : this;
  flyCoinToHUD(holder, kCoinZOrder, holder->convertToNodeSpace(point), amount,
               [](int coins) { TMorlGameManager::getInstance()->setCoins(coins); });
}

void TMorlRewardVideoPopup::handleAppearAnimationCompleted() {
  // A second call would otherwise register the observer twice.
  if (observing_) return;
  engine::NotificationCenter::getInstance()->addObserver(
      this, QvortalisAdsManager::kRewardVideoNotification,
      [this](engine::Ref* notification) { rewardVideoAvailaibityDelegate(notification); });
  observing_ = true;
}

void TMorlRewardVideoPopup::rewardVideoAvailaibityDelegate(engine::Ref*) {
  // The notification's object is ignored and the current state is asked for again.
  applyVideoAvailability(game().getIsRewardVideoAvailable());
}

bool TMorlRewardVideoPopup::watchANotherBtnAction(QvortalisCustomButton* button) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  button->setUserInteractionEnable(true);
  QvortalisAdsManager::getInstance()->showRewardVideoAds(&TMorlRewardVideoPopup::watchAnotherPopUp);
  return true;
}

void TMorlRewardVideoPopup::watchAnotherPopUp(bool watched) {
  // The answer may come after this popup has gone: it acts on the reward popup on show, if any.
  QvortalisPopupManager* popups = QvortalisPopupManager::existingInstance();
  QvortalisPopupBase* current = popups ? popups->getCurrentPopup() : nullptr;
  if (!current || current->getPopupType() != POPUP_REWARD_VIDEO) return;
  if (watched) {
    // Set before the removal starts, so the new popup is shown only after this one has
    // disappeared.
    popups->setPopupCallback(POPUP_CALLBACK_DISAPPEARED, [] { QvortalisPopupManager::getInstance()->showPopup(POPUP_REWARD_VIDEO); });
    popups->removePopup(false);
    return;
  }
  popups->removePopup(true);
}

bool TMorlRewardVideoPopup::closeBtnAction(QvortalisCustomButton*) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  QvortalisPopupManager::getInstance()->removePopup(true);
  return true;
}
