// The in-game menu's bonus-gun counter, the tutorial hand and the tutorial's hooks into the menu.
#include <string>

#include "engine/actions/actions.h"
#include "engine/actions/animation.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/menus/qvortalis_game_menu_scene_context.h"
#include "game/play/tmorl_gun_table.h"

using namespace game_menu;

namespace {

// Shows the ammo count of a bonus gun and carries out the menu's part of the tutorial.
// addUIForBonusGun restarts bonusGun_ and builds the label; updateBullectCount then passes each
// new count through bonusGun_, which decides the text, the pulse and the end. A null
// bonusGunLabel_ or tutorialHand_ means there is nothing to update or remove, so the pointer is
// cleared whenever its node is let go. In the gun's tutorial step the label's entrance ends by
// calling actionForTutorial, which opens the lesson at the label's final place.
constexpr float kBonusFontSize = 40;
constexpr float kGunPictureScale = 0.35f;
// Equal to kGunPictureScale, which puts the two pictures edge to edge, so change both together. A
// frame 100 wide is drawn 35 wide: the left picture covers -70 to -35 and the mirrored one -35 to
// 0.
constexpr float kGunPictureOffset = 0.35f;  // of the picture's width, left of the label
constexpr float kPlasmaPictureScale = 0.5f;  // gun 6's pictures are drawn larger
constexpr float kPlasmaPictureOffset = 0.5f;
constexpr int kBonusGunTutorialStep = 7;

constexpr const char* kHandFramePrefix = "Tutorial_Hand_";
constexpr int kHandFrames = 23;
constexpr float kHandFrameDelay = 0.05f;
constexpr const char* kHandText = "Tap and Hold to shoot\nSwipe towards a zombie \nto instantly aim!";
constexpr float kHandFontSize = 26;

}  // namespace

// --- the bonus gun -----------------------------------------------------------------------------

void QvortalisGameMenuScene::addUIForBonusGun(enumGunType gun, int bullets, bool visible) {
  // A new gun replaces the label of one that is still counting, so bonusGunLabel_ never loses
  // track of a live label.
  removeBonusGunLabel();
  bonusGun_.start();
  bonusGunLabel_ = makeLabel(QvortalisBonusGunCounter::text(bullets), kBonusFontSize);
  bonusGunLabel_->setAnchorPoint({0, 0.5f});
  bonusGunLabel_->setOpacity(0);
  // The gun pictures are children of the label and have to fade in and out with it.
  bonusGunLabel_->setCascadeOpacityEnabled(true);
  // With `visible` false the label waits at its hidden height until showUIForGame slides it in.
  bonusGunLabel_->setPosition(screen(kBonusGunX, visible ? kBonusGunShownY : kTopHiddenY));
  addChild(bonusGunLabel_, kButtonZOrder);

  // Two pictures of the gun, the second mirrored, left of the count.
  const std::string frame = TMorlGunTable::getAssetName(gun) + "_UI_Gun";
  const bool plasma = gun == GUN_PLASMA;
  const float scale = plasma ? kPlasmaPictureScale : kGunPictureScale;
  const float offset = plasma ? kPlasmaPictureOffset : kGunPictureOffset;
  const float y = 0.5f * bonusGunLabel_->getContentSize().height;
  for (int copy = 0; copy < 2; ++copy) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    picture->setAnchorPoint({1, 0.5f});
    picture->setScale(scale);
    picture->setFlippedX(copy == 1);
    picture->setPosition({copy == 0 ? -offset * picture->getContentSize().width : 0, y});
    bonusGunLabel_->addChild(picture);
  }

  std::vector<engine::FiniteTimeAction*> steps = {engine::FadeIn::create(0.2f), engine::ScaleTo::create(0.15f, 1.3f),
                                                  engine::ScaleTo::create(0.15f, 1.0f)};
  // The entrance takes 0.2 + 0.15 + 0.15 = 0.5 s. The gun lesson adds a 0.5 s slide, so the
  // callback comes after 1 s, once the label stands still. actionForTutorial reads the step again
  // at that moment, so it acts on the step reached by then.
  if (hasTutorial() && tutorialStep() == kBonusGunTutorialStep) {
    steps.push_back(engine::MoveTo::create(0.5f, screen(kBonusGunX, kBonusGunShownY)));
    steps.push_back(engine::CallFunc::createWith(this, &QvortalisGameMenuScene::actionForTutorial));
  }
  bonusGunLabel_->runAction(engine::Sequence::create(steps));
}

