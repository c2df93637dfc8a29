#pragma once
// The game's section of the driver's state dump ("game"), for scripts and acceptance tests.
//
//   "game": {
//     "screenType": 2,                         the base scene's current display scene (4: none)
//     "backButtonClickCount": 0, "didEnterBackground": false,
//     "flags": {"paused", "started", "success", "failure", "launched", "reviveCount"},
//     "hud": {"HUD_GOLD": 100, ... "HUD_NUKE_POWERUP": 2},
//     "progress": {"<type>": {"current": 0, "best": 0}, ...}   by the best-value key of the type
//     "rank": 1, "previousRank": 1, "waveCount": 0, "highestStage": 0,
//     "checkPoints": [1], "maxCheckPoint": 1, "selectedCheckPoint": 1,
//     "playTime": {"hours": 0, "minutes": 0, "seconds": 0},
//     "playSound": true, "appLaunchCount": 1, "gamePlayCount": -1, "gameLaunchCount": 1,
//     "rewardVideo": {"available": false, "state": "idle", "pending": false}
//   }                                          the ads manager's state (qvortalis_ads_manager.h)
//
// The section is null while there is no base scene (before the launch, or in the engine demo).
// Every stored key with its value is the driver's own "store" section. Writing the section reads
// the managers and changes nothing.

void registerGameDumpSection();
void unregisterGameDumpSection();
