// The result popup's gift box and the coins that fly from the popup to the HUD purse.
#include <string>

#include "engine/actions/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "framework/ui/qvortalis_shiver.h"
#include "game/popups/tmorl_game_result_popup.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"

namespace {

constexpr const char* kGiftCoinTimer = "result gift coins";
constexpr const char* kFriendsTimer = "result friends";
// Coins released with a count of 0, for show; one more coin carries the whole amount.
constexpr int kDecorativeCoins = 5;
constexpr float kCoinGap = 0.02f;     // seconds between two coins
constexpr float kCoinFlight = 0.3f;   // seconds to the purse
// 153 of 255 leaves the overlay 60% opaque.
constexpr std::uint8_t kGiftOverlayOpacity = 153;

using TMorlSingletons::sound;

// Where flying coins go, in world points: the HUD purse; without a HUD (a popup shown on its
// own) the purse's place at the top right.
engine::Vec2 purseTarget() {
  if (QvortalisHUDManager* hud = QvortalisHUDManager::existingHUD()) return hud->getHUDCoinPosition();
  return TMorlGameManager::getInstance()->getScreenPosition(0.9f, QvortalisHUDManager::kCoinShownHeight);
}

}  // namespace

// Both playValueEnable() and changeNextScore() can ask for the box, so gift_.offerOnce() decides
// whether this call may add one. The box starts small at (0.72, 0.62) of the popup and reaches
// scale 0.5 as it arrives at (0.5, 0.45).
void TMorlGameResultPopup::addGiftBtn() {
  if (!gift_.offerOnce()) return;
  giftBtn_ = QvortalisCustomButton::buttonWithImage(
      kGiftFrame, kGiftFrame, getChildPosition(0.72f, 0.62f),
      [this](QvortalisCustomButton* b) { return giftBtnAction(b); }, TOUCH_OBJECT_POPUP);
  giftBtn_->setCascadeOpacityEnabled(true);
  giftBtn_->setScale(0.1f);
  giftBtn_->setButtonTouchArea(engine::Vec2{1.5f, 1.5f});
  addChild(giftBtn_, kGiftZOrder);
  giftBtn_->runAction(engine::Sequence::create({
      engine::Spawn::create({engine::ScaleTo::create(0.3f, 0.5f), engine::MoveTo::create(0.3f, getChildPosition(0.5f, 0.45f))}),
      engine::CallFunc::create([gift = giftBtn_] {
        // A hop of height 10 on the spot. It starts as an action of its own because an endless
        // repeat has no finish that the surrounding sequence could wait for.
        gift->runAction(engine::RepeatForever::create(engine::JumpBy::create(0.525f, {0, 0}, 10, 1)));
      }),
  }));
  sound().playGunRentBtnSFX();
}

bool TMorlGameResultPopup::giftBtnAction(QvortalisCustomButton*) {
  // A tap while the reveal steps are still running ends them before the opening starts, so the two
  // do not run side by side.
  if (show_.playing()) stopAnimation();
  playGiftOpenAnimation();
  return false;  // the box keeps its pressed look until it bursts
}

// Does nothing when there is no box, or once it has burst and giftBtn_ is null. The four buttons
// switched off here stay off while the coins are counted out; releaseGiftPack() ends that state.
void TMorlGameResultPopup::playGiftOpenAnimation() {
  if (!giftBtn_) return;
  homeBtn_->setUserInteractionEnable(false);
  socialBtn_->setUserInteractionEnable(false);
  retryBtn_->setUserInteractionEnable(false);
  shareBtn_->setUserInteractionEnable(false);
  // Ends the hop, and the entry flight if it is still under way, so that neither competes with the
  // shiver and the scaling below.
  giftBtn_->stopAllActions();

  engine::Size visible = TMorlGameManager::getInstance()->getVisibleSize();
  giftOverlay_ = engine::LayerColor::create({0, 0, 0, kGiftOverlayOpacity}, 2 * visible.width, 2 * visible.height);
  engine::Vec2 centre = getChildPosition(0.5f);
  // The position is the layer's bottom-left corner. The layer is two visible sizes wide and high,
  // so stepping back one visible size from the popup's centre centres it there.
  giftOverlay_->setPosition(centre.x - visible.width, centre.y - visible.height);
  addChild(giftOverlay_, kGiftOverlayZOrder);
  giftBtn_->setLocalZOrder(kGiftOpenZOrder);

  // The box shivers for 0.5 s and bursts for 0.4 s. giftBtn_ is cleared just before RemoveSelf, so
  // the member does not outlive the node it points to.
  giftBtn_->runAction(engine::Sequence::create({
      engine::Spawn::create({QvortalisShiver::create(0.5f, 5), engine::ScaleTo::create(0.5f, 1.2f)}),
      engine::Spawn::create({engine::FadeTo::create(0.4f, 51), engine::ScaleTo::create(0.4f, 5.0f)}),
      engine::CallFunc::create([this] { giftBtn_ = nullptr; }),
      engine::RemoveSelf::create(),
  }));
  // At 0.2 s the box is still shivering, so addCoinCallback() can normally take its position for
  // the amount label; the fixed position there covers a box that has already gone.
  scheduleOnce([this](float) { addCoinCallback(); }, kGiftCoinTimer, 0.2f);
  scheduleOnce([this](float) { addFacebookUserFreind(); }, kFriendsTimer, kFriendsAfterGift);
  sound().playResultRewardCoinSFX();
}

