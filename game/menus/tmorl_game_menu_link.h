#pragma once
// The in-game menu's place in the play field's calls.
//
// `TMorlGameMenuLink` implements the play field's view of its menu (TMorlFieldMenu) by passing
// each call to the loaded in-game menu (QvortalisGameMenuScene::loaded()); while none is loaded
// (the main menu shows) a call changes nothing. The launch wiring fills the field's menu seam
// with one. Main thread only.

#include "game/play/tmorl_field_menu.h"

class TMorlGameMenuLink final : public TMorlFieldMenu {
public:
  void showUIForGame() override;
  void hideUIForGame() override;
  void updateWave() override;
  void updateZombieGravetally() override;
  void addUIForBonusGun(enumGunType gun, int bullets, bool visible) override;
  void updateBullectCount(int bullets) override;
  void playPowerupAddAnimation(int count, enumHUDTypes type) override;
  void playHandAnimation() override;
  void showUIForTutorial(enumHUDTypes type) override;
  void showRevivePopup() override;
  void reviveAnimationCallback() override;
};
