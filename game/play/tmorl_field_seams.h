#pragma once
// Where the play field's calls upward land: the zombie layer, the in-game menu, the intro run,
// the tutorial and the power-ups.
//
// Each is a `TMorlSeam` (tmorl_seam.h) over its interface, filled once at launch by the game's
// wiring; before that, and in tests that fill only what they need, the fallback of each does
// nothing: no zombie layer, no menu, no lessons (every game a normal one), no power-ups, and intro animations
// that hand the flow on at once (the jump after its duration). Main thread only.

#include "game/play/tmorl_field_menu.h"
#include "game/play/tmorl_field_zombies.h"
#include "game/play/tmorl_intro_run.h"
#include "game/play/tmorl_powerup_launcher.h"
#include "game/play/tmorl_seam.h"
#include "game/play/tmorl_tutorial_guide.h"

namespace TMorlFieldSeams {

TMorlSeam<TMorlFieldZombies>& zombies();
TMorlSeam<TMorlFieldMenu>& menu();
TMorlSeam<TMorlIntroRun>& introRun();
TMorlSeam<TMorlTutorialGuide>& tutorial();
TMorlSeam<TMorlPowerupLauncher>& powerups();

// Empties every seam above (shutdown, tests).
void clear();

}  // namespace TMorlFieldSeams
