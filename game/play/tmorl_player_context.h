#pragma once
// Shortcuts shared by the player's source files (not part of its interface).

#include <cstdint>

#include "engine/platform/random.h"
#include "game/play/tmorl_auto_focus_shoot.h"
#include "game/play/tmorl_game_play_context.h"

namespace tmorl_player {

// The play layer, when it exists.
inline TMorlGamePlayBase* field() { return TMorlGamePlayBase::getExistingGamePlayLayer(); }
inline TMorlAutoFocusShoot& aim() { return *TMorlAutoFocusShoot::getAutoFocusShoot(); }
// A uniform draw in [0, 1): a 32-bit random number x 2^-32.
inline double uniform() { return static_cast<double>(engine::random32()) * (1.0 / 4294967296.0); }

}  // namespace tmorl_player
