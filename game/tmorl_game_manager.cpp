/*
 * Keeps the player's progress in memory and writes lasting values through to the store as they
 * change. initClass() loads and repairs them once; after that the game events drive the state: a
 * restart resets the counts of one game, pauses bank play time, and a failed game settles highest
 * stage, rank and guns before it reports to the services. The rank decides the unlock list, and
 * the checkpoints decide where the next game starts. The services pointer may be null, so each use
 * is guarded and progress is kept without it.
 */
#include "game/tmorl_game_manager.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "framework/qvortalis_base_scene.h"
#include "framework/qvortalis_saturate.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "game/check_points.h"
#include "game/gun_sheets.h"
#include "game/rank_table.h"
#include "game/tmorl_game_manager_services.h"
#include "game/tmorl_singletons.h"

namespace {

// Cleared by the destructor, not by destroyInstance(), so it stays set for as long as the object
// lives.
TMorlGameManager* instance = nullptr;

// The three keys of the play time reach the disk together: a crash between them would add or
// lose up to an hour.
void writePlayTime(const PlayTime& total) {
  namespace keys = QvortalisStoredKeys;
  // Has to be a named object: it lives to the end of the function and so spans all three writes.
  auto together = TMorlSingletons::stored().writeTogether();
  TMorlSingletons::stored().setIntForKey(total.hours, keys::kHourTime);
  TMorlSingletons::stored().setIntForKey(total.minutes, keys::kMinuteTime);
  TMorlSingletons::stored().setIntForKey(total.seconds, keys::kSecondsTime);
}
TMorlGameManagerServices* services = nullptr;

using TMorlSingletons::stored;

// Counts that start at -1 on a fresh install and only ever grow.
int clampCount(std::int64_t count) { return clampToInt(count, -1, INT_MAX - 1); }

enumGunType playableOrFirst(enumGunType gun) { return isPlayableGun(gun) ? gun : GUN_DRUNKARD; }

// A stored rank brought into 1..27 (0 or less reads as 1), written back when it was repaired.
int readRank(const char* key) { return stored().getIntForKeyInRange(key, 1, kLastRank); }

// The stored play time with its repair written back, the three keys together.
PlayTime readPlayTime() {
  namespace keys = QvortalisStoredKeys;
  PlayTime stored = {TMorlSingletons::stored().getIntForKey(keys::kHourTime),
                     TMorlSingletons::stored().getIntForKey(keys::kMinuteTime),
                     TMorlSingletons::stored().getIntForKey(keys::kSecondsTime)};
  PlayTime repaired = normalizePlayTime(stored);
  // Only a changed value is written, so a sound play time costs no write at launch.
  if (repaired != stored) {
    engine::log("Store: the play time held %d h %d min %d s: stored %d h %d min %d s", stored.hours, stored.minutes,
                stored.seconds, repaired.hours, repaired.minutes, repaired.seconds);
    writePlayTime(repaired);
  }
  return repaired;
}

}  // namespace

TMorlGameManager* TMorlGameManager::getInstance() {
  if (!instance) {
    // The singleton keeps its own reference; the base scene keeps another as its parent.
    instance = new TMorlGameManager();
    if (QvortalisBaseScene* baseScene = QvortalisBaseScene::current()) baseScene->getScene()->addChild(instance);
    // The pointer is already set here, so a getInstance() call made during the set-up returns this
    // object instead of making a second one.
    instance->initClass();
    instance->initFromBaseScene();
  }
  return instance;
}

void TMorlGameManager::destroyInstance() {
  if (!instance) return;
  // The singleton's own reference keeps the object alive while it leaves its parent; release()
  // then gives that reference up.
  TMorlGameManager* manager = instance;
  manager->removeFromParent();
  manager->release();
}

void TMorlGameManager::setServices(TMorlGameManagerServices* newServices) {
  // The base class is handed the same object for its own calls, so both have to be set together.
  services = newServices;
  QvortalisGameManager::setServices(newServices);
}

TMorlGameManager::TMorlGameManager() = default;

TMorlGameManager::~TMorlGameManager() {
  if (instance == this) instance = nullptr;
}

void TMorlGameManager::initClass() {
  namespace keys = QvortalisStoredKeys;
  initBase();

  playerGun_ = GUN_DRUNKARD;
  previousGun_ = GUN_NONE;
  rentedGun_ = GUN_DRUNKARD;
  waveCount_ = 0;
  setIsRewardVideoAvailable(false);
  gameQuitInMiddle_ = false;
  hasBonusGun_ = false;
  facebookRemainder_ = false;

  // The rank has to be read before updateGunUnlockList() below, which builds the list from it.
  currentRank_ = readRank(keys::kPlayerRank);
  // Equal ranks mean that nothing is newly unlocked until a game raises the rank.
  previousRank_ = currentRank_;
  gamePlayCount_ = stored().getIntForKeyInRange(keys::kGamePlaySessionCount, -1, INT_MAX - 1);
  updateGunUnlockList();
  highestStageCount_ = stored().getIntForKeyInRange(keys::kHighestStage, 0, INT_MAX);
  // A stored -1 becomes 0 at the first launch; a count at INT_MAX - 1 stays there.
  gameLaunchCount_ = clampCount(
      static_cast<std::int64_t>(stored().getIntForKeyInRange(keys::kGamePlayLaunchCount, -1, INT_MAX - 1)) + 1);
  stored().setIntForKey(gameLaunchCount_, keys::kGamePlayLaunchCount);
  playTime_ = readPlayTime();
  giftOpenRank_ = readRank(keys::kGiftCollectedRank);
  readCheckPoints();
}

