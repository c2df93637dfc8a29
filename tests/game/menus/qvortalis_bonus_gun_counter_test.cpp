// The bonus-gun counter: its text, the pulse of the last five bullets and the end at zero.
#include "game/menus/qvortalis_bonus_gun_counter.h"

#include <gtest/gtest.h>

namespace {

// The rows sit on both sides of each threshold: 6 stays steady while 5 pulses, and 1 is still
// shown while 0 ends the counter. An overshoot of -3 reads as " 0", so the text never turns
// negative. Each row starts its own counter, because one that ended would spoil the next.
TEST(BonusGunCounterTest, ShotsPulseFromFiveAndTheLastOneEndsTheCounter) {
  struct Case {
    int bullets;
    const char* text;
    bool pulse;
    bool gone;
  };
  const Case cases[] = {
      {12, " 12", false, false}, {6, " 6", false, false}, {5, " 5", true, false},
      {1, " 1", true, false},    {0, " 0", true, true},   {-3, " 0", true, true},
  };
  for (const Case& c : cases) {
    QvortalisBonusGunCounter counter;
    counter.start();
    const QvortalisBonusGunCounter::Shot shot = counter.shot(c.bullets);
    EXPECT_EQ(shot.text, c.text) << c.bullets;
    EXPECT_EQ(shot.pulse, c.pulse) << c.bullets;
    EXPECT_EQ(shot.gone, c.gone) << c.bullets;
    EXPECT_EQ(counter.shown(), !c.gone) << c.bullets;
  }
}

TEST(BonusGunCounterTest, ShownFromTheGunUntilTheGameStops) {
  QvortalisBonusGunCounter counter;
  EXPECT_FALSE(counter.shown());
  counter.start();
  EXPECT_TRUE(counter.shown());
  counter.stop();
  EXPECT_FALSE(counter.shown());
  // Works without a counter object; the leading space belongs to the text.
  EXPECT_EQ(QvortalisBonusGunCounter::text(30), " 30");
}

}  // namespace
