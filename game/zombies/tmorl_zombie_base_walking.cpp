// The walking zombie the normal and medium kinds share: creation, entry, walking and wandering,
// the reactions to the old man, the barrel, bullets and power-ups, and the strokes.
#include <algorithm>

#include "engine/events/notification_center.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_player.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_sounds.h"
#include "game/zombies/tmorl_zombie_base.h"
#include "game/zombies/tmorl_zombie_kind_table.h"

using Qvortalis::QvortalisMath;

namespace {
// Multiplied by the number of zombies alive when the wanderer enters.
constexpr float kWanderSecondsPerZombie = 5.0f;
}

// initBase comes first because the lines after it read zombieType_. The result is false when the
// kind's first walk frame has no sprite, and then neither body nor position has been set up.
bool TMorlZombieBase::initWalker(enumZombieType kind, float angle) {
  setAnchorPoint({0.5f, 0.5f});
  initBase(kind);
  calculateWalkAnimationSpeed();
  bodySprite_ = engine::Sprite::createWithSpriteFrameName(TMorlZombieKindTable::kindName(zombieType_) + "_Walk_1");
  if (!bodySprite_) return false;
  addChild(bodySprite_);
  const TMorlWalkingZombieArt art = TMorlZombieStrokes::art(zombieType_);
  addBodyAndShadow(art.bodyFactor, art.shadowAnchor);
  zombieAction_ = ACTION_WALK;
  setZombiePosition(angle);
  // Gives turnAlongPath a real starting point, so its first angle is not measured from an unset
  // position.
  previousPosition_ = getPosition();
  playWalkAnimation();
  return true;
}

// --- entry and walking --------------------------------------------------------------------------

void TMorlZombieBase::onEnterScreen() {
  presence_.enterScreen();
  enterPosition_ = getPosition();
  game_sounds::playZombieEntrySFX(zombieType_);
  // Kinds that wander circle the field before they turn to the barrel; the others head for it at
  // once.
  if (TMorlZombieKindTable::wanders(zombieType_)) {
    startWandering();
  } else {
    moveTowardsBarrel();
  }
}

void TMorlZombieBase::playWalkAnimation() { walkTowardsCentre(TMorlZombieKindTable::walkerTraits(zombieType_).walkingMass); }

// Resets the action as well as the animation; otherwise the next changeZombieAnimation would
// replay the old stroke, or do nothing after a push.
void TMorlZombieBase::moveTowardsBarrel() {
  zombieAction_ = ACTION_WALK;
  playWalkAnimation();
}

// Turns the zombie along its spline. One that walks straight to the barrel is left alone, since
// its heading does not follow a curve.
void TMorlZombieBase::gameManagerUpdate(engine::Ref*) {
  if (!presence_.isActive() || !presence_.isWandering()) return;
  turnAlongPath();
}

void TMorlZombieBase::startWandering() {
  setLocalZOrder(TMorlZombieKindTable::walkerTraits(zombieType_).wanderZOrder);
  const int alive = zombiesAlive();
  // Set before createCardinalPath, which returns at once without it. With few zombies alive the
  // flag stays off: the zombie keeps the straight walk begun below, and the timer's later call
  // ends at the guard in stopCardinalMove.
  presence_.setWandering(!fewZombiesAlive());
  playWalkAnimation();
  observeFrames();
  previousPosition_ = getPosition();
  createCardinalPath();
  // The limit is fixed from the count at entry: with 4 zombies alive the wandering lasts 5 x 4 =
  // 20 s, however many die or appear meanwhile.
  scheduleOnce([this](float dt) { stopCardinalMove(dt); }, kStopCardinalTimer,
               kWanderSecondsPerZombie * static_cast<float>(alive));
}

void TMorlZombieBase::turnAlongPath() {
  const int a = QvortalisMath::angleAtPoint(previousPosition_, getPosition());
  // previousPosition_ stays as it was here, so the next frame measures from the same older point
  // over a longer distance.
  if (a <= 0) return;
  // Turns a path angle into a node rotation: a path going up (90) gives 0, one going left (180)
  // gives -90.
  setRotation(static_cast<float>(90 - QvortalisMath::absoluteAngle(a)));
  previousPosition_ = getPosition();
}

// Ends the wandering, called by the timer or early by forceMoveZombie. The timer is dropped before
// the guard so that an early stop is not followed by a second call.
void TMorlZombieBase::stopCardinalMove(float) {
  unschedule(kStopCardinalTimer);
  if (!presence_.isWandering() || !TMorlZombieKindTable::wanders(zombieType_) || !presence_.isActive()) return;
  presence_.setWandering(false);
  stopObservingFrames();
  // Removes the running lap together with its closing callback, so no new lap follows the walk to
  // the barrel.
  stopAllActions();
  moveTowardsBarrel();
}

// --- reactions ----------------------------------------------------------------------------------

void TMorlZombieBase::playHitAnimation() { playGunHitEffect(); }

void TMorlZombieBase::onCollidedWithPlayer() {
  zombieAction_ = ACTION_ATTACK;
  changeZombieAnimation();
}

void TMorlZombieBase::onCollidedWithBarrel() {
  zombieAction_ = barrelAction();
  changeZombieAnimation();
}

