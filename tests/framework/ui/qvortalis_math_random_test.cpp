/*
 * Checks the random draws of QvortalisMath and its whole-number division helper. The draws come
 * from the engine's seeded source, which is shared state: the fixture sets it before each test and
 * sets it again afterwards, so the statistical checks see the same numbers on every run. The
 * division tests need no seed and use a plain TEST.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

#include "engine/platform/random.h"
#include "framework/ui/qvortalis_math.h"

namespace {

using Qvortalis::QvortalisMath;

class QvortalisMathRandom : public ::testing::Test {
protected:
  void SetUp() override { engine::setRandomSeed(7); }
  void TearDown() override { engine::setRandomSeed(1); }

  // How often each value came up in `draws` calls of rangeRandi(lo, hi).
  static std::map<int, int> histogram(int lo, int hi, int draws) {
    std::map<int, int> counts;
    // operator[] starts a new value at 0, so the map holds only values that really came up and its
    // size is the number of distinct ones.
    for (int i = 0; i < draws; ++i) ++counts[QvortalisMath::rangeRandi(lo, hi)];
    return counts;
  }
};

TEST_F(QvortalisMathRandom, RangeRandiIncludesBothEndsAndNothingElse) {
  struct Case {
    int lo, hi;
  };
  for (Case c : {Case{0, 1}, Case{-2, 2}, Case{3, 4}, Case{INT_MAX - 1, INT_MAX}, Case{INT_MIN, INT_MIN + 2}}) {
    SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
    // The widest range here has five values, so 400 draws leave practically no chance of missing
    // one.
    std::map<int, int> counts = histogram(c.lo, c.hi, 400);
    EXPECT_EQ(counts.begin()->first, c.lo);
    EXPECT_EQ(counts.rbegin()->first, c.hi);
    // The map is sorted, so the two checks above fix the smallest and largest value. With the
    // right number of keys between them, -2..2 giving 5, no inner value can be missing.
    EXPECT_EQ(static_cast<long long>(counts.size()), static_cast<long long>(c.hi) - c.lo + 1);
  }
}

TEST_F(QvortalisMathRandom, RangeRandiIsUniform) {
  // 2000 hits are expected per value with a standard deviation of about 42, so the tolerance of
  // 200 is wide. The size is asserted first because a value that was never drawn would be absent
  // from the loop.
  std::map<int, int> counts = histogram(0, 9, 20000);
  ASSERT_EQ(counts.size(), 10u);
  for (auto [value, count] : counts) EXPECT_NEAR(count, 2000, 200) << value;
}

TEST_F(QvortalisMathRandom, EmptyAndSingleRangesGiveTheirLowEnd) {
  // A range with hi below lo is what a caller drawing from an empty list asks for.
  const std::pair<int, int> cases[] = {{3, 3}, {5, 4}, {5, -100}, {0, -1}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MIN}};
  for (auto [lo, hi] : cases) {
    for (int i = 0; i < 20; ++i) ASSERT_EQ(QvortalisMath::rangeRandi(lo, hi), lo) << lo << ".." << hi;
  }
  // The widest range draws without overflowing.
  for (int i = 0; i < 100; ++i) QvortalisMath::rangeRandi(INT_MIN, INT_MAX);
}

TEST_F(QvortalisMathRandom, RangeRandfStaysWithinItsEnds) {
  for (int i = 0; i < 20; ++i) ASSERT_EQ(QvortalisMath::rangeRandf(2, 2), 2);
  float sum = 0;
  for (int i = 0; i < 4000; ++i) {
    float u = QvortalisMath::rangeRandf(1, 3);
    ASSERT_TRUE(u >= 1 && u <= 3) << u;
    float reversed = QvortalisMath::rangeRandf(3, 1);
    ASSERT_TRUE(reversed >= 1 && reversed <= 3) << reversed;
    sum += u;
  }
  // The mean of 4000 draws from 1..3 has a standard deviation of about 0.009.
  EXPECT_NEAR(sum / 4000, 2, 0.05);
}

TEST_F(QvortalisMathRandom, TheSeedRepeatsTheDraws) {
  // Mixes both kinds of draw, so the seed has to govern the two together. Integers up to 1000 are
  // exact as float, which keeps the comparison exact.
  auto draw = [] {
    std::vector<float> values;
    for (int i = 0; i < 50; ++i) {
      values.push_back(static_cast<float>(QvortalisMath::rangeRandi(0, 1000)));
      values.push_back(QvortalisMath::rangeRandf(-1, 1));
    }
    return values;
  };
  engine::setRandomSeed(99);
  std::vector<float> first = draw();
  engine::setRandomSeed(99);
  EXPECT_EQ(draw(), first);
  engine::setRandomSeed(100);
  EXPECT_NE(draw(), first);
}

TEST(QvortalisMathCounting, RoundOfFactorCountsWholeFactors) {
  struct Case {
    int value, factor, rounds;
  };
  // Division cuts towards zero, so -7 by 3 gives -2 and not -3. A factor of 0 or below gives 1
  // without dividing.
  const Case cases[] = {{7, 3, 2}, {9, 3, 3}, {2, 5, 0}, {0, 5, 0}, {-7, 3, -2}, {7, 0, 1}, {7, -2, 1}, {INT_MAX, 1, INT_MAX}};
  for (const Case& c : cases) EXPECT_EQ(QvortalisMath::roundOfFactor(c.value, c.factor), c.rounds) << c.value << " / " << c.factor;
}

}  // namespace
