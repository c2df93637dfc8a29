#pragma once
// A game started straight on a chosen stage, for the headless driver and for scripts that check
// the play field, and the "field" section of the state dump.
//
// `startFieldScenario(stage)` does what the main menu's Play and the in-game menu do when a game
// starts: the guns are reset as the main menu resets them (gun 1 rented, the sheets of guns 1 to
// 4 loaded), the stage becomes the selected starting stage (a stage above the highest checkpoint
// becomes a checkpoint, as a purchase would), the game is marked paused, the play layer (made
// and put into the running scene at z 4 if nothing has done so) plays its bounce to the play
// scale (0.6 s, scale 0.8, overshoot 0.3) and 0.6 s later, when the menu would have appeared,
// its `uiForGameMenu()` starts the game. No tutorial runs, whatever the play count. The stage
// then runs its normal flow (intro, bubble, retry bonus, startWave) with the frames that follow.
// The layer also gets the scenario's touch receiver (tmorl_field_scenario_touch.h): a finger
// held down shoots, a swipe jumps.
//
// `registerFieldDumpSection()` adds the section "field" to the state dump (engine/platform/
// state_dump.h), once per program; it reads the play layer when the dump is written:
//   {"stage": int, "energy": {"current": float, "max": float}, "tapped": bool,
//    "powerupActive": bool,
//    "player": {"angle": degrees ccw from +x on the track, "action": enumPlayerAction,
//               "gun": enumGunType} or null,
//    "barrel": {"health": int, "active": bool, "visible": bool} or null,
//    "bullets": int, "energyDrops": int,
//    "theme": {"type": enumThemeType, "ground": frame name, "tint": [r, g, b]}}
// or null while there is no play layer. Main thread only.

// Starts a game on `stage` (1 or more; smaller values start on stage 1). False when the game
// cannot start (no running scene).
bool startFieldScenario(int stage);

void registerFieldDumpSection();
void unregisterFieldDumpSection();
