/*
 * Throws a projectile at the spot where the player stands at launch and settles the result when it
 * lands. The static addProjectile() builds the node, puts it in the projectile layer and calls
 * fly(), whose move ends in removeProjectile(). Contacts on the way only set hitPlayer_; the
 * damage, the sound and the kill count wait for the landing. The looks, speed range and thrower of
 * each type come from one table, reached through artOf().
 */
#include "game/zombies/tmorl_projectile.h"

#include <cmath>
#include <string>

#include "engine/actions/actions.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_user_default.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_physics_categories.h"
#include "game/play/tmorl_player.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"
#include "game/tmorl_sounds.h"
#include "game/zombies/tmorl_zombie_kind_table.h"

using Qvortalis::QvortalisMath;

namespace {

using TMorlSingletons::gameManager;

// One row per projectile type. The speed is the visible width over a random divisor between
// divisorMin and divisorMax, so a larger divisor means a slower flight: on a width of 1000, a
// divisor of 2 gives 500 points per second.
struct ProjectileArt {
  const char* sprite;
  const char* flightPrefix;  // "" for none
  int flightFrames;
  bool radiusByWidth;
  float divisorMin;
  float divisorMax;
  const char* splashPrefix;
  int splashFrames;
  enumZombieType thrower;
};

const ProjectileArt* artOf(enumZombieProjectileType type) {
  static constexpr ProjectileArt kArt[] = {
      {"Paperboy_Projectile_1", "Paperboy_Projectile_", 5, false, 1, 2, "Paperboy_Projectile_Attack_", 3, ZOMBIE_PAPERBOY},
      {"Tomato_Projectile", "", 0, true, 1, 3, "Tomato_Projectile_Attack_", 3, ZOMBIE_TOMATO},
      {"Pit_Projectile_1_1", "Pit_Projectile_1_", 10, false, 1, 2, "Pit_Projectile_Attack_1_", 5, ZOMBIE_PIT},
      {"Pit_Projectile_2_1", "Pit_Projectile_2_", 7, false, 2, 3, "Pit_Projectile_Attack_2_", 6, ZOMBIE_PIT},
  };
  // The rows follow the enum, which starts at 1: PROJECTILE_TOMATO is 2 and takes kArt[1].
  // PROJECTILE_NONE and values out of range give null. A new type needs its row in the same order
  // and this upper bound moved.
  return type >= PROJECTILE_PAPERBOY && type <= PROJECTILE_PIT_BOTTLE ? &kArt[type - 1] : nullptr;
}

}  // namespace

// The projectile has to be in the layer before fly(), which converts the target through
// getParent(). One that fails to build is not autoreleased yet and is deleted here.
TMorlProjectile* TMorlProjectile::addProjectile(engine::Vec2 worldPoint, enumZombieProjectileType type, float damage) {
  TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  if (!play || !play->getProjectileLayer() || !artOf(type)) return nullptr;
  auto* projectile = new TMorlProjectile(type, damage);
  if (!projectile->addSprite()) {
    delete projectile;
    return nullptr;
  }
  projectile->autorelease();
  engine::Node* layer = play->getProjectileLayer();
  projectile->setPosition(layer->convertToNodeSpace(worldPoint));
  layer->addChild(projectile);
  projectile->fly();
  return projectile;
}

TMorlProjectile::TMorlProjectile(enumZombieProjectileType type, float damage)
    : projectileType_(type), projectileDamage_(damage) {
  setAnchorPoint({0.5f, 0.5f});
}

bool TMorlProjectile::addSprite() {
  const ProjectileArt* kindArt = artOf(projectileType_);
  if (!kindArt) return false;
  const ProjectileArt& art = *kindArt;
  sprite_ = engine::Sprite::createWithSpriteFrameName(art.sprite);
  if (!sprite_) return false;
  if (projectileType_ == PROJECTILE_TOMATO) sprite_->setScale(kTomatoScale);
  const engine::Size size = sprite_->getContentSize();
  const float scale = sprite_->getScale();
  // The node takes the scaled size, so that the sprite's centre and the body agree. A tomato frame
  // of 80 by 60 at 1.25 gives a node of 100 by 75, the sprite at (50, 37.5) and, going by width, a
  // radius of 50.
  setContentSize({size.width * scale, size.height * scale});
  sprite_->setPosition(size.width * scale / 2, size.height * scale / 2);
  addChild(sprite_);
  if (art.flightFrames > 0) {
    sprite_->runAction(
        engine::RepeatForever::create(gameManager().getSpriteAnimation(art.flightPrefix, art.flightFrames, kFrameDelay, false)));
  }
  const float radius = (art.radiusByWidth ? size.width : size.height) * scale / 2;
  engine::PhysicsBody* body = engine::PhysicsBody::createCircle(radius, {0, 0, 0});
  body->setRotationEnable(false);
  TMorlPhysicsCategories::kZombieProjectile.applyTo(body);
  setPhysicsBody(body);
  const ProjectileArt* row = &art;
  speed_ = gameManager().getVisibleSize().width / QvortalisMath::rangeRandf(row->divisorMin, row->divisorMax);
  return true;
}

