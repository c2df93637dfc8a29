/*
 * Works out the rank span, roll time, next target and new guns for the result's rank titles.
 */
#include "game/popups/tmorl_result_rank_roll.h"

#include <algorithm>

#include "game/rank_table.h"

TMorlResultRankRoll::TMorlResultRankRoll(int previousRank, int currentRank)
    : previous_(clampRank(previousRank)), current_(std::max(previous_, clampRank(currentRank))) {}

float TMorlResultRankRoll::rollDuration() const { return std::min(0.3f * static_cast<float>(titleCount()), 1.0f); }

std::optional<int> TMorlResultRankRoll::nextRankTarget(int rank) {
  const int entry = rank + 1;
  if (rank < 0 || entry >= static_cast<int>(kRankThresholds.size())) return std::nullopt;
  return kRankThresholds[static_cast<std::size_t>(entry)];
}

std::vector<enumGunType> TMorlResultRankRoll::unlockedGuns(int previousRank, int currentRank) {
  if (currentRank <= previousRank) return {};
  std::vector<enumGunType> upToCurrent = getGunsUnlockedUpTo(clampRank(currentRank));
  // A previous rank below the first counts no guns as already owned; clamping it would hide the
  // first rank's guns.
  const std::size_t before = previousRank >= kFirstRank ? getGunsUnlockedUpTo(clampRank(previousRank)).size() : 0;
  return {upToCurrent.begin() + static_cast<std::ptrdiff_t>(std::min(before, upToCurrent.size())), upToCurrent.end()};
}
