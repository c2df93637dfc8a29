#pragma once
// The game's one door to its stored settings.
//
// Every value that must survive a restart (coins, power-up counts, rank, checkpoints, play time,
// counts, tutorial and notice flags, statistics) lives in the engine's user-default store under
// the keys of qvortalis_stored_keys.h. This singleton holds nothing itself: it offers typed reads
// and writes by key and, the first time the game ever runs, writes the first-run value of every
// key that has one.
//
// First run: the constructor calls initDefaultValue() while the marker "User Defalut Has Key
// Values" reads false. That writes, in one transaction (all reach the disk or none, so a crash
// can never leave the marker without the values), the marker first, then the defaults in table
// order: sound on,
// version "1.0", best values 0, coins 100, power-ups 2 each, rank 1, gift rank 1, play count -1,
// launch count 0, tutorial flags false, one 0.0 kill count per zombie kind, the two statistics
// 0.0, free-coin times 0, Friday notice false. A default is written only for a key that holds no
// value, so a store that lost its marker but kept the player's values keeps them. A later start
// finds the marker and writes nothing.
//
// Reads of a key without a value give false, 0, 0.0 or "". Writes take the value first and the
// key second, and are committed when they return; writes that belong together (the three keys of
// the play time) are made inside one `writeTogether()`.
//
// Counters kept as doubles (the kill counts by kind, "Number of Times Player Turn into Zombie",
// "Number of Times Barrel Break") are raised by reading the double, adding 1.0 and writing it back.
// The store is a file a person can edit or a disk can spoil, so every start checks them: a counter
// that is not a number, infinite, negative or above kMaxStoredCount is repaired in the store, with
// a log line. Readers of ranged ints use getIntForKeyInRange, which does the same.
//
// Main thread only.

#include <string>

#include "engine/base/ref.h"
#include "engine/store/user_default.h"

// The highest value a stored counter can hold.
inline constexpr double kMaxStoredCount = 999'999'999.0;

class QvortalisUserDefault : public engine::Ref {
public:
  // The singleton, made (and the first run handled) on the first call.
  static QvortalisUserDefault* getInstance();
  // Forgets the singleton (tests, shutdown); the next getInstance looks at the store again.
  static void destroyInstance();

  // Writes the first-run value of every key that has one and holds no value yet.
  void initDefaultValue();

  std::string getStringForKey(const std::string& key);
  int getIntForKey(const std::string& key);
  float getFloatForKey(const std::string& key);
  bool getBoolForKey(const std::string& key);
  double getDoubleForKey(const std::string& key);

  void setStringForKey(const std::string& value, const std::string& key);
  void setIntForKey(int value, const std::string& key);
  void setFloatForKey(float value, const std::string& key);
  void setBoolForKey(bool value, const std::string& key);
  void setDoubleForKey(double value, const std::string& key);

  // The int under `key` brought into lo..hi; a value outside (or text that is no int) is
  // repaired in the store to the nearest end, with a log line. A key without a value reads as
  // 0 brought into the range, and is not written.
  int getIntForKeyInRange(const std::string& key, int lo, int hi);
  // Writes made until the returned object goes reach the disk together.
  [[nodiscard]] engine::UserDefault::Transaction writeTogether();
  // Brings the stored counters into range (see above).
  void repairCounters();

private:
  QvortalisUserDefault();
  ~QvortalisUserDefault() override = default;
};
