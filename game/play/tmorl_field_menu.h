#pragma once
// The in-game menu as the play field sees it: what the field shows through the menu while a game
// runs (stage title, kill counter, bonus-gun counter, power-up buttons, the hand, the revive offer).
//
// The in-game menu (game/menus) answers through `TMorlFieldSeams::menu()` while it is loaded;
// while the main menu shows, nothing answers and the calls change nothing. Each operation is
// named after the menu's own.

#include "framework/qvortalis_hud_types.h"
#include "game/tmorl_gun_types.h"

class TMorlFieldMenu {
public:
  virtual ~TMorlFieldMenu() = default;

  virtual void showUIForGame() = 0;
  virtual void hideUIForGame() = 0;
  virtual void updateWave() = 0;
  virtual void updateZombieGravetally() = 0;
  virtual void addUIForBonusGun(enumGunType gun, int bullets, bool visible) = 0;
  virtual void updateBullectCount(int bullets) = 0;
  virtual void playPowerupAddAnimation(int count, enumHUDTypes type) = 0;
  virtual void playHandAnimation() = 0;
  virtual void showUIForTutorial(enumHUDTypes type) = 0;
  virtual void showRevivePopup() = 0;
  // The end of the old man's revive: play resumes and a power-up fires.
  virtual void reviveAnimationCallback() = 0;

protected:
  TMorlFieldMenu() = default;
  TMorlFieldMenu(const TMorlFieldMenu&) = default;
  TMorlFieldMenu& operator=(const TMorlFieldMenu&) = default;
};