void TMorlGameManager::readCheckPoints() {
  std::string text = stored().getStringForKey(QvortalisStoredKeys::kCheckPoints);
  allCheckPoints_ = parseCheckPoints(text);  // never empty, sorted
  // An empty text becomes "1>"; a damaged one is written back repaired.
  std::string repaired = formatCheckPoints(allCheckPoints_);
  if (repaired != text) {
    if (!text.empty()) {
      engine::log("Store: the checkpoint text (%zu bytes) held pieces that are no checkpoint stage: stored %zu "
                  "checkpoints up to stage %d",
                  text.size(), allCheckPoints_.size(), allCheckPoints_.back());
    }
    stored().setStringForKey(repaired, QvortalisStoredKeys::kCheckPoints);
  }
  // The list is sorted, so its last entry is the highest checkpoint. It is also preselected: a
  // lower choice made in an earlier run is not remembered.
  maxCheckPoint_ = allCheckPoints_.back();
  selectedCheckPoint_ = allCheckPoints_.back();
}

// --- the game's life ----------------------------------------------------------------------------

void TMorlGameManager::handleGameCompeted() {}

void TMorlGameManager::handleGameRestart() {
  playClock_.start();
  setGameReviveCount(0);
  coinsCollected_ = 0;
  waveCount_ = selectedCheckPoint_;
  setGameFailure(false);
  // Must come before the credit below, which it would otherwise wipe out.
  resetCurrentProgressValue();
  // 64 bits wide because the product passes the int range from stage 20725 on. A start at stage 5
  // credits 5 * 5 * 4 = 100 kills, and handleGameFailed() counts them toward the rank.
  std::int64_t stage = selectedCheckPoint_;
  if (stage >= 2) setCurrentProgressValue(PROGRESS_ZOMBIE_KILLED, clampToInt(5 * stage * (stage - 1)));
}

void TMorlGameManager::handleGamePause() {
  // Empty when the clock was not running, so a second pause in a row adds no time and sends no
  // event.
  std::optional<std::int64_t> elapsed = stopPlayClock();
  if (elapsed && *elapsed <= kShortGameMilliseconds && services)
    services->addDesignEventWithId(kEventShortGame);
}

void TMorlGameManager::handleGameResume() { playClock_.resume(); }

void TMorlGameManager::handleGameFailed() {
  // The stage in play is not cleared yet: failing in stage 7 counts as 6 cleared.
  int stagesCleared = saturatingAdd(waveCount_, -1);
  if (stagesCleared > highestStageCount_) {
    highestStageCount_ = stagesCleared;
    stored().setIntForKey(highestStageCount_, QvortalisStoredKeys::kHighestStage);
  }
  // After a pause the clock is already stopped and this adds nothing, so no stretch is counted
  // twice.
  stopPlayClock();
  setGameReviveCount(0);
  resetGuns();

  // Taken before any raise, so previous + 1 up to current names exactly the ranks this game
  // gained, which is the range the unlock popup shows. Without a raise the range is empty.
  previousRank_ = currentRank_;
  int kills = getCurrentProgressValue(PROGRESS_ZOMBIE_KILLED);
  int earned = getRankForKills(kills);
  // A weaker game leaves the rank alone. With rank 3 held, 130 kills reach the five thresholds 0,
  // 21, 55, 88 and 120, so the rank becomes 5.
  if (earned > currentRank_) {
    currentRank_ = earned;
    if (services) services->addDesignEventWithId(kEventRankRaised);
    stored().setIntForKey(currentRank_, QvortalisStoredKeys::kPlayerRank);
    updateGunUnlockList();
  }

  // Everything the player keeps is stored by now; the rest only reports it.
  if (!services) return;
  // The social score and the leaderboard get the best count, analytics gets the count of this
  // game.
  int best = getBestProgressValue(PROGRESS_ZOMBIE_KILLED);
  if (services->getFacebookLoggedIn()) services->updateScore(best);
  services->updateLeaderboard(best);
  services->sendScore(kills);
  services->sendStageReached(waveCount_);
}

