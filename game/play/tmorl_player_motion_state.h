#pragma once
// How the old man moves: standing, running round the barrel or standing to shoot.
//
// Each frame of play the finger decides (`frameChoice`): a finger down while he is not shooting
// makes him stop and shoot; no finger while he is not running starts the run. The turned flag
// remembers that he jumped, turned to a target or was revived, so the next run waits 1 s; a
// focus change and the end of a gun switch clear it. Main thread only.

class TMorlPlayerMotionState {
public:
  enum class Mode { Standing, Running, Shooting };
  enum class Choice { Stay, StartShooting, StartRunning };

  Mode getMode() const { return mode_; }
  bool isShooting() const { return mode_ == Mode::Shooting; }
  bool isRunning() const { return mode_ == Mode::Running; }
  bool getTurned() const { return turned_; }

  void shoot() { mode_ = Mode::Shooting; }
  void run() { mode_ = Mode::Running; }
  void stand() { mode_ = Mode::Standing; }
  void setTurned(bool turned) { turned_ = turned; }

  // What this frame asks for, with a finger down (`tapped`) or not.
  Choice frameChoice(bool tapped) const {
    if (tapped && !isShooting()) return Choice::StartShooting;
    if (!tapped && !isRunning()) return Choice::StartRunning;
    return Choice::Stay;
  }

private:
  Mode mode_ = Mode::Standing;
  bool turned_ = false;
};
