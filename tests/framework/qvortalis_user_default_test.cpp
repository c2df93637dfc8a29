/*
 * Checks which entries QvortalisUserDefault puts into the key-value store on a first run, and how
 * it treats entries that are already there. The expected state is a table built by firstRunColumn,
 * and expectStored compares its rows with the store one at a time. Tests act through the wrapper
 * and look underneath it through rawStore(), which tells a missing key from one that holds zero.
 * The first getInstance() call fills in the defaults, so a test that needs earlier data has to
 * write it through rawStore() before that call.
 */
#include "framework/qvortalis_user_default.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "framework/qvortalis_stored_keys.h"
#include "state_fixture.h"

namespace {

namespace keys = QvortalisStoredKeys;
using QvortalisUserDefaultTest = gt_testing::GameStateTest;

using Expected = std::variant<bool, int, double, std::string>;
// The type is listed beside the value because the two are checked separately: the type against the
// entry's own record, the value through the getter that matches the variant's alternative.
struct FirstRun {
  std::string key;
  engine::UserDefault::Type type;
  Expected value;
};

std::vector<FirstRun> firstRunColumn() {
  using T = engine::UserDefault::Type;
  // The literal's C++ type picks the variant alternative, and so the getter used later. A Double
  // row must say 0.0, since a plain 0 would be held as int and read as an integer. The version is
  // wrapped in std::string because a bare literal is a pointer, which older language rules convert
  // to bool.
  std::vector<FirstRun> rows = {
      {"User Defalut Has Key Values", T::Bool, true},
      {"Can play sound for Game", T::Bool, true},
      {"Current Game/App Version", T::String, std::string("1.0")},
      {"Best_Progress_Score", T::Integer, 0},
      {"Best_Progress_Reward", T::Integer, 0},
      {"Best_Progress_Zombie_Killed", T::Integer, 0},
      {"HUD_GOLD", T::Integer, 100},
      {"HUD_SILVER", T::Integer, 0},
      {"HUD_HINT", T::Integer, 0},
      {"HUD_STAR_COLLECTED", T::Integer, 0},
      {"HUD_SHOCKWAVE_POWERUP", T::Integer, 2},
      {"HUD_THUNDER_POWERUP", T::Integer, 2},
      {"HUD_NUKE_POWERUP", T::Integer, 2},
      {"PLAYER RANK", T::Integer, 1},
      {"Gift Collected Rank by User", T::Integer, 1},
      {"GAME PLAY SESSION COUNT", T::Integer, -1},
      {"GAME PLAY LAUNCH COUNT", T::Integer, 0},
      {"Played Tutorial for Shock Wave Powerup", T::Bool, false},
      {"Played Tutorial for Thunder Powerup", T::Bool, false},
      {"Played Tutorial for Nuke Powerup", T::Bool, false},
      {"Played Rent Gun Popup", T::Bool, false},
      {"Played Shop Tutorial", T::Bool, false},
      {"Number of Times Player Turn into Zombie", T::Double, 0.0},
      {"Number of Times Barrel Break", T::Double, 0.0},
      {"Free Coin Background Start Time", T::Integer, 0},
      {"Free Coin Remaining Time", T::Integer, 0},
      {"Push Notification Friday", T::Bool, false},
  };
  // Adds one Double row for each kind, such as "Zombie Killed Count of Bottle". The prefix ends in
  // a space, and the kinds must keep their stored spelling, "Rubgy" included, because the text is
  // the key.
  for (const char* kind : {"Bottle", "Cable", "Door", "Mini", "Blindfolded", "Box", "Wheel",
                           "Paperboy", "Tomato", "Chef", "Pit", "Lollipop", "Nurse", "Driller",
                           "Rubgy"})
    rows.push_back({std::string("Zombie Killed Count of ") + kind, T::Double, 0.0});
  return rows;
}

// The keys that have no first-run value and so read as zero until written.
const std::vector<std::string> kKeysWithoutDefault = {
    "App Launch Count", "Highest Stage", "Hour Time", "Minute Time", "Seconds Time",
    "Maxinum Check Point Purchased", "Game Opened by Push Notification",
    "Tag Of the Push Notification", "Game Launched Notification", "Current Tag Notification"};

void expectStored(engine::UserDefault& store, const FirstRun& row) {
  // Names the key in any failure below, since all rows share the same assertions.
  SCOPED_TRACE(row.key);
  // Held in a local so that begin(), end() and the iterator found all belong to one container.
  auto entries = store.entries();
  auto it = std::find_if(entries.begin(), entries.end(),
                         [&](const engine::UserDefault::Entry& e) { return e.key == row.key; });
  // A missing key ends this helper before the iterator is dereferenced. It does not end the
  // calling test, so the remaining rows are still checked.
  ASSERT_NE(it, entries.end());
  EXPECT_EQ(it->type, row.type);
  // get_if yields null for alternatives that are not held, so just one of the four blocks runs for
  // a row.
  if (auto* b = std::get_if<bool>(&row.value)) {
    EXPECT_EQ(store.getBoolForKey(row.key), *b);
  }
  if (auto* i = std::get_if<int>(&row.value)) {
    EXPECT_EQ(store.getIntegerForKey(row.key), *i);
  }
  if (auto* d = std::get_if<double>(&row.value)) {
    EXPECT_EQ(store.getDoubleForKey(row.key), *d);
  }
  if (auto* s = std::get_if<std::string>(&row.value)) {
    EXPECT_EQ(store.getStringForKey(row.key), *s);
  }
}

TEST_F(QvortalisUserDefaultTest, FirstRunWritesEveryDefaultAndNothingElse) {
  QvortalisUserDefault::getInstance();
  std::vector<FirstRun> column = firstRunColumn();
  for (const FirstRun& row : column) expectStored(rawStore(), row);
  // With each row already found, equal sizes rule out extra entries. The table holds 42 distinct
  // keys, 27 written out and 15 from the loop, so one additional default makes this fail.
  EXPECT_EQ(rawStore().entries().size(), column.size());
  for (const std::string& key : kKeysWithoutDefault) EXPECT_FALSE(rawStore().hasKey(key)) << key;
}

// Reading an absent key gives the zero of the requested type, both for keys the game knows and for
// an unknown one.
TEST_F(QvortalisUserDefaultTest, KeysWithoutValueReadAsZero) {
  QvortalisUserDefault* stored = QvortalisUserDefault::getInstance();
  EXPECT_EQ(stored->getIntForKey("Highest Stage"), 0);
  EXPECT_EQ(stored->getStringForKey("Maxinum Check Point Purchased"), "");
  EXPECT_FALSE(stored->getBoolForKey("Game Launched Notification"));
  EXPECT_EQ(stored->getDoubleForKey("no such key"), 0.0);
  EXPECT_EQ(stored->getFloatForKey("no such key"), 0.0f);
}

TEST_F(QvortalisUserDefaultTest, LaterStartsKeepEveryChange) {
  QvortalisUserDefault* stored = QvortalisUserDefault::getInstance();
  // The new values include 0 and false on purpose. If a later start judged a key by its value
  // instead of its presence, HUD_GOLD would return to 100 and the sound flag to true.
  stored->setIntForKey(0, "HUD_GOLD");
  stored->setIntForKey(-1, "HUD_NUKE_POWERUP");
  stored->setBoolForKey(false, "Can play sound for Game");
  stored->setStringForKey("2.5", "Current Game/App Version");
  stored->setDoubleForKey(3.0, "Zombie Killed Count of Rubgy");
  restartStore();

  // The instance is fetched again after the restart; the earlier pointer is not used beyond that
  // point.
  stored = QvortalisUserDefault::getInstance();
  EXPECT_EQ(stored->getIntForKey("HUD_GOLD"), 0);
  EXPECT_EQ(stored->getIntForKey("HUD_NUKE_POWERUP"), -1);
  EXPECT_FALSE(stored->getBoolForKey("Can play sound for Game"));
  EXPECT_EQ(stored->getStringForKey("Current Game/App Version"), "2.5");
  EXPECT_EQ(stored->getDoubleForKey("Zombie Killed Count of Rubgy"), 3.0);
}

TEST_F(QvortalisUserDefaultTest, StoreThatLostItsMarkerKeepsWhatSurvived) {
  // A store from an earlier run whose marker is gone but whose progress is still there.
  rawStore().setBoolForKey(keys::kHasKeyValues, false);
  // The surviving values differ from the defaults 100, 1 and -1, so an overwrite by the first-run
  // pass would show. They are written before getInstance() because that call does the filling in.
  rawStore().setIntegerForKey("HUD_GOLD", 7);
  rawStore().setIntegerForKey("PLAYER RANK", 12);
  rawStore().setIntegerForKey("GAME PLAY SESSION COUNT", 40);

  QvortalisUserDefault* stored = QvortalisUserDefault::getInstance();
  // The marker is the one existing entry that changes: it was stored as false and must read true
  // afterwards, while the other existing entries stay as they were.
  EXPECT_TRUE(stored->getBoolForKey(keys::kHasKeyValues));
  EXPECT_EQ(stored->getIntForKey("HUD_GOLD"), 7);
  EXPECT_EQ(stored->getIntForKey("PLAYER RANK"), 12);
  EXPECT_EQ(stored->getIntForKey("GAME PLAY SESSION COUNT"), 40);
  // What was lost gets its first-run value.
  EXPECT_EQ(stored->getIntForKey("HUD_SHOCKWAVE_POWERUP"), 2);
  EXPECT_EQ(stored->getStringForKey("Current Game/App Version"), "1.0");
}

TEST_F(QvortalisUserDefaultTest, KeysAreComparedLetterForLetter) {
  QvortalisUserDefault* stored = QvortalisUserDefault::getInstance();
  // The kill-count keys end in a space between "of" and the kind; the trimmed spelling is another key.
  stored->setDoubleForKey(stored->getDoubleForKey("Zombie Killed Count of Chef") + 1.0,
                          "Zombie Killed Count of Chef");
  // The second increment starts from what the first one stored, 0.0 to 1.0 to 2.0. The total is
  // reached only if reads and writes meet in the same entry.
  stored->setDoubleForKey(stored->getDoubleForKey("Zombie Killed Count of Chef") + 1.0,
                          "Zombie Killed Count of Chef");
  EXPECT_EQ(stored->getDoubleForKey("Zombie Killed Count of Chef"), 2.0);
  EXPECT_FALSE(rawStore().hasKey("Zombie Killed Count ofChef"));
  // The stored names are "User Defalut Has Key Values" and "Maxinum Check Point Purchased".
  // Correcting the spelling in code would address a different key and leave existing players' data
  // unread.
  EXPECT_FALSE(rawStore().hasKey("User Default Has Key Values"));
  EXPECT_FALSE(rawStore().hasKey("Maximum Check Point Purchased"));
}

// The wrapper's setters take value then key, the reverse of the raw store's key then value. For
// strings both parameters are text, so swapped arguments would still compile.
TEST_F(QvortalisUserDefaultTest, TypedWritesTakeTheValueFirst) {
  QvortalisUserDefault* stored = QvortalisUserDefault::getInstance();
  // 0.75 and 0.125 are exact in binary, so plain equality is enough after the round trip.
  stored->setFloatForKey(0.75f, "a float");
  stored->setDoubleForKey(0.125, "a double");
  stored->setStringForKey("1>5>10>", "Maxinum Check Point Purchased");
  EXPECT_EQ(stored->getFloatForKey("a float"), 0.75f);
  EXPECT_EQ(stored->getDoubleForKey("a double"), 0.125);
  EXPECT_EQ(stored->getStringForKey("Maxinum Check Point Purchased"), "1>5>10>");
}

}  // namespace
