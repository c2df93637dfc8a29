/*
 * Exercises an energy meter that adds a signed change, caps what it stores between empty and full,
 * passes a figure to its display callback and returns whether the energy is gone. A table of cases
 * drives change() from a chosen starting level, with the callback collecting what it is told into
 * a vector. Separate tests cover refill, reset and a meter built without a callback.
 */
#include "game/play/tmorl_energy_meter.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct MeterCase {
  const char* name;
  float before;        // drained from full to this first
  float delta;
  bool powerupActive;
  float after;
  std::optional<float> shown;  // what the bar is told, if anything
  bool gone;
};

class EnergyMeterChange : public ::testing::TestWithParam<MeterCase> {};

TEST_P(EnergyMeterChange, AddsShowsClampsAndTellsWhenTheEnergyIsGone) {
  const MeterCase& c = GetParam();
  std::vector<float> shown;
  TMorlEnergyMeter meter([&shown](float percent) { shown.push_back(percent); });
  // A new meter starts full at 100, so the starting level is reached by draining: a before of 60
  // gives 60 - 100 = -40. The power-up flag has to be false here, because a loss during a power-up
  // is ignored and the meter would stay full.
  meter.change(c.before - TMorlEnergyMeter::kFullEnergy, false);
  // The draining change reports to the callback too; without clearing, the size check below would
  // count that report as well.
  shown.clear();

  EXPECT_EQ(meter.change(c.delta, c.powerupActive), c.gone);
  EXPECT_FLOAT_EQ(meter.getCurrent(), c.after);
  EXPECT_FLOAT_EQ(meter.getMax(), TMorlEnergyMeter::kFullEnergy);
  if (c.shown) {
    // Must stop the test on failure, since shown[0] would read past the end of an empty vector.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FLOAT_EQ(shown[0], *c.shown);
  } else {
    EXPECT_TRUE(shown.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnergyMeterChange,
    ::testing::Values(MeterCase{"Hit", 60, -15, false, 45, 45.0f, false},
                      // The bar is told the sum before it is capped at 0 or at full.
                      MeterCase{"HitPastEmpty", 5, -12, false, 0, -7.0f, true},
                      MeterCase{"HitToExactlyEmpty", 10, -10, false, 0, 0.0f, true},
                      MeterCase{"GainPastFull", 95, 20, false, 100, 115.0f, false},
                      MeterCase{"HitDuringPowerupIgnored", 30, -25, true, 30, std::nullopt, false},
                      MeterCase{"GainDuringPowerupCounts", 90, 25, true, 100, 115.0f, false},
                      MeterCase{"HitOnEmptyStaysGone", 0, -5, false, 0, -5.0f, true}),
    [](const ::testing::TestParamInfo<MeterCase>& test) { return test.param.name; });

TEST(EnergyMeter, RefillShowsFullAndResetStartsAFreshGame) {
  std::vector<float> shown;
  TMorlEnergyMeter meter([&shown](float percent) { shown.push_back(percent); });
  meter.change(-70, false);
  meter.refill();
  EXPECT_FLOAT_EQ(meter.getCurrent(), 100);
  EXPECT_FLOAT_EQ(shown.back(), 100);

  meter.change(-100, false);
  // The call count is taken after the drain, so the comparison below proves that reset() itself
  // sends nothing to the display.
  const std::size_t calls = shown.size();
  meter.reset();
  EXPECT_FLOAT_EQ(meter.getCurrent(), 100);
  EXPECT_FLOAT_EQ(meter.getMax(), 100);
  EXPECT_EQ(shown.size(), calls);  // a new game shows its bar when its stage starts
}

TEST(EnergyMeter, CountsWithoutADisplay) {
  TMorlEnergyMeter meter;
  EXPECT_FALSE(meter.change(-40, false));
  meter.show();
  // The earlier loss left 60, so 60 - 80 falls to -20, which is stored as 0 and reported as gone.
  EXPECT_TRUE(meter.change(-80, false));
  EXPECT_FLOAT_EQ(meter.getCurrent(), 0);
}

}  // namespace
