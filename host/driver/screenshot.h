#pragma once
// Whole-frame screenshots for scripts and the --screenshots option.
//
// `screenshotNextFrame` asks the frame loop (through the driver's input, so a recording knows
// which frames were drawn) to draw its next ticking frame and, through a
// post-draw command, saves that frame, all of it, as an RGB PNG (no alpha, so two runs that draw
// the same pixels write the same bytes). The game's own screen capture (engine/gfx/screen_capture.h)
// is left alone: both can be pending in the same frame.

#include <functional>
#include <memory>
#include <string>

namespace host {

class DriverInput;

struct ScreenshotOutcome {
  bool done = false;   // the frame was drawn and the command ran
  bool saved = false;  // ... and the file was written
  std::string error;   // why not, when done and not saved
};

// The outcome fills in during the next drawn frame.
std::shared_ptr<ScreenshotOutcome> screenshotNextFrame(DriverInput& input, const std::string& path);

}  // namespace host
