#pragma once
// The bonus a stage starts with, and the shots of a bonus gun in hand.
//
// The result screen hands the next game a retry bonus: power-ups refilled (kind 1: an amount of
// one HUD power-up type) or a bonus gun (kind 2). A gun picked up in play in the very step that
// cleared its stage becomes a pending bonus gun for the next stage too. The bonus stays pending
// until the stage it opens has begun (`startWave` consumes it).
//
// The same value counts the remaining shots of an in-game bonus gun (`setInGameGun`, then
// `useShot` per shot). `clear` forgets the kind, the amount and the pending mark; the gun and the
// HUD type stay until they are set again. Main thread only.

#include "framework/qvortalis_hud_types.h"
#include "game/tmorl_gun_types.h"

class TMorlRetryBonus {
public:
  enum Kind : int { NONE = 0, POWERUP_REFILL = 1, BONUS_GUN = 2 };

  bool isPending() const { return pending_; }
  bool isPending(Kind kind) const { return pending_ && kind_ == kind; }
  int getKind() const { return kind_; }
  // The refill amount, or the bonus gun's remaining shots.
  int getValue() const { return value_; }
  enumHUDTypes getHUDType() const { return hudType_; }
  enumGunType getGun() const { return gun_; }

  // A pending refill of `amount` power-ups of `type`.
  void addPowerup(int amount, enumHUDTypes type);
  // A pending bonus gun.
  void addGun(enumGunType gun);
  // A gun in hand with `shots` shots (not pending).
  void setInGameGun(enumGunType gun, int shots);
  // One shot fired; the shots left.
  int useShot() { return --value_; }
  // The stage it opened has begun.
  void consume() { pending_ = false; }
  void clear();

private:
  bool pending_ = false;
  int kind_ = NONE;
  int value_ = 0;
  enumHUDTypes hudType_ = HUD_SHOCKWAVE_POWERUP;
  enumGunType gun_ = GUN_NONE;
};
