#pragma once
// The power-ups that cannot be fired: every booster is kept.
//
// `canActivatePowerups()` is false, so the in-game menu keeps a tapped booster rather than pause
// the stage for a power-up that would never end it; `activatePowerup` makes no node. It logs
// once, at its first call, that boosters are kept.

#include "game/play/tmorl_powerup_launcher.h"

class TMorlNoPowerups final : public TMorlPowerupLauncher {
public:
  bool canActivatePowerups() const override;
  engine::Node* activatePowerup(int powerupType) override;
};