void QvortalisGameMenuScene::updateBullectCount(int bullets) {
  if (!bonusGunLabel_) return;
  const QvortalisBonusGunCounter::Shot shot = bonusGun_.shot(bullets);
  bonusGunLabel_->setString(shot.text);
  if (shot.pulse)
    bonusGunLabel_->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.4f, 1.06f), engine::ScaleTo::create(0.4f, 1.0f)}));
  if (!shot.gone) return;
  // The last bullet: the label removes itself once faded.
  bonusGunLabel_->runAction(
      engine::Sequence::create({engine::DelayTime::create(0.1f), engine::FadeOut::create(0.3f), engine::RemoveSelf::create()}));
  // Cleared while the old label still has its 0.4 s of delay and fade to run: later counts return
  // early, and a new gun gets a label of its own.
  bonusGunLabel_ = nullptr;
}

// Takes away the label but leaves bonusGun_ as it is; showGameOverPopup stops the counter
// separately.
void QvortalisGameMenuScene::removeBonusGunLabel() {
  if (!bonusGunLabel_) return;
  bonusGunLabel_->removeFromParent();
  bonusGunLabel_ = nullptr;
}

// --- the tutorial ------------------------------------------------------------------------------

void QvortalisGameMenuScene::playHandAnimation() {
  removeTutorialHand();
  tutorialHand_ = engine::Sprite::createWithSpriteFrameName(std::string(kHandFramePrefix) + "1");
  tutorialHand_->setPosition(screen(0.8f, 0.45f));
  tutorialHand_->setCascadeOpacityEnabled(true);
  addChild(tutorialHand_, kButtonZOrder);
  tutorialHand_->runAction(engine::RepeatForever::create(
      gameManager().getSpriteAnimation(kHandFramePrefix, 1, kHandFrames, kHandFrameDelay, false)));
  // The hint hangs centred from the hand's bottom edge. As a child of the hand it is hidden and
  // removed together with it.
  engine::Label* hint = makeLabel(kHandText, kHandFontSize);
  hint->setAnchorPoint({0.5f, 1});
  hint->setPosition({0.5f * tutorialHand_->getContentSize().width, 0});
  tutorialHand_->addChild(hint);
}

void QvortalisGameMenuScene::removeTutorialHand() {
  if (!tutorialHand_) return;
  tutorialHand_->removeFromParent();
  tutorialHand_ = nullptr;
}

void QvortalisGameMenuScene::showUIForTutorial(enumHUDTypes type) {
  QvortalisCustomButton* button = getPowerupButton(type);
  // Without a button there is no lesson to show, so the HUD keeps its place in front.
  if (!button) return;
  hud().pushHUDBack();
  // Any type other than the shock wave and thunder gets the nuke's place.
  const float x = type == HUD_SHOCKWAVE_POWERUP ? kShockWaveX : type == HUD_THUNDER_POWERUP ? kThunderX : kNukeX;
  moveTo(button, x, kShownY, 0.2f);
  button->setLocalZOrder(kTutorialZOrder);
  button->setButtonType(TOUCH_OBJECT_POPUP);  // the lesson's button answers while the game is paused
}

void QvortalisGameMenuScene::actionForTutorial() {
  switch (tutorialStep()) {
    case 2:
      moveTo(zombieIcon_, kIconX, kTopShownY, 0.5f);
      zombieIcon_->setLocalZOrder(kTutorialZOrder);
      break;
    case 4:
      // Brings back the title that disableWaveCount hid and ends the kill icon's raise from step
      // 2.
      stageLabel_->setVisible(true);
      zombieIcon_->setLocalZOrder(1);
      break;
    case 7:
      // The lesson needs the label's position, so without a label it is not opened from here.
      if (!bonusGunLabel_) break;
      bonusGunLabel_->setLocalZOrder(kTutorialZOrder);
      // The label has reached its place: the lesson about the gun's ammo points at it.
      TMorlFieldSeams::tutorial()->showTutorialStep(bonusGunLabel_->convertToWorldSpaceAR({0, 0}));
      break;
    case 8:
      if (bonusGunLabel_) bonusGunLabel_->setLocalZOrder(1);
      break;
    case 17:
      // playStageAnimation leaves the tutorial's title at opacity 127, so it is first brought up
      // to 255. It then grows, waits, shrinks and leaves to the right, 0.15 + 0.45 + 0.3 + 0.15 +
      // 0.3 = 1.35 s in all.
      stageLabel_->setString("Well Done!\nTutorial Completed");
      stageLabel_->stopAllActions();
      stageLabel_->runAction(engine::Sequence::create(
          {engine::FadeTo::create(0.15f, 255), engine::ScaleTo::create(0.45f, 1.3f), engine::DelayTime::create(0.3f),
           engine::ScaleTo::create(0.15f, 1.0f),
           engine::Spawn::create({engine::FadeOut::create(0.3f), engine::MoveTo::create(0.3f, screen(1.3f, kStageLabelY))})}));
      break;
    default: break;
  }
}
