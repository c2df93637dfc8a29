// The main menu's widgets: made at their hidden places, in the order of addUI.

#include "engine/actions/composite_actions.h"
#include "engine/actions/turn_scale_actions.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/menus/qvortalis_main_menu_scene.h"
#include "game/tmorl_game_manager.h"

namespace {

// The free coins button: its three coin slots and their pulse.
constexpr int kCoinSlots = 3;
// The button's calls number the slots from 1, so slot 1 takes entry 0 here.
constexpr engine::Vec2 kCoinSlotPlaces[kCoinSlots] = {{0.08f, 0.55f}, {0.15f, 0.38f}, {0.05f, 0.38f}};
// Uneven on purpose of the button's own 1.2 by 0.8 stretch: 0.5128 x 1.2 and 0.769 x 0.8 both come
// to about 0.615, so the coins keep their proportions on screen.
constexpr engine::Vec2 kCoinSlotScale{0.5128f, 0.769f};
// The resting scale times 1.1 on both axes. A change to one of these pairs needs the same change
// to the other, or the coins look squashed at one end of the pulse.
constexpr engine::Vec2 kCoinSlotPulseScale{0.564f, 0.846f};
constexpr float kCoinPulseHalfTime = 0.5f;
constexpr engine::Vec2 kFreeCoinsScale{1.2f, 0.8f};
constexpr float kVideoScreenScale = 0.6f;  // the video image's scale on screen
constexpr float kVideoTouchFactor = 1.2f;
constexpr float kSmallButtonTouchArea = 0.45f;  // settings and store
constexpr float kPlayStatsScale = 0.85f;
constexpr int kSettingsZOrder = 5;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr float kEdgeMargin = 0.01f;  // of the visible width: the least room a label keeps to the edge

}  // namespace

QvortalisMainMenuScene::QvortalisMainMenuScene() : QvortalisBaseDisplayScene(SCENE_MAIN_MENU) {}

QvortalisMainMenuScene::~QvortalisMainMenuScene() = default;

QvortalisMainMenuScene* QvortalisMainMenuScene::create() {
  auto* menu = new QvortalisMainMenuScene();
  menu->autorelease();
  return menu;
}

engine::Vec2 QvortalisMainMenuScene::screen(engine::Vec2 fraction) {
  return TMorlGameManager::getInstance()->getScreenPosition(fraction);
}

// Data comes before widgets: the stored countdown is read first because addUI() decides from
// freeCoinsWaiting_ whether the free coins button starts out waiting.
void QvortalisMainMenuScene::loadScene() {
  QvortalisBaseDisplayScene::loadScene();
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kPlayerIntroSheet);
  fetchPreviousValueStoredForHourlyFreeCoin();
  addUI();
}

// The order matters around the free coins button. It must exist before setDisableStateOfFreeCoin()
// changes its labels and images, and before addVideoButton(), which reads its scale and size and
// hangs the video button on it.
void QvortalisMainMenuScene::addUI() {
  addPlayButton();
  addSocialButton();
  addStatsButton();
  addSettingsButton();
  addStoreButton();
  addFreeCoinsButton();
  if (freeCoinsWaiting_) setDisableStateOfFreeCoin();
  addVideoButton();
}

void QvortalisMainMenuScene::addPlayButton() {
  // Made at its final x but at the hidden height, as are the social, stats, settings and store
  // buttons, so bringing it in takes only a vertical move.
  playButton_ = QvortalisCustomButton::buttonWithImage(
      kPlayNormal, kPlayPressed, screen({kPlayShown.x, kHiddenY}),
      [this](QvortalisCustomButton* button) { return playBtnAction(button); }, TOUCH_OBJECT_SCENE);
  playButton_->setScale(kPlayStatsScale);
  addChild(playButton_);
}

