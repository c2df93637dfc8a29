/*
 * Picks the retry bonus in two stages: a random kind that depends on the games played, then
 * conditions that may turn it into a gun. The gun itself is drawn by a separate call.
 */
#include "game/popups/tmorl_retry_bonus_choice.h"

#include <algorithm>

#include "framework/ui/qvortalis_math.h"

using Qvortalis::QvortalisMath;

TMorlRetryBonusChoice::Choice TMorlRetryBonusChoice::choose(int gamesPlayed, int kills, bool shockWaveLessonPlayed) {
  Choice choice;
  const int wanted = drawType(gamesPlayed);
  // Drawn for the wanted kind, before the conditions. A booster turned into a gun keeps this
  // count, and moving the draw would shift the seeded sequence for the draws after it.
  if (wanted == RESULT_BONUS_POWERUP) choice.count = gamesPlayed >= 3 ? QvortalisMath::rangeRandi(1, 2) : 1;
  choice.type = resolveType(wanted, kills, shockWaveLessonPlayed);
  if (choice.type == RESULT_BONUS_COINS) choice.count = QvortalisMath::rangeRandi(kMinBonusCoins, kMaxBonusCoins);
  return choice;
}

int TMorlRetryBonusChoice::drawType(int gamesPlayed) {
  if (gamesPlayed <= 1) return RESULT_BONUS_COINS;
  if (gamesPlayed == 2) return QvortalisMath::rangeRandi(0, 1) == 0 ? RESULT_BONUS_COINS : RESULT_BONUS_POWERUP;
  static constexpr int kinds[] = {RESULT_BONUS_COINS, RESULT_BONUS_GUN, RESULT_BONUS_POWERUP};
  return kinds[QvortalisMath::rangeRandi(0, 2)];
}

int TMorlRetryBonusChoice::resolveType(int wanted, int kills, bool shockWaveLessonPlayed) {
  if (wanted == RESULT_BONUS_COINS && kills < kMinKillsForCoins) return RESULT_BONUS_GUN;
  if (wanted == RESULT_BONUS_POWERUP && !shockWaveLessonPlayed) return RESULT_BONUS_GUN;
  return wanted;
}

enumGunType TMorlRetryBonusChoice::drawGun(const std::vector<enumGunType>& unlockList) {
  if (unlockList.empty()) return GUN_DRUNKARD;
  // With five entries the index is drawn from 1 to 4, so the first is left out; a single entry
  // needs no draw.
  const int gun =
      unlockList.size() < 2
          ? unlockList.front()
          : unlockList[static_cast<std::size_t>(QvortalisMath::rangeRandi(1, static_cast<int>(unlockList.size()) - 1))];
  return static_cast<enumGunType>(std::clamp(gun, static_cast<int>(GUN_DRUNKARD), kLastPlayableGun));
}
