#pragma once
// Eases: wrap a timed action and reshape its progress. The wrapper has the inner action's duration
// and gives it update(ease(t)) instead of update(t). The inner action may be any timed action,
// composites included (they move forward to the eased time; the exponential eases never go back).
//
//   EaseExponentialIn:  ease(t) = 2^(10 (t - 1)), exactly 0 at t = 0 (a slow start)
//   EaseExponentialOut: ease(t) = 1 - 2^(-10 t), exactly 1 at t = 1 (a slow end)

#include "engine/actions/action_interval.h"
#include "engine/base/ref.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  virtual float ease(float t) const = 0;
  ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
  explicit ActionEase(ActionInterval* inner);
  RefPtr<ActionInterval> inner_;
};

class EaseExponentialIn : public ActionEase {
public:
  static EaseExponentialIn* create(ActionInterval* inner);
  EaseExponentialIn* clone() const override;
  float ease(float t) const override;

protected:
  explicit EaseExponentialIn(ActionInterval* inner) : ActionEase(inner) {}
};

class EaseExponentialOut : public ActionEase {
public:
  static EaseExponentialOut* create(ActionInterval* inner);
  EaseExponentialOut* clone() const override;
  float ease(float t) const override;

protected:
  explicit EaseExponentialOut(ActionInterval* inner) : ActionEase(inner) {}
};

}  // namespace engine
