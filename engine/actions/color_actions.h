#pragma once
// Colour and opacity actions. Each goes from the value the node has when the action starts to its
// end value, rounding to the nearest step of 0..255. Whether children follow depends on the node's
// cascade flags, not on the action.

#include <cstdint>

#include "engine/actions/action_interval.h"
#include "engine/base/geometry.h"

namespace engine {

class TintTo : public ActionInterval {
public:
  static TintTo* create(float duration, const Color3B& color);
  TintTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

protected:
  TintTo(float duration, const Color3B& color) : ActionInterval(duration), end_(color) {}

private:
  Color3B start_;
  Color3B end_;
};

// Opacity from the current value to `opacity` (0 transparent .. 255 opaque).
class FadeTo : public ActionInterval {
public:
  static FadeTo* create(float duration, std::uint8_t opacity);
  FadeTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

protected:
  FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

private:
  std::uint8_t start_ = 255;
  std::uint8_t end_;
};

// To 255 from the current opacity (a node at 102 fades in from 102).
class FadeIn : public FadeTo {
public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override;

protected:
  explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// To 0 from the current opacity.
class FadeOut : public FadeTo {
public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;

protected:
  explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace engine
