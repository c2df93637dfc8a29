/*
 * Checks how a stage is cut into sub-waves, which zombie kinds fill each one, when a pit zombie or
 * a boss comes, and from which angle zombies are released. The planning functions take their
 * random source as an argument, so the tests use it in two ways: the engine's generator with a
 * fixed seed for exact plans and for frequencies, and a scripted list of numbers to follow a
 * single decision. The engine's generator is shared state, so each test that draws from it sets
 * the seed first.
 */
#include "game/zombies/zombie_wave_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "engine/platform/random.h"
#include "framework/ui/qvortalis_math.h"

namespace {

using namespace zombie_wave_plan;
using Qvortalis::QvortalisMath;

int seededDraw(int lo, int hi) { return QvortalisMath::rangeRandi(lo, hi); }

// Seeds again on each call, so the result depends on the stage and the seed alone and not on
// earlier draws. The deque is copied into a vector to compare with the literals below.
std::vector<int> plan(int wave, std::uint64_t seed) {
  engine::setRandomSeed(seed);
  std::deque<int> sizes = planSubWaves(wave, seededDraw);
  return {sizes.begin(), sizes.end()};
}

TEST(ZombieWavePlanTest, SubWaveBoundsGrowWithTheStage) {
  struct Row {
    int wave, total, smallest, largest;
  };
  // Stage 2's largest is 7 (0.35 x 20 exactly), stage 6 on is capped at 25, the smallest at 5.
  for (const Row& row : {Row{1, 10, 3, 3}, Row{2, 20, 3, 7}, Row{4, 40, 3, 14}, Row{5, 50, 5, 23},
                         Row{6, 60, 5, 25}, Row{9, 90, 5, 25}, Row{10, 100, 5, 25}, Row{25, 250, 5, 25}}) {
    EXPECT_EQ(stageTotal(row.wave), row.total) << row.wave;
    EXPECT_EQ(smallestSubWave(row.wave), row.smallest) << row.wave;
    EXPECT_EQ(largestSubWave(row.wave), row.largest) << row.wave;
  }
}

TEST(ZombieWavePlanTest, SubWavesOfFixedSeedStages) {
  // The last entry is what remains of the total: 3 + 3 + 3 leaves 1 of stage 1's 10, although the
  // smallest size is 3. These lists also depend on the number and order of the draws, so a planner
  // that draws differently fails here even if its sums are right.
  EXPECT_EQ(plan(1, 7), (std::vector<int>{3, 3, 3, 1}));
  EXPECT_EQ(plan(2, 7), (std::vector<int>{3, 6, 7, 3, 1}));
  EXPECT_EQ(plan(6, 7), (std::vector<int>{12, 20, 11, 17}));
  EXPECT_EQ(plan(25, 7), (std::vector<int>{12, 20, 11, 23, 7, 8, 13, 16, 24, 15, 7, 14, 19, 15, 18, 19, 9}));
  // The same seed gives the same plan.
  EXPECT_EQ(plan(25, 7), plan(25, 7));
}

TEST(ZombieWavePlanTest, SubWavesAlwaysSumToTheStageTotalWithinTheirBounds) {
  for (int wave = 1; wave <= 60; ++wave) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      std::vector<int> sizes = plan(wave, seed);
      ASSERT_FALSE(sizes.empty());
      EXPECT_EQ(std::accumulate(sizes.begin(), sizes.end(), 0), 10 * wave) << wave << " seed " << seed;
      for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_LE(sizes[i], largestSubWave(wave));
        // Only the last sub-wave is cut below the smallest size.
        if (i + 1 < sizes.size()) { EXPECT_GE(sizes[i], smallestSubWave(wave)) << wave << " seed " << seed; }
        EXPECT_GE(sizes[i], 1);
      }
    }
  }
}

// --- kinds ----------------------------------------------------------------------------------------

