#include "game/zombies/tmorl_normal_zombie.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "game/play/tmorl_field_seams.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_sounds.h"
#include "game/zombies/tmorl_zombie_kind_table.h"

TMorlNormalZombie* TMorlNormalZombie::getNormalZombie(enumZombieType kind, float angle) {
  if (kind < ZOMBIE_BOTTLE || kind > ZOMBIE_MINI) return nullptr;
  auto* zombie = new TMorlNormalZombie();
  if (!zombie->init(kind, angle)) {
    delete zombie;
    return nullptr;
  }
  zombie->autorelease();
  return zombie;
}

bool TMorlNormalZombie::init(enumZombieType kind, float angle) {
  setAnchorPoint({0.5f, 0.5f});
  initBase(kind);
  if (!addNormalZombieDetails()) return false;
  zombieAction_ = ACTION_WALK;
  setZombiePosition(angle);
  previousPosition_ = getPosition();
  playWalkAnimation();
  return true;
}

bool TMorlNormalZombie::addNormalZombieDetails() {
  calculateWalkAnimationSpeed();
  bodySprite_ = engine::Sprite::createWithSpriteFrameName(TMorlZombieKindTable::kindName(zombieType_) + "_Walk_1");
  if (!bodySprite_) return false;
  addChild(bodySprite_);
  const TMorlWalkingZombieArt art = TMorlZombieStrokes::art(zombieType_);
  addBodyAndShadow(art.bodyFactor, art.shadowAnchor);
  return true;
}

void TMorlNormalZombie::gameManagerUpdate(engine::Ref*) {
  if (!objectActive_ || !cardinalMove_) return;
  turnAlongPath(previousPosition_);
}

void TMorlNormalZombie::onEnterScreen() {
  const TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  if (play && play->getHasTutorial() && std::ranges::find(kTutorialSteps, play->getTutorialStep()) != std::end(kTutorialSteps)) {
    TMorlFieldSeams::tutorial()->showTutorialStep(TMorlGameManager::getInstance()->getScreenPosition(kTutorialPoint));
  }
  outsideScreen_ = false;
  objectActive_ = true;
  enterPosition_ = getPosition();
  game_sounds::playZombieEntrySFX(zombieType_);
  if (zombieType_ != ZOMBIE_MINI) {
    moveTowardsBarrel();
    return;
  }
  startWandering(kMiniZOrder, previousPosition_);
}

void TMorlNormalZombie::playWalkAnimation() { walkTowardsCentre(kWalkingMass); }

void TMorlNormalZombie::moveTowardsBarrel() {
  zombieAction_ = ACTION_WALK;
  playWalkAnimation();
}

void TMorlNormalZombie::playHitAnimation() { playGunHitEffect(); }

void TMorlNormalZombie::onCollidedWithPlayer() {
  zombieAction_ = ACTION_ATTACK;
  changeZombieAnimation();
}

void TMorlNormalZombie::onCollidedWithBarrel() {
  zombieAction_ = barrelAction();
  changeZombieAnimation();
}

void TMorlNormalZombie::onCollidedWithBullet(float damage) {
  reduceHealthBy(damage);
  if (health_ <= 0) {
    health_ = 0;
    objectActive_ = false;
    cardinalMove_ = false;
    unscheduleAllCallbacks();
    tellPlayerChangeFocus();
    playDeathAnimation();
    return;
  }
  playHitAnimation();
  game_sounds::playGunEffectSFX(TMorlGameManager::getInstance()->getPlayerGun());
}

void TMorlNormalZombie::onCollidedWithShield() {}

void TMorlNormalZombie::stopCardinalMove(float) {
  unschedule(kStopCardinalTimer);
  if (!cardinalMove_ || zombieType_ != ZOMBIE_MINI || !objectActive_) return;
  cardinalMove_ = false;
  stopObservingFrames();
  stopAllActions();
  moveTowardsBarrel();
}

void TMorlNormalZombie::affectedByPowerup(enumPowerupTypes type) {
  if (type == POWERUP_SHOCKWAVE) {
    pushZombie(TMorlGameManager::getInstance()->getCenterScreen(), kShockWaveFraction, kShockWaveDuration);
  } else if (type == POWERUP_THUNDER) {
    playThunderEffect(kThunderScale);
  }
}

void TMorlNormalZombie::playAttackAnimation(engine::Vec2 target) {
  rotateZombie(target);
  TMorlZombieStroke stroke = TMorlZombieStrokes::attack(zombieType_);
  if (zombieAction_ == ACTION_PUSH) stroke = TMorlZombieStrokes::push(zombieType_);
  if (zombieAction_ == ACTION_PULL) stroke = TMorlZombieStrokes::pull(zombieType_);
  playStroke(stroke, false, [this] { attackAnimationCallback(); }, attackDelay_, [this] { changeZombieAnimation(); });
}

void TMorlNormalZombie::attackAnimationCallback() { landStroke(); }

void TMorlNormalZombie::changeZombieAnimation() {
  if (!objectActive_ && !outsideScreen_) return;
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
