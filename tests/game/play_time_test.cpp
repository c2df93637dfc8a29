/*
 * Checks the arithmetic on hours, minutes and seconds: splitting milliseconds, adding two times
 * and repairing a stored one, with minutes and seconds kept below 60 and hours held at INT_MAX.
 */
#include "game/play_time.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

TEST(PlayTimeTest, AStretchIsSplitIntoHoursMinutesAndSeconds) {
  struct Case {
    std::int64_t ms;
    PlayTime split;
  };
  for (Case c : {Case{0, {0, 0, 0}}, Case{999, {0, 0, 0}}, Case{59'999, {0, 0, 59}},
                 Case{61'000, {0, 1, 1}}, Case{3'723'000, {1, 2, 3}},
                 // A stretch longer than a day adds only its part beyond whole days.
                 Case{25 * 3'600'000LL + 5'000, {1, 0, 5}},
                 // A clock that went back measures nothing.
                 Case{-120'000, {0, 0, 0}},
                 // Far beyond 32 bits of milliseconds.
                 Case{10'000'000'000LL, {17, 46, 40}}})
    EXPECT_EQ(getTimeInHourFormat(c.ms), c.split) << c.ms << " ms";
}

TEST(PlayTimeTest, AddingCarriesSecondsAndMinutes) {
  EXPECT_EQ(addPlayTime({0, 59, 59}, {0, 0, 2}), (PlayTime{1, 0, 1}));
  EXPECT_EQ(addPlayTime({3, 10, 30}, {0, 0, 30}), (PlayTime{3, 11, 0}));
  // Hours are not wrapped at a day here: 0 + 23 plus the carried hour gives 24.
  EXPECT_EQ(addPlayTime({0, 59, 59}, {23, 59, 59}), (PlayTime{24, 59, 58}));
  EXPECT_EQ(addPlayTime({INT_MAX, 59, 0}, {1, 1, 0}), (PlayTime{INT_MAX, 0, 0}));
}

TEST(PlayTimeTest, AStoredTotalOutOfRangeKeepsItsTime) {
  EXPECT_EQ(normalizePlayTime({-3, 75, -1}), (PlayTime{1, 15, 0}));
  EXPECT_EQ(normalizePlayTime({2, 59, 125}), (PlayTime{3, 1, 5}));
  // INT_MAX seconds are 35,791,394 minutes and 7 s. Added to INT_MAX minutes that is
  // 2,183,275,041, more than an int holds, which makes 36,387,917 hours and 21 minutes.
  EXPECT_EQ(normalizePlayTime({0, INT_MAX, INT_MAX}), (PlayTime{36'387'917, 21, 7}));
  EXPECT_EQ(normalizePlayTime({INT_MAX, 120, 0}), (PlayTime{INT_MAX, 0, 0}));
  EXPECT_EQ(normalizePlayTime({4, 30, 15}), (PlayTime{4, 30, 15}));
}

}  // namespace
