#pragma once
// The numbers one zombie is made with, drawn from its kind's row of the kind table.
//
// Walking speed = visible width / a uniform draw of the kind's speed divisor (a kind without a
// divisor stands: speed 0); attack value and coins as the table says; attack delay a uniform
// draw of the kind's range; health the kind's. The guided game halves the speed and the attack
// (the attack in whole points). Drawn in that order, divisor first, from the seeded source, so
// seeded games repeat.
//
// The walk animation keeps pace with the speed: each walk frame lasts (walk cycle + deviation) /
// frames, the deviation being (speed - average speed) / average speed at the middle of the
// divisor range; a kind without walk frames or divisors has no walk (frame delay 0).
// Health is the one number that changes in play. Main thread only (the draws).

#include "game/zombies/tmorl_zombie_types.h"

struct TMorlZombieStats {
  float walkSpeed = 0;       // points per second
  float walkFrameDelay = 0;  // s per walk frame
  int attackValue = 0;
  float attackDelay = 0;     // s of rest after each stroke
  int coins = 0;
  float health = 0;

  // The numbers of a new zombie of `kind` on a screen `visibleWidth` points wide.
  static TMorlZombieStats draw(enumZombieType kind, float visibleWidth, bool tutorial);
  // The walk frame delay for the drawn speed (no draws).
  void timeWalkFrames(enumZombieType kind, float visibleWidth);
};
