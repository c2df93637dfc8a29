/*
 * Checks the text form of clock moments, the arithmetic of the virtual clock and the swapping of
 * the current clock. Parsing, formatting and weekdays are compared with fixed epoch seconds, which
 * are negative before 1970. The virtual clock gives a wall time that can be set and a monotonic
 * time that just adds up what advance is given. The last test installs a clock of its own and must
 * take it out again, or later tests would see it.
 */
#include "engine/platform/clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// weekday counts from Sunday as 0, so the Thursday of the epoch is 4.
struct MomentCase {
  const char* text;
  std::int64_t epoch;
  int weekday;
};

TEST(ClockMoment, ParsesGoodMomentsAsUtcWithTheirWeekday) {
  const MomentCase cases[] = {
      {"1970-01-01T00:00:00", 0, 4},
      {"2026-01-05T10:00:00", kDefaultVirtualClockStart, 1},
      {"2026-01-05T10:00:00Z", kDefaultVirtualClockStart, 1},
      {"2000-02-29T23:59:59", 951868799, 2},
      {"2024-12-31T12:00:00", 1735646400, 2},
      {"1969-12-31T23:59:59", -1, 3},
  };
  // The epoch -1 is a valid result, so success is judged by the optional and not by its value. It
  // also needs rounding down: -1 / 86400 truncates to day 0, but the moment lies in the day
  // before.
  for (const auto& c : cases) {
    auto epoch = parseClockMoment(c.text);
    ASSERT_TRUE(epoch) << c.text;
    EXPECT_EQ(*epoch, c.epoch) << c.text;
    EXPECT_EQ(utcTime(c.epoch).weekday, c.weekday) << c.text;
  }
  EXPECT_EQ(formatClockMoment(951868799), "2000-02-29T23:59:59Z");
  EXPECT_EQ(formatClockMoment(-1), "1969-12-31T23:59:59Z");
}

TEST(ClockMoment, RejectsMalformedAndImpossibleMoments) {
  // 1900 is no leap year, being divisible by 100 but not by 400, unlike 2000 above. "+026" has the
  // right width and would pass a number parser that accepts a sign.
  for (const char* bad : {"", "2026-01-05", "2026-01-05 10:00:00", "2026-1-05T10:00:00",
                          "2026-13-01T00:00:00", "2026-00-10T00:00:00", "2025-02-29T00:00:00",
                          "1900-02-29T00:00:00", "2026-01-05T24:00:00", "2026-01-05T10:60:00",
                          "2026-01-05T10:00:60", "+026-01-05T10:00:00", "2026-01-05T10:00:00+01",
                          "2026-01-05T10:00:00ZZ", " 2026-01-05T10:00:00"}) {
    EXPECT_FALSE(parseClockMoment(bad)) << "'" << bad << "'";
  }
}

TEST(VirtualClock, StartsAtItsMomentAndMovesOnlyWhenAdvanced) {
  VirtualClock clock(kDefaultVirtualClockStart);
  EXPECT_EQ(clock.wallSeconds(), kDefaultVirtualClockStart);
  EXPECT_EQ(clock.monotonicSeconds(), 0.0);
  LocalTime t = clock.localTime();
  EXPECT_EQ(t.year, 2026);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 5);
  EXPECT_EQ(t.weekday, 1);
  EXPECT_EQ(t.hour, 10);
  EXPECT_EQ(t.minute, 0);

  // A frame interval does not add up exactly in binary; the clock must not drift over an hour.
  for (int frame = 0; frame < 60 * 3600; ++frame) clock.advance(1.0 / 60.0);
  // 216000 steps of 1/60 s make 3600 s. The comparison is exact, so a sum that fell a hair short
  // and was cut to whole seconds would fail.
  EXPECT_EQ(clock.wallSeconds(), kDefaultVirtualClockStart + 3600);
  EXPECT_NEAR(clock.monotonicSeconds(), 3600.0, 1e-3);
  EXPECT_EQ(clock.localTime().hour, 11);

  clock.advance(-5);  // never back
  EXPECT_EQ(clock.wallSeconds(), kDefaultVirtualClockStart + 3600);
}

TEST(VirtualClock, SettingTheWallClockLeavesMonotonicTimeAlone) {
  VirtualClock clock(1000);
  clock.advance(2.5);
  clock.setWallSeconds(500);
  EXPECT_EQ(clock.wallSeconds(), 500);
  EXPECT_DOUBLE_EQ(clock.monotonicSeconds(), 2.5);
  clock.advance(1);
  EXPECT_EQ(clock.wallSeconds(), 501);
}

TEST(VirtualClock, MillisecondCountIsTheWallClockIn32BitsAndDifferencesSurviveTheWrap) {
  // 2^32 ms after the epoch is 4294967.296 s: start just before the wrap.
  VirtualClock clock(4294967);
  std::uint32_t before = clock.wallMilliseconds32();
  // 4294967000 is 296 below 2^32, so one more second wraps to 704. The unsigned difference 704 -
  // 4294967000 is again 1000 modulo 2^32.
  EXPECT_EQ(before, 4294967000u);
  clock.advance(1.0);
  std::uint32_t after = clock.wallMilliseconds32();
  EXPECT_LT(after, before);  // wrapped
  EXPECT_EQ(static_cast<std::uint32_t>(after - before), 1000u);
}

TEST(CurrentClock, IsTheInstalledClockUntilReplaced) {
  auto virtualClock = std::make_unique<VirtualClock>(kDefaultVirtualClockStart);
  VirtualClock* raw = virtualClock.get();
  setClock(std::move(virtualClock));
  EXPECT_EQ(&currentClock(), raw);
  raw->advance(60);
  EXPECT_EQ(currentClock().wallSeconds(), kDefaultVirtualClockStart + 60);
  setClock(nullptr);
  // raw may dangle by now and is compared as an address, not dereferenced.
  EXPECT_NE(&currentClock(), raw);
  EXPECT_GT(currentClock().wallSeconds(), kDefaultVirtualClockStart - 86400 * 365 * 10);
}

}  // namespace
}  // namespace engine
