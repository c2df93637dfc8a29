#pragma once
// The old man's part in play: whether he takes part in the stage, and why not.
//
//   Resting       made or reset, not yet let into a stage (also between the kick and the next
//                 stage)
//   Playing       the stage runs and he runs, shoots and can be hurt (`isActive`)
//   TurningZombie the energy ran out: the death puff and smoke play, the failure follows
//   Failed        the game failed (after his death or when the barrel broke)
//   Reviving      the revive sparkle plays; the next activation lets him play again
//   StageCleared  the stage's last zombie died; he stands until the kick
// Only a playing man can turn into a zombie or finish a stage; the others come from any state.
// Main thread only.

class TMorlPlayerLife {
public:
  enum class State { Resting, Playing, TurningZombie, Failed, Reviving, StageCleared };

  State getState() const { return state_; }
  bool isActive() const { return state_ == State::Playing; }

  void activate() { state_ = State::Playing; }
  void rest() { state_ = State::Resting; }
  void fail() { state_ = State::Failed; }
  void revive() { state_ = State::Reviving; }
  // False (and nothing changes) unless he is playing.
  bool turnZombie() { return leavePlayingFor(State::TurningZombie); }
  bool clearStage() { return leavePlayingFor(State::StageCleared); }

private:
  bool leavePlayingFor(State next) {
    if (state_ != State::Playing) return false;
    state_ = next;
    return true;
  }

  State state_ = State::Resting;
};
