/*
 * Checks three lookups: kills to rank, rank to title, and rank to unlocked guns. The functions are
 * called directly, without a fixture, so no case depends on the one before it. The expected
 * thresholds and gun order are written out here, so a change to the game's tables must be repeated
 * in these lists.
 */
#include "game/rank_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

TEST(RankTableTest, EveryThresholdStartsItsRank) {
  const std::vector<int> thresholds = {0,   21,  55,  88,  120,  166,  201,  266,  310,
                                       388, 442, 500, 550, 610,  666,  755,  820,  900,
                                       1010, 1500, 2199, 2999, 3999, 4999, 6999, 8999, 9999};
  // The loop below indexes the list by rank, so a wrong length must stop the test here before it
  // can read past the end.
  ASSERT_EQ(thresholds.size(), 27u);
  for (int rank = 1; rank <= 27; ++rank) {
    int at = thresholds[static_cast<std::size_t>(rank - 1)];
    EXPECT_EQ(getRankForKills(at), rank) << at << " kills";
    if (rank > 1) {
      // One kill less must still give the rank below: 21 kills give rank 2, 20 give rank 1. Rank 1
      // is skipped because nothing lies below it.
      EXPECT_EQ(getRankForKills(at - 1), rank - 1) << at - 1 << " kills";
    }
  }
}

TEST(RankTableTest, TheEdgesOfTheLadder) {
  struct Case {
    int kills;
    int rank;
  };
  // Negative counts fall into rank 1, and counts past the last threshold stay at 27.
  for (Case c : {Case{20, 1}, Case{21, 2}, Case{9998, 26}, Case{9999, 27}, Case{INT_MAX, 27},
                 Case{0, 1}, Case{-5, 1}, Case{INT_MIN, 1}})
    EXPECT_EQ(getRankForKills(c.kills), c.rank) << c.kills << " kills";
}

TEST(RankTableTest, TitlesExistForTheTwentySevenRanksOnly) {
  EXPECT_EQ(getRankTitle(1), "The Beginner");
  EXPECT_EQ(getRankTitle(2), "The Be(er)holder");
  EXPECT_EQ(getRankTitle(19), "The Harum-Scarum");
  EXPECT_EQ(getRankTitle(22), "The Zombie Predator");
  EXPECT_EQ(getRankTitle(27), "The GRAVETALLIER");
  EXPECT_EQ(getRankTitle(0), "");
  EXPECT_EQ(getRankTitle(28), "");
  for (int rank = 1; rank <= 27; ++rank) EXPECT_FALSE(getRankTitle(rank).empty()) << rank;
}

TEST(RankTableTest, GunsUnlockInRankOrder) {
  using Guns = std::vector<enumGunType>;
  const Guns all = {GUN_DRUNKARD, GUN_POWERBOLT, GUN_ELECTRO, GUN_SONAR,    GUN_PEPPER, GUN_PLASMA,
                    GUN_SNIPER,   GUN_ACID,      GUN_JUMBOICE, GUN_SKULLBOW, GUN_RADICAL};
  // How many guns of that list each rank has unlocked.
  struct Case {
    int rank;
    std::size_t unlocked;
  };
  // The result must be the first guns of the list in the same order. Rank 4 adds nothing to rank
  // 3, so both give four guns, ending with GUN_SONAR.
  for (Case c : {Case{0, 0}, Case{1, 3}, Case{2, 3}, Case{3, 4}, Case{4, 4}, Case{5, 5}, Case{7, 5},
                 Case{8, 6}, Case{10, 7}, Case{13, 8}, Case{16, 9}, Case{18, 9}, Case{19, 10},
                 Case{20, 10}, Case{21, 11}, Case{27, 11}})
    EXPECT_EQ(getGunsUnlockedUpTo(c.rank), Guns(all.begin(), all.begin() + static_cast<long>(c.unlocked)))
        << "rank " << c.rank;
}

}  // namespace
