#pragma once
// The game's manager: the framework's game manager plus the player's long-term progress.
//
// One instance for the whole run, made on the first getInstance() as a child of the base scene.
// On top of the framework state it keeps
//   - the rank (1..27, from the kill count of a game; it never falls) and the guns it unlocks
//     (rank_table.h);
//   - the gun in the player's hands, the rented gun for the coming games and the gun to return
//     to after a bonus gun (13 = none); only the sheets near the rented gun are loaded
//     (gun_sheets.h);
//   - the stage being played (the wave count, 0 before any game), the checkpoints a game can
//     start from and the one selected (check_points.h);
//   - the total play time (play_time.h), the play and launch counts, the highest stage cleared;
//   - the coins and power-up counts, through the HUD values of the framework.
// Every long-lived value is stored the moment it changes.
//
// A game: handleGameRestart() starts it at the selected checkpoint (a start at stage s >= 2
// credits 5 s (s - 1) kills); handleGamePause()/handleGameResume() stop and restart the play
// time around popups and the background; handleWaveCompleted() counts each cleared stage;
// handleGameFailed() ends it: highest stage, play time, rank, and the score to analytics and the
// social service. handleGameCompeted() does nothing (the play layer counts stages itself).
//
// Coins and counters saturate: coins and power-ups stay within 0 .. 999 999 999, the play and
// launch counts within -1 .. INT_MAX - 1. Stored values are brought into range when read: the
// rank and gift rank into 1..27 (and stored back), the checkpoint text repaired (and stored back).

#include <vector>

#include "framework/qvortalis_game_manager.h"
#include "game/play_time.h"
#include "game/tmorl_gun_types.h"

class TMorlGameManagerServices;

class TMorlGameManager : public QvortalisGameManager {
public:
  // The analytics events of this manager.
  static constexpr const char* kEventShortGame = "Game Played Less That 1 Minute";
  static constexpr const char* kEventRankRaised = "Highest Score Reached";
  // A running stretch of play up to this long counts as a short game (ms).
  static constexpr int kShortGameMilliseconds = 59'999;

  // The singleton: the first call makes it, adds it to the base scene (when there is one), reads
  // the store and the screen metrics.
  static TMorlGameManager* getInstance();
  // Takes the singleton down (tests, shutdown): it leaves the base scene and waits for a running
  // leaderboard attempt.
  static void destroyInstance();
  // The services the manager calls; set before the first getInstance. Not owned; null skips.
  static void setServices(TMorlGameManagerServices* services);

  // --- the game's life --------------------------------------------------------------------------
  void handleGameCompeted() override;
  void handleGameFailed() override;
  void handleGameRestart() override;
  void handleGamePause() override;
  void handleGameResume() override;

  // --- guns -------------------------------------------------------------------------------------
  virtual enumGunType getPlayerGun() const { return playerGun_; }
  // Any gun outside 1..11 becomes gun 1.
  virtual void setPlayerGun(enumGunType gun);
  virtual int getGiftOpenRank() const { return giftOpenRank_; }
  // Records and stores "Gift Collected Rank by User".
  virtual void setGiftOpenRank(int rank);

  // --- stages -----------------------------------------------------------------------------------
  virtual int getWaveCount() const { return waveCount_; }
  // Also promotes the selected checkpoint when `wave` is a gained checkpoint above it.
  virtual void setWaveCount(int wave);
  virtual int getSelectedCheckPoint() const { return selectedCheckPoint_; }
  // Selects the starting stage; a stage above the highest checkpoint becomes a new checkpoint
  // (appended to the list and to the stored text).
  virtual void setSelectedCheckPoint(int stage);
  virtual int getMaxCheckPoint() const { return maxCheckPoint_; }
  virtual std::vector<int> getAllCheckPoint() const { return allCheckPoints_; }

