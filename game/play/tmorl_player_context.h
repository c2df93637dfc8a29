#pragma once
// Shortcuts shared by the player's source files (not part of its interface).

#include "game/play/tmorl_auto_focus_shoot.h"
#include "game/play/tmorl_game_play_context.h"

namespace tmorl_player {

// The play layer, when it exists.
inline TMorlGamePlayBase* field() { return TMorlGamePlayBase::getExistingGamePlayLayer(); }
inline TMorlAutoFocusShoot& aim() { return *TMorlAutoFocusShoot::getAutoFocusShoot(); }

}  // namespace tmorl_player
