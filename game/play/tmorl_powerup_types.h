#pragma once
// The three power-ups (boosters) the player fires from the in-game menu: the shock wave throws
// nearby zombies back, the thunder strike hits every zombie in play, the nuke burns everything
// near its four impact points.

enum enumPowerupTypes : int {
  POWERUP_NONE = 0,
  POWERUP_SHOCKWAVE = 1,
  POWERUP_THUNDER = 2,
  POWERUP_NUKE = 3,
};