// The player's position is in the play layer's space, so it goes through world space into the
// projectile layer's. The target is fixed here and not followed. Without a player the target is
// the starting point, the flight lasts 0 s and the projectile lands at once.
void TMorlProjectile::fly() {
  const TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  const engine::Vec2 here = getPosition();
  target_ = here;
  if (play && play->getPlayer()) target_ = getParent()->convertToNodeSpace(play->convertToWorldSpace(play->getPlayer()->getPlayerPosition()));
  const float flight = speed_ > 0 ? std::hypot(target_.x - here.x, target_.y - here.y) / speed_ : 0;
  runAction(engine::Sequence::create(
      {engine::MoveTo::create(flight, target_), engine::CallFunc::create([this] { removeProjectile(); })}));
  // Runs beside the move. A flight of 0.5 s swells for 0.2 s and shrinks for 0.25 s, so the last
  // tenth is flown at the end scale.
  runAction(engine::Sequence::create({engine::ScaleTo::create(kSwellShare * flight, kSwellScale),
                                      engine::ScaleTo::create(kShrinkShare * flight, kEndScale)}));
}

// Only remembers the touch, so repeated contacts still make one hit, and a contact after the
// landing does not count.
bool TMorlProjectile::contactBegin(engine::Node* other) {
  if (!hitPlayer_ && inFlight_ && dynamic_cast<TMorlPlayer*>(other)) hitPlayer_ = true;
  return false;
}

// The flight's actions are stopped before the splash starts, since stopping them later would also
// cancel the splash and the final RemoveSelf. Dropping the body ends further contacts.
void TMorlProjectile::removeProjectile() {
  inFlight_ = false;
  stopAllActions();
  unscheduleAllCallbacks();
  setScale(kEndScale);
  if (sprite_) sprite_->stopAllActions();
  setPhysicsBody(nullptr);
  // The row is never null here, because addProjectile() refuses a type that has none.
  const ProjectileArt& art = *artOf(projectileType_);
  TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  if (hitPlayer_ && play && play->getPlayer()) {
    // Only the blow that ends the old man counts for the thrower's kind.
    const bool hadEnergy = play->getCurrentEnergyLevel() > 0;
    play->getPlayer()->hitByProjectile(projectileDamage_);
    // The energy is compared before and after the blow: a fall from 1 to 0 counts, but a hit on a
    // player already at 0 does not.
    if (hadEnergy && play->getCurrentEnergyLevel() <= 0) {
      QvortalisUserDefault* store = QvortalisUserDefault::getInstance();
      const std::string key = TMorlZombieKindTable::killedCountKey(art.thrower);
      store->setDoubleForKey(store->getDoubleForKey(key) + 1, key);
    }
    game_sounds::playZombieProjectileAttackSFX(projectileType_);
  }
  if (sprite_) {
    if (projectileType_ == PROJECTILE_TOMATO) sprite_->setOpacity(kTomatoSplashOpacity);
    sprite_->runAction(gameManager().getSpriteAnimation(art.splashPrefix, art.splashFrames, kFrameDelay, false));
  }
  // The node waits as long as the splash lasts before it goes: 3 * 0.05 = 0.15 s for the tomato,
  // 0.3 s for the bottle.
  runAction(engine::Sequence::create({engine::DelayTime::create(static_cast<float>(art.splashFrames) * kFrameDelay),
                                      engine::RemoveSelf::create()}));
}

// The result is dropped, so a throw that could not be launched passes without notice to the
// zombie.
void TMorlProjectiles::addProjectile(engine::Vec2 point, enumZombieProjectileType type, float damage) {
  TMorlProjectile::addProjectile(point, type, damage);
}
