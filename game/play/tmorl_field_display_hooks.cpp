/*
 * Connects the play layer's hook table to the HUD and the popup manager. Each hook looks its
 * target up when called and holds no pointer, so a display made or destroyed after installation
 * needs no new install, and installing twice just overwrites the entries.
 */
#include "game/play/tmorl_field_display_hooks.h"

#include "framework/qvortalis_hud_manager.h"
#include "framework/qvortalis_popup_manager.h"
#include "game/play/tmorl_game_play_base.h"

void installFieldDisplayHooks() {
  TMorlFieldHooks& hooks = TMorlGamePlayBase::fieldHooks();
  hooks.updateEnergy = [](float percent) {
    if (QvortalisHUDManager* hud = QvortalisHUDManager::existingHUD()) hud->updateEnergy(percent);
  };
  hooks.resetEnergy = [] {
    if (QvortalisHUDManager* hud = QvortalisHUDManager::existingHUD()) hud->resetEnergy();
  };
  hooks.showPopup = [](int type) {
    if (QvortalisPopupManager* popups = QvortalisPopupManager::existingInstance())
      popups->showPopup(static_cast<enumPopupTypes>(type));
  };
}

void uninstallFieldDisplayHooks() {
  TMorlFieldHooks& hooks = TMorlGamePlayBase::fieldHooks();
  hooks.updateEnergy = nullptr;
  hooks.resetEnergy = nullptr;
  hooks.showPopup = nullptr;
}
