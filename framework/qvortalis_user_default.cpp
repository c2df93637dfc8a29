/*
 * Puts typed getters and setters over the engine's store and keeps what is stored usable. Making
 * the single instance first fills in missing first-run values from one ordered table, then repairs
 * the counters, so both are done before getInstance hands the object out. Ranged ints are checked
 * later, on each getIntForKeyInRange, which writes a corrected value back. The other getters pass
 * on what the store gives them.
 */
#include "framework/qvortalis_user_default.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/log.h"
#include "engine/store/value_text.h"

#include "engine/store/user_default.h"
#include "framework/qvortalis_hud_types.h"
#include "framework/qvortalis_progress_types.h"
#include "framework/qvortalis_singletons.h"
#include "framework/qvortalis_stored_keys.h"

namespace {

// After destroyInstance this is null again, and the next getInstance repeats the first-run check
// and the counter repair.
QvortalisUserDefault* instance = nullptr;

using QvortalisSingletons::engineStore;

using FirstRunValue = std::variant<bool, int, double, std::string>;
// The type held in the value picks the store's setter, so 0 and 0.0 differ here: a counter kept as
// a double has to be listed as 0.0.
struct FirstRunEntry {
  std::string key;
  FirstRunValue value;
};

// The first-run column of the stored-key table, in the order it is written.
std::vector<FirstRunEntry> firstRunTable() {
  namespace keys = QvortalisStoredKeys;
  std::vector<FirstRunEntry> table = {
      {keys::kHasKeyValues, true},
      {keys::kCanPlaySound, true},
      {keys::kAppVersion, std::string("1.0")},
  };
  // Both ends are included, so a new progress type gets a first-run value only if
  // kLastProgressType covers it.
  for (int type = kFirstProgressType; type <= kLastProgressType; ++type)
    table.push_back({getBestProgressKey(type), 0});
  for (int type = kFirstHUDType; type <= kLastHUDType; ++type)
    table.push_back({getHUDTypeName(type), getHUDFirstRunValue(type)});
  table.push_back({keys::kPlayerRank, 1});
  table.push_back({keys::kGiftCollectedRank, 1});
  table.push_back({keys::kGamePlaySessionCount, -1});
  table.push_back({keys::kGamePlayLaunchCount, 0});
  table.push_back({keys::kPlayedShockWaveTutorial, false});
  table.push_back({keys::kPlayedThunderTutorial, false});
  table.push_back({keys::kPlayedNukeTutorial, false});
  table.push_back({keys::kPlayedRentGunPopup, false});
  table.push_back({keys::kPlayedShopTutorial, false});
  // The prefix ends in a space, so the parts join without a separator: "Zombie Killed Count of "
  // and "Bottle" give "Zombie Killed Count of Bottle".
  for (const char* kind : keys::kZombieKindNames)
    table.push_back({std::string(keys::kZombieKilledCountOf) + kind, 0.0});
  table.push_back({keys::kPlayerTurnIntoZombie, 0.0});
  table.push_back({keys::kBarrelBreak, 0.0});
  table.push_back({keys::kFreeCoinBackgroundStartTime, 0});
  table.push_back({keys::kFreeCoinRemainingTime, 0});
  table.push_back({keys::kPushNotificationFriday, false});
  return table;
}

// A stored text as a log line shows it: at most 40 bytes of it.
std::string shown(const std::string& text) { return text.size() <= 40 ? text : text.substr(0, 40) + "..."; }

void writeValue(const std::string& key, const FirstRunValue& value) {
  struct Writer {
    const std::string& key;
    void operator()(bool v) const { engineStore().setBoolForKey(key, v); }
    void operator()(int v) const { engineStore().setIntegerForKey(key, v); }
    void operator()(double v) const { engineStore().setDoubleForKey(key, v); }
    void operator()(const std::string& v) const { engineStore().setStringForKey(key, v); }
  };
  std::visit(Writer{key}, value);
}

}  // namespace

QvortalisUserDefault* QvortalisUserDefault::getInstance() {
  if (!instance) instance = new QvortalisUserDefault();
  return instance;
}

void QvortalisUserDefault::destroyInstance() {
  // The pointer is cleared before the release, so it never refers to an object already let go.
  // Without an instance nothing happens.
  if (instance) std::exchange(instance, nullptr)->release();
}

QvortalisUserDefault::QvortalisUserDefault() {
  // The instance pointer is still null while the constructor runs, so nothing called from here may
  // go through getInstance: it would construct another object. The repair runs on every
  // construction, not just the first run.
  if (!getBoolForKey(QvortalisStoredKeys::kHasKeyValues)) initDefaultValue();
  repairCounters();
}