void TMorlGameResultPopup::addCoinCallback() {
  // The amount depends on the rank stored at the last opening and on the current one. It has to be
  // worked out before releaseGiftPack() overwrites the stored rank, and is then handed along by
  // value.
  int coins = TMorlResultGift::coins(TMorlGameManager::getInstance()->getGiftOpenRank(), rank_.currentRank());
  giftCoinLabel_ = makeValueLabel(std::to_string(coins), kGiftCoinFontSize);
  giftCoinLabel_->setAnchorPoint({0, 0.5f});
  giftCoinLabel_->setPosition(giftBtn_ ? giftBtn_->getPosition() : getChildPosition(0.5f, 0.45f));
  addChild(giftCoinLabel_, kGiftCoinZOrder);
  engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(kCoinFrame);
  icon->setScale(0.45f);
  // The icon's right edge meets the label's left edge at x = 0, so the coin stands directly before
  // the number. As a child it also takes the label's scale: 0.45 * 2.0 shows it at 0.9 once grown.
  icon->setAnchorPoint({1, 0.5f});
  icon->setPosition(0, giftCoinLabel_->getContentSize().height * 0.5f);
  giftCoinLabel_->addChild(icon);
  giftCoinLabel_->setScale(0.3f);
  giftCoinLabel_->runAction(engine::Sequence::create({
      engine::ScaleTo::create(0.4f, 2.0f),
      engine::DelayTime::create(0.5f),
      engine::CallFunc::create([this, icon, coins] {
        // The world point is taken after the label has grown, since the icon's place on screen
        // shifts with the label's scale.
        playGiftCoinArcAnimation(giftCoinLabel_->convertToWorldSpace(icon->getPosition()), coins);
      }),
  }));
}

// Releases five decorative coins 0.02 s apart, then the paying coin at about 0.1 s, and tidies up
// straight after. The paying coin is still in flight then and lands about 0.3 s later.
void TMorlGameResultPopup::playGiftCoinArcAnimation(engine::Vec2 point, int coins) {
  std::vector<engine::FiniteTimeAction*> steps;
  for (int i = 0; i < kDecorativeCoins; ++i) {
    steps.push_back(engine::CallFunc::create([this, point] { releaseCoin(0, point); }));
    steps.push_back(engine::DelayTime::create(kCoinGap));
  }
  steps.push_back(engine::CallFunc::create([this, point, coins] { releaseCoin(coins, point); }));
  steps.push_back(engine::CallFunc::create([this] { releaseGiftPack(); }));
  runAction(engine::Sequence::create(steps));
  sound().playUICoinCollect();
}

void TMorlGameResultPopup::releaseGiftPack() {
  TMorlGameManager::getInstance()->setGiftOpenRank(rank_.currentRank());
  // The exchange empties the member before the node is removed, so a repeated call finds null and
  // skips it.
  if (giftCoinLabel_) std::exchange(giftCoinLabel_, nullptr)->removeFromParent();
  if (giftOverlay_) std::exchange(giftOverlay_, nullptr)->removeFromParent();
  setButtonsEnabled(true);
}

// The coin is a child of the popup's parent, not of the popup, so it can finish its flight and pay
// after the popup has gone. All points are therefore converted to the parent's space. Without a
// parent no coin flies and nothing is paid.
void TMorlGameResultPopup::releaseCoin(int count, engine::Vec2 point) {
  engine::Node* parent = getParent();
  if (!parent) return;
  engine::Vec2 start = parent->convertToNodeSpace(point);
  engine::Vec2 centre = parent->convertToNodeSpace(TMorlGameManager::getInstance()->getCenterScreen());
  engine::Vec2 target = parent->convertToNodeSpace(purseTarget());
  engine::BezierConfig curve;
  // Bends the start of the path towards the centre. With the centre at (400, 240), a start at
  // (600, 200) gives the control point (480, 240): x shrinks by 0.8, y grows by 1.2.
  curve.controlPoint1 = {start.x * (start.x > centre.x ? 0.8f : 1.2f), start.y * (start.y > centre.y ? 0.7f : 1.2f)};
  curve.controlPoint2 = {target.x * 0.9f, target.y * 0.9f};
  curve.endPosition = target;

  engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName(kCoinFrame);
  coin->setPosition(start);
  coin->setScale(0.2f);
  parent->addChild(coin, kFlyingCoinZOrder);
  coin->runAction(engine::Sequence::create({
      engine::Spawn::create({engine::BezierTo::create(kCoinFlight, curve), engine::ScaleTo::create(kCoinFlight, 1.0f)}),
      engine::CallFunc::create([count] {
        // Payment happens on landing, 0.3 s after release. The callback holds the count alone, so
        // it does not depend on the popup still existing.
        if (count > 0) TMorlGameManager::getInstance()->setCoins(count);
      }),
      engine::ScaleTo::create(0.1f, 1.1f),
      engine::ScaleTo::create(0.05f, 1.0f),
      engine::FadeOut::create(0.1f),
      engine::RemoveSelf::create(),
  }));
}

// Unlike the gift, the paying coin leaves first and the decorative ones follow. The popup is
// removed kRetryCloseDelay after the last of them is released.
void TMorlGameResultPopup::playRetryCoinArcAnimation() {
  sound().playUICoinCollect();
  sound().playResultRewardCoinSFX();
  engine::Vec2 point = values_[2]->convertToWorldSpace(coinReleasePoint_);
  std::vector<engine::FiniteTimeAction*> steps;
  steps.push_back(engine::CallFunc::create([this, point] { releaseCoin(bonusCount_, point); }));
  for (int i = 0; i < kDecorativeCoins; ++i) {
    steps.push_back(engine::DelayTime::create(kCoinGap));
    steps.push_back(engine::CallFunc::create([this, point] { releaseCoin(0, point); }));
  }
  steps.push_back(engine::DelayTime::create(kRetryCloseDelay));
  steps.push_back(engine::CallFunc::create([] { QvortalisPopupManager::getInstance()->removePopup(true); }));
  runAction(engine::Sequence::create(steps));
}
