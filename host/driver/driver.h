#pragma once
// The driver: runs the frame loop frame by frame for the program, with what the command line
// adds to every frame (the frame limit, --autoplay taps, --screenshots pictures). Scripts step
// through it too, so the limit and the periodic work hold during a script as well.

#include <functional>
#include <memory>
#include <string>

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
};

class Driver {
public:
  Driver(engine::FrameLoop& loop, DriverSettings settings);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Runs one frame; false when the run is over (the frame limit is reached or the game ended),
  // in which case no frame ran.
  bool step();
  bool isOver() const;
  bool reachedFrameLimit() const;
  // Steps until the run is over.
  void runToEnd();

  engine::FrameLoop& loop() { return loop_; }
  // Periodic screenshots saved so far, and the first failure (empty when none).
  int screenshotsSaved() const { return screenshotsSaved_; }
  const std::string& screenshotError() const { return screenshotError_; }

private:
  engine::FrameLoop& loop_;
  DriverSettings settings_;
  std::unique_ptr<Autoplay> autoplay_;
  double nextScreenshotAt_;
  int screenshotsSaved_ = 0;
  std::string screenshotError_;
};

}  // namespace host
