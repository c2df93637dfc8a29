// The gun cell: a gun for rent, its locked look, and the rental.
#include <algorithm>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/composite_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_flying_coin.h"
#include "framework/qvortalis_game_manager.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_purchase_ledger.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_analytics_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "framework/ui/qvortalis_custom_in_app_cell.h"
#include "framework/ui/qvortalis_custom_in_app_view.h"
#include "framework/ui/qvortalis_in_app_shop.h"

namespace {

constexpr engine::Vec2 kCostButtonAt{0.5f, 0.125f};
constexpr engine::Vec2 kCostButtonScale{0.66f, 0.55f};
// The cost label and the coin share this point of the button. The label is anchored by its left
// edge and the coin by its right, so they meet here, coin first, however long the price is.
constexpr engine::Vec2 kCostLabelAt{0.42f, 0.5f};
constexpr float kCostCoinScale = 0.7f;
constexpr float kGunPictureScale = 0.6f;
constexpr float kCoinLeftShift = 0.35f;  // the flying coins end left of the button's coin

engine::Label* label(const std::string& text, float size, unsigned color) {
  return QvortalisGameManager::getInstance()->getLabel(text, QvortalisCustomInAppCell::kFont, size, color);
}

// The scale both gun pictures take at a cell index (x, y).
engine::Vec2 pictureScale(int index) {
  // The index counts from 0 while gun numbers count from 1, so case 10 is gun 11. Index 6 is the
  // one case scaled unevenly, 0.6 wide and 0.45 high; an index outside 0 to 11 falls back to 0.6
  // both ways.
  switch (index) {
    case 0: return {1.0f, 1.0f};
    case 1: case 2: case 9: case 10: return {0.6f, 0.6f};
    case 3: case 4: case 7: case 8: return {0.5f, 0.5f};
    case 5: return {0.8f, 0.8f};
    case 6: return {0.6f, 0.45f};
    case 11: return {0.45f, 0.45f};
    default: return {kGunPictureScale, kGunPictureScale};
  }
}

}  // namespace

void QvortalisCustomInAppCell::addGunUI() {
  if (!panel_) {
    panel_ = engine::Sprite::createWithSpriteFrameName(kGunPanelFrame);
    addChild(panel_);
  }
  // The cell takes the panel's size because the carousel's zoomCells divides by the cell's width:
  // at width 0 it would treat the cell as a side cell and could not select it.
  setContentSize(panel_->getContentSize());
  panel_->setPosition(getBtnPosition({0.5f, 0.5f}));
  panel_->setCascadeOpacityEnabled(true);
  const engine::Size panelSize = panel_->getContentSize();
  auto at = [panelSize](engine::Vec2 f) { return engine::Vec2{panelSize.width * f.x, panelSize.height * f.y}; };

  costBtn_ = QvortalisCustomButton::buttonWithImage(
      kGreenNormal, kGreenPressed, at(kCostButtonAt), [this](QvortalisCustomButton* b) { return costBtnAction(b); },
      TOUCH_OBJECT_POPUP);
  costBtn_->setScale(kCostButtonScale.x, kCostButtonScale.y);
  costBtn_->setUserInteractionEnable(false);
  costBtn_->addLabel({""}, {kFont}, {40}, {0xFFFFFFu});
  costBtn_->updateLabelAnchorPoint(1, {0, 0.5f});
  costBtn_->setLabelPosition(kCostLabelAt, 1);
  costBtn_->addChildImage(kCoinFrame, kCoinFrame);
  costBtn_->setChildPosition(kCostLabelAt, 1);
  costBtn_->setChildImageScale(kCostCoinScale, 1);
  panel_->addChild(costBtn_);

  titleLabel_ = label("", 25, 0x600402u);
  titleLabel_->setPosition(at({0.5f, 0.86f}));
  panel_->addChild(titleLabel_);
  rankTitleLabel_ = label("", 33, 0xD3D3D3u);
  rankTitleLabel_->setScale(0.65f);
  // This is the same spot as the cost button. The two do not overlap, since updateUIForGunPopup
  // hides the rank labels and updateGunDetails hides the button before it shows them.
  rankTitleLabel_->setPosition(at({0.5f, 0.125f}));
  panel_->addChild(rankTitleLabel_);
  rankCaptionLabel_ = label(kRankCaption, 35, 0xFFFFFFu);
  rankCaptionLabel_->setScale(0.45f);
  rankCaptionLabel_->setPosition(at({0.5f, 0.21f}));
  panel_->addChild(rankCaptionLabel_);

  leftGunImage_ = engine::Sprite::create();
  // The left picture hangs from its right edge at 0.48 and the right one from its left edge at
  // 0.52, so a gap of 4% of the panel width stays between them whatever their scale.
  leftGunImage_->setAnchorPoint({1, 0.5f});
  leftGunImage_->setPosition(at({0.48f, 0.6f}));
  panel_->addChild(leftGunImage_);
  rightGunImage_ = engine::Sprite::create();
  rightGunImage_->setAnchorPoint({0, 0.5f});
  rightGunImage_->setPosition(at({0.52f, 0.6f}));
  panel_->addChild(rightGunImage_);
}

