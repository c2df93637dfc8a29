#pragma once
// The power-ups as the play field and the in-game menu see them: whether a booster can be fired,
// and the node that plays the fired one (shock wave, thunder strike, nuke).
//
// A fired booster pauses the stage until its node ends it (powerupCompleted), so the menu keeps a
// booster when `canActivatePowerups()` says no. Reached through `TMorlFieldSeams::powerups()`.

namespace engine {
class Node;
}

class TMorlPowerupLauncher {
public:
  virtual ~TMorlPowerupLauncher() = default;

  virtual bool canActivatePowerups() const = 0;
  // The power-up node of type 1 shock wave, 2 thunder, 3 nuke (autoreleased), which the play
  // layer adds at z 31; null when there is none to run.
  virtual engine::Node* activatePowerup(int powerupType) = 0;

protected:
  TMorlPowerupLauncher() = default;
  TMorlPowerupLauncher(const TMorlPowerupLauncher&) = default;
  TMorlPowerupLauncher& operator=(const TMorlPowerupLauncher&) = default;
};
