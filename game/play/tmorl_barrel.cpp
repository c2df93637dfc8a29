// The barrel's making, body and life cycle (reset, stage change, revive, main menu).

#include "game/play/tmorl_barrel.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/sprite.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_physics_categories.h"
#include "game/tmorl_game_manager.h"

namespace {
// The node is smaller than its picture: a 200 by 200 frame gives a node of 100 by 150, with the
// sprite placed at (50, 60).
constexpr float kNodeWidthFactor = 0.5f;   // of the sprite's width
constexpr float kNodeHeightFactor = 0.75f;  // of the sprite's height
constexpr engine::Vec2 kSpritePlace{0.5f, 0.4f};  // fractions of the node size
constexpr float kOutlineFactor = 0.49f;
constexpr int kOutlinePoints = 12;
// Twelve steps of -30 go once round, from 0 to -330, without repeating the first point.
constexpr float kOutlineStep = -30.0f;  // degrees: clockwise round the outline
constexpr float kRecoverScale = 2.0f;
constexpr int kRecoverFrameCount = 19;
constexpr float kDegreesToRadians = 0.017453292f;
}  // namespace

// Makes a new barrel on each call, despite the getter's name. The result is autoreleased, so the
// caller must retain it or add it to a parent; null means init failed.
TMorlBarrel* TMorlBarrel::getBarrel() {
  auto* barrel = new TMorlBarrel();
  if (!barrel->init()) {
    delete barrel;
    return nullptr;
  }
  barrel->autorelease();
  return barrel;
}

bool TMorlBarrel::init() {
  sprite_ = engine::Sprite::createWithSpriteFrameName(std::string(kAttackFrames) + "1");
  // Without the first attack frame there is no size to build from, so creation fails here.
  if (!sprite_) return false;
  const engine::Size frame = sprite_->getContentSize();
  setAnchorPoint({0.5f, 0.5f});
  setContentSize({frame.width * kNodeWidthFactor, frame.height * kNodeHeightFactor});
  const engine::Size size = getContentSize();
  sprite_->setPosition(size.width * kSpritePlace.x, size.height * kSpritePlace.y);
  addChild(sprite_, 0);
  return true;
}

// A point on an ellipse just inside the node's bounds, relative to its centre. For a 100 by 150
// node, 0 degrees gives (49, 0) and 90 degrees gives (0, 73.5).
engine::Vec2 TMorlBarrel::getBarrelPosition(float degrees) const {
  const float radians = degrees * kDegreesToRadians;
  const engine::Size size = getContentSize();
  return {kOutlineFactor * size.width * std::cos(radians), kOutlineFactor * size.height * std::sin(radians)};
}

void TMorlBarrel::activateBarrel() {
  active_ = true;
  setVisible(true);
  addPhysicsLayer();
}

void TMorlBarrel::deactivateBarrel() {
  setVisible(false);
  removePhysicsLayer();
}

void TMorlBarrel::addPhysicsLayer() {
  // Keeps repeated activation from replacing a body already in place.
  if (getPhysicsBody()) return;
  std::vector<engine::Vec2> outline;
  for (int i = 0; i < kOutlinePoints; ++i) outline.push_back(getBarrelPosition(kOutlineStep * static_cast<float>(i)));
  engine::PhysicsBody* body = engine::PhysicsBody::createPolygon(outline);
  body->setVelocity({0, 0});
  body->setRotationEnable(false);
  // Infinite mass keeps collisions from pushing the barrel away.
  body->setMass(engine::kPhysicsInfinity);
  TMorlPhysicsCategories::kBarrel.applyTo(body);
  setPhysicsBody(body);
}

void TMorlBarrel::removePhysicsLayer() { setPhysicsBody(nullptr); }

void TMorlBarrel::showRestingFrame() {
  // Actions stop first, or a running frame animation would overwrite the resting frame.
  sprite_->stopAllActions();
  sprite_->setSpriteFrame(std::string(kAttackFrames) + "1");
  currentAction_ = BARREL_NORMAL;
}

void TMorlBarrel::resetBarrelProperty() {
  showRestingFrame();
  // The leaks are children found by tag, with both ends of the tag range included.
  for (int tag = kFirstLeakTag; tag <= kLastLeakTag; ++tag) removeChildByTag(tag);
  maxLife_ = kMaxLife;
  life_ = kFullLife;
  lifeRatio_ = 1.0f;
  damageStage_ = -1;
}

// Takes over another barrel's life, or starts full when given null. The reset comes first, so
// passing the barrel itself would read back the life just refilled.
void TMorlBarrel::setBarrelProperty(TMorlBarrel* other) {
  resetBarrelProperty();
  if (!other) return;
  life_ = other->getLifeValue();
  lifeRatio_ = static_cast<float>(life_) / maxLife_;
  // The reset left the undamaged look, so damage is shown again only when the copied life is below
  // the threshold.
  if (lifeRatio_ < damageThreshold_) changeDeadAniamtionSprite();
}

void TMorlBarrel::resetBarrelForMainmenu() {
  resetBarrelProperty();
  active_ = true;
  // Without a body the barrel is only scenery to the physics world.
  removePhysicsLayer();
}

void TMorlBarrel::gameRevive() {
  // Stays inactive while the recovery plays.
  active_ = false;
  showRestingFrame();
  const TMorlGamePlayBase* layer = TMorlGamePlayBase::getExistingGamePlayLayer();
  if (layer && layer->getHasTutorial()) {
    // With a tutorial the sparkle is skipped and the refill happens at once.
    reviveAnimationCallback();
    return;
  }
  engine::Sprite* sparkle = engine::Sprite::createWithSpriteFrameName(std::string(kRecoverFrames) + "1");
  sparkle->setPosition(sprite_->getPosition());
  sparkle->setScale(kRecoverScale);
  addChild(sparkle, kRecoverZOrder);
  // Life is refilled after the last sparkle frame and before the fade, and the sparkle then
  // removes itself.
  sparkle->runAction(engine::Sequence::create({
      TMorlGameManager::getInstance()->getSpriteAnimation(kRecoverFrames, 1, kRecoverFrameCount, kRecoverFrameDelay,
                                                          false),
      engine::CallFunc::createWith(this, &TMorlBarrel::reviveAnimationCallback),
      engine::FadeOut::create(kRecoverFade),
      engine::RemoveSelf::create(),
  }));
}

void TMorlBarrel::reviveAnimationCallback() {
  resetBarrelProperty();
  // Life is full again but the barrel is still out of play; activateBarrel brings it back.
  active_ = false;
}
