// Values a person or a damaged disk may leave in the store: each is brought into its range when
// the game starts, the repair is stored, and one log line names it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "game/tmorl_game_manager.h"
#include "progress_fixture.h"

namespace gt_testing {
namespace {

// The log sink in startGame captures nothing, so the lines go to storage it can reach without a
// capture. Being static, the list outlives a single test and has to be cleared between uses.
std::vector<std::string>& capturedLog() {
  static std::vector<std::string> lines;
  return lines;
}

class StoredValueRepairTest : public ProgressTest {
protected:
  void SetUp() override {
    ProgressTest::SetUp();
    capturedLog().clear();
  }
  // Starts the game's managers over the store as planted, capturing the log.
  void startGame() {
    // The old manager and store must go first, or the running manager would be handed back and the
    // planted values would not be read as at a start. The sink is set after that, so lines from
    // the shutdown are not counted, and it is put back to silentLog before the checks.
    restartProgram();
    engine::setLogSink([](const std::string& line) { capturedLog().push_back(line); });
    gameManager();
    engine::setLogSink(&silentLog);
  }
};

enum class Kind { Int, Double, String };

// Planted and expected values are both text, so a row can hold what a number type could not, such
// as "lots" or a gold count too large for an int.
struct Repair {
  const char* key;
  Kind kind;
  const char* planted;  // the stored text
  const char* repaired;  // the text stored after the start
};

TEST_F(StoredValueRepairTest, EveryOutOfRangeValueIsRepairedStoredAndLogged) {
  // The rows show the ranges: 0 to 99 for the boosters and 0 to 999999999 for gold, a rank of at
  // most 27, a gift rank from 1 and a session count from -1. Doubles that are not finite become 0,
  // even positive infinity, while the finite 1e300 is cut to the upper limit and 2.5 loses its
  // fraction.
  const Repair repairs[] = {
      {"HUD_SHOCKWAVE_POWERUP", Kind::Int, "150", "99"},
      {"HUD_THUNDER_POWERUP", Kind::Int, "-4", "0"},
      {"HUD_NUKE_POWERUP", Kind::Int, "2147483647", "99"},
      {"HUD_GOLD", Kind::Int, "-250", "0"},
      {"HUD_GOLD", Kind::Int, "99999999999", "999999999"},
      {"HUD_GOLD", Kind::String, "lots", "0"},
      {"Best_Progress_Zombie_Killed", Kind::Int, "-1", "0"},
      {"PLAYER RANK", Kind::Int, "99", "27"},
      {"Gift Collected Rank by User", Kind::Int, "0", "1"},
      {"GAME PLAY SESSION COUNT", Kind::Int, "-9", "-1"},
      {"Highest Stage", Kind::Int, "-3", "0"},
      {"Number of Times Barrel Break", Kind::Double, "nan", "0"},
      {"Number of Times Player Turn into Zombie", Kind::Double, "inf", "0"},
      {"Zombie Killed Count of Chef", Kind::Double, "-inf", "0"},
      {"Zombie Killed Count of Door", Kind::Double, "1e300", "999999999"},
      {"Zombie Killed Count of Box", Kind::Double, "-2", "0"},
      {"Zombie Killed Count of Nurse", Kind::Double, "2.5", "2"},
  };
  for (const Repair& r : repairs) {
    SCOPED_TRACE(std::string(r.key) + " = " + r.planted);
    // The manager and store must be up before a value is planted over them. Since the row before
    // left a repaired value behind, the value planted now is the one fault the next start finds,
    // hence exactly one log line.
    gameManager();
    rawStore().setStringForKey(r.key, r.planted);
    startGame();
    EXPECT_EQ(rawStore().getStringForKey(r.key), r.repaired);
    ASSERT_EQ(capturedLog().size(), 1u);
    EXPECT_NE(capturedLog()[0].find(r.key), std::string::npos) << capturedLog()[0];
    capturedLog().clear();
  }
}

TEST_F(StoredValueRepairTest, PlayTimeBeyondItsUnitsIsCarriedIntoHours) {
  gameManager();
  // 3600 seconds carry 60 minutes, making 185 minutes, which are 3 hours and 5 minutes; with the
  // stored hour that is 4:05:00. The three keys are repaired as one value, so a single line is
  // logged.
  rawStore().setIntegerForKey("Hour Time", 1);
  rawStore().setIntegerForKey("Minute Time", 125);
  rawStore().setIntegerForKey("Seconds Time", 3600);
  startGame();
  EXPECT_EQ(gameManager()->getHourTime(), 4);
  EXPECT_EQ(gameManager()->getMinuteTime(), 5);
  EXPECT_EQ(gameManager()->getSecondsTime(), 0);
  EXPECT_EQ(rawStore().getIntegerForKey("Hour Time"), 4);
  EXPECT_EQ(rawStore().getIntegerForKey("Minute Time"), 5);
  EXPECT_EQ(rawStore().getIntegerForKey("Seconds Time"), 0);
  EXPECT_EQ(capturedLog().size(), 1u);
}

TEST_F(StoredValueRepairTest, ACheckPointTextOfTooManyPiecesIsReadOnlyAsFarAsItCanHoldCheckPoints) {
  gameManager();
  std::string text;
  // The repeated 5 collapses into one entry and 1 is put in front, giving "1>5>". Had the last
  // piece been read, 10000 would show in the text or as the highest check point.
  for (int i = 0; i < 100'000; ++i) text += "5>";
  text += "10000>";  // past every piece a text can hold
  rawStore().setStringForKey("Maxinum Check Point Purchased", text);
  startGame();
  EXPECT_EQ(rawStore().getStringForKey("Maxinum Check Point Purchased"), "1>5>");
  EXPECT_EQ(gameManager()->getMaxCheckPoint(), 5);
  EXPECT_EQ(capturedLog().size(), 1u);
}

TEST_F(StoredValueRepairTest, ValuesInRangeAreLeftAloneAndSayNothing) {
  // The first start leaves a store in its normal state, and the second, with the log captured,
  // must find nothing to repair in it.
  gameManager();
  startGame();
  EXPECT_TRUE(capturedLog().empty());
}

}  // namespace
}  // namespace gt_testing
