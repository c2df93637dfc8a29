// The result's rank titles: the next-rank targets, the guns the ranks gained unlock, and the roll.
#include "game/popups/tmorl_result_rank_roll.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TEST(ResultRankRollTest, NextRankTargetIsTheThresholdEntryAfterTheRank) {
  struct Case {
    int rank;
    std::optional<int> target;
  };
  // Rank 0 looks to 21 and rank 1 to 55, up to rank 25 with 9999. From rank 26 on there is no
  // further target, and a negative rank gives none either, rather than reading outside the table.
  const Case cases[] = {{0, 21}, {1, 55}, {3, 120}, {24, 8999}, {25, 9999}, {26, std::nullopt},
                        {27, std::nullopt}, {-1, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(TMorlResultRankRoll::nextRankTarget(c.rank), c.target) << "rank " << c.rank;
}

TEST(ResultRankRollTest, UnlockedGunsAreThoseOfTheRanksGained) {
  struct Case {
    int previousRank, currentRank;
    std::vector<enumGunType> guns;
  };
  // The previous rank is left out and the current one counted: from 2 to 5 the ranks gained are 3,
  // 4 and 5. They bring two guns, so not every rank unlocks one. No gain, or a lower rank, gives
  // an empty list.
  const Case cases[] = {
      {1, 1, {}},
      {0, 1, {GUN_DRUNKARD, GUN_POWERBOLT, GUN_ELECTRO}},
      {2, 5, {GUN_SONAR, GUN_PEPPER}},
      {20, 21, {GUN_RADICAL}},
      {21, 27, {}},
      {5, 3, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TMorlResultRankRoll::unlockedGuns(c.previousRank, c.currentRank), c.guns) << c.previousRank << " -> " << c.currentRank;
}

TEST(ResultRankRollTest, TheRollSpansTheRanksGainedAndNeverGoesBack) {
  const TMorlResultRankRoll same(4, 4);
  EXPECT_FALSE(same.gained());
  EXPECT_EQ(same.titleCount(), 1);
  EXPECT_FLOAT_EQ(same.rollDuration(), 0.3f);
  // There is one title more than the ranks gained, so 2 to 4 needs three. Titles count back from
  // the current rank, and each adds 0.3 s: three take 0.9 s, while the twenty from 1 to 20 would
  // take 6 s and are held to 1 s.
  const TMorlResultRankRoll two(2, 4);
  EXPECT_TRUE(two.gained());
  EXPECT_EQ(two.titleCount(), 3);
  EXPECT_EQ(two.rankOfTitle(0), 4) << "the bottom cell is the rank now";
  EXPECT_EQ(two.rankOfTitle(2), 2);
  EXPECT_FLOAT_EQ(two.rollDuration(), 0.9f);
  EXPECT_FLOAT_EQ(TMorlResultRankRoll(1, 20).rollDuration(), 1.0f) << "a long roll is capped at a second";
  const TMorlResultRankRoll lower(5, 3);
  EXPECT_EQ(lower.currentRank(), 5) << "a rank lower than before reads as no change";
  EXPECT_FALSE(lower.gained());
  // Both ends are kept within 1 to 27, so 0 is raised to 1 and 99 comes down to 27.
  EXPECT_EQ(TMorlResultRankRoll(0, 99).previousRank(), 1);
  EXPECT_EQ(TMorlResultRankRoll(0, 99).currentRank(), 27);
}

}  // namespace