void QvortalisUserDefault::initDefaultValue() {
  engine::UserDefault::Transaction together(engineStore());
  for (const FirstRunEntry& entry : firstRunTable()) {
    // The marker itself is rewritten: it may be present but false.
    bool isMarker = entry.key == QvortalisStoredKeys::kHasKeyValues;
    // Values already stored are kept: a store without the marker but with a player rank of 5 still
    // has 5 afterwards.
    if (isMarker || !engineStore().hasKey(entry.key)) writeValue(entry.key, entry.value);
  }
}

void QvortalisUserDefault::repairCounters() {
  namespace keys = QvortalisStoredKeys;
  std::vector<std::string> counters = {keys::kPlayerTurnIntoZombie, keys::kBarrelBreak};
  for (const char* kind : keys::kZombieKindNames) counters.push_back(std::string(keys::kZombieKilledCountOf) + kind);
  engine::UserDefault::Transaction together(engineStore());
  for (const std::string& key : counters) {
    // A missing counter is left missing rather than created as 0.
    if (!engineStore().hasKey(key)) continue;
    const std::string text = engineStore().getStringForKey(key);
    const std::optional<double> count = engine::valuetext::parseDouble(text);
    // Fractions are cut and the result is held to 0..kMaxStoredCount: 12.7 becomes 12 and -3
    // becomes 0. Infinity, NaN and text that does not parse become 0, not the maximum.
    double repaired = count && std::isfinite(*count) ? std::clamp(std::floor(*count), 0.0, kMaxStoredCount) : 0.0;
    // Unparsable text must not pass as a good 0, so the skip also needs a parsed count.
    if (count && repaired == *count) continue;
    engine::log("Store: \"%s\" held %s, not a count of 0 to %.0f: stored %.0f", key.c_str(), shown(text).c_str(),
                kMaxStoredCount, repaired);
    setDoubleForKey(repaired, key);
  }
}

int QvortalisUserDefault::getIntForKeyInRange(const std::string& key, int lo, int hi) {
  // A missing key yields the value in range nearest to 0, with nothing logged or written: for
  // 1..27 that is 1. The range must have lo <= hi, as std::clamp requires.
  if (!engineStore().hasKey(key)) return std::clamp(0, lo, hi);
  const std::string text = engineStore().getStringForKey(key);
  const std::optional<int> value = engine::valuetext::parseInteger(text);
  // Text that parses to a clamped or truncated int is out of range too: it reads back otherwise.
  const bool exact = value && engine::valuetext::format(*value) == text;
  const int repaired = value ? std::clamp(*value, lo, hi) : std::clamp(0, lo, hi);
  // For 1..27, a stored 40 gives 27 and text that is no number gives 1. Either is logged and
  // written back, so the next read can return here.
  if (exact && repaired == *value) return repaired;
  engine::log("Store: \"%s\" held %s, out of %d to %d: stored %d", key.c_str(), shown(text).c_str(), lo, hi,
              repaired);
  setIntForKey(repaired, key);
  return repaired;
}

// The caller has to keep the result in a variable; if dropped, it is destroyed at the end of that
// statement, before the writes it is meant to group.
engine::UserDefault::Transaction QvortalisUserDefault::writeTogether() {
  return engine::UserDefault::Transaction(engineStore());
}

std::string QvortalisUserDefault::getStringForKey(const std::string& key) {
  return engineStore().getStringForKey(key);
}
int QvortalisUserDefault::getIntForKey(const std::string& key) { return engineStore().getIntegerForKey(key); }
float QvortalisUserDefault::getFloatForKey(const std::string& key) { return engineStore().getFloatForKey(key); }
bool QvortalisUserDefault::getBoolForKey(const std::string& key) { return engineStore().getBoolForKey(key); }
double QvortalisUserDefault::getDoubleForKey(const std::string& key) {
  return engineStore().getDoubleForKey(key);
}

// The value comes first and the key second, the reverse of the engine store. Both are strings
// here, so swapped arguments would still compile.
void QvortalisUserDefault::setStringForKey(const std::string& value, const std::string& key) {
  engineStore().setStringForKey(key, value);
}
void QvortalisUserDefault::setIntForKey(int value, const std::string& key) {
  engineStore().setIntegerForKey(key, value);
}
void QvortalisUserDefault::setFloatForKey(float value, const std::string& key) {
  engineStore().setFloatForKey(key, value);
}
void QvortalisUserDefault::setBoolForKey(bool value, const std::string& key) {
  engineStore().setBoolForKey(key, value);
}
void QvortalisUserDefault::setDoubleForKey(double value, const std::string& key) {
  engineStore().setDoubleForKey(key, value);
}
