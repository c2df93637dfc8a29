// The end of the result popup's show: reached at step 5, by a tap that skips the show, or at
// once for a popup brought back; the screen capture and the friends row.
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "engine/actions/action.h"
#include "engine/base/log.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/table_view.h"
#include "framework/qvortalis_base_scene.h"
#include "game/popups/tmorl_game_result_popup.h"
#include "game/popups/tmorl_unlock_gun_popup.h"
#include "game/tmorl_game_manager.h"

namespace {
constexpr const char* kStepTimer = "result step";
constexpr const char* kFriendsTimer = "result friends";
constexpr const char* kUnlockGuardTimer = "result unlock guard";
constexpr std::uint8_t kStampOpacity = 229;
}  // namespace

void TMorlGameResultPopup::animationCompletedAction() {
  show_.end();
  unschedule(kStepTimer);
  if (enableUnlockPopup()) return;
  setButtonsEnabled(true);
  takeScreenshot();
  if (!giftBtn_) addFacebookUserFreind();
}

bool TMorlGameResultPopup::enableUnlockPopup() {
  if (!rank_.gained() || rank_.unlockedGuns().empty()) return false;
  engine::RefPtr<TMorlGameResultPopup> self(this);
  unlockOverlay_ = TMorlUnlockGunPopup::showUnlockGun([self](engine::Touch*, engine::Node*) { self->touchDelegateByOverlay(); });
  if (!unlockOverlay_) return false;
  unlockOverlayActive_ = true;
  scheduleOnce([this](float) { unlockOverlayActive_ = false; }, kUnlockGuardTimer, kUnlockGuardTime);
  return true;
}

void TMorlGameResultPopup::touchDelegateByOverlay() {
  if (unlockOverlayActive_ || !unlockOverlay_) return;
  // The overlay's callback holds this popup: it goes with the overlay, after this call.
  engine::RefPtr<TMorlGameResultPopup> keep(this);
  std::exchange(unlockOverlay_, nullptr)->removeFromParent();
  setButtonsEnabled(true);
}

void TMorlGameResultPopup::stopAnimation() {
  if (!show_.playing()) return;
  show_.end();
  showFinalState();
  changeNextScore(false);
  animationCompletedAction();
}

void TMorlGameResultPopup::showFinalState() {
  // Everything the show scheduled and runs on the popup and its labels stops where it is. The
  // popup's other actions (the manager's flight of a popup brought back) go on.
  unschedule(kStepTimer);
  while (engine::Action* shake = getActionByTag(kShakeActionTag)) stopAction(shake);
  appreciation_->stopAllActions();
  appreciation_->setScale(0.6f);
  appreciation_->setVisible(true);
  for (engine::Label* title : titles_) {
    title->stopAllActions();
    title->setScale(1.0f);
    title->setVisible(true);
  }
  for (engine::Label* value : values_) {
    value->stopAllActions();
    value->setScale(1.0f);
    value->setOpacity(255);
    value->setVisible(true);
  }
  rankTable_->stopAllActions();
  rankTable_->stopAnimatedContentOffset();
  rankTable_->setScale(1.0f);
  rankTable_->setVisible(true);
  rankTable_->setContentOffset({0, 0});  // the bottom cell: the current rank's title
  if (newBest_) {
    engine::Sprite* stamp = getBestScoreStamp();
    if (!stamp) {
      stamp = engine::Sprite::createWithSpriteFrameName(kStampFrame);
      addChild(stamp, -1, kStampTag);
    }
    stamp->stopAllActions();
    stamp->setPosition(getChildPosition(0.13f, 0.62f));
    stamp->setScale(1.0f);
    stamp->setOpacity(kStampOpacity);
    stamp->setLocalZOrder(-1);
  }
}

void TMorlGameResultPopup::touchInsidePopupDelegate() {
  if (show_.playing()) stopAnimation();
}

void TMorlGameResultPopup::setFromRelastionship() {
  fromRelationship_ = true;
  show_.end();
  showFinalState();
  changeNextScore(false);
  setButtonsEnabled(true);
  fetchFriendsLater(kFriendsAfterComeBack);
}

void TMorlGameResultPopup::takeScreenshot() {
  QvortalisBaseScene* base = QvortalisBaseScene::current();
  if (!base) {
    engine::log("Result popup: no base scene, no capture of the result");
    screenshotPath_.clear();
    return;
  }
  TMorlGameManager* game = TMorlGameManager::getInstance();
  engine::Size visible = game->getVisibleSize();
  engine::Vec2 origin = game->getScreenPosition(0, 0.4f);
  float popupWidth = getPopupSize().width * getScaleX();
  engine::Rect area{{origin.x + 0.5f * (visible.width - popupWidth), origin.y},
                    {visible.width, 0.6f * visible.height}};
  // The capture is served after the next drawn frame; the popup is kept until then. A picture
  // saved after the popup left (retry or home came first) is deleted at once.
  engine::RefPtr<TMorlGameResultPopup> self(this);
  base->getScreenshot(
      area,
      [self](const std::string& path) {
        if (self->getParent()) {
          self->screenshotPath_ = path;
        } else {
          std::error_code error;
          std::filesystem::remove(path, error);
        }
      },
      [self] { self->screenshotPath_.clear(); }, std::string(kScreenshotName) + kScreenshotExtension);
}

void TMorlGameResultPopup::deleteScreenshot() {
  if (screenshotPath_.empty()) return;
  std::error_code error;
  std::filesystem::remove(screenshotPath_, error);
  screenshotPath_.clear();
}

void TMorlGameResultPopup::fetchFriendsLater(float delay) {
  scheduleOnce([this](float) { addFacebookUserFreind(); }, kFriendsTimer, delay);
}

