/*
 * Checks the numbers a zombie is given at birth. Speed and attack delay are drawn at random within
 * the ranges of the kind, while attack, health and coins are fixed. The tests seed the random
 * source before they draw, so a failure can be repeated. The walk frame delay is not part of these
 * checks on the draw: timeWalkFrames derives it from the walk speed already stored in the stats.
 */
#include "game/zombies/tmorl_zombie_stats.h"

#include <gtest/gtest.h>

#include "engine/platform/random.h"
#include "game/zombies/tmorl_zombie_kind_table.h"

namespace {

constexpr float kWidth = 1024;

struct StatsCase {
  enumZombieType kind;
  float slowest, fastest;  // points per second: width / max and width / min divisor
  int attack;
  float delayMin, delayMax;
  int health, coins;
};

class ZombieStatsDraw : public ::testing::TestWithParam<StatsCase> {};

TEST_P(ZombieStatsDraw, DrawsSpeedAndRestWithinTheKindsRangesAndTakesTheRest) {
  const StatsCase& c = GetParam();
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    engine::setRandomSeed(seed);
    const TMorlZombieStats stats = TMorlZombieStats::draw(c.kind, kWidth, false);
    // The small tolerance absorbs float rounding in the division of the width; for the pit it
    // leaves practically nothing but 0.
    EXPECT_GE(stats.walkSpeed, c.slowest - 1e-3f);
    EXPECT_LE(stats.walkSpeed, c.fastest + 1e-3f);
    EXPECT_GE(stats.attackDelay, c.delayMin);
    EXPECT_LE(stats.attackDelay, c.delayMax);
    EXPECT_EQ(stats.attackValue, c.attack);
    EXPECT_FLOAT_EQ(stats.health, static_cast<float>(c.health));
    EXPECT_EQ(stats.coins, c.coins);
  }
}

// A larger divisor means a slower zombie: the bottle walks between 1024 / 60 = 17.1 and 1024 / 35
// = 29.3 points per second.
INSTANTIATE_TEST_SUITE_P(Kinds, ZombieStatsDraw,
                         ::testing::Values(StatsCase{ZOMBIE_BOTTLE, kWidth / 60, kWidth / 35, 10, 0.2f, 0.7f, 10, 1},
                                           StatsCase{ZOMBIE_MINI, kWidth / 18, kWidth / 8, 5, 0.1f, 0.4f, 7, 1},
                                           StatsCase{ZOMBIE_CHEF, kWidth / 110, kWidth / 80, 20, 0.5f, 0.8f, 34, 2},
                                           StatsCase{ZOMBIE_PIT, 0, 0, 10, 0.4f, 0.8f, 45, 6}));

TEST(ZombieStats, TheGuidedGameHalvesSpeedAndAttackOfTheSameDraw) {
  engine::setRandomSeed(5);
  const TMorlZombieStats normal = TMorlZombieStats::draw(ZOMBIE_DOOR, kWidth, false);
  // The same seed again gives both draws the same random numbers, so the guided flag is the one
  // difference between them.
  engine::setRandomSeed(5);
  const TMorlZombieStats guided = TMorlZombieStats::draw(ZOMBIE_DOOR, kWidth, true);
  EXPECT_FLOAT_EQ(guided.walkSpeed, normal.walkSpeed * 0.5f);
  EXPECT_EQ(guided.attackValue, 7);  // 15 / 2 in whole points
  EXPECT_FLOAT_EQ(guided.attackDelay, normal.attackDelay);
}

TEST(ZombieStats, TheWalkFramesKeepPaceWithTheDrawnSpeed) {
  TMorlZombieStats stats;
  const float average = TMorlZombieKindTable::averageSpeedDivisor(ZOMBIE_CABLE);  // 60
  stats.walkSpeed = kWidth / average;
  stats.timeWalkFrames(ZOMBIE_CABLE, kWidth);
  EXPECT_FLOAT_EQ(stats.walkFrameDelay, 1.0f / 13);  // the walk cycle at the average speed

  stats.walkSpeed = 1.5f * kWidth / average;  // half again as fast: the cycle + 0.5
  stats.timeWalkFrames(ZOMBIE_CABLE, kWidth);
  EXPECT_FLOAT_EQ(stats.walkFrameDelay, 1.5f / 13);

  // The stats still hold the fast speed and the delay of 1.5 / 13, so the 0 comes from the kind
  // and replaces the old value.
  stats.timeWalkFrames(ZOMBIE_PIT, kWidth);
  EXPECT_EQ(stats.walkFrameDelay, 0) << "a kind without walk frames stands";
}

}  // namespace
