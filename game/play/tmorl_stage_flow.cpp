/*
 * Holds the transitions that change several flags at once or answer the caller.
 */
#include "game/play/tmorl_stage_flow.h"

// failure_ is left as it is; only revive puts it back to None.
void TMorlStageFlow::startStage() {
  stage_ = Stage::Running;
  powerupActive_ = false;
}

void TMorlStageFlow::stopForFailure(bool byZombie) {
  failure_ = Failure::Stopped;
  failedByZombie_ = byZombie;
}

bool TMorlStageFlow::showFailure() {
  if (failure_ == Failure::Shown) return false;
  failure_ = Failure::Shown;
  return true;
}

void TMorlStageFlow::startOptionsSpent() {
  startedFromCheckpoint_ = false;
  changeGunByPopup_ = false;
  startedFromRetry_ = false;
}
