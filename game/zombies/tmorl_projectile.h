#pragma once
// What the zombies throw at the old man: the Paperboy's newspaper, the Tomato zombie's tomato and
// the pit zombie's cup and bottle.
//
// `TMorlProjectile::addProjectile(point, type, damage)` launches one from a world point into the
// play layer's projectile layer (z 40). It flies straight to where the old man stood at the
// launch, at visible width / a random divisor per second (newspaper and cup 1..2, tomato 1..3,
// bottle 2..3), swelling to scale 1.4 over the first 0.4 of the flight and shrinking to 0.7 over
// the next 0.5. Its body (a circle of half the sprite's height, half its width for the tomato)
// meets only the old man (category 0x08, masks 0x80) and never pushes him: touching him on the
// way marks it as a hit. At the end of the flight it stops and splashes (its type's splash
// frames at 0.05 s) and goes; only a projectile that touched him hurts him
// (hitByProjectile(damage)), with its sound, and counts for the thrower's kind when that blow
// ends him. One aimed where he stood misses when he has run on, silently.
//
// `TMorlProjectiles` is the launcher the throwing zombies reach through
// TMorlZombieSeams::projectiles(). Main thread only.

#include <cstdint>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "game/play/tmorl_collision_delegate.h"
#include "game/zombies/tmorl_projectile_launcher.h"
#include "game/zombies/tmorl_projectile_types.h"

namespace engine {
class Sprite;
}

class TMorlProjectile : public engine::Node, public TMorlCollisionDelegate {
public:
  static constexpr float kSwellScale = 1.4f;
  static constexpr float kSwellShare = 0.4f;  // of the flight
  static constexpr float kEndScale = 0.7f;
  static constexpr float kShrinkShare = 0.5f;
  static constexpr float kFrameDelay = 0.05f;  // s, flight and splash frames
  static constexpr float kTomatoScale = 1.25f;
  static constexpr std::uint8_t kTomatoSplashOpacity = 153;

  // The projectile in flight, or null without a play layer or its art.
  static TMorlProjectile* addProjectile(engine::Vec2 worldPoint, enumZombieProjectileType type, float damage);

  enumZombieProjectileType getProjectileType() const { return projectileType_; }
  float getProjectileDamage() const { return projectileDamage_; }
  bool getHitPlayer() const { return hitPlayer_; }
  float getSpeed() const { return speed_; }           // points per second
  engine::Vec2 getTarget() const { return target_; }  // in the projectile layer
  // False once it has splashed.
  bool getInFlight() const { return inFlight_; }

  bool addSprite();
  bool contactBegin(engine::Node* other) override;
  void removeProjectile();

protected:
  TMorlProjectile(enumZombieProjectileType type, float damage);
  ~TMorlProjectile() override = default;

private:
  void fly();

  engine::Sprite* sprite_ = nullptr;
  float speed_ = 0;
  bool hitPlayer_ = false;
  bool inFlight_ = true;
  enumZombieProjectileType projectileType_;
  float projectileDamage_;
  engine::Vec2 target_;
};

// The throws of the game: each one becomes a TMorlProjectile.
class TMorlProjectiles final : public TMorlProjectileLauncher {
public:
  void addProjectile(engine::Vec2 point, enumZombieProjectileType type, float damage) override;
};
