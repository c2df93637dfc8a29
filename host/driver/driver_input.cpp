/*
 * Turns each kind of input into a RecordedInput and sends it through apply(), which both records
 * it and passes it to the frame loop. The public methods stamp the loop's current frame count by
 * way of now(), while a replayed input enters apply() directly with the frame it already carries.
 * Because both routes meet there, live and replayed inputs are recorded and delivered by the same
 * code.
 */
#include "host/driver/driver_input.h"

#include "engine/platform/frame_loop.h"
#include "host/test/host_entry_command.h"

namespace host {

using Kind = RecordedInput::Kind;

// Fills in only the frame and the kind; the caller adds the fields that kind needs, such as the
// touch id and point.
RecordedInput DriverInput::now(Kind kind) const {
  RecordedInput input;
  input.frame = static_cast<long long>(loop_.getFrameCount());
  input.kind = kind;
  return input;
}

void DriverInput::record(const RecordedInput& input) {
  if (recorder_) recorder_->record(input);
}

// `error` is used only for the Host kind, which is why the touch, key and window methods can pass
// null and ignore the result.
bool DriverInput::apply(const RecordedInput& input, std::string* error) {
  if (input.kind == Kind::Host) {
    // Only what reached the game is written down.
    if (!deliverHostEntry(input.entry, input.arguments, error)) return false;
    // A host entry can be refused, so it is recorded after delivery, unlike the other kinds, which
    // are recorded first.
    record(input);
    return true;
  }
  // The frame written down is the one in `input`, not the loop's present count, so recording a
  // replay again keeps its frame numbers.
  record(input);
  switch (input.kind) {
    case Kind::Down: loop_.touchBeganAt(input.touchId, input.point); break;
    case Kind::Move: loop_.touchMovedAt(input.touchId, input.point); break;
    case Kind::Up: loop_.touchEndedAt(input.touchId, input.point); break;
    case Kind::Cancel: loop_.cancelTouch(input.touchId); break;
    case Kind::KeyDown: loop_.keyPressed(input.key); break;
    case Kind::KeyUp: loop_.keyReleased(input.key); break;
    case Kind::Background: loop_.enteredBackground(); break;
    case Kind::Foreground: loop_.enteredForeground(); break;
    case Kind::Resize: loop_.frameResized(input.size); break;
    case Kind::Quit: loop_.quitRequested(); break;
    case Kind::Draw: loop_.requestDraw(); break;
    // Already dealt with above the switch; listed so that the switch names this kind as well.
    case Kind::Host: break;
  }
  return true;
}

void DriverInput::touchBegan(int touchId, engine::Vec2 designPoint) {
  RecordedInput input = now(Kind::Down);
  input.touchId = touchId;
  input.point = designPoint;
  apply(input, nullptr);
}

void DriverInput::touchMoved(int touchId, engine::Vec2 designPoint) {
  RecordedInput input = now(Kind::Move);
  input.touchId = touchId;
  input.point = designPoint;
  apply(input, nullptr);
}

void DriverInput::touchEnded(int touchId, engine::Vec2 designPoint) {
  RecordedInput input = now(Kind::Up);
  input.touchId = touchId;
  input.point = designPoint;
  apply(input, nullptr);
}

void DriverInput::cancelTouch(int touchId) {
  RecordedInput input = now(Kind::Cancel);
  input.touchId = touchId;
  apply(input, nullptr);
}

void DriverInput::keyPressed(engine::PlatformKey key) {
  RecordedInput input = now(Kind::KeyDown);
  input.key = key;
  apply(input, nullptr);
}

void DriverInput::keyReleased(engine::PlatformKey key) {
  RecordedInput input = now(Kind::KeyUp);
  input.key = key;
  apply(input, nullptr);
}

void DriverInput::enteredBackground() { apply(now(Kind::Background), nullptr); }
void DriverInput::enteredForeground() { apply(now(Kind::Foreground), nullptr); }

// The one wrapper that can fail, so it hands back apply()'s result and reason. The name is copied
// into the input, which therefore does not depend on the caller's view.
bool DriverInput::hostEntry(std::string_view name, const std::vector<std::string>& arguments, std::string* error) {
  RecordedInput input = now(Kind::Host);
  input.entry = std::string(name);
  input.arguments = arguments;
  return apply(input, error);
}

void DriverInput::frameResized(engine::Size framePixels) {
  RecordedInput input = now(Kind::Resize);
  input.size = framePixels;
  apply(input, nullptr);
}

void DriverInput::quitRequested() { apply(now(Kind::Quit), nullptr); }
void DriverInput::requestDraw() { apply(now(Kind::Draw), nullptr); }

}  // namespace host