KindSet setOf(const std::vector<enumZombieType>& kinds, bool& found) {
  // Looks a list of kinds up among the twelve options, order included, and returns the set of the
  // first match.
  for (KindSet set : {KindSet::A, KindSet::B, KindSet::C})
    for (int option = 1; option <= 4; ++option)
      if (kindSetOption(set, option) == kinds) {
        found = true;
        return set;
      }
  // The set returned after this is only a filler, so the caller has to look at found.
  found = false;
  return KindSet::A;
}

TEST(ZombieWavePlanTest, KindSetsHoldTheirOptions) {
  EXPECT_EQ(kindSetOption(KindSet::C, 1), (std::vector<enumZombieType>{ZOMBIE_BOTTLE, ZOMBIE_CABLE}));
  EXPECT_EQ(kindSetOption(KindSet::A, 4), (std::vector<enumZombieType>{ZOMBIE_PAPERBOY, ZOMBIE_TOMATO, ZOMBIE_WHEEL,
                                                                       ZOMBIE_CABLE, ZOMBIE_BOX, ZOMBIE_MINI}));
  EXPECT_EQ(kindSetOption(KindSet::B, 2), (std::vector<enumZombieType>{ZOMBIE_BLINDFOLDED, ZOMBIE_BOX}));
  // Options run from 1 to 4; the numbers on either side give an empty list.
  EXPECT_TRUE(kindSetOption(KindSet::B, 0).empty());
  EXPECT_TRUE(kindSetOption(KindSet::B, 5).empty());
  // Set C holds only the normal walkers; no set holds a boss or the pit zombie.
  for (int option = 1; option <= 4; ++option)
    for (enumZombieType kind : kindSetOption(KindSet::C, option)) EXPECT_LE(kind, ZOMBIE_MINI);
  // The Chef is kind 10, the last before the Pit at 11 and the bosses from 12, so this one limit
  // keeps out both.
  for (KindSet set : {KindSet::A, KindSet::B})
    for (int option = 1; option <= 4; ++option)
      for (enumZombieType kind : kindSetOption(set, option)) EXPECT_LE(kind, ZOMBIE_CHEF);
}

struct StageRule {
  int wave;
  std::set<KindSet> sets;  // the sets its sub-waves come from
  bool pitWithNoneAlive;    // a pit zombie is asked for when none is alive
  bool pitInstead;          // some requests bring a pit zombie instead of the sub-wave
  bool boss;
};

TEST(ZombieWavePlanTest, KindSetByStage) {
  using K = KindSet;
  // The stages that are not multiples of five are mostly the two ends of a stretch with the same
  // rule, such as 6 and 9 or 21 and 24. The multiples of five have rules of their own.
  const StageRule rules[] = {
      {1, {K::C}, false, false, false},          {4, {K::C}, false, false, false},
      {5, {K::C}, true, false, false},           {6, {K::B}, false, false, false},
      {9, {K::B}, false, false, false},          {10, {K::B, K::C}, false, false, true},
      {11, {K::A, K::B}, false, false, false},   {14, {K::A, K::B}, false, false, false},
      {15, {K::A}, true, true, false},           {16, {K::A, K::C}, false, false, false},
      {19, {K::A, K::C}, false, false, false},   {20, {K::B}, true, true, true},
      {21, {K::A, K::B, K::C}, false, true, false}, {24, {K::A, K::B, K::C}, false, true, false},
      {25, {K::A, K::B}, true, true, true},      {26, {K::A, K::B, K::C}, false, true, false},
      {30, {K::A, K::B}, true, true, true},      {45, {K::A, K::B}, true, true, true},
  };
  engine::setRandomSeed(11);
  auto random = [] { return engine::random32(); };
  for (const StageRule& rule : rules) {
    std::set<KindSet> seen;
    int pitRequests = 0, empties = 0, bossChecks = 0;
    for (int i = 0; i < 400; ++i) {
      // One pit zombie alive: only the "instead" rule can ask for another.
      SubWaveChoice choice = chooseSubWaveKinds(rule.wave, 1, true, random, [&] { ++bossChecks; });
      // An empty list means that a pit zombie replaces the sub-wave, so the request must be set.
      // Skipping the rest keeps pitRequests for requests made beside a sub-wave, which must stay
      // at 0 while one pit zombie is alive.
      if (choice.kinds.empty()) {
        ++empties;
        EXPECT_TRUE(choice.requestPit) << rule.wave;
        continue;
      }
      bool found = false;
      seen.insert(setOf(choice.kinds, found));
      EXPECT_TRUE(found) << rule.wave;
      pitRequests += choice.requestPit;
    }
    EXPECT_EQ(seen, rule.sets) << "stage " << rule.wave;
    EXPECT_EQ(empties > 0, rule.pitInstead) << "stage " << rule.wave;
    // About 120 of the 400 choices should be empty; the tolerance accepts roughly 88 to 152. The
    // seed is fixed, so the outcome changes only when the draws do.
    if (rule.pitInstead) { EXPECT_NEAR(empties / 400.0, 0.3, 0.08) << "stage " << rule.wave; }
    EXPECT_EQ(pitRequests, 0) << "stage " << rule.wave;
    EXPECT_EQ(bossChecks > 0, rule.boss) << "stage " << rule.wave;

    // With no pit zombie alive the special stages always ask for one, beside their sub-wave.
    for (int i = 0; i < 50; ++i) {
      // The boss stages are among these rules, so the chooser must also accept having no boss
      // callback.
      SubWaveChoice none = chooseSubWaveKinds(rule.wave, 0, true, random, nullptr);
      // This holds both ways: stage 15 must ask each time, while stage 21 may ask only when the
      // list is empty.
      EXPECT_EQ(none.requestPit, rule.pitWithNoneAlive || none.kinds.empty()) << "stage " << rule.wave;
    }
  }
}

