#pragma once
// What the old man's body plays, and whether a gun switch holds it.
//
// The action is the body animation playing (tmorl_player_action.h). A shot and a hurt play to
// their end before the finger is read again (`playsToItsEnd`); when an animation ends, a shot
// turns into idling, a hurt into nothing (the next frame decides), anything else plays again
// (`next`). A gun switch shows as a shot and holds movement and shooting until the new gun is in
// hand. Main thread only.

#include "game/play/tmorl_player_action.h"

class TMorlPlayerActionState {
public:
  enumPlayerAction getAction() const { return action_; }
  void setAction(enumPlayerAction action) { action_ = action; }
  bool isGunSwitching() const { return gunSwitching_; }

  bool playsToItsEnd() const { return action_ == PLAYER_SHOOT || action_ == PLAYER_HURT; }
  // The action that follows the end of the current one's animation.
  enumPlayerAction next() const {
    if (action_ == PLAYER_SHOOT) return PLAYER_IDLE;
    if (action_ == PLAYER_HURT) return PLAYER_NONE;
    return action_;
  }

  void startGunSwitch() {
    gunSwitching_ = true;
    action_ = PLAYER_SHOOT;
  }
  // Nothing plays and no switch holds him (the new gun is in hand, or a reset).
  void clear() {
    gunSwitching_ = false;
    action_ = PLAYER_NONE;
  }

private:
  enumPlayerAction action_ = PLAYER_NONE;
  bool gunSwitching_ = false;
};
