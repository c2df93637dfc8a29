// The in-game menu's settings button and the settings panel it opens and closes over the paused
// game.
#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/composite_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/menus/qvortalis_game_menu_scene_context.h"
#include "game/menus/tmorl_settings_pannel.h"

using namespace game_menu;

namespace {

// Opens and closes the settings panel and keeps the pause, sound, HUD and draw order in step with
// it. The button's toggle picks openSettingPannel or closeSettingPannel, and the popup entry
// points go through that same toggle so the button's state stays right. settingsPanel_ is set only
// while the panel counts as open.
constexpr int kHandZOrderUnderPanel = 3;
constexpr int kBonusGunZOrderUnderPanel = 0;

void baseSceneTakesTouches(bool on) {
  if (QvortalisBaseScene* base = baseScene()) base->setUserInteractionEnable(on);
}

}  // namespace

bool QvortalisGameMenuScene::settingsBtnAction(QvortalisCustomButton* button) {
  if (button) TMorlSettingsPannel::toggleFromButton(button, [this] { openSettingPannel(); }, [this] { closeSettingPannel(); });
  return true;
}

void QvortalisGameMenuScene::openSettingPannel() {
  hidePowerupUI();
  if (bonusGunLabel_) bonusGunLabel_->setLocalZOrder(kBonusGunZOrderUnderPanel);
  gameManager().setGamePaused(true);
  pausePlay();
  hud().pushHUDBack();
  // Touches stay off while the panel comes in; the callback given to its appear animation turns
  // them on again.
  baseSceneTakesTouches(false);
  sound().pauseBGSound();
  settingsPanel_ = TMorlSettingsPannel::getSettingsBtn();
  settingsPanel_->addButtonForGameMenu();
  settingsPanel_->setPosition(screen(0, 0));
  // One step below the settings button, which stays on top of the panel and can be tapped to close
  // it.
  addChild(settingsPanel_, settingsBtn_->getLocalZOrder() - 1);
  settingsPanel_->playAppearAniamtion([] { baseSceneTakesTouches(true); });
  if (tutorialHand_) tutorialHand_->setLocalZOrder(kHandZOrderUnderPanel);
  gameManager().handleGamePause();
  sound().playSettingBtnSFX();
}

void QvortalisGameMenuScene::closeSettingPannel() {
  sound().playSettingsCloseSFX();
  showPowerupUI();
  if (settingsPanel_) settingsPanel_->playDisappearAniamtion([] { baseSceneTakesTouches(true); });
  // The panel is forgotten at once, though its disappear animation has only just been started.
  settingsPanel_ = nullptr;
  hud().setVisible(true);
  hud().playAppearAnimation();
  hud().pushHUDFront();
  if (bonusGunLabel_) bonusGunLabel_->setLocalZOrder(kButtonZOrder);
  if (tutorialHand_) tutorialHand_->setLocalZOrder(kButtonZOrder);
  resumePlay();
  gameManager().setGamePaused(false);
  sound().resumeBGSound();
  gameManager().handleGameResume();
}

void QvortalisGameMenuScene::openSettingFromPopup() { settingsBtnAction(settingsBtn_); }

void QvortalisGameMenuScene::closeSettingForPopup() {
  // Closing through the toggle ends in closeSettingPannel, which resumes the game, so the pause
  // below has to come after it.
  if (settingsBtn_ && settingsBtn_->getButtonSelected()) settingsBtnAction(settingsBtn_);
  // The screen is left to the popup: the game stays paused under it.
  gameManager().setGamePaused(true);
  pausePlay();
  baseSceneTakesTouches(false);
  hidePowerupUI();
}

void QvortalisGameMenuScene::leaveThroughSettingsPanel() {
  // The member is cleared before the animation starts, so the panel no longer counts as open while
  // it leaves. Without a panel the main menu is loaded at once.
  TMorlSettingsPannel* panel = settingsPanel_;
  settingsPanel_ = nullptr;
  auto toMainMenu = [] {
    if (QvortalisBaseScene* base = baseScene()) base->loadNextScene(SCENE_MAIN_MENU);
  };
  if (panel)
    panel->playDisappearAniamtion(toMainMenu);
  else
    toMainMenu();
}
