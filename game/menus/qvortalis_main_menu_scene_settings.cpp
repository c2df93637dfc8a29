// The main menu's settings button and the settings panel it opens and closes.
#include "engine/actions/color_actions.h"
#include "framework/qvortalis_base_scene.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/menus/qvortalis_main_menu_scene.h"
#include "game/menus/tmorl_settings_pannel.h"
#include "game/tmorl_singletons.h"

namespace {

using TMorlSingletons::gameManager;
using TMorlSingletons::sound;

// Opens and closes the settings panel and keeps the rest of the menu in step with it. While the
// panel is open the game is paused, the background sound is held and the stats button is faded out
// and takes no touches. Popups and touches on the menu go through the settings button's own action
// instead of calling the open and close methods, so the button's selected state and the panel
// change together.
constexpr float kStatsFadeTime = 0.07f;

void baseSceneTakesTouches(bool on) {
  if (QvortalisBaseScene* base = QvortalisBaseScene::current()) base->setUserInteractionEnable(on);
}

}  // namespace

bool QvortalisMainMenuScene::settingsBtnAction(QvortalisCustomButton* button) {
  TMorlSettingsPannel::toggleFromButton(
      button,
      [this] {
        // Only opening plays its sound here; closeSettingPannel() plays the closing one itself.
        sound().playSettingBtnSFX();
        openSettingPannel();
      },
      [this] { closeSettingPannel(); });
  return true;
}

void QvortalisMainMenuScene::openSettingPannel() {
  // Touches stay off until the panel has finished appearing, so a tap cannot toggle it halfway
  // through.
  baseSceneTakesTouches(false);
  gameManager().setGamePaused(true);
  sound().pauseBGSound();
  // Fading only hides the button, so its touches are turned off separately.
  statsButton_->setUserInteractionEnable(false);
  statsButton_->runAction(engine::FadeOut::create(kStatsFadeTime));
  settingsPanel_ = TMorlSettingsPannel::getSettingsBtn();
  settingsPanel_->addButtonForMainMenu();
  settingsPanel_->setPosition(gameManager().getScreenPosition(0, 0));
  addChild(settingsPanel_, settingsButton_->getLocalZOrder() - 1);
  settingsPanel_->playAppearAniamtion([] { baseSceneTakesTouches(true); });
}

void QvortalisMainMenuScene::closeSettingPannel() {
  sound().playSettingsCloseSFX();
  baseSceneTakesTouches(false);
  gameManager().setGamePaused(false);
  statsButton_->setUserInteractionEnable(true);
  statsButton_->runAction(engine::FadeIn::create(kStatsFadeTime));
  sound().resumeBGSound();
  if (settingsPanel_) settingsPanel_->playDisappearAniamtion([] { baseSceneTakesTouches(true); });
  // Forgotten at once, while the panel is still playing its way out; the next opening gets its
  // panel anew.
  settingsPanel_ = nullptr;
}

// Does nothing unless the button is selected, so a popup can call it whether or not the panel is
// open.
void QvortalisMainMenuScene::closeSettingForPopup() {
  if (settingsButton_ && settingsButton_->getButtonSelected()) settingsBtnAction(settingsButton_);
}

// This is the same toggle, so it expects the panel to be closed when it is called.
void QvortalisMainMenuScene::openSettingFromPopup() {
  if (settingsButton_) settingsBtnAction(settingsButton_);
}

void QvortalisMainMenuScene::handleTouchBegin(engine::Touch* touch, engine::Node* node) {
  QvortalisBaseDisplayScene::handleTouchBegin(touch, node);
  // With the panel open, a touch that reaches the menu closes it, after the base class has handled
  // that touch.
  if (settingsButton_ && settingsButton_->getButtonSelected()) settingsBtnAction(settingsButton_);
}
