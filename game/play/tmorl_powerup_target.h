#pragma once
// What a power-up asks of the zombies it reaches.
//
// The power-ups find their victims through the zombie layer's getAllZombie (asked through
// TMorlFieldSeams::zombies(), tmorl_field_zombies.h), which hands back zombie nodes. Every zombie
// implements `TMorlPowerupTarget` with the zombie base's operations of these names:
//   affectedByPowerup(type)  the shock wave or the thunder strike reaches it; each kind answers
//                            in its own way (pushed back, struck, or the pit zombie's hands sink)
//   removeByNukePowerup()    a nuke burns it: it turns into ash at once (a pit zombie sinks)
// A node that is not a TMorlPowerupTarget is no victim: `of` answers null for it.

#include "game/play/tmorl_powerup_types.h"

namespace engine {
class Node;
}

class TMorlPowerupTarget {
public:
  virtual ~TMorlPowerupTarget() = default;

  virtual void affectedByPowerup(enumPowerupTypes type) = 0;
  virtual void removeByNukePowerup() = 0;

  // The power-up side of `node`, or null.
  static TMorlPowerupTarget* of(engine::Node* node);

protected:
  TMorlPowerupTarget() = default;
  TMorlPowerupTarget(const TMorlPowerupTarget&) = default;
  TMorlPowerupTarget& operator=(const TMorlPowerupTarget&) = default;
};
