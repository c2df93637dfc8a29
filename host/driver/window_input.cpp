/*
 * Stands between the window backend and the frame loop and decides where each window event goes.
 * During a poll the backend reports to this object, which drops the event, hands it to the
 * driver's input or passes it straight on to the loop's listener. Touch positions are converted
 * from frame pixels to design points only on the way to the driver's input.
 */
#include "host/driver/window_input.h"

#include "engine/app/director.h"
#include "host/driver/driver_input.h"

namespace host {
namespace {

engine::Vec2 design(engine::Vec2 framePixel) { return engine::Director::getInstance()->convertPixelToDesign(framePixel); }

}  // namespace

// loop_ is set only while the inner backend is polled, and the handlers below dereference it, so
// they may run only inside this call.
void InputTapPlatform::pollEvents(engine::PlatformListener& listener) {
  loop_ = &listener;
  inner().pollEvents(*this);
  loop_ = nullptr;
}

void InputTapPlatform::touchBegan(int touchId, engine::Vec2 framePixel) {
  // This check has to come first: during a replay recordedPath also gives null, and without it the
  // event would fall through to the loop. The other touch, key and background handlers follow the
  // same order.
  if (dropped()) return;
  if (DriverInput* input = recordedPath()) return input->touchBegan(touchId, design(framePixel));
  loop_->touchBegan(touchId, framePixel);
}

void InputTapPlatform::touchMoved(int touchId, engine::Vec2 framePixel) {
  if (dropped()) return;
  if (DriverInput* input = recordedPath()) return input->touchMoved(touchId, design(framePixel));
  loop_->touchMoved(touchId, framePixel);
}

void InputTapPlatform::touchEnded(int touchId, engine::Vec2 framePixel) {
  if (dropped()) return;
  if (DriverInput* input = recordedPath()) return input->touchEnded(touchId, design(framePixel));
  loop_->touchEnded(touchId, framePixel);
}

void InputTapPlatform::touchCancelled(int touchId) {
  if (dropped()) return;
  if (DriverInput* input = recordedPath()) return input->cancelTouch(touchId);
  loop_->touchCancelled(touchId);
}

void InputTapPlatform::keyPressed(engine::PlatformKey key) {
  if (dropped()) return;
  if (DriverInput* input = recordedPath()) return input->keyPressed(key);
  loop_->keyPressed(key);
}

void InputTapPlatform::keyReleased(engine::PlatformKey key) {
  if (dropped()) return;
  if (DriverInput* input = recordedPath()) return input->keyReleased(key);
  loop_->keyReleased(key);
}

void InputTapPlatform::enteredBackground() {
  if (dropped()) return;
  if (DriverInput* input = recordedPath()) return input->enteredBackground();
  loop_->enteredBackground();
}

void InputTapPlatform::enteredForeground() {
  if (dropped()) return;
  if (DriverInput* input = recordedPath()) return input->enteredForeground();
  loop_->enteredForeground();
}

void InputTapPlatform::frameResized(engine::Size framePixels) {
  // Tests input_ directly rather than through recordedPath, so a resize still acts during a
  // replay; quitRequested does the same.
  if (input_) return input_->frameResized(framePixels);
  loop_->frameResized(framePixels);
}

void InputTapPlatform::quitRequested() {
  if (input_) return input_->quitRequested();
  loop_->quitRequested();
}

}  // namespace host
