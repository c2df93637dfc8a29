#pragma once
// The game manager's services, wired to the game's modules: the HUD, the analytics manager and the
// sound manager.
//
// Refreshing the coins reaches the HUD once it has been made (nothing before). The log-in state,
// the social score and the leaderboard go through the social manager; before it exists the player
// reads as not logged in and nothing is sent. The application installs one of these before the
// game manager is first used.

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
  bool getFacebookLoggedIn() override;
  void updateScore(int best) override;
  void updateLeaderboard(int best) override;
  void playPlayerGunPreviousSFX() override;
};
