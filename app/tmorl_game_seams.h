#pragma once
// Every seam between the game's modules, filled in one place.
//
// A lower module calls the one above it through an interface (TMorlFieldSeams for the play
// field's zombie layer, in-game menu, intro run, tutorial and power-ups; TMorlZombieSeams for the
// bosses, pit zombies and projectiles; QvortalisInAppShop for the in-app list's cells).
// `TMorlGameSeams` owns one receiver of each and fills the seams with them (`connect`, at
// launch, before the play field is made), together with the dump sections "zombies", "combat"
// (bosses, pit zombies, projectiles and the running power-up) and "seams" (each seam by name:
// whether it is filled); `disconnect` empties them again (shutdown).

#include "game/menus/tmorl_game_menu_link.h"
#include "game/menus/tmorl_guided_tutorial.h"
#include "game/play/tmorl_game_powerups.h"
#include "game/play/tmorl_in_game_intro.h"
#include "game/tmorl_in_app_shop.h"
#include "game/zombies/tmorl_boss_zombie.h"
#include "game/zombies/tmorl_pit_zombie.h"
#include "game/zombies/tmorl_projectile.h"
#include "game/zombies/tmorl_zombie_field_link.h"

class TMorlGameSeams {
public:
  TMorlGameSeams() = default;
  TMorlGameSeams(const TMorlGameSeams&) = delete;
  TMorlGameSeams& operator=(const TMorlGameSeams&) = delete;
  ~TMorlGameSeams();

  void connect();
  // Empties the seams this object filled.
  void disconnect();

private:
  bool connected_ = false;
  TMorlZombieFieldLink zombies_;
  TMorlGameMenuLink menu_;
  TMorlInGameIntroRun introRun_;
  TMorlGuidedTutorial tutorial_;
  TMorlGamePowerups powerups_;
  TMorlBossMaker bosses_;
  TMorlPitZombieMaker pitZombies_;
  TMorlProjectiles projectiles_;
  TMorlInAppShop shop_;
};
