#pragma once
// The driver: runs the frame loop frame by frame for the program, with what the command line
// adds to every frame (the frame limit, the autoplay bot, a replay's inputs, --screenshots
// pictures). Scripts step through it too, so the limit and the periodic work hold during a
// script as well. Every input of the run goes through its `input()` (driver_input.h), where
// --record writes it down.
//
// Before each frame, in this order: the replay's inputs of that frame (in file order), the bot's
// move, the periodic screenshot's draw request; then the frame runs.

#include <memory>
#include <optional>
#include <string>

#include "host/driver/driver_input.h"
#include "host/driver/replay.h"

namespace engine {
class FrameLoop;
}

namespace host {

class Autoplay;

struct DriverSettings {
  long long frameLimit = 0;           // frames to run at most; 0 = until the game ends
  bool autoplay = false;
  std::string screenshotDirectory;    // empty: no periodic screenshots
  double screenshotInterval = 10.0;   // seconds of game time between two periodic shots
  // A replay's inputs, given before the frames they name (its length is the caller's frame limit).
  std::optional<Replay> replay;
  std::string replayName;             // the file name, for messages
};

class Driver {
public:
  Driver(engine::FrameLoop& loop, DriverSettings settings);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Runs one frame; false when the run is over (the frame limit is reached, the game ended or a
  // replayed input failed), in which case no frame ran.
  bool step();
  bool isOver() const;
  bool reachedFrameLimit() const;
  // Steps until the run is over.
  void runToEnd();

  engine::FrameLoop& loop() { return loop_; }
  DriverInput& input() { return input_; }
  // The bot, when --autoplay is on (null otherwise).
  const Autoplay* autoplay() const { return autoplay_.get(); }
  // Periodic screenshots saved so far, and the first failure (empty when none).
  int screenshotsSaved() const { return screenshotsSaved_; }
  const std::string& screenshotError() const { return screenshotError_; }
  // The first replayed input that could not be given ("<file>:<line>: ..."), empty when none.
  const std::string& replayError() const { return replayError_; }

private:
  void giveReplayInputs();

  engine::FrameLoop& loop_;
  DriverSettings settings_;
  DriverInput input_;
  std::unique_ptr<Autoplay> autoplay_;
  std::size_t nextReplayInput_ = 0;
  std::string replayError_;
  double nextScreenshotAt_;
  int screenshotsSaved_ = 0;
  std::string screenshotError_;
};

}  // namespace host
