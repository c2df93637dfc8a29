/*
 * Blends colour or opacity between a value read from the node on start and a fixed end value.
 * Every update computes from the stored start, not from the node's current value, so rounding
 * errors do not add up.
 */
#include "engine/actions/color_actions.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
  // Computed in float because the difference is negative when fading down. Expects t within 0..1;
  // from 102 to 255 at t = 0.5 gives 178.5, which lround takes to 179.
  const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
  return static_cast<std::uint8_t>(std::lround(value));
}

}  // namespace

TintTo* TintTo::create(float duration, const Color3B& color) {
  return autoreleased(new TintTo(duration, color));
}
TintTo* TintTo::clone() const { return create(duration_, end_); }

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getColor();
}

void TintTo::update(float t) {
  if (!target_) return;
  target_->setColor(Color3B{mix(start_.r, end_.r, t), mix(start_.g, end_.g, t), mix(start_.b, end_.b, t)});
}

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
  return autoreleased(new FadeTo(duration, opacity));
}
FadeTo* FadeTo::clone() const { return create(duration_, end_); }

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (target_) target_->setOpacity(mix(start_, end_, t));
}

FadeIn* FadeIn::create(float duration) { return autoreleased(new FadeIn(duration)); }
// Without this override the copy would be a plain FadeTo.
FadeIn* FadeIn::clone() const { return create(duration_); }

FadeOut* FadeOut::create(float duration) { return autoreleased(new FadeOut(duration)); }
FadeOut* FadeOut::clone() const { return create(duration_); }

}  // namespace engine
