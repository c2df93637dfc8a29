/*
 * Turns stored progress into display strings and finds the kinds tied for the highest count.
 * Counters pass through countFromStored, with one overload for doubles and one for ints, before
 * they are shown or compared. valueTexts fills its array in the order of rowTitles, so both must
 * change together. Nothing is cached between calls.
 */
#include "game/popups/tmorl_stats_values.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "framework/qvortalis_progress_types.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "game/rank_table.h"
#include "game/tmorl_game_manager.h"

namespace TMorlStatsValues {

const std::array<const char*, kRowCount>& rowTitles() {
  static const std::array<const char*, kRowCount> titles = {
      "Your Rank: ",
      "Best Gravetally: ",
      "Highest stage cleared: ",
      "Total play time: ",
      "Total number of play sessions: ",
      "Number of times zombified: ",
      "Number of times barrel was destroyed: ",
      "Your worst enemy: ",
  };
  return titles;
}

int countFromStored(double stored) {
  // NaN needs its own test: it fails both comparisons and would reach the cast, which is undefined
  // for it. Otherwise 3.9 gives 3 and -5 gives 0.
  if (std::isnan(stored) || stored <= 0) return 0;
  if (stored >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(stored);
}

int countFromStored(int stored) { return std::max(stored, 0); }

std::string playTimeText(int hours, int minutes, int seconds) {
  // Three ints of at most 10 digits, two colons and the terminator need 33 bytes. The parts 5, 7
  // and 9 give "05:07:09".
  char text[40];
  std::snprintf(text, sizeof text, "%.2d:%.2d:%.2d", countFromStored(hours), countFromStored(minutes),
                countFromStored(seconds));
  return text;
}

std::array<std::string, kRowCount> valueTexts() {
  TMorlGameManager* game = TMorlGameManager::getInstance();
  QvortalisUserDefault* stored = QvortalisUserDefault::getInstance();
  return {
      getRankTitle(game->getCurrentRank()),
      std::to_string(countFromStored(game->getBestProgressValue(PROGRESS_ZOMBIE_KILLED))),
      std::to_string(countFromStored(game->getHighestStageCount())),
      playTimeText(game->getHourTime(), game->getMinuteTime(), game->getSecondsTime()),
      std::to_string(countFromStored(game->getGamePlayCount())),
      std::to_string(countFromStored(stored->getDoubleForKey(QvortalisStoredKeys::kPlayerTurnIntoZombie))),
      std::to_string(countFromStored(stored->getDoubleForKey(QvortalisStoredKeys::kBarrelBreak))),
      kNoWorstEnemyText,
  };
}

std::vector<int> worstEnemyCandidates() {
  QvortalisUserDefault* stored = QvortalisUserDefault::getInstance();
  std::vector<int> candidates;
  int best = 0;
  int kind = 1;
  for (const char* name : QvortalisStoredKeys::kZombieKindNames) {
    const int count = countFromStored(stored->getDoubleForKey(std::string(QvortalisStoredKeys::kZombieKilledCountOf) + name));
    // A higher count discards the earlier ties. Counts 0, 3, 5, 5, 2 leave {2}, then {3}, then {3,
    // 4}. The test for best above 0 keeps unused kinds out while everything is still 0.
    if (count > best) {
      candidates.clear();
      best = count;
      candidates.push_back(kind);
    } else if (count == best && best > 0) {
      candidates.push_back(kind);
    }
    ++kind;
  }
  return candidates;
}

}  // namespace TMorlStatsValues
