/*
 * Keeps the table of body animations and finds an action's row by its number, with the last row as
 * the fallback.
 */
#include "game/play/tmorl_player_action.h"

namespace {

// Rows must stay in enum order, since the lookup reads index action - 1: PLAYER_WALK is 4 and
// takes kRows[3].
constexpr TMorlPlayerActionRow kRows[] = {
    {"Player_Idel_", 13, 1.2f},     // PLAYER_IDLE
    {"Player_Looking_", 17, 3.0f},  // PLAYER_LOOKING
    {"Player_Breath_", 13, 1.2f},   // PLAYER_BREATHING
    {"Player_Walk_", 9, 0.7f},      // PLAYER_WALK
    {"Player_Attack_", 9, 0.2f},    // PLAYER_SHOOT
    {"Player_Hurt_", 15, 0.7f},     // PLAYER_HURT
    {"Player_Idel_", 13, 1.0f},     // PLAYER_DEATH
    {"Player_Kick_", 10, 0.4f},     // PLAYER_KICK_BARREL
    {"Player_Idel_", 13, 1.0f},     // PLAYER_NONE
};

}  // namespace

const TMorlPlayerActionRow& getPlayerActionRow(enumPlayerAction action) {
  if (action < PLAYER_IDLE || action > PLAYER_NONE) return kRows[PLAYER_NONE - 1];
  return kRows[action - 1];
}