void QvortalisMainMenuScene::addSocialButton() {
  socialButton_ = QvortalisCustomButton::buttonWithImage(
      kSocialNormal, kSocialPressed, screen({kSocialShown.x, kHiddenY}),
      [this](QvortalisCustomButton* button) { return facebookBtnAction(button); }, TOUCH_OBJECT_SCENE);
  addChild(socialButton_);
}

void QvortalisMainMenuScene::addStatsButton() {
  statsButton_ = QvortalisCustomButton::buttonWithImage(
      kStatsNormal, kStatsPressed, screen({kStatsShown.x, kHiddenY}),
      [this](QvortalisCustomButton* button) { return gameStatBtnAction(button); }, TOUCH_OBJECT_SCENE);
  statsButton_->setScale(kPlayStatsScale);
  addChild(statsButton_);
}

void QvortalisMainMenuScene::addSettingsButton() {
  settingsButton_ = QvortalisCustomButton::buttonWithImage(
      kSettingsNormal, kSettingsPressed, screen({kSettingsShown.x, kHiddenY}),
      [this](QvortalisCustomButton* button) { return settingsBtnAction(button); }, TOUCH_OBJECT_SCENE);
  settingsButton_->setButtonTouchArea(engine::Vec2{kSmallButtonTouchArea, kSmallButtonTouchArea});
  // Raised above the buttons added without a z-order, which leaves room for the settings panel: it
  // goes in one below this, at 4, over those buttons but under the one that closes it.
  addChild(settingsButton_, kSettingsZOrder);
}

void QvortalisMainMenuScene::addStoreButton() {
  storeButton_ = QvortalisCustomButton::buttonWithImage(
      kStoreNormal, kStorePressed, screen({kStoreShown.x, kHiddenY}),
      [this](QvortalisCustomButton* button) { return storeBtnAction(button); }, TOUCH_OBJECT_SCENE);
  storeButton_->setButtonTouchArea(engine::Vec2{kSmallButtonTouchArea, kSmallButtonTouchArea});
  addChild(storeButton_);
}

void QvortalisMainMenuScene::addFreeCoinsButton() {
  // One frame name for each slot; the same list serves as both sets of child images.
  std::vector<std::string> coins(kCoinSlots, kCoinFrame);
  // Built in its ready look, with the active image and pulsing coins. addUI() changes it
  // afterwards if a wait is still running.
  freeCoinsButton_ = QvortalisCustomButton::buttonWithImage(
      kFreeCoinsActive, kFreeCoinsActive, coins, coins, screen(kFreeCoinsHidden),
      [this](QvortalisCustomButton* button) { return freeCoinBtnAction(button); }, TOUCH_OBJECT_SCENE);
  freeCoinsButton_->setScale(kFreeCoinsScale.x, kFreeCoinsScale.y);
  for (int slot = 1; slot <= kCoinSlots; ++slot) {
    freeCoinsButton_->setChildPosition(kCoinSlotPlaces[slot - 1], slot);
    freeCoinsButton_->setChildImageScale(kCoinSlotScale, slot);
    startCoinPulse(slot);
  }
  // Label 1 is the fixed heading. Label 2 is the line that the countdown and the collect text
  // overwrite.
  freeCoinsButton_->addLabel({kFreeCoinsText, kCollectText}, {kFont, kFont}, {25, 28}, {kWhite, kWhite});
  const engine::Vec2 labelPlaces[] = {{0.52f, 0.8f}, {0.52f, 0.38f}};
  for (int label = 1; label <= 2; ++label) {
    freeCoinsButton_->updateLabelAnchorPoint(label, {0.5f, 0.5f});
    freeCoinsButton_->setLabelPosition(labelPlaces[label - 1], label);
    // Evens out the button's stretch for the text: 0.8 x 1.2 and 1.2 x 0.8 are both 0.96.
    freeCoinsButton_->getLabel(label)->setScale(0.8f, 1.2f);
  }
  addChild(freeCoinsButton_);
}

