// The power-up buttons' rules: what a tap does, the count label, the retry bonus cap and which
// buttons the lessons let in.
#include "game/menus/qvortalis_powerup_buttons.h"

#include <gtest/gtest.h>

#include "framework/qvortalis_stored_keys.h"

namespace {

using Buttons = QvortalisPowerupButtons;
using Tap = Buttons::Tap;

// A tap passes three gates: a running game, the rank the power-up needs, and at least one in
// stock. Each outcome other than Fire names the gate that stopped it.
TEST(PowerupButtonsTest, ATapFiresOnlyInAGameAtTheRankWithOneLeft) {
  struct Case {
    enumHUDTypes type;
    bool running;
    int rank;
    int count;
    Tap outcome;
  };
  // The rows sit on both sides of each rank border: the shock wave fires at rank 0, thunder is
  // refused at 0 and fires at 1, the nuke is refused at 2 and fires at 3. A rank too low shows the
  // bubble even with five in stock.
  const Case cases[] = {
      {HUD_SHOCKWAVE_POWERUP, false, 9, 5, Tap::Nothing}, {HUD_SHOCKWAVE_POWERUP, true, 0, 5, Tap::Fire},
      {HUD_SHOCKWAVE_POWERUP, true, 0, 0, Tap::Buy},      {HUD_THUNDER_POWERUP, true, 0, 5, Tap::ShowBubble},
      {HUD_THUNDER_POWERUP, true, 1, 0, Tap::Buy},        {HUD_THUNDER_POWERUP, true, 1, 1, Tap::Fire},
      {HUD_NUKE_POWERUP, true, 2, 5, Tap::ShowBubble},    {HUD_NUKE_POWERUP, true, 3, 5, Tap::Fire},
      {HUD_NUKE_POWERUP, false, 0, 0, Tap::Nothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Buttons::tapOutcome(c.type, {c.running, c.rank, c.count}), c.outcome)
        << "type " << c.type << " running " << c.running << " rank " << c.rank << " count " << c.count;
}

TEST(PowerupButtonsTest, TheCountShowsPlusAtZeroAndShrinksFromAHundred) {
  EXPECT_FALSE(Buttons::countLabel(-1)) << "a negative count changes nothing";
  const auto zero = Buttons::countLabel(0);
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->text, "+");
  // The plus sign comes without a scale, unlike the numbers below.
  EXPECT_FALSE(zero->scale);
  const auto small = Buttons::countLabel(99);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->text, "99");
  EXPECT_EQ(small->scale, 1.0f);
  // The third digit is what makes the label shrink: 99 keeps full size and 100 gets 0.8.
  const auto large = Buttons::countLabel(100);
  ASSERT_TRUE(large);
  EXPECT_EQ(large->text, "100");
  EXPECT_EQ(large->scale, 0.8f);
}

TEST(PowerupButtonsTest, ARetryBonusThatWouldReachAHundredIsDropped) {
  EXPECT_EQ(Buttons::countAfterBonus(97, 2), 99);
  // 98 + 2 is exactly 100, and the whole bonus is refused; the count is not topped up to 99. 97 +
  // 2 = 99 is the highest result allowed.
  EXPECT_FALSE(Buttons::countAfterBonus(98, 2));
  EXPECT_FALSE(Buttons::countAfterBonus(150, 1));
}

TEST(PowerupButtonsTest, TheShockWavesLessonLetsTheOthersIn) {
  // The arguments tell which lessons were played, in the order shock wave, thunder, nuke. Without
  // the first, the other two count for nothing.
  const Buttons::Shown none = Buttons::shownAfterLessons(false, true, true);
  EXPECT_FALSE(none.shockWave || none.thunder || none.nuke);
  // Once the shock wave's lesson is done each button depends on its own: the missing thunder
  // lesson does not hold back the nuke.
  const Buttons::Shown some = Buttons::shownAfterLessons(true, false, true);
  EXPECT_TRUE(some.shockWave);
  EXPECT_FALSE(some.thunder);
  EXPECT_TRUE(some.nuke);
}

TEST(PowerupButtonsTest, EachButtonFiresItsOwnPowerupAndStoresItsOwnLesson) {
  EXPECT_EQ(Buttons::kind(HUD_SHOCKWAVE_POWERUP).powerup, POWERUP_SHOCKWAVE);
  // Compared as text, not by address. A swapped key would mark another power-up's lesson as
  // played.
  EXPECT_STREQ(Buttons::kind(HUD_SHOCKWAVE_POWERUP).lessonKey, QvortalisStoredKeys::kPlayedShockWaveTutorial);
  EXPECT_STREQ(Buttons::kind(HUD_SHOCKWAVE_POWERUP).analyticsEvent, "Shock Wave");
  EXPECT_EQ(Buttons::kind(HUD_THUNDER_POWERUP).powerup, POWERUP_THUNDER);
  EXPECT_STREQ(Buttons::kind(HUD_THUNDER_POWERUP).lessonKey, QvortalisStoredKeys::kPlayedThunderTutorial);
  EXPECT_STREQ(Buttons::kind(HUD_THUNDER_POWERUP).analyticsEvent, "Thunder Strike");
  EXPECT_EQ(Buttons::kind(HUD_NUKE_POWERUP).powerup, POWERUP_NUKE);
  EXPECT_STREQ(Buttons::kind(HUD_NUKE_POWERUP).lessonKey, QvortalisStoredKeys::kPlayedNukeTutorial);
  EXPECT_STREQ(Buttons::kind(HUD_NUKE_POWERUP).analyticsEvent, "Super Nuke");
}

}  // namespace
