#pragma once
// Scale and rotation actions. They set absolute values between the start value (read when the
// action starts) and the end value; they do not stack with other actions changing the same value.
//
// Rotation is in degrees, clockwise positive, and acts on both rotation skews (x and y can be given
// apart). RotateTo takes the shorter way: the start angle is first reduced modulo 360 (keeping its
// sign) and the turn is kept within -180..180, so 350 -> 10 turns +20 and ends at 370, which is the
// same direction as 10. A difference of exactly 180 turns clockwise. RotateBy adds its angle.

#include "engine/actions/action_interval.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  ScaleTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

protected:
  ScaleTo(float duration, float scaleX, float scaleY)
      : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}
  float startX_ = 1, startY_ = 1;
  float endX_, endY_;
};

// Multiplies the start scales by the factors.
class ScaleBy : public ScaleTo {
public:
  static ScaleBy* create(float duration, float factor);
  static ScaleBy* create(float duration, float factorX, float factorY);
  ScaleBy* clone() const override;
  void startWithTarget(Node* target) override;

protected:
  ScaleBy(float duration, float factorX, float factorY)
      : ScaleTo(duration, factorX, factorY), factorX_(factorX), factorY_(factorY) {}

private:
  float factorX_, factorY_;
};

class RotateTo : public ActionInterval {
public:
  static RotateTo* create(float duration, float degrees);
  static RotateTo* create(float duration, float degreesX, float degreesY);
  RotateTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  // The start (reduced) and the signed turn for going from `from` to `to` the shorter way.
  static void shorterTurn(float from, float to, float* start, float* turn);

protected:
  RotateTo(float duration, float degreesX, float degreesY)
      : ActionInterval(duration), endX_(degreesX), endY_(degreesY) {}

private:
  float endX_, endY_;
  float startX_ = 0, startY_ = 0;
  float turnX_ = 0, turnY_ = 0;
};

class RotateBy : public ActionInterval {
public:
  static RotateBy* create(float duration, float degrees);
  static RotateBy* create(float duration, float degreesX, float degreesY);
  RotateBy* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

protected:
  RotateBy(float duration, float degreesX, float degreesY)
      : ActionInterval(duration), turnX_(degreesX), turnY_(degreesY) {}

private:
  float turnX_, turnY_;
  float startX_ = 0, startY_ = 0;
};

}  // namespace engine
