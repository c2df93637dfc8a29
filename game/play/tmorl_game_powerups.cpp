/*
 * Turns a power-up number into a playing node, or null outside 1 to 3.
 */
#include "game/play/tmorl_game_powerups.h"

#include "game/play/tmorl_game_powerup.h"

engine::Node* TMorlGamePowerups::activatePowerup(int powerupType) {
  return TMorlGamePowerup::activatePowerup(static_cast<enumPowerupTypes>(powerupType));
}
