// The free-coins cell of the coins store: a rewarded video for 25 coins.
#include "engine/events/notification_center.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_game_manager.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "framework/ui/qvortalis_custom_in_app_cell.h"
#include "framework/ui/qvortalis_in_app_shop.h"

namespace {
constexpr float kNotAvailableScale = 0.8f;
}  // namespace

// Undoes addWatchVideoBtn and may be called when there is nothing to undo: the flag keeps the
// observer from being removed when none was added, and the panel is touched only if there is one.
void QvortalisCustomInAppCell::removeWatchVideoOffer() {
  if (observingVideo_) {
    engine::NotificationCenter::getInstance()->removeObserver(this, kRewardVideoNotification);
    observingVideo_ = false;
  }
  if (freeCoinsPanel_) {
    freeCoinsPanel_->removeFromParent();
    freeCoinsPanel_ = nullptr;
    // The button is a child of the panel and leaves with it; the null pointer makes
    // applyVideoAvailability return early.
    watchVideoBtn_ = nullptr;
  }
}

void QvortalisCustomInAppCell::addWatchVideoBtn() {
  // Clearing first keeps a second call on the same cell from stacking another panel and observer
  // on the old ones.
  removeWatchVideoOffer();
  QvortalisGameManager* game = QvortalisGameManager::getInstance();
  freeCoinsPanel_ = engine::Sprite::createWithSpriteFrameName(kStorePanelFrame);
  freeCoinsPanel_->setPosition(getBtnPosition({0.5f, 0.5f}));
  freeCoinsPanel_->setCascadeOpacityEnabled(true);
  addChild(freeCoinsPanel_);
  const engine::Size size = freeCoinsPanel_->getContentSize();
  auto at = [size](float fx, float fy) { return engine::Vec2{size.width * fx, size.height * fy}; };

  engine::Label* caption = game->getLabel(kWatchCaption, kFont, 22, 0x600402u);
  caption->setPosition(at(0.5f, 0.88f));
  freeCoinsPanel_->addChild(caption);

  watchVideoBtn_ = QvortalisCustomButton::buttonWithImage(
      kGreenNormal, kGreenPressed, at(0.5f, 0.125f), [this](QvortalisCustomButton* b) { return watchVideoBtnAction(b); },
      TOUCH_OBJECT_POPUP);
  watchVideoBtn_->addLabel({""}, {"arial.ttf"}, {35}, {0xFFFFFFu});
  watchVideoBtn_->setScale(0.66f, 0.55f);
  freeCoinsPanel_->addChild(watchVideoBtn_);
  // Sets the button's first state from the shop; the observer added below refreshes it on later
  // notifications.
  applyVideoAvailability(QvortalisInAppShop::get().getIsRewardVideoAvailable());

  engine::NotificationCenter::getInstance()->addObserver(
      this, kRewardVideoNotification, [this](engine::Ref* object) { rewardVideoAvailaibityDelegate(object); });
  observingVideo_ = true;

  engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(kVideoIconFrame);
  icon->setPosition(at(0.48f, 0.475f));
  icon->setScale(0.775f);
  freeCoinsPanel_->addChild(icon);

  engine::Label* reward = game->getLabel(std::to_string(kFreeCoinsReward) + " Coins Free", kFont, 25, 0xFFFFFFu);
  reward->setPosition(at(0.5f, 0.78f));
  freeCoinsPanel_->addChild(reward);
}

// Text, label scale, taps and grey shader change together, so each branch has to set whatever the
// other one sets. The unavailable text is drawn at 0.8.
void QvortalisCustomInAppCell::applyVideoAvailability(bool available) {
  if (!watchVideoBtn_) return;
  if (available) {
    watchVideoBtn_->updateLabelString(1, kWatchText);
    watchVideoBtn_->setChildScaleLabel(1, 1.0f);
    watchVideoBtn_->setUserInteractionEnable(true);
    watchVideoBtn_->removeGrayShader(0);
  } else {
    watchVideoBtn_->updateLabelString(1, kNotAvailableText);
    watchVideoBtn_->setChildScaleLabel(1, kNotAvailableScale);
    watchVideoBtn_->setUserInteractionEnable(false);
    watchVideoBtn_->addGrayShader(0);
  }
}

void QvortalisCustomInAppCell::rewardVideoAvailaibityDelegate(engine::Ref*) {
  // The object sent with the notification is ignored: the shop is asked again, so the button
  // follows its present state.
  applyVideoAvailability(QvortalisInAppShop::get().getIsRewardVideoAvailable());
}

bool QvortalisCustomInAppCell::watchVideoBtnAction(QvortalisCustomButton* button) {
  // The popup is requested only when the callback gets true; false does nothing. The callback
  // captures nothing, so it does not need this cell to be alive.
  QvortalisInAppShop::get().showRewardVideoAds([](bool watched) {
    if (watched) QvortalisPopupManager::getInstance()->addRelationship(POPUP_REWARD_VIDEO, true);
  });
  button->setUserInteractionEnable(true);
  return true;
}
