/*
 * Turns a kind's row of the table into the numbers of one zombie. `draw` draws the speed divisor
 * first and the attack delay second, and leaves walkFrameDelay at 0. `timeWalkFrames` works from
 * the stored walkSpeed, so it has to come after `draw`, with the same kind and width.
 */
#include "game/zombies/tmorl_zombie_stats.h"

#include "framework/ui/qvortalis_math.h"
#include "game/zombies/tmorl_zombie_kind_table.h"

using Qvortalis::QvortalisMath;

TMorlZombieStats TMorlZombieStats::draw(enumZombieType kind, float visibleWidth, bool tutorial) {
  TMorlZombieStats stats;
  const float divisor = QvortalisMath::rangeRandf(static_cast<float>(TMorlZombieKindTable::speedDivisorMin(kind)),
                                                  static_cast<float>(TMorlZombieKindTable::speedDivisorMax(kind)));
  // A kind without a divisor (the pit zombie, no kind) stands instead of dividing by zero.
  stats.walkSpeed = divisor > 0 ? visibleWidth / divisor : 0;
  stats.attackValue = TMorlZombieKindTable::attackValue(kind);
  stats.attackDelay =
      QvortalisMath::rangeRandf(TMorlZombieKindTable::attackDelayMin(kind), TMorlZombieKindTable::attackDelayMax(kind));
  stats.coins = TMorlZombieKindTable::coins(kind);
  stats.health = static_cast<float>(TMorlZombieKindTable::health(kind));
  if (tutorial) {
    stats.walkSpeed *= 0.5f;
    // Integer division drops the half point: an attack of 5 becomes 2.
    stats.attackValue /= 2;
  }
  return stats;
}

void TMorlZombieStats::timeWalkFrames(enumZombieType kind, float visibleWidth) {
  const int frames = TMorlZombieKindTable::walkFrames(kind);
  const float average = TMorlZombieKindTable::averageSpeedDivisor(kind);
  // The test of the average also guards the division by it just below.
  if (frames <= 0 || average <= 0) {
    walkFrameDelay = 0;  // no walk: the zombie stands
    return;
  }
  const float averageSpeed = visibleWidth / average;
  const float deviation = (walkSpeed - averageSpeed) / averageSpeed;
  walkFrameDelay = (TMorlZombieKindTable::walkCycle(kind) + deviation) / static_cast<float>(frames);
}
