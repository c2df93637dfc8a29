#pragma once
// A backend that wraps another and passes every call through to it: the base of the wrappers
// that put something between the window and the frame loop (the driver's input tap, the
// desktop host's panels). A wrapper overrides what it changes, usually `pollEvents`, in which it
// passes the inner backend's events on to the loop itself.

#include <string>

#include "engine/platform/platform.h"

namespace host {

class ForwardingPlatform : public engine::Platform {
public:
  // `inner` must outlive this object.
  explicit ForwardingPlatform(engine::Platform& inner) : inner_(inner) {}

  engine::Platform& inner() { return inner_; }

  bool isHeadless() const override { return inner_.isHeadless(); }
  bool hasView() const override { return inner_.hasView(); }
  // What the application asked for lands on this object: the inner backend keeps it too.
  bool createView(const std::string& title) override {
    inner_.setSurfaceAttributes(getSurfaceAttributes());
    return inner_.createView(title);
  }
  const std::string& getViewTitle() const override { return inner_.getViewTitle(); }
  engine::Size getFrameSize() const override { return inner_.getFrameSize(); }
  void pollEvents(engine::PlatformListener& listener) override { inner_.pollEvents(listener); }
  bool drawsEveryFrame() const override { return inner_.drawsEveryFrame(); }
  engine::Renderer* beginDraw() override { return inner_.beginDraw(); }
  void endDraw() override { inner_.endDraw(); }
  double waitForNextFrame(double interval) override { return inner_.waitForNextFrame(interval); }
  void resetFrameTimer() override { inner_.resetFrameTimer(); }
  bool openURL(const std::string& url) override { return inner_.openURL(url); }

private:
  engine::Platform& inner_;
};

}  // namespace host
