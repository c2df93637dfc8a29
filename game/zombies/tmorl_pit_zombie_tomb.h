#pragma once
// The tomb stone at the rim of a pit zombie's pool: it takes the bullets for the pit zombie.
//
// `TMorlPitZombieTomb` is a child of its pit zombie (tmorl_pit_zombie.h): the "StoneBG" sprite
// with three glints of water ("Stone_Reflection_", 16 frames, looping) and a 12-sided body of
// 0.45 x its size round its centre (infinite mass, the zombie masks). While it is active (from
// the pit zombie's entry to its death) a live bullet that touches it is spent at once and, at the
// next action step, the gun's hit effect plays on the stone and the pit zombie takes the damage
// (bulletHitOnTomb); the bullet is told it hit the pit zombie. It answers no to every contact, so
// nothing bounces off it. At the pit zombie's death it bursts (playExplosionAnimation, which
// hands on to the pit zombie's hands) and at last falls over and goes (playFallTombAnimation).
// Main thread only.

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "game/play/tmorl_collision_delegate.h"

namespace engine {
class Sprite;
}

class TMorlPitZombieTomb : public engine::Node, public TMorlCollisionDelegate {
public:
  static constexpr float kBodyFactor = 0.45f;
  static constexpr int kBodyPoints = 12;
  static constexpr int kEffectZOrder = 10;

  // A new autoreleased tomb, inactive; null without its art.
  static TMorlPitZombieTomb* getPitZombieTomb();

  bool getObjectActive() const { return objectActive_; }
  void setObjectActive(bool active) { objectActive_ = active; }
  engine::Sprite* getStone() const { return stone_; }

  bool addPitZombieTomb();
  void addTombReflection(engine::Vec2 point, float delay);
  bool contactBegin(engine::Node* other) override;
  void onContactBegin(float damage);
  void playHitAnimation();
  void playFallTombAnimation(float delay);
  void playExplosionAnimation();
  void removeTomb();

protected:
  TMorlPitZombieTomb() = default;
  ~TMorlPitZombieTomb() override = default;

private:
  engine::Sprite* stone_ = nullptr;
  bool objectActive_ = false;
};