// A deadly hit clamps health to 0 (10 health and 12 damage would leave -2) and goes to the death
// animation without the hit effect or the gun's sound. Clearing the wandering flag keeps
// createCardinalPath from starting another lap.
void TMorlZombieBase::onCollidedWithBullet(float damage) {
  reduceHealthBy(damage);
  if (stats_.health <= 0) {
    stats_.health = 0;
    presence_.leave();
    presence_.setWandering(false);
    tellPlayerChangeFocus();
    playDeathAnimation();
    return;
  }
  playHitAnimation();
  game_sounds::playGunEffectSFX(TMorlGameManager::getInstance()->getPlayerGun());
}

void TMorlZombieBase::onCollidedWithShield() {}

void TMorlZombieBase::affectedByPowerup(enumPowerupTypes type) {
  const TMorlWalkerTraits traits = TMorlZombieKindTable::walkerTraits(zombieType_);
  if (type == POWERUP_SHOCKWAVE) {
    // The screen centre is passed as it is, a world point, because pushZombie converts it to the
    // parent's space itself.
    pushZombie(TMorlGameManager::getInstance()->getCenterScreen(), traits.shockWaveFraction, traits.shockWaveDuration);
  } else if (type == POWERUP_THUNDER) {
    playThunderEffect(traits.thunderScale);
  }
}

// --- strokes ------------------------------------------------------------------------------------

void TMorlZombieBase::playAttackAnimation(engine::Vec2 target) {
  rotateZombie(target);
  // The old man's stroke is the default; push and pull replace it when the barrel is the target.
  TMorlZombieStroke stroke = TMorlZombieStrokes::attack(zombieType_);
  if (zombieAction_ == ACTION_PUSH) stroke = TMorlZombieStrokes::push(zombieType_);
  if (zombieAction_ == ACTION_PULL) stroke = TMorlZombieStrokes::pull(zombieType_);
  // Only the old man's strokes of the Box, Tomato and Chef have a second hit frame.
  playStroke(stroke, true, [this] { attackAnimationCallback(); }, stats_.attackDelay, [this] { changeZombieAnimation(); });
}

void TMorlZombieBase::attackAnimationCallback() { landStroke(); }

void TMorlZombieBase::changeZombieAnimation() {
  if (presence_.isActive()) playCurrentAction();
}

// Barrel strokes aim at the screen centre, attacks at where the old man is now. Other actions
// start nothing.
void TMorlZombieBase::playCurrentAction() {
  switch (zombieAction_) {
    case ACTION_WALK:
      playWalkAnimation();
      break;
    case ACTION_PUSH:
    case ACTION_PULL:
      playAttackAnimation(screenCentreInParent());
      break;
    case ACTION_ATTACK:
      playAttackAnimation(playerPosition());
      break;
    default:
      break;
  }
}

// Angles 0 to 180 from the centre are the upper half: a zombie at 90 pulls, one at 270 pushes.
enumZombieAction TMorlZombieBase::barrelAction() const {
  return QvortalisMath::angleAtPoint(screenCentreInParent(), getPosition()) <= 180 ? ACTION_PULL : ACTION_PUSH;
}

// Goes from the play layer's space through world space to the space of the zombie's parent, where
// rotateZombie gets its target. Without a play layer or player the screen centre stands in.
engine::Vec2 TMorlZombieBase::playerPosition() const {
  const TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  if (!play || !play->getPlayer()) return screenCentreInParent();
  const engine::Vec2 world = play->convertToWorldSpace(play->getPlayer()->getPlayerPosition());
  return getParent() ? getParent()->convertToNodeSpace(world) : world;
}

void TMorlZombieBase::tellPlayerChangeFocus() {
  const TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  if (play && play->getPlayer()) play->getPlayer()->changeFocus(this);
}

void TMorlZombieBase::landStroke() {
  game_sounds::playZombieAttackSFX(zombieType_);
  TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  if (!play) return;
  // The action decides who is hurt, not the animation shown, which may be borrowed from another
  // stroke.
  if (zombieAction_ == ACTION_PUSH || zombieAction_ == ACTION_PULL || zombieAction_ == ACTION_ATTACK_BARREL) {
    if (TMorlBarrel* barrel = play->getCurrentBarrel()) barrel->reduceBarrelLife(stats_.attackValue);
    return;
  }
  if (zombieAction_ != ACTION_ATTACK && zombieAction_ != ACTION_ATTACK_SECOND) return;
  TMorlPlayer* player = play->getPlayer();
  if (!player) return;
  // Only the blow that ends the old man counts for the kind, not later blows on a man already gone.
  const bool hadEnergy = play->getCurrentEnergyLevel() > 0;
  player->hitByZombie(static_cast<float>(stats_.attackValue));
  // Energy going from 3 to 0 adds one to the kind's count; a blow that finds it at 0 already adds
  // none.
  if (hadEnergy && play->getCurrentEnergyLevel() <= 0) {
    QvortalisUserDefault* store = QvortalisUserDefault::getInstance();
    const std::string key = TMorlZombieKindTable::killedCountKey(zombieType_);
    store->setDoubleForKey(store->getDoubleForKey(key) + 1, key);
  }
}
