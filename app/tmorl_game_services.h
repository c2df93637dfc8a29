#pragma once
// The game manager's services, wired to the game's modules: the HUD, the analytics manager and the
// sound manager.
//
// Refreshing the coins reaches the HUD once it has been made (nothing before). Without a social
// manager the player reads as not logged in, and scores are not sent to the social service or the
// leaderboard. The application installs one of these before the game manager is first used.

#include "game/tmorl_game_manager_services.h"

class TMorlGameServices final : public TMorlGameManagerServices {
public:
  // --- QvortalisGameManagerServices --------------------------------------------------------------
  void preLoadAllSound() override;
  void stopAllSound() override;

  // --- TMorlGameManagerServices ------------------------------------------------------------------
  void refreshHUDCoins() override;
  void addDesignEventWithId(const std::string& name) override;
  void sendScore(int kills) override;
  void sendStageReached(int wave) override;
  bool getFacebookLoggedIn() override { return false; }
  void updateScore(int) override {}
  void updateLeaderboard(int) override {}
  void playPlayerGunPreviousSFX() override;
};
