// The stats popup: the eight rows from the player's stored values, damaged ones included, and the
// picture of the worst enemy.
#include "game/popups/tmorl_stats_popup.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "engine/scene/sprite.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "game/popups/tmorl_stats_values.h"
#include "result_popup_fixture.h"

namespace gt_testing {
namespace {

namespace keys = QvortalisStoredKeys;
namespace values = TMorlStatsValues;

// Opens the stats popup over a store the test has filled beforehand. Counts must be planted before
// show(), since the popup's worst enemy is read right after it opens.
class StatsPopupTest : public ResultPopupTest {
protected:
  QvortalisUserDefault& stored() { return *QvortalisUserDefault::getInstance(); }
  // The key is a common prefix followed by the kind's name, so the name must be spelled as the
  // store spells it, "Rubgy" included. A misspelt one would plant a count nobody reads.
  void killedBy(const char* kind, double count) {
    stored().setDoubleForKey(count, std::string(keys::kZombieKilledCountOf) + kind);
  }
  TMorlStatsPopup* show() {
    gameManager();
    popups()->showPopup(POPUP_GAME_STATS);
    // Runs frames until the backdrop routes, which marks the popup as open. The bound of 120
    // frames, two seconds, keeps a popup that does not open from hanging the test.
    for (int i = 0; i < 120 && !popups()->isBackdropRouting(); ++i) frame(1.0f / 60);
    // Gives null when no popup or another kind of popup is current, so callers assert on the
    // pointer before using it.
    return dynamic_cast<TMorlStatsPopup*>(popups()->getCurrentPopup());
  }
};

TEST_F(StatsPopupTest, AFreshPlayerReadsTheBeginnerZerosAndNoWorstEnemy) {
  gameManager();
  const std::array<std::string, values::kRowCount> texts = values::valueTexts();
  EXPECT_EQ(texts, (std::array<std::string, values::kRowCount>{"The Beginner", "0", "0", "00:00:00", "0", "0", "0", "- -"}))
      << "the stored play count of -1 reads 0";
  TMorlStatsPopup* popup = show();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getWorstEnemy(), values::kNoWorstEnemy);
  EXPECT_EQ(popup->getEnemySprite(), nullptr);
  EXPECT_EQ(popup->getTitleText(7), "Your worst enemy: ");
}

TEST_F(StatsPopupTest, StoredCountersShowAsZeroOrTheirClampedValueWhenDamaged) {
  struct Case {
    double stored;
    const char* shown;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Fractions are cut, not rounded, so 7.9 reads 7. Negative values and NaN read 0, and anything
  // above the int range reads its largest value, 2147483647, which a double holds exactly.
  for (const Case& row : {Case{7, "7"}, Case{7.9, "7"}, Case{-3, "0"}, Case{nan, "0"}, Case{-inf, "0"}, Case{inf, "2147483647"},
                          Case{1e300, "2147483647"}, Case{2147483647.0, "2147483647"}}) {
    SCOPED_TRACE(row.stored);
    stored().setDoubleForKey(row.stored, keys::kPlayerTurnIntoZombie);
    stored().setDoubleForKey(row.stored, keys::kBarrelBreak);
    gameManager();
    const std::array<std::string, values::kRowCount> texts = values::valueTexts();
    // Rows count from 0: row 5 is the times the player turned into a zombie, row 6 the barrels
    // broken.
    EXPECT_EQ(texts[5], row.shown);
    EXPECT_EQ(texts[6], row.shown);
  }
}

TEST_F(StatsPopupTest, PlayTimeReadsTwoDigitsAPartAndNeverBelowZero) {
  EXPECT_EQ(values::playTimeText(1, 5, 9), "01:05:09");
  // Each unit is raised to 0 by itself, so the negative hours and minutes do not eat into the 59
  // seconds. Two digits are a minimum width: 123 hours keep all three.
  EXPECT_EQ(values::playTimeText(-1, -5, 59), "00:00:59");
  EXPECT_EQ(values::playTimeText(123, 0, 0), "123:00:00");
  EXPECT_EQ(values::countFromStored(-1), 0);
  EXPECT_EQ(values::countFromStored(INT_MAX), INT_MAX);
}

TEST_F(StatsPopupTest, TheWorstEnemyIsTheKindWithTheMostFinishesAndDamagedCountsDoNotWin) {
  killedBy("Box", 4);
  killedBy("Chef", std::numeric_limits<double>::quiet_NaN());
  killedBy("Nurse", -50);
  // Box is kind 6 and the sole one left with a positive count. NaN needs care here because
  // comparisons with it are false, which can upset a plain search for the maximum.
  EXPECT_EQ(values::worstEnemyCandidates(), std::vector<int>{6});
  TMorlStatsPopup* popup = show();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getWorstEnemy(), 6);
  ASSERT_NE(popup->getEnemySprite(), nullptr);
  EXPECT_FLOAT_EQ(popup->getEnemySprite()->getScale(), 0.5f);
  EXPECT_FLOAT_EQ(popup->getEnemySprite()->getRotation(), 180);
}

TEST_F(StatsPopupTest, KindsEqualAtTheTopArePickedBetweenAtRandom) {
  killedBy("Mini", 9);
  killedBy("Rubgy", 9);
  killedBy("Door", 3);
  // Mini is kind 4 and Rubgy kind 15, both at 9. Door has 3 and drops out, so a tie holds just the
  // kinds at the top, in rising order.
  EXPECT_EQ(values::worstEnemyCandidates(), (std::vector<int>{4, 15}));
  std::set<int> picked;
  // If the pick is even, 40 picks miss one of the two kinds about once in 5 x 10^11 runs, so the
  // test needs no seed of its own.
  for (int i = 0; i < 40; ++i) picked.insert(TMorlStatsPopup::getHighestWorstEnemyZombieType());
  EXPECT_EQ(picked, (std::set<int>{4, 15}));
}

TEST_F(StatsPopupTest, ThePitZombieShowsAsItsPitWithTheStoneAtItsRim) {
  killedBy("Pit", 2);
  TMorlStatsPopup* popup = show();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getWorstEnemy(), 11);
  ASSERT_NE(popup->getEnemySprite(), nullptr);
  EXPECT_EQ(popup->getEnemySprite()->getChildren().size(), 2u) << "the reflection and the stone";
  // The kinds run from 1 to 15, so 16 and 0 lie just outside at either end and have no picture.
  EXPECT_EQ(TMorlStatsPopup::pictureFor(16), nullptr);
  EXPECT_EQ(TMorlStatsPopup::pictureFor(0), nullptr);
}

}  // namespace
}  // namespace gt_testing
