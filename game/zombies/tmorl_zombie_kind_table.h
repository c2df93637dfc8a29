#pragma once
// The zombie kind table: what every kind of zombie is made of before it walks in.
//
// Each kind 1..15 (enumZombieType) has a name, which prefixes every sprite frame of the kind
// ("Bottle_Walk_1") and the stored "Zombie Killed Count of " + name counter; a family
// (enumZombieCategoryType); and its numbers:
//   speed divisor min..max   the walking speed is visible width / a uniform draw from this range,
//                            so a larger divisor is a slower zombie (Mini 8..18 is the fastest,
//                            Driller 100..130 the slowest); read as seconds, the same range is
//                            the length of one lap of a wandering zombie's spline path
//   attack value             damage of one stroke on the old man or the barrel (5 .. 50)
//   attack delay min..max    seconds of rest after each stroke, drawn per zombie
//   health, coins            fixed per kind
//   walk frames, walk cycle  the "_Walk_" animation: frames and seconds per cycle (the pit
//                            zombie does not walk: 0 and 0)
// Any other value is "no kind": the empty name, family 0 and zero in every column, so a zombie
// of it stands still with no health.
//
// The walking families (normal 1..4, medium 5..10) also share how they move and take the
// power-ups (`walkerTraits`): walking mass 50 / 200; the shock wave pushes them 0.6 / 0.4 of the
// way out in 0.5 / 0.4 s; the thunder's flash is drawn at 0.9 / 0.75; a wanderer of the family
// (the Mini, the Blindfolded zombie) goes to z-order 0 / 1. Other kinds: zero traits.
//
// The numbers are kept the way the art tools wrote them: byte rows for the divisors (min signed,
// max unsigned), attack values and coins, float rows for the delays and a 16-bit row for health,
// each indexed by kind - 1. Pure data; any thread.

#include <string>

#include "game/zombies/tmorl_zombie_types.h"

struct TMorlWalkerTraits {
  float walkingMass;
  float shockWaveFraction;  // of the way to a circle of the visible width round the centre
  float shockWaveDuration;  // s
  float thunderScale;
  int wanderZOrder;
};

class TMorlZombieKindTable {
public:
  static constexpr int kKindCount = 15;
  // The stored counter of the old man's ends by each kind: this text + kind name.
  static constexpr const char* kKilledCountKeyPrefix = "Zombie Killed Count of ";

  // True for kinds 1..15.
  static bool isKind(int kind) { return kind >= ZOMBIE_BOTTLE && kind <= ZOMBIE_RUGBY; }
  // "Bottle" ... "Rubgy" (the Rugby zombie's art spells it so); "" for no kind.
  static std::string kindName(int kind);
  static enumZombieCategoryType category(int kind);
  // True for the bosses: family 3 except the pit zombie.
  static bool isBoss(int kind) { return category(kind) == CATEGORY_BOSS && kind != ZOMBIE_PIT; }

  static int speedDivisorMin(int kind);
  static int speedDivisorMax(int kind);
  // The middle of the divisor range: (min + max) / 2.
  static float averageSpeedDivisor(int kind);
  static int attackValue(int kind);
  static float attackDelayMin(int kind);  // s
  static float attackDelayMax(int kind);  // s
  static int health(int kind);
  static int coins(int kind);
  static int walkFrames(int kind);
  static float walkCycle(int kind);  // s per walk animation
  static TMorlWalkerTraits walkerTraits(int kind);
  // The kinds that wander round the barrel on entry while many zombies are alive.
  static bool wanders(int kind) { return kind == ZOMBIE_MINI || kind == ZOMBIE_BLINDFOLDED; }

  // "Zombie Killed Count of " + kind name.
  static std::string killedCountKey(int kind) { return kKilledCountKeyPrefix + kindName(kind); }
};
