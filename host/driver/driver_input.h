#pragma once
// The one place where the driver hands inputs to the engine.
//
// Scripts, the autoplay bot, a replay and (when a run is recorded or replayed) the window's own
// events all go through `DriverInput`, which passes each input to the frame loop in design points
// and, when a recorder is attached, writes it down first with the frame it comes before
// (replay.h has the file). Inputs are given between frames; a window's events arrive while the
// frame loop polls its backend, still before the frame of that number runs, so both kinds carry
// the frame count the loop shows at that moment.
//
// Passing on follows the frame loop's rules (frame_loop.h): touches and keys are ignored in the
// background, a move or end of a touch that is not down is ignored. Those inputs are recorded
// all the same; a replay hands them over the same way and they are ignored the same way.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/platform/platform.h"
#include "host/driver/replay.h"

namespace engine {
class FrameLoop;
}

namespace host {

class ReplayRecorder;

class DriverInput {
public:
  explicit DriverInput(engine::FrameLoop& loop) : loop_(loop) {}
  DriverInput(const DriverInput&) = delete;
  DriverInput& operator=(const DriverInput&) = delete;

  // Inputs are recorded while a recorder is attached (not owned; null detaches).
  void setRecorder(ReplayRecorder* recorder) { recorder_ = recorder; }

  void touchBegan(int touchId, engine::Vec2 designPoint);
  void touchMoved(int touchId, engine::Vec2 designPoint);
  void touchEnded(int touchId, engine::Vec2 designPoint);
  void cancelTouch(int touchId);
  void keyPressed(engine::PlatformKey key);
  void keyReleased(engine::PlatformKey key);
  void enteredBackground();
  void enteredForeground();
  // The host reports a native entry point (host/test/host_entry_command.h); recorded only when
  // it was delivered. False with the reason in `error`.
  bool hostEntry(std::string_view name, const std::vector<std::string>& arguments, std::string* error);
  void frameResized(engine::Size framePixels);
  // The window was closed: the engine ends.
  void quitRequested();
  // The next frame that ticks is drawn (a screenshot's frame).
  void requestDraw();

  // Gives a recorded input to the engine as it was given then (and records it again when a
  // recorder is attached). False, with the reason in `error`, when a host entry cannot be
  // delivered.
  bool apply(const RecordedInput& input, std::string* error);

  engine::FrameLoop& loop() { return loop_; }

private:
  RecordedInput now(RecordedInput::Kind kind) const;
  void record(const RecordedInput& input);

  engine::FrameLoop& loop_;
  ReplayRecorder* recorder_ = nullptr;
};

}  // namespace host
