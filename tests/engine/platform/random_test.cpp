/*
 * Checks that one seed fixes the whole random state: the 32-bit draws, the shared Rand48 and the
 * seeds derived by name. It also compares Rand48 with the C library's generator and pins down how
 * 32 bits become a fraction.
 */
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace engine {
namespace {

std::vector<std::uint32_t> draw(int count) {
  std::vector<std::uint32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(random32());
  return values;
}

TEST(RandomSeed, TheSameSeedRepeatsEverySourceAndAnotherSeedDoesNot) {
  setRandomSeed(42);
  std::vector<std::uint32_t> first = draw(16);
  std::int32_t rand48First = sharedRand48().next31();
  std::uint64_t streamFirst = deriveSeed("zombies");

  setRandomSeed(42);
  // Reseeding must reset all sources together, and they are read in the same order as the first
  // time.
  EXPECT_EQ(draw(16), first);
  EXPECT_EQ(sharedRand48().next31(), rand48First);
  EXPECT_EQ(deriveSeed("zombies"), streamFirst);
  EXPECT_EQ(getRandomSeed(), 42u);

  setRandomSeed(43);
  EXPECT_NE(draw(16), first);
  EXPECT_NE(deriveSeed("zombies"), streamFirst);
}

TEST(RandomSeed, StreamsOfOneSeedAreIndependent) {
  setRandomSeed(7);
  EXPECT_NE(deriveSeed("a"), deriveSeed("b"));
  EXPECT_NE(deriveSeed(""), deriveSeed("a"));
}

TEST(Rand48, MatchesTheCLibraryGenerator) {
  for (std::uint32_t seed : {0u, 1u, 1767607200u, 0xFFFFFFFFu}) {
    srand48(static_cast<long>(seed));
    Rand48 ours(seed);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(ours.next31(), static_cast<std::int32_t>(lrand48())) << seed;
    // Both generators are 100 draws on by now, so both are reseeded before the fractions are
    // compared.
    srand48(static_cast<long>(seed));
    ours.seed(seed);
    for (int i = 0; i < 100; ++i) ASSERT_DOUBLE_EQ(ours.nextUnit(), drand48()) << seed;
  }
}

TEST(RandomUnit, IsTheDrawTimesTwoToTheMinus32AndStaysBelowOne) {
  EXPECT_EQ(unitFromBits(0), 0.0);
  EXPECT_EQ(unitFromBits(0x80000000u), 0.5);
  EXPECT_LT(unitFromBits(0xFFFFFFFFu), 1.0);
  EXPECT_EQ(unitFromBits(0xFFFFFFFFu), 4294967295.0 / 4294967296.0);

  setRandomSeed(9);
  std::vector<std::uint32_t> bits = draw(8);
  setRandomSeed(9);
  // Holds only if randomUnit uses exactly one 32-bit draw per call, in sequence.
  for (std::uint32_t b : bits) EXPECT_EQ(randomUnit(), unitFromBits(b));
}

}  // namespace
}  // namespace engine
