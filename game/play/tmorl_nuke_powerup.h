#pragma once
// One missile of the nuke power-up: it falls straight down on its impact point and burns the
// zombies near it.
//
// `getNuke(point)` (a point of the power-up node, which lies on the play layer's origin) makes
// the missile above the top of the screen, at 1.1 screen heights straight over the point, with
// the sprite "Nuclear_Missile_1"; it falls in 0.2 s, then the sprite grows to scale 6 and plays
// "Nuclear_Explosion_" (20 frames at 0.02 s) and goes. From the impact on, every 0.15 s (the
// first sweep at once) every active zombie whose edge lies within 0.27 visible widths of the
// impact point is told removeByNukePowerup(): zombies that walk into the blast are caught by
// the later sweeps. The sweeps end with the power-up node, which takes its missiles with it.

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace engine {
class Sprite;
}

class TMorlNukePowerup : public engine::Node {
public:
  static constexpr float kStartHeight = 1.1f;   // of the screen
  static constexpr float kFallTime = 0.2f;      // s
  static constexpr float kExplosionScale = 6;
  static constexpr int kExplosionFrames = 20;
  static constexpr float kExplosionDelay = 0.02f;  // s per frame
  static constexpr float kSweepInterval = 0.15f;   // s
  static constexpr float kBlastRadius = 0.27f;     // of the visible width
  static constexpr const char* kSweepTimer = "removeAllZombies";

  static TMorlNukePowerup* getNuke(engine::Vec2 point);

  engine::Vec2 getImpactPoint() const { return impactPoint_; }
  // True from the impact on.
  bool getExploded() const { return exploded_; }

  void playDropAnimation(engine::Vec2 point);
  void playExplosionAnimation();
  void removeAllZombies(float dt);

protected:
  TMorlNukePowerup() = default;
  ~TMorlNukePowerup() override = default;

private:
  engine::Vec2 impactPoint_;
  engine::Sprite* missile_ = nullptr;  // a child until its explosion ends
  bool exploded_ = false;
};