  virtual enumGunType getPreviousGun() const { return previousGun_; }
  // The rented gun, chosen for the coming games.
  virtual enumGunType getGiftGun() const { return rentedGun_; }
  virtual int getPreviousRank() const { return previousRank_; }
  virtual int getCurrentRank() const { return currentRank_; }
  virtual int getCoinCollected() const { return coinsCollected_; }
  // -1 on a fresh install until the tutorial stage is cleared.
  virtual int getGamePlayCount() const { return gamePlayCount_; }
  virtual int getHighestStageCount() const { return highestStageCount_; }
  virtual int getGameLaunchCount() const { return gameLaunchCount_; }
  virtual bool getFacebookRemainder() const { return facebookRemainder_; }
  virtual void setFacebookRemainder(bool remind) { facebookRemainder_ = remind; }
  virtual int getHourTime() const { return playTime_.hours; }
  virtual int getMinuteTime() const { return playTime_.minutes; }
  virtual int getSecondsTime() const { return playTime_.seconds; }
  virtual bool getHasBonusGun() const { return hasBonusGun_; }
  virtual std::vector<enumGunType> getGunUnlockList() const { return gunUnlockList_; }
  // Nothing adds to it: always empty.
  virtual std::vector<enumGunType> getPermanentUnlock() const { return permanentUnlockList_; }
  virtual bool getGameQuitInMiddle() const { return gameQuitInMiddle_; }
  virtual void setGameQuitInMiddle(bool quit) { gameQuitInMiddle_ = quit; }

  // --- coins and power-ups ----------------------------------------------------------------------
  int getCoins();
  // Adds `delta` (negative to spend), stores it and lets the HUD show it.
  void setCoins(int delta);
  int getPowerupCount(enumHUDTypes type);
  // Sets (not adds) the count of a power-up type.
  void updatePower(enumHUDTypes type, int count);
  // Adds to the coins picked up in this game.
  void setCoinCollected(int delta);

  // --- counts and play time ---------------------------------------------------------------------
  // One more game played, stored.
  void setGamePlayCount();
  // A stage cleared: the next stage.
  void handleWaveCompleted();
  // Adds a stretch of (h, m, s) to the stored play time.
  void updatePlayerTime(int hours, int minutes, int seconds);

  // --- gun changes ------------------------------------------------------------------------------
  // Rents `gun` for the coming games: swaps the loaded gun sheets and puts it in the player's hands.
  void setPlayerGunByRent(enumGunType gun);
  // An in-game bonus gun: remembers the gun in hand to return to it.
  void setPlayerGunByBonus(enumGunType gun);
  // The bonus gun is used up: back to the remembered gun, with its sound.
  void setPlayerGunToDefault();
  void resetBonusGun() { hasBonusGun_ = false; }
  // Drops a bonus gun and rents gun 1.
  void resetGuns();
  // Rebuilds the unlock list from the current rank.
  void updateGunUnlockList();

protected:
  TMorlGameManager();
  ~TMorlGameManager() override;

  // The framework's start, then this manager's stored values.
  void initClass();

private:
  void readCheckPoints();
  // Ends a running stretch of play and adds it to the total; the length, or nothing.
  std::optional<std::int64_t> stopPlayClock();

  PlayClock playClock_;
  enumGunType playerGun_ = GUN_DRUNKARD;
  int giftOpenRank_ = 1;
  int waveCount_ = 0;
  int selectedCheckPoint_ = 1;
  int maxCheckPoint_ = 1;
  std::vector<int> allCheckPoints_;
  enumGunType previousGun_ = GUN_NONE;
  enumGunType rentedGun_ = GUN_DRUNKARD;
  int previousRank_ = 1;
  int currentRank_ = 1;
  int coinsCollected_ = 0;
  int gamePlayCount_ = -1;
  int highestStageCount_ = 0;
  int gameLaunchCount_ = 0;
  bool facebookRemainder_ = false;
  PlayTime playTime_;
  bool hasBonusGun_ = false;
  bool gameQuitInMiddle_ = false;
  std::vector<enumGunType> gunUnlockList_;
  std::vector<enumGunType> permanentUnlockList_;
};