TEST(ZombieWavePlanTest, PitRulesStandDownWithoutPitsOrWhenThreeAreAlive) {
  engine::setRandomSeed(3);
  auto random = [] { return engine::random32(); };
  for (int wave : {5, 15, 20, 21, 25, 33}) {
    for (int i = 0; i < 200; ++i) {
      SubWaveChoice noPits = chooseSubWaveKinds(wave, 0, false, random, nullptr);
      EXPECT_FALSE(noPits.requestPit) << wave;
      EXPECT_FALSE(noPits.kinds.empty()) << wave;
      SubWaveChoice threeAlive = chooseSubWaveKinds(wave, 3, true, random, nullptr);
      EXPECT_FALSE(threeAlive.kinds.empty()) << wave;
    }
  }
}

TEST(ZombieWavePlanTest, DrawsPickTheSetAndTheOption) {
  // Stage 11: r even -> set A, then option (r AND 3) + 1.
  std::vector<std::uint32_t> draws{4, 2};
  // Hands out the scripted numbers from the front and removes them, so what is left shows how many
  // were used. A script must be long enough, since front() on an empty vector is undefined.
  auto scripted = [&] {
    std::uint32_t r = draws.front();
    draws.erase(draws.begin());
    return r;
  };
  EXPECT_EQ(chooseSubWaveKinds(11, 0, true, scripted, nullptr).kinds, kindSetOption(KindSet::A, 3));
  // Stage 21: U = 0.75 (>= 0.7) asks for a pit zombie instead, and draws nothing more.
  draws = {3221225472u, 99};
  // The draw is taken as a fraction of 2^32: 3221225472 / 4294967296 = 0.75.
  SubWaveChoice pit = chooseSubWaveKinds(21, 0, true, scripted, nullptr);
  EXPECT_TRUE(pit.kinds.empty());
  EXPECT_TRUE(pit.requestPit);
  EXPECT_EQ(draws.size(), 1u);
  // Stage 21: U = 0.25, r mod 3 = 2 -> set C, option 4.
  draws = {1073741824u, 5, 3};
  // 1073741824 / 2^32 = 0.25 stays under 0.7, 5 mod 3 = 2 picks set C, and (3 AND 3) + 1 = 4 is
  // the option.
  EXPECT_EQ(chooseSubWaveKinds(21, 0, true, scripted, nullptr).kinds, kindSetOption(KindSet::C, 4));
}

