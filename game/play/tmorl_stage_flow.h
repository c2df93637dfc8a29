#pragma once
// Where a stage of the play field stands: running or cleared, failed or not, a power-up or not,
// and how the next stage was asked to open.
//
// Two small state machines, each changed only by the play layer's steps:
//   stage    Running  from `startWave` (and before the first stage is cleared): zombies come, a
//                     bonus gun picked up now is switched to at once
//            Cleared  from `gameCompletedAction` until the next `startWave`: the happy face, the
//                     kick, the background change and the next stage's opening
//   failure  None     the game goes on
//            Stopped  the field stopped (the energy ran out or the barrel broke); the failure is
//                     not shown yet
//            Shown    the sad or dead face and the revive offer; shown once per failure
//                     (`gameRevive` goes back to None)
// A power-up in flight is a flag of its own (`startPowerup` .. `endPowerup`, cleared when a
// stage starts). The start options (started from a retry, from a checkpoint, a gun to switch to
// when play resumes) last until the stage they open has begun (`startOptionsSpent`). The stage a
// game started on is kept for the whole game: a checkpoint reached later in it is selected as the
// next game's start, but opens like any other stage.
// Main thread only.

class TMorlStageFlow {
public:
  enum class Stage { Running, Cleared };
  enum class Failure { None, Stopped, Shown };

  Stage getStage() const { return stage_; }
  Failure getFailure() const { return failure_; }
  bool isRunning() const { return stage_ == Stage::Running; }
  bool isFailureShown() const { return failure_ == Failure::Shown; }
  // True when the energy ran out (the old man became a zombie), false when the barrel broke.
  bool failedByZombie() const { return failedByZombie_; }
  bool isPowerupActive() const { return powerupActive_; }

  // --- transitions ------------------------------------------------------------------------------
  // A stage begins: Running, no power-up.
  void startStage();
  // The stage's last zombie died.
  void clearStage() { stage_ = Stage::Cleared; }
  void stopForFailure(bool byZombie);
  // The failure is to be shown; false when it has been shown already.
  bool showFailure();
  void revive() { failure_ = Failure::None; }
  void startPowerup() { powerupActive_ = true; }
  void endPowerup() { powerupActive_ = false; }

  // --- how the next stage opens -----------------------------------------------------------------
  bool getStartedFromRetry() const { return startedFromRetry_; }
  void setStartedFromRetry() { startedFromRetry_ = true; }
  bool getStartedFromCheckpoint() const { return startedFromCheckpoint_; }
  void setStartedFromCheckpoint(bool fromCheckpoint) { startedFromCheckpoint_ = fromCheckpoint; }
  bool getChangeGunByPopup() const { return changeGunByPopup_; }
  void setChangeGunByPopup(bool change) { changeGunByPopup_ = change; }
  // The stage they opened has begun.
  void startOptionsSpent();
  // The stage the running game started on.
  int getStartingStage() const { return startingStage_; }
  void setStartingStage(int stage) { startingStage_ = stage; }

private:
  Stage stage_ = Stage::Running;
  Failure failure_ = Failure::None;
  bool failedByZombie_ = false;
  bool powerupActive_ = false;
  bool startedFromRetry_ = false;
  bool startedFromCheckpoint_ = false;
  bool changeGunByPopup_ = false;
  int startingStage_ = 0;
};