// Dresses the cell for the gun at index_ in two passes: everything is first set to the rentable
// look, then updateGunDetails turns it to the locked look if needed. Since cells are reused,
// whatever gunRented or the locked look changes on screen has to be put back here. Without a panel
// from addGunUI it does nothing.
void QvortalisCustomInAppCell::updateUIForGunPopup() {
  if (!panel_) return;
  QvortalisInAppShop& shop = QvortalisInAppShop::get();
  const int gun = index_ + 1;
  panel_->setSpriteFrame(kGunPanelFrame);
  gunState_ = kGunRentable;
  titleLabel_->setString(shop.getGunTitle(gun));
  rankTitleLabel_->setVisible(false);
  rankCaptionLabel_->setVisible(false);

  const std::string picture = shop.getGunAssetName(gun) + kGunPictureSuffix;
  for (engine::Sprite* image : {leftGunImage_, rightGunImage_}) {
    image->setSpriteFrame(picture);
    image->setScale(kGunPictureScale);
  }
  rightGunImage_->setFlippedX(true);

  costBtn_->setVisible(true);
  costBtn_->setCascadeOpacityEnabled(true);
  costBtn_->changeParentButtonImage(kGreenNormal, kGreenPressed);
  costBtn_->changeBtnToNormalState();
  costBtn_->updateLabelAnchorPoint(1, {0, 0.5f});
  costBtn_->setLabelPosition(kCostLabelAt, 1);
  costBtn_->updateLabelString(1, std::to_string(getRentCost(index_)));
  costBtn_->setChildVisible(1, true);
  costBtn_->updateChildAnchorPoint(1, {1, 0.5f});
  userInteraction_ = true;
  costBtn_->setUserInteractionEnable(false);

  setGunPicturesLook(false);
  // A core left by an earlier use at index 10 would otherwise show beside another gun, or be
  // joined by a second one.
  leftGunImage_->removeAllChildren();
  const engine::Vec2 scale = pictureScale(index_);
  // Replaces the uniform scale set with the picture: index 0 ends at full size, index 6 at 0.6 by
  // 0.45.
  for (engine::Sprite* image : {leftGunImage_, rightGunImage_}) image->setScale(scale.x, scale.y);
  if (index_ == 10) {
    // The Radical gun carries its glowing core beside the left picture.
    leftGunImage_->setCascadeOpacityEnabled(true);
    engine::Sprite* core = engine::Sprite::createWithSpriteFrameName(kRadicalCoreFrame);
    core->setScale(kGunPictureScale);
    const engine::Size size = leftGunImage_->getContentSize();
    // The position is in the left picture's own unscaled space: 5% of its width past the right
    // edge and 10% of its height below the bottom. As a child the core also takes the picture's
    // scale, so its 0.6 becomes 0.6 x 0.6 = 0.36 on the panel.
    core->setPosition({1.05f * size.width, -0.1f * size.height});
    leftGunImage_->addChild(core);
  }
  // This has to follow the core's creation, because the grey look of a locked gun is passed on to
  // the core as well.
  updateGunDetails(gun);
}

// Switches a gun that is missing from the unlock list to the locked look. For an unlocked gun it
// returns early and restores nothing, so the caller must have set the rentable look first.
void QvortalisCustomInAppCell::updateGunDetails(int gun) {
  QvortalisInAppShop& shop = QvortalisInAppShop::get();
  std::vector<int> unlocked = shop.getGunUnlockList();
  if (std::find(unlocked.begin(), unlocked.end(), gun) != unlocked.end()) return;
  gunState_ = kGunLocked;
  panel_->setSpriteFrame(kGunLockedPanelFrame);
  costBtn_->setVisible(false);
  userInteraction_ = false;
  rankCaptionLabel_->setVisible(true);
  rankTitleLabel_->setVisible(true);
  rankTitleLabel_->setString(shop.getRankTitle(getUnlockingRank(gun, shop.getCurrentRank())));
  setGunPicturesLook(true);
}

