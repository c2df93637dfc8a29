#pragma once
// What the game's manager asks of the rest of the game: the HUD, analytics, the social manager and the sound manager.
//
// These live in their own modules; the application hands TMorlGameManager an object that
// forwards to them before the manager is first used. With no services set the calls are
// skipped (and the logged-in question reads false), as a host method that is not there is
// skipped.

#include <string>

#include "framework/qvortalis_game_manager_services.h"

class TMorlGameManagerServices : public QvortalisGameManagerServices {
public:
  // The HUD shows the new coin count.
  virtual void refreshHUDCoins() = 0;
  // Analytics: a design event by name, the kill count of a game, the stage it reached.
  virtual void addDesignEventWithId(const std::string& name) = 0;
  virtual void sendScore(int kills) = 0;
  virtual void sendStageReached(int wave) = 0;
  // Social: whether the player is logged in; the best kill count as the score; the best kill
  // count to the leaderboard (the social manager sends it only while the device is online).
  virtual bool getFacebookLoggedIn() = 0;
  virtual void updateScore(int best) = 0;
  virtual void updateLeaderboard(int best) = 0;
  // Sound: the gun switches back to the gun held before a bonus gun.
  virtual void playPlayerGunPreviousSFX() = 0;
};