// The label is centred under the button at screen x 0.93, which would put its end past the right
// edge: it moves left just enough to be read whole once the buttons are in place.
void QvortalisMainMenuScene::keepVideoLabelOnScreen() {
  engine::Label* label = videoButton_->getLabel(1);
  if (!label) return;
  // The label sits inside two scaled nodes, so both scales are needed to turn its own units into
  // screen units.
  const float toScreen = freeCoinsButton_->getScaleX() * videoButton_->getScaleX();
  const float halfWidth = 0.5f * label->getContentSize().width * label->getScaleX() * toScreen;
  const float right = screen({1.0f - kEdgeMargin, 0}).x;
  // Say the screen is 1000 wide, toScreen is 0.6 and the label is 300 wide at scale 1. It then
  // reaches 90 to each side of 930, and with the limit at 990 it sticks out by 30.
  const float overflow = screen({0.93f, 0}).x + halfWidth - right;
  // Divided by toScreen to get back to the label's own units: the 30 above become a move of 50. A
  // label that already fits is left where it is.
  if (overflow > 0) label->setPositionX(label->getPositionX() - overflow / toScreen);
}

// Grows and shrinks a coin once a second without end. It serves both the building of the button
// and resetHourlyFreeCoin(); stopAnimation() on the same slot ends it.
void QvortalisMainMenuScene::startCoinPulse(int slot) {
  freeCoinsButton_->addAnimation(
      engine::RepeatForever::create(engine::Sequence::create({
          engine::ScaleTo::create(kCoinPulseHalfTime, kCoinSlotPulseScale.x, kCoinSlotPulseScale.y),
          engine::ScaleTo::create(kCoinPulseHalfTime, kCoinSlotScale.x, kCoinSlotScale.y),
      })),
      slot);
}

void QvortalisMainMenuScene::addVideoButton() {
  // The position is only a stand-by, since the real one depends on the image's height and scale
  // and is set further down.
  videoButton_ = QvortalisCustomButton::buttonWithImage(
      kVideoNormal, "", engine::Vec2{0, 0},
      [this](QvortalisCustomButton* button) { return watchVideoBtnAction(button); }, TOUCH_OBJECT_SCENE);
  videoButton_->setParentScaleSelect(true);
  // Shown at 0.6 on screen whatever the free coins button's own scale: (0.5, 0.75).
  engine::Vec2 imageScale{kVideoScreenScale / freeCoinsButton_->getScaleX(),
                          kVideoScreenScale / freeCoinsButton_->getScaleY()};
  videoButton_->setParentImageScale(imageScale);
  // The touch area follows the image scale, a fifth larger: (0.6, 0.9) for an image scale of (0.5,
  // 0.75).
  videoButton_->setButtonTouchArea(engine::Vec2{kVideoTouchFactor * imageScale.x, kVideoTouchFactor * imageScale.y});
  // Under the free coins button, at the point of it that lies under screen x 0.93.
  engine::Vec2 under = freeCoinsButton_->convertToNodeSpace(
      convertToWorldSpace(screen({0.93f, kFreeCoinsHidden.y})));
  float imageHeight = videoButton_->getContentSize().height;
  // Half the free coins button's scaled height plus 0.3 of the video image's, downwards. A button
  // 100 high at 0.8 gives 40, an image 80 high at 0.75 gives 18, so y is -58.
  float y = -(0.5f * freeCoinsButton_->getContentSize().height * freeCoinsButton_->getScaleY() +
              0.3f * imageHeight * imageScale.y);
  videoButton_->setPosition(under.x, y);
  videoButton_->addLabel({kExtraCoinsText}, {kFont}, {25}, {kWhite});
  videoButton_->setLabelPosition({0.5f, 0.85f - imageScale.y}, 1);
  // Comes after the label is added and placed, because it measures the label and shifts it from
  // that place.
  keepVideoLabelOnScreen();
  applyRewardVideoAvailability(false);
  // As a child of the free coins button it moves along with it, also when collecting lowers and
  // raises that button.
  freeCoinsButton_->addChild(videoButton_);
}