std::optional<std::int64_t> TMorlGameManager::stopPlayClock() {
  std::optional<std::int64_t> elapsed = playClock_.stop();
  if (elapsed) {
    PlayTime stretch = getTimeInHourFormat(*elapsed);
    updatePlayerTime(stretch.hours, stretch.minutes, stretch.seconds);
  }
  return elapsed;
}

void TMorlGameManager::updatePlayerTime(int hours, int minutes, int seconds) {
  playTime_ = addPlayTime(playTime_, {hours, minutes, seconds});
  writePlayTime(playTime_);
}

// --- stages -------------------------------------------------------------------------------------

void TMorlGameManager::handleWaveCompleted() { setWaveCount(saturatingAdd(waveCount_, 1)); }

void TMorlGameManager::setWaveCount(int wave) {
  waveCount_ = wave;
  // Only a checkpoint already in the list can move the selection, and only upward; other stages
  // change just the wave count.
  bool gained = std::find(allCheckPoints_.begin(), allCheckPoints_.end(), wave) != allCheckPoints_.end();
  if (gained && selectedCheckPoint_ < wave) selectedCheckPoint_ = wave;
}

void TMorlGameManager::setSelectedCheckPoint(int stage) {
  selectedCheckPoint_ = stage;
  if (stage > maxCheckPoint_) {
    maxCheckPoint_ = stage;
    // Appending works because each stored piece ends in ">": "1>" and stage 10 give "1>10>". As
    // the stage is above the old maximum, the list stays sorted.
    std::string text = stored().getStringForKey(QvortalisStoredKeys::kCheckPoints);
    stored().setStringForKey(text + std::to_string(stage) + ">", QvortalisStoredKeys::kCheckPoints);
    allCheckPoints_.push_back(stage);
  }
}

// --- coins, power-ups, counts -------------------------------------------------------------------

int TMorlGameManager::getCoins() { return getHUDValue(HUD_GOLD); }

void TMorlGameManager::setCoins(int delta) {
  // Adds to the balance rather than replacing it. Spending 50 with 30 coins left ends at 0 and is
  // not refused, so a caller has to check the price first.
  setHUDValue(HUD_GOLD, saturatingAdd(getCoins(), delta, 0, kMaxHUDValue));
  if (services) services->refreshHUDCoins();
}

int TMorlGameManager::getPowerupCount(enumHUDTypes type) { return getHUDValue(type); }

void TMorlGameManager::updatePower(enumHUDTypes type, int count) { setHUDValue(type, count); }

void TMorlGameManager::setCoinCollected(int delta) {
  // A tally for the current game, cleared by handleGameRestart(); the balance is not touched.
  coinsCollected_ = saturatingAdd(coinsCollected_, delta, 0, kMaxHUDValue);
}

void TMorlGameManager::setGamePlayCount() {
  gamePlayCount_ = clampCount(static_cast<std::int64_t>(gamePlayCount_) + 1);
  stored().setIntForKey(gamePlayCount_, QvortalisStoredKeys::kGamePlaySessionCount);
}

void TMorlGameManager::setGiftOpenRank(int rank) {
  giftOpenRank_ = rank;
  stored().setIntForKey(rank, QvortalisStoredKeys::kGiftCollectedRank);
}

// --- guns ---------------------------------------------------------------------------------------

void TMorlGameManager::setPlayerGun(enumGunType gun) { playerGun_ = playableOrFirst(gun); }

void TMorlGameManager::setPlayerGunByRent(enumGunType gun) {
  gun = playableOrFirst(gun);
  // Has to run while rentedGun_ still names the old gun, whose sheets are the ones to drop.
  removeGunSheets(rentedGun_);
  rentedGun_ = gun;
  playerGun_ = gun;
  loadGunSheets(gun);
}

void TMorlGameManager::setPlayerGunByBonus(enumGunType gun) {
  hasBonusGun_ = true;
  // Saved before the next line overwrites the gun in hand.
  previousGun_ = playerGun_;
  playerGun_ = playableOrFirst(gun);
}

void TMorlGameManager::setPlayerGunToDefault() {
  hasBonusGun_ = false;
  // Without a remembered gun (no bonus was held) the rented gun goes back in hand, never "none".
  playerGun_ = isPlayableGun(previousGun_) ? previousGun_ : rentedGun_;
  // Forgotten once used, so a further call falls back to the rented gun.
  previousGun_ = GUN_NONE;
  if (services) services->playPlayerGunPreviousSFX();
}

void TMorlGameManager::resetGuns() {
  if (hasBonusGun_) {
    hasBonusGun_ = false;
    previousGun_ = GUN_NONE;
  }
  // Also replaces the gun in hand, which takes a bonus gun away. As handleGameFailed() calls this,
  // a rented gun lasts until the next failed game.
  setPlayerGunByRent(GUN_DRUNKARD);
}

// Has to follow each change of currentRank_, or the list keeps showing the old rank's guns.
void TMorlGameManager::updateGunUnlockList() { gunUnlockList_ = getGunsUnlockedUpTo(currentRank_); }
