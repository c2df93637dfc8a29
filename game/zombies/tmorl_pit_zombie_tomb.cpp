/*
 * Builds a stone that takes bullets on behalf of its parent pit zombie and plays its own part in
 * that zombie's death. A contact only queues work: the next action step plays the hit effect,
 * hands the damage to the parent and retires the bullet. In the death the parent calls
 * playExplosionAnimation(), which calls back into the parent when the burst ends, and later
 * playFallTombAnimation(), which ends in removeTomb(). The parent is looked up through getParent()
 * at each use, so the tomb has to be its direct child.
 */
#include "game/zombies/tmorl_pit_zombie_tomb.h"

#include <cmath>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_bullet.h"
#include "game/play/tmorl_physics_categories.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"
#include "game/zombies/tmorl_bullet_hit_effect.h"
#include "game/zombies/tmorl_pit_zombie.h"

namespace {

using TMorlSingletons::gameManager;

constexpr int kReflectionFrames = 16;
constexpr float kExplosionRotation = -70;
constexpr int kLiquidFrames = 7;
constexpr float kLiquidDelay = 0.05f;
constexpr int kFallFrames = 5;
constexpr float kFallRotation = -15;

}  // namespace

// A tomb that fails to build has not been autoreleased yet, so it is deleted directly.
TMorlPitZombieTomb* TMorlPitZombieTomb::getPitZombieTomb() {
  auto* tomb = new TMorlPitZombieTomb();
  if (!tomb->addPitZombieTomb()) {
    delete tomb;
    return nullptr;
  }
  return autoreleased(tomb);
}

// The stone has to exist before the reflections are added, as they are sized by it and become its
// children. Without the stone's frame it returns false and adds nothing.
bool TMorlPitZombieTomb::addPitZombieTomb() {
  setAnchorPoint({0.5f, 0.5f});
  stone_ = engine::Sprite::createWithSpriteFrameName("StoneBG");
  if (!stone_) return false;
  const engine::Size size = stone_->getContentSize();
  setContentSize(size);
  stone_->setPosition(size.width / 2, size.height / 2);
  addChild(stone_);
  addTombReflection({0.5f, 0.35f}, 0.05f);
  addTombReflection({0.4f, 0.4f}, 0.09f);
  addTombReflection({0.57f, 0.45f}, 0.05f);
  std::vector<engine::Vec2> points;
  for (int i = 0; i < kBodyPoints; ++i) {
    // Steps of -30 degrees take the 12 points once round the centre, clockwise. For i = 3 the
    // angle is -90, which gives (0, -0.45 * height), the lowest point.
    const float radians = static_cast<float>(-30 * i) * Qvortalis::QvortalisMath::kDegreesToRadians;
    points.push_back({kBodyFactor * size.width * std::cos(radians), kBodyFactor * size.height * std::sin(radians)});
  }
  engine::PhysicsBody* body = engine::PhysicsBody::createPolygon(points);
  body->setMass(engine::kPhysicsInfinity);
  body->setRotationEnable(false);
  TMorlPhysicsCategories::kPitZombieTomb.applyTo(body);
  setPhysicsBody(body);
  return true;
}

// `point` is a fraction of the stone's size: {0.5, 0.35} on a 100 by 100 stone is (50, 35). The
// delays differ, so a loop lasts 0.8 s at 0.05 and 1.44 s at 0.09, and the glints do not all run
// in step. A missing frame just leaves that glint out.
void TMorlPitZombieTomb::addTombReflection(engine::Vec2 point, float delay) {
  engine::Sprite* glint = engine::Sprite::createWithSpriteFrameName("Stone_Reflection_1");
  if (!glint) return;
  const engine::Size size = stone_->getContentSize();
  glint->setPosition(point.x * size.width, point.y * size.height);
  stone_->addChild(glint);
  glint->runAction(engine::RepeatForever::create(
      gameManager().getSpriteAnimation("Stone_Reflection_", kReflectionFrames, delay, false)));
}

bool TMorlPitZombieTomb::contactBegin(engine::Node* other) {
  auto* bullet = dynamic_cast<TMorlBullet*>(other);
  // The order of the tests matters: a null `other` makes the cast null, and the check stops there
  // before `other` is used.
  if (!objectActive_ || !bullet || !bullet->getObjectActive() || other->getReferenceCount() == 0) return false;
  bullet->removePhysics();
  engine::RefPtr<TMorlBullet> keep(bullet);
  const float damage = bullet->getDamageValue();
  // The damage is read now and applied at the next action step, so a hit that ends the zombie does
  // not start its death inside the contact callback.
  runAction(engine::CallFunc::create([this, damage] { onContactBegin(damage); }));
  engine::RefPtr<engine::Node> pit(getParent());
  // The references keep the bullet and the pit zombie alive until this action has run, even if
  // either leaves the scene first.
  bullet->runAction(engine::CallFunc::create([keep, pit] { keep->removeBullet(pit.get()); }));
  return false;
}

void TMorlPitZombieTomb::onContactBegin(float damage) {
  playHitAnimation();
  if (auto* pit = dynamic_cast<TMorlPitZombie*>(getParent())) pit->bulletHitOnTomb(damage);
}

void TMorlPitZombieTomb::playHitAnimation() { playBulletHitEffect(this, getContentSize(), kEffectZOrder); }

// The hand-on has to run even when the burst has no art, because the rest of the pit zombie's
// death hangs on it. With art it comes after 7 * 0.05 = 0.35 s. The reference to the parent keeps
// the zombie alive until then.
void TMorlPitZombieTomb::playExplosionAnimation() {
  engine::RefPtr<engine::Node> pit(getParent());
  auto handOn = [pit] {
    if (auto* zombie = dynamic_cast<TMorlPitZombie*>(pit.get())) zombie->playHandsAshAnimation();
  };
  engine::Sprite* burst = engine::Sprite::createWithSpriteFrameName("Hand_Explosion_1");
  if (!burst) {
    runAction(engine::CallFunc::create(handOn));
    return;
  }
  const engine::Size size = getContentSize();
  burst->setPosition(size.width / 2, size.height / 2);
  burst->setRotation(kExplosionRotation);
  addChild(burst, kEffectZOrder);
  burst->runAction(engine::Sequence::create({gameManager().getSpriteAnimation("Explosion_Liquid_", kLiquidFrames,
                                                                              kLiquidDelay, false),
                                             engine::CallFunc::create(handOn), engine::RemoveSelf::create()}));
}

// The fall takes 5 * delay seconds. The callback's reference keeps the tomb alive while
// removeTomb() detaches it from its parent.
void TMorlPitZombieTomb::playFallTombAnimation(float delay) {
  const engine::Size size = getContentSize();
  stone_->setPosition(0.05f * size.width, 0.1f * size.height);
  stone_->setRotation(kFallRotation);
  stone_->runAction(engine::Sequence::create({gameManager().getSpriteAnimation("Fall_Tomb_", kFallFrames, delay, false),
                                              engine::CallFunc::create([keep = engine::RefPtr<TMorlPitZombieTomb>(this)] {
                                                keep->removeTomb();
                                              })}));
}

void TMorlPitZombieTomb::removeTomb() {
  objectActive_ = false;
  setPhysicsBody(nullptr);
  removeFromParent();
}
