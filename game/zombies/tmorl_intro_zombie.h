#pragma once
// The decorative zombies behind the main menu.
//
// `TMorlIntroZombie` is a plain node (anchor (0.5, 0.5)) with an animated body sprite and, for
// the kinds 1 to 4 it is used with, a shadow. It has no physics body, no health and takes no
// part in play. The zombie layer (`createIntroZombie`) places them when the main menu shows:
//   addAttackAniamtion(angle)  stands at the barrel, facing it from `angle` (degrees, counter-
//                              clockwise), pushing it (angle <= 180, and always for the Door and
//                              the Mini) or pulling it (angle > 180), one stroke in 1.4 s, forever;
//   addRandomMove(angle)       walks (its kind's walk cycle) on endless random cardinal-spline
//                              laps round the barrel (11 points, tension 0, a lap lasting the
//                              kind's divisor range read as seconds: the Mini 8 to 18 s), turning
//                              every frame ("QvortalisGameManager Update") to face its way;
//   pushZombieOut()            when a game starts: stops, flees to the screen's border in 0.3 s
//                              and removes itself.
// The node's side is a fraction of the body frame's width (Bottle 0.4, Cable 0.6, Door 0.7,
// Mini 0.75); any other kind gets a zero content size and no layout.
//
// Randomness comes from the seeded engine source; the observer is removed when the zombie is
// destroyed. Main thread only.

#include <cstdint>
#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "game/zombies/tmorl_zombie_types.h"

namespace engine {
class Sprite;
}  // namespace engine

class TMorlIntroZombie : public engine::Node {
public:
  static constexpr float kStrokeTime = 1.4f;     // s for one push or pull stroke
  static constexpr int kShadowZOrder = -5;
  static constexpr std::uint8_t kShadowOpacity = 102;
  static constexpr float kShadowWidthFactor = 0.6f;  // shadow scale = width / (shadow w x this)
  static constexpr int kSplinePoints = 11;       // the current position and 10 more
  static constexpr float kSplineTension = 0.0f;
  static constexpr float kMaxTurn = 60.0f;       // degrees either way between two points
  static constexpr float kMinReach = 0.25f;      // of the visible size, from the centre
  static constexpr float kReachSpread = 0.2f;    // reach = kMinReach + this x U(0, 1)
  static constexpr float kFleeCorner = -0.2f;    // screen fraction of the flight rectangle corner
  static constexpr float kFleeSize = 1.2f;       // x the visible size
  static constexpr float kFleeTime = 0.3f;       // s

  // A new, autoreleased intro zombie of `kind` with its sprite; null when it cannot be made.
  static TMorlIntroZombie* getZombie(enumZombieType kind);

  void addAttackAniamtion(float angle);
  void addRandomMove(float angle);
  void pushZombieOut();

  enumZombieType getZombieType() const { return zombieType_; }
  float getIntroAngle() const { return introAngle_; }
  engine::Sprite* getBodySprite() const { return bodySprite_; }
  engine::Vec2 getPreviousPosition() const { return previousPosition_; }

  // Push frames (Bottle 12, Cable 17, Door 16, Mini 9) and pull frames (Bottle 12, Cable 17,
  // none for the others, which always push) of an intro kind; 0 outside kinds 1 to 4.
  static int getPushFrames(enumZombieType kind);
  static int getPullFrames(enumZombieType kind);
  // "_Push_" or "_Pull_": the stroke the pose at `angle` plays.
  static std::string getStrokeName(enumZombieType kind, float angle);

protected:
  explicit TMorlIntroZombie(enumZombieType kind);
  ~TMorlIntroZombie() override;

private:
  bool addZombieSprite();
  void addWalkAniamtion();
  void addCardinalAnimation();
  void gameManagerUpdate(engine::Ref* sender);

  engine::Sprite* bodySprite_ = nullptr;  // child
  enumZombieType zombieType_;
  float introAngle_ = 0.0f;
  engine::Vec2 previousPosition_;
};