TEST(ZombieWavePlanTest, StagesWithABoss) {
  std::vector<int> withBoss;
  for (int wave = 1; wave <= 40; ++wave)
    if (stageHasBoss(wave)) withBoss.push_back(wave);
  EXPECT_EQ(withBoss, (std::vector<int>{10, 20, 25, 30, 35, 40}));
}

TEST(ZombieWavePlanTest, BossChoiceSkipsUsedKindsUntilAllFourAreUsed) {
  struct Case {
    std::uint32_t r;
    std::vector<enumZombieType> used;
    enumZombieType expected;
  };
  // The draw gives a starting kind, and used kinds are passed over in the order Lollipop, Nurse,
  // Driller, Rugby, then round to Lollipop. With draw 2 and both Driller and Rugby used, the
  // choice wraps to Lollipop.
  const Case cases[] = {
      {0, {}, ZOMBIE_LOLLIPOP},
      {1, {}, ZOMBIE_NURSE},
      {2, {}, ZOMBIE_DRILLER},
      {0, {ZOMBIE_LOLLIPOP}, ZOMBIE_NURSE},
      {2, {ZOMBIE_DRILLER}, ZOMBIE_RUGBY},
      {2, {ZOMBIE_DRILLER, ZOMBIE_RUGBY}, ZOMBIE_LOLLIPOP},
      {1, {ZOMBIE_NURSE, ZOMBIE_DRILLER, ZOMBIE_RUGBY}, ZOMBIE_LOLLIPOP},
      // With all four used the first draw stands.
      {1, {ZOMBIE_LOLLIPOP, ZOMBIE_NURSE, ZOMBIE_DRILLER, ZOMBIE_RUGBY}, ZOMBIE_NURSE},
  };
  for (const Case& c : cases) EXPECT_EQ(chooseBoss(c.r, c.used), c.expected) << c.r << " used " << c.used.size();

  // A layer's life: no kind repeats before all four have come, and Rugby only after the Driller.
  engine::setRandomSeed(5);
  std::vector<enumZombieType> used;
  for (int stage = 0; stage < 4; ++stage) {
    enumZombieType boss = chooseBoss(engine::random32(), used);
    EXPECT_EQ(std::count(used.begin(), used.end(), boss), 0);
    // No draw starts at Rugby; it is reached by stepping past a used Driller, which must therefore
    // be in the list already.
    if (boss == ZOMBIE_RUGBY) { EXPECT_NE(std::find(used.begin(), used.end(), ZOMBIE_DRILLER), used.end()); }
    used.push_back(boss);
  }
}

TEST(ZombieWavePlanTest, ReleasesNeverComeFromTheBottomSector) {
  engine::setRandomSeed(21);
  int right = 0, top = 0, left = 0;
  bool toggle = false;
  for (int generated = 1; generated <= 4000; ++generated) {
    // The flip makes the toggle true on odd releases and false on even ones. The 2000 odd releases
    // go left; of the even ones, the 1000 multiples of four come from the top and the other 1000
    // from the right.
    toggle = !toggle;  // as the layer flips it before each release
    const int raw = releaseAngle(generated, toggle, kSideSpread, seededDraw);
    // Angles on the right side can be negative, so the forbidden sector is tested on the absolute
    // angle and the sides on the raw one. The limits 210 and 330 are themselves allowed.
    const int angle = QvortalisMath::absoluteAngle(raw);
    ASSERT_FALSE(angle > 210 && angle < 330) << "release " << generated << " at " << angle;
    if (generated % 4 == 0) {
      EXPECT_FALSE(toggle);
      EXPECT_TRUE(raw >= 30 && raw <= 150) << raw;
      ++top;
    } else if (toggle) {
      EXPECT_TRUE(raw >= 150 && raw <= 210) << raw;
      ++left;
    } else {
      EXPECT_TRUE(raw >= -30 && raw <= 30) << raw;
      ++right;
    }
  }
  // Every fourth from the top, the rest shared evenly between left and right.
  EXPECT_EQ(top, 1000);
  EXPECT_EQ(left, 2000);
  EXPECT_EQ(right, 1000);
}

}  // namespace
