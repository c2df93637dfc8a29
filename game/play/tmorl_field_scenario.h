#pragma once
// A game started straight on a chosen stage, for the headless driver and for scripts that check
// the play field, and the "field" section of the state dump.
//
// `startFieldScenario(stage)` starts a game as the main menu's Play starts one: the guns are
// reset as the main menu resets them (gun 1 rented, the sheets of guns 1 to 4 loaded), the stage
// becomes the selected starting stage (a stage above the highest checkpoint becomes a
// checkpoint, as a purchase would), the progress manager restarts the game and the base scene
// brings in the in-game menu (loadNextScene(SCENE_GAME_MENU)). From then on it is an ordinary
// game: the main menu plays its way out, the in-game menu comes in (the field's bounce, 0.6 s)
// and starts the stage, which runs its normal flow (intro, bubble, retry bonus, startWave), and
// the in-game menu takes the fingers (hold to shoot, a quick swipe to jump). The player is one who
// reached the stage: the guided first game counts as played (a game play count of -1 becomes 0),
// and from stage 3 on the power-up lessons his rank allows count as given (stored), so those
// boosters are on their buttons from the start; a lesson still due comes during the stage.
//
// `registerFieldDumpSection()` adds the section "field" to the state dump (engine/platform/
// state_dump.h), once per program; it reads the play layer when the dump is written:
//   {"stage": int, "energy": {"current": float, "max": float}, "tapped": bool,
//    "powerupActive": bool,
//    "player": {"angle": degrees ccw from +x on the track, "position": [x, y] of his body's
//               centre in the play layer, "action": enumPlayerAction, "gun": enumGunType} or null,
//    "barrel": {"health": int, "active": bool, "visible": bool} or null,
//    "bullets": int, "energyDrops": int,
//    "theme": {"type": enumThemeType, "ground": frame name, "tint": [r, g, b]},
//    "tutorial": {"guided": the guided first game runs, "step": the lesson step (-1 none, 0..17
//                 the guided game, 101..103 a power-up lesson)}}
// or null while there is no play layer. Main thread only.

// Starts a game on `stage` (1 or more; smaller values start on stage 1). False when the game
// cannot start (no base scene).
bool startFieldScenario(int stage);

void registerFieldDumpSection();
void unregisterFieldDumpSection();
