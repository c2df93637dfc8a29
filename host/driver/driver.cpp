/*
 * Wraps the frame loop so that replayed inputs, the bot and periodic screenshots act at fixed
 * points around each frame. step() does the work for one frame and runToEnd() repeats it until
 * isOver() holds or a replayed input fails. Replay and bot share one DriverInput, and a replay
 * error is kept, so later steps are refused too.
 */
#include "host/driver/driver.h"

#include <cstdio>

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/platform/frame_loop.h"
#include "host/driver/autoplay.h"
#include "host/driver/screenshot.h"

namespace host {

// nextScreenshotAt_ reads settings_, not the parameter, which has been moved from by then; this
// relies on settings_ being declared first.
Driver::Driver(engine::FrameLoop& loop, DriverSettings settings)
    : loop_(loop), settings_(std::move(settings)), input_(loop), nextScreenshotAt_(settings_.screenshotInterval) {
  if (settings_.autoplay) autoplay_ = std::make_unique<Autoplay>();
}

// Defined here because unique_ptr needs the complete Autoplay type, which the header only
// forward-declares.
Driver::~Driver() = default;

bool Driver::reachedFrameLimit() const {
  return settings_.frameLimit > 0 && static_cast<long long>(loop_.getFrameCount()) >= settings_.frameLimit;
}

bool Driver::isOver() const { return loop_.isEnding() || reachedFrameLimit() || !replayError_.empty(); }

void Driver::giveReplayInputs() {
  if (!settings_.replay) return;
  const auto& inputs = settings_.replay->inputs;
  auto frame = static_cast<long long>(loop_.getFrameCount());
  // The inputs are read as sorted by frame: with frames 5, 5, 7 and the count at 5, two are given
  // and the third waits.
  while (nextReplayInput_ < inputs.size() && inputs[nextReplayInput_].frame <= frame) {
    const RecordedInput& input = inputs[nextReplayInput_++];
    std::string error;
    if (!input_.apply(input, &error)) {
      replayError_ = settings_.replayName + ":" + std::to_string(input.line) + ": " + error;
      return;
    }
  }
}

bool Driver::step() {
  if (isOver()) return false;
  giveReplayInputs();
  if (!replayError_.empty()) return false;
  if (autoplay_) autoplay_->beforeFrame(input_);
  std::shared_ptr<ScreenshotOutcome> shot;
  std::string shotPath;
  double gameTime = engine::Director::getInstance()->getGameTime();
  if (!settings_.screenshotDirectory.empty() && gameTime >= nextScreenshotAt_ && !loop_.isInBackground()) {
    char name[32];
    // The number comes from the shots saved so far, so a failed shot's name is used again by the
    // next one.
    std::snprintf(name, sizeof name, "shot-%04d.png", screenshotsSaved_ + 1);
    shotPath = settings_.screenshotDirectory + "/" + name;
    shot = screenshotNextFrame(input_, shotPath);
    // Counted from the planned time, not the actual one: with an interval of 10, a shot taken at
    // 10.02 is followed by one due at 20.
    nextScreenshotAt_ += settings_.screenshotInterval;
  }
  loop_.step();
  if (shot) {
    if (shot->saved) {
      ++screenshotsSaved_;
    } else if (screenshotError_.empty()) {
      // Only the first failure is kept and logged; later ones leave it as it is.
      screenshotError_ = shot->done ? shot->error : shotPath + ": the frame was not drawn";
      engine::log("screenshots: %s", screenshotError_.c_str());
    }
  }
  return true;
}

void Driver::runToEnd() {
  while (step()) {
  }
}

}  // namespace host
