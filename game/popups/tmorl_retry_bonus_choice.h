#pragma once
// The retry bonus a lost game earns for the next one: coins (1), a shock-wave booster (2) or a
// gun (3).
//
// The kind widens with the games played: a first game offers coins, a second coins or (one time
// in two) a booster of 1, later games any of the three alike, a booster of 1 or 2. Coins need 10
// kills this game and a booster needs the shock-wave lesson played; otherwise the bonus becomes
// a gun. Coins are 20 to 65. The gun is drawn from the unlock list without its first entry (the
// gun every player starts with), capped at gun 11; a list with no gun besides its first gives that
// first entry, an empty one gun 1. Every draw comes from the game's seeded source, in this order:
// the kind, the booster's count, the coins.

#include <vector>

#include "game/tmorl_gun_types.h"

enum enumResultBonus : int {
  RESULT_BONUS_NONE = 0,
  RESULT_BONUS_COINS = 1,
  RESULT_BONUS_POWERUP = 2,
  RESULT_BONUS_GUN = 3,
};

class TMorlRetryBonusChoice {
public:
  static constexpr int kMinKillsForCoins = 10;
  static constexpr int kMinBonusCoins = 20;
  static constexpr int kMaxBonusCoins = 65;

  struct Choice {
    int type = RESULT_BONUS_NONE;
    int count = 0;  // coins or boosters; the gun is drawn when it is shown
  };
  // The bonus of a game that ended after `gamesPlayed` games with `kills` kills.
  static Choice choose(int gamesPlayed, int kills, bool shockWaveLessonPlayed);

  // The kind drawn for the number of games played (before resolveType).
  static int drawType(int gamesPlayed);
  // The kind after its two conditions.
  static int resolveType(int wanted, int kills, bool shockWaveLessonPlayed);
  static enumGunType drawGun(const std::vector<enumGunType>& unlockList);
};
