#pragma once
// Every seam between the game's modules, filled in one place.
//
// A lower module calls the one above it through an interface (TMorlFieldSeams for the play
// field's zombie layer, in-game menu, intro run, tutorial and power-ups; TMorlZombieSeams for the
// bosses, pit zombies and projectiles; QvortalisInAppShop for the in-app list's cells).
// `TMorlGameSeams` owns one receiver of each and fills the
// seams with them (`connect`, at launch, before the play field is made), together with the dump
// sections "zombies" and "seams" (each seam by name: whether it is filled); `disconnect` empties
// them again (shutdown). The modules that stay neutral in
// this game (the tutorial, power-ups, bosses, pit zombies and projectiles) are
// receivers that do the neutral thing and log once (see each class).

#include "game/menus/tmorl_game_menu_link.h"
#include "game/play/tmorl_idle_tutorial.h"
#include "game/play/tmorl_in_game_intro.h"
#include "game/play/tmorl_no_powerups.h"
#include "game/tmorl_in_app_shop.h"
#include "game/zombies/tmorl_no_boss_zombies.h"
#include "game/zombies/tmorl_no_pit_zombies.h"
#include "game/zombies/tmorl_no_projectiles.h"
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
  TMorlIdleTutorial tutorial_;
  TMorlNoPowerups powerups_;
  TMorlNoBossZombies bosses_;
  TMorlNoPitZombies pitZombies_;
  TMorlNoProjectiles projectiles_;
  TMorlInAppShop shop_;
};
