#pragma once
// A soak run: the whole game, headless, played by the autoplay bot inside the test process, so
// that the game's state can be read after every frame; and the checker of the invariants that
// must hold after every frame whatever the game is doing.
//
// `SoakRun` builds what `gravetally --headless --autoplay --seed N` builds (the desktop host, a
// headless 1024 x 768 platform, the application, the frame loop, the driver with the bot) over a
// fresh temporary data directory, and takes it all down again in the program's order. The game's
// log is kept quiet; its last lines are kept for the report of a broken invariant.
//
// `InvariantChecker::check()` reads the game through its public accessors only (never making a
// manager the game has not made yet) and answers the invariants broken after this frame, one
// line each; it keeps what it needs from earlier frames (the rank so far, how long the popup
// manager has been hidden over a leaving popup).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/driver/autoplay_session.h"

namespace engine {
class FrameLoop;
}  // namespace engine

namespace host::testing {

// Keeps the game's last log lines from the moment it is made (before the launch).
class SoakLog {
public:
  SoakLog();
  // The last lines the game logged, oldest first, one a line.
  static std::string recent();
};

// One soak run: the game headless with the bot (host/driver/autoplay_session.h), its log kept.
class SoakRun {
public:
  explicit SoakRun(std::uint64_t seed) : session_(seed, "gt-soak") {}

  // False (with the reason in error()) when the game could not be set up or launched.
  bool ok() const { return session_.ok(); }
  const std::string& error() const { return session_.error(); }

  Driver& driver() { return session_.driver(); }
  engine::FrameLoop& loop() { return session_.loop(); }
  // The games the bot has played to their result popup.
  int gamesPlayed() const { return session_.gamesPlayed(); }
  static std::string recentLog() { return SoakLog::recent(); }

private:
  SoakLog log_;  // first, so that it sees the launch
  AutoplaySession session_;
};

class InvariantChecker {
public:
  // How much of the game the checks have seen, so that a run that never reached a popup or the
  // purse cannot pass for a soak of them.
  struct Seen {
    long long framesChecked = 0;
    long long purseCompared = 0;      // frames the purse's text was held against the coins
    long long popupAppeared = 0;      // frames with a landed popup
    long long popupLeaving = 0;       // frames with a popup leaving under the hidden manager
    int longestLeave = 0;             // the longest such stretch, in ticking frames
    long long fieldChecked = 0;       // frames with the play layer's energy checked
  };

  // Ticking frames a popup may stay current while the manager is hidden: its 0.25 s flight out
  // (15 frames at 60 a second) and a little slack for a frame with dt 0 after a foreground.
  static constexpr int kLeavingFrames = 18;

  explicit InvariantChecker(engine::FrameLoop& loop) : loop_(loop) {}

  // The invariants broken after the frame just run; empty when all hold.
  std::vector<std::string> check();
  const Seen& seen() const { return seen_; }

private:
  engine::FrameLoop& loop_;
  Seen seen_;
  int highestRank_ = 0;           // the rank never falls
  bool sawDisplayScene_ = false;  // once a display scene is up there always is one
  int hiddenLeavingFrames_ = 0;   // ticking frames in a row with a current popup and the manager hidden
};

}  // namespace host::testing
