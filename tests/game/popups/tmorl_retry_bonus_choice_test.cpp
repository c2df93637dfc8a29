// The retry bonus a lost game earns: its kind by the games played, its conditions, its counts
// and the gun it draws.
#include "game/popups/tmorl_retry_bonus_choice.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/platform/random.h"

namespace {

using Choice = TMorlRetryBonusChoice;

TEST(RetryBonusChoiceTest, CoinsNeedTenKillsAndTheBoosterTheShockWaveLesson) {
  struct Case {
    int wanted, kills;
    bool lesson;
    int bonus;
  };
  // A wanted kind that misses its condition falls back to the gun, which has no condition of its
  // own. The kill limit is inclusive: 9 kills turn coins into a gun, 10 keep them. Kills do not
  // matter to the booster, nor the lesson to the coins.
  const Case cases[] = {
      {RESULT_BONUS_COINS, 9, true, RESULT_BONUS_GUN},
      {RESULT_BONUS_COINS, 10, false, RESULT_BONUS_COINS},
      {RESULT_BONUS_POWERUP, 0, false, RESULT_BONUS_GUN},
      {RESULT_BONUS_POWERUP, 0, true, RESULT_BONUS_POWERUP},
      {RESULT_BONUS_GUN, 0, false, RESULT_BONUS_GUN},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Choice::resolveType(c.wanted, c.kills, c.lesson), c.bonus) << c.wanted << " " << c.kills;
}

TEST(RetryBonusChoiceTest, BonusKindsWidenWithTheGamesPlayed) {
  engine::setRandomSeed(7);
  // Gathers the distinct kinds seen in 300 draws. With at most three kinds to find, that many
  // draws from a fixed seed show the whole range and give the same result on each run.
  auto kinds = [](int games) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(Choice::drawType(games));
    return seen;
  };
  using S = std::set<int>;
  EXPECT_EQ(kinds(-1), S{RESULT_BONUS_COINS});
  EXPECT_EQ(kinds(1), S{RESULT_BONUS_COINS});
  EXPECT_EQ(kinds(2), (S{RESULT_BONUS_COINS, RESULT_BONUS_POWERUP}));
  EXPECT_EQ(kinds(3), (S{RESULT_BONUS_COINS, RESULT_BONUS_POWERUP, RESULT_BONUS_GUN}));
  EXPECT_EQ(kinds(40), (S{RESULT_BONUS_COINS, RESULT_BONUS_POWERUP, RESULT_BONUS_GUN}));
}

// The first entry is passed over only when others follow it: a list of one gives that one, and an
// empty list gives GUN_DRUNKARD.
TEST(RetryBonusChoiceTest, BonusGunSkipsTheFirstEntryAndNeverDrawsFromAnEmptyRange) {
  engine::setRandomSeed(11);
  EXPECT_EQ(Choice::drawGun({}), GUN_DRUNKARD);
  EXPECT_EQ(Choice::drawGun({GUN_SONAR}), GUN_SONAR);
  EXPECT_EQ(Choice::drawGun({GUN_DRUNKARD, GUN_ULTIMATE}), GUN_RADICAL);  // capped at gun 11
  std::set<enumGunType> seen;
  for (int i = 0; i < 200; ++i) seen.insert(Choice::drawGun({GUN_DRUNKARD, GUN_POWERBOLT, GUN_ELECTRO}));
  EXPECT_EQ(seen, (std::set<enumGunType>{GUN_POWERBOLT, GUN_ELECTRO}));
}

TEST(RetryBonusChoiceTest, TheChoiceCountsCoinsAndBoostersWithinTheirBounds) {
  engine::setRandomSeed(3);
  std::set<int> boosters;
  for (int i = 0; i < 300; ++i) {
    // After one game coins are the sole kind drawn, and 30 kills meet their limit of ten, so the
    // type is certain and the count can be checked on each pass.
    const Choice::Choice first = Choice::choose(1, 30, true);
    EXPECT_EQ(first.type, RESULT_BONUS_COINS);
    EXPECT_GE(first.count, 20);
    EXPECT_LE(first.count, 65);
    const Choice::Choice later = Choice::choose(5, 30, true);
    if (later.type == RESULT_BONUS_POWERUP) boosters.insert(later.count);
    if (later.type == RESULT_BONUS_GUN) {
      EXPECT_EQ(later.count, 0);
    }
    // Two games allow coins or a booster. Five kills rule out the coins and the absent lesson
    // rules out the booster, so both draws end as a gun.
    EXPECT_EQ(Choice::choose(2, 5, false).type, RESULT_BONUS_GUN) << "few kills and no lesson leave only a gun";
  }
  EXPECT_EQ(boosters, (std::set<int>{1, 2}));
}

}  // namespace
