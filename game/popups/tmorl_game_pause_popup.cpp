/*
 * Builds a screen-sized node with a title and a play button; a tap on the button closes the frame
 * that is the node's direct parent.
 */
#include "game/popups/tmorl_game_pause_popup.h"

#include "engine/scene/label.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/popups/tmorl_information_popup_base.h"
#include "game/tmorl_game_manager.h"

TMorlGamePausePopup* TMorlGamePausePopup::getRevivePopup() {
  auto* popup = new TMorlGamePausePopup();
  // Gives up the creation reference to the pool, so the caller has to add the node to a parent or
  // retain it before the pool drains.
  popup->autorelease();
  popup->addUI();
  return popup;
}

void TMorlGamePausePopup::addUI() {
  TMorlGameManager& game = *TMorlGameManager::getInstance();
  engine::Size visible = game.getVisibleSize();
  setContentSize(visible);
  setAnchorPoint({0.5f, 0.5f});
  setPosition(game.getCenterScreen());
  engine::Label* title = game.getLabel(kTitle, "Boogaloo-Regular.otf", 60, 0xFFFFFFu);
  title->setPosition(visible.width * 0.5f, visible.height * 0.7f);
  addChild(title);
  playButton_ = QvortalisCustomButton::buttonWithImage(
      kPlayNormal, kPlayPressed, {visible.width * 0.5f, visible.height * 0.4f},
      [this](QvortalisCustomButton* button) { return playBtnAction(button); }, TOUCH_OBJECT_POPUP);
  playButton_->setScale(0.85f);
  playButton_->setButtonTouchArea(engine::Vec2{1.5f, 1.5f});
  addChild(playButton_);
}

bool TMorlGamePausePopup::playBtnAction(QvortalisCustomButton*) {
  // The cast yields null without a parent or with one of another type; the tap then closes nothing
  // but still returns true.
  if (auto* frame = dynamic_cast<TMorlInformationPopupBase*>(getParent())) frame->closeBtnAction();
  return true;
}