void QvortalisCustomInAppCell::setGunPicturesLook(bool grey) {
  const engine::Sprite::Look look = grey ? engine::Sprite::Look::Grey : engine::Sprite::Look::Plain;
  leftGunImage_->setLook(look);
  rightGunImage_->setLook(look);
  std::vector<engine::Node*> extras = leftGunImage_->getChildren();
  if (!extras.empty())
    if (auto* core = dynamic_cast<engine::Sprite*>(extras.front())) core->setLook(look);
}

// --- the rental -----------------------------------------------------------------------------------

bool QvortalisCustomInAppCell::costBtnAction(QvortalisCustomButton*) {
  if (view_) view_->cellBtnTapped(this);
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  if (gunState_ == kGunRentable) doRentGun(index_ + 1);
  return true;
}

void QvortalisCustomInAppCell::doRentGun(int gun) {
  QvortalisInAppShop& shop = QvortalisInAppShop::get();
  QVortalisSoundManager* sound = QVortalisSoundManager::getInstance();
  const int cost = getRentCost(index_);
  const int coins = shop.getCoins();
  // The order of the test matters: rentGun is asked only when the coins suffice. On refusal the
  // popup is chosen by the balance read before that call.
  if (coins < cost || !shop.rentGun(gun, cost)) {
    sound->playNoCoinBtnSFX();
    QvortalisPopupManager::getInstance()->addRelationship(
        coins < kInsufficientCoinsLimit ? POPUP_INSUFFICIENT_COINS : POPUP_COINS_STORE, true);
    return;
  }
  renting_ = true;
  // The entry stays open while the coins fly and is closed by gunRented, which takes its id from
  // rentalEntry_.
  rentalEntry_ = QvortalisPurchaseLedger::open("rent", gun, cost);
  QvortalisUserDefault* stored = QvortalisUserDefault::getInstance();
  if (!stored->getBoolForKey(QvortalisStoredKeys::kPlayedRentGunPopup))
    stored->setBoolForKey(true, QvortalisStoredKeys::kPlayedRentGunPopup);
  sound->playGunRentBtnSFX();
  // Taking touches from the carousel keeps the player from dragging the cell away while the coins
  // fly, as their target below is worked out once in world coordinates.
  if (view_) view_->setUserInteraction(false);

  engine::Sprite* coin = costBtn_->getSlotSprite(1);
  const engine::Vec2 target = coin ? coin->convertToWorldSpaceAR({0, 0}) : costBtn_->convertToWorldSpaceAR({0, 0});
  std::vector<engine::FiniteTimeAction*> steps;
  // Four coins need three gaps: they leave at 0, 1, 2 and 3 times kCoinGap, and gunRented runs at
  // 3 x kCoinGap + kEquipDelay.
  for (int i = 0; i < 4; ++i) {
    steps.push_back(engine::CallFunc::create([this, target] { coinFromHUD(target); }));
    if (i < 3) steps.push_back(engine::DelayTime::create(kCoinGap));
  }
  steps.push_back(engine::DelayTime::create(kEquipDelay));
  steps.push_back(engine::CallFunc::create([this] { gunRented(); }));
  runAction(engine::Sequence::create(steps));
  sound->playUICoinCollect();
  QVortalisAnalyticsManager::getInstance()->addDesignEventWithId(shop.getGunTitle(gun));
}

void QvortalisCustomInAppCell::coinFromHUD(engine::Vec2 target) {
  // The coins are paid already: the flight only shows the payment leaving the purse.
  flyCoinFromHUD(target, kCoinLeftShift);
}

void QvortalisCustomInAppCell::gunRented() {
  renting_ = false;
  // The exchange hands the entry's id to close and leaves 0 behind, so the cell keeps no id of a
  // closed entry.
  QvortalisPurchaseLedger::close(std::exchange(rentalEntry_, 0));
  costBtn_->setChildVisible(1, false);
  costBtn_->updateLabelAnchorPoint(1, {0.5f, 0.5f});
  costBtn_->setLabelPosition({0.5f, 0.5f}, 1);
  costBtn_->updateLabelString(1, kEquippedText);
  costBtn_->changeParentButtonImage(kRedNormal, kRedPressed);
  costBtn_->changeBtnToNormalState();
  runAction(engine::Sequence::create({engine::DelayTime::create(kCloseDelay), engine::CallFunc::create([] {
                                        QvortalisPopupManager::getInstance()->removePopup(true);
                                      })}));
}
