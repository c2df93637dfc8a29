#pragma once
// The power-ups of the game: every booster can be fired, and each plays as TMorlGamePowerup
// (tmorl_game_powerup.h). The launch wiring fills the field's power-up seam with one.

#include "game/play/tmorl_powerup_launcher.h"

class TMorlGamePowerups final : public TMorlPowerupLauncher {
public:
  bool canActivatePowerups() const override { return true; }
  engine::Node* activatePowerup(int powerupType) override;
};
