/*
 * Sets up the pair of mirrored gun sprites, gives them the values of the current gun type and
 * launches bullets from their muzzles. Both creation and a gun change go through addGun, which
 * stores the lap time, shot delay, muzzle offset and rest points. resetAction later puts the
 * sprites back on those stored points, so they have to be current before a movement starts. A shot
 * takes its angle from the play layer's player and its starting point from the gun sprite it
 * leaves.
 */
#include "game/play/tmorl_player_gun.h"

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_bullet.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_gun_table.h"
#include "game/play/tmorl_player.h"
#include "game/tmorl_game_manager.h"

TMorlPlayerGun* TMorlPlayerGun::getPlayerGun(engine::Size bodySize) {
  auto* gun = new TMorlPlayerGun(bodySize);
  gun->init();
  gun->autorelease();
  return gun;
}

TMorlPlayerGun::TMorlPlayerGun(engine::Size bodySize) : bodySize_(bodySize) {}

void TMorlPlayerGun::init() {
  setContentSize({bodySize_.width, bodySize_.height * kNodeHeightShare});
  setAnchorPoint({0.5f, kAnchorY});
  restPosition_ = {bodySize_.width * 0.5f, bodySize_.height * 0.5f};
  setPosition(restPosition_);

  const enumGunType gun = TMorlGameManager::getInstance()->getPlayerGun();
  const std::string image = TMorlGunTable::getGunImage(gun);
  // Both sprites have to exist before addGun runs, because it sets the frame, scale and position
  // on each without a null check.
  bottomGun_ = engine::Sprite::createWithSpriteFrameName(image);
  topGun_ = engine::Sprite::createWithSpriteFrameName(image);
  addChild(bottomGun_);
  addChild(topGun_);
  addGun(gun);
}

void TMorlPlayerGun::addGun(enumGunType gun) {
  gun_ = gun;
  lapTime_ = TMorlGunTable::getLapTime(gun);
  bulletDelay_ = TMorlGunTable::getBulletDelay(gun);
  const TMorlGunPlacement placement = TMorlGunTable::getPlacement(gun);
  muzzleX_ = placement.muzzleX;
  bottomRest_ = getGunPosition(placement.restAnchor, getContentSize(), placement.restOffset);
  // The top gun is the bottom one reflected across the node's middle: the anchor becomes 1 - x and
  // the offset changes sign. In a node 100 wide, anchor x 0.3 with offset 4 puts the bottom gun at
  // 34 and the top gun at 70 - 4 = 66.
  topRest_ = getGunPosition({1 - placement.restAnchor.x, placement.restAnchor.y}, getContentSize(),
                            {-placement.restOffset.x, placement.restOffset.y});

  const std::string image = TMorlGunTable::getGunImage(gun);
  for (engine::Sprite* sprite : {bottomGun_, topGun_}) {
    sprite->setSpriteFrame(image);
    sprite->setScale(placement.scale);
    // The old bolt goes before addBolts may add one, so leaving the Radical drops it and choosing
    // the Radical again does not stack a second.
    sprite->removeChildByTag(kBoltTag);
  }
  bottomGun_->setPosition(bottomRest_);
  topGun_->setPosition(topRest_);
  topGun_->setRotationSkewY(kMirrorSkew);
  if (gun == GUN_RADICAL) addBolts();
}

void TMorlPlayerGun::addBolts() {
  TMorlGameManager* manager = TMorlGameManager::getInstance();
  for (engine::Sprite* sprite : {bottomGun_, topGun_}) {
    engine::Sprite* bolt = engine::Sprite::createWithSpriteFrameName(std::string(kBoltPrefix) + "1");
    const engine::Size size = sprite->getContentSize();
    bolt->setPosition(size.width * 0.5f, size.height * 0.5f);
    bolt->runAction(engine::RepeatForever::create(manager->getSpriteAnimation(kBoltPrefix, kBoltFrames, kBoltDelay, false)));
    sprite->addChild(bolt, 0, kBoltTag);
  }
}

void TMorlPlayerGun::changeGun(enumGunType gun) {
  // Reset comes first so that a movement or frame animation of the old gun cannot run on over the
  // new gun's picture and rest points.
  resetAction();
  addGun(gun);
}

std::string TMorlPlayerGun::getGunImageName() const { return TMorlGunTable::getGunImage(gun_); }

engine::Vec2 TMorlPlayerGun::getGunPosition(engine::Vec2 anchor, engine::Size size, engine::Vec2 offset) const {
  return {anchor.x * size.width + offset.x, anchor.y * size.height + offset.y};
}

engine::Vec2 TMorlPlayerGun::getSparkPosition() const {
  return {getContentSize().width * kSparkX, getContentSize().height * kSparkY};
}

void TMorlPlayerGun::resetAction() {
  stopAllActions();
  unscheduleAllCallbacks();
  // The movements are relative, so one that is cut short leaves the node off its place; only the
  // stored position brings it back exactly.
  setPosition(restPosition_);
  for (engine::Sprite* sprite : {bottomGun_, topGun_}) {
    sprite->stopAllActions();
    sprite->setRotation(0);
  }
  topGun_->setRotationSkewY(kMirrorSkew);
  bottomGun_->setPosition(bottomRest_);
  topGun_->setPosition(topRest_);
}

void TMorlPlayerGun::releaseBullet() {
  TMorlGamePlayBase* field = TMorlGamePlayBase::getExistingGamePlayLayer();
  TMorlPlayer* player = field ? field->getPlayer() : nullptr;
  if (!player) return;
  // The cast drops the fraction towards zero, so a rotation of 30.7 is passed on as -30.
  const float angle = static_cast<float>(
      Qvortalis::QvortalisMath::absoluteAngle(static_cast<int>(-player->getPlayerRotation())));
  addBullet(bottomGun_, angle, false);
  if (gun_ != GUN_RADICAL) addBullet(topGun_, angle, true);
  // Runs once per call, so a pair of bullets costs the same one shot as the Radical's single
  // bullet.
  if (TMorlGameManager::getInstance()->getHasBonusGun()) field->reduceBullectCount();
}

void TMorlPlayerGun::addBullet(engine::Sprite* gunSprite, float angle, bool topGun) {
  // The layer is used without a null check because releaseBullet, the only caller, has already
  // found it.
  engine::Node* layer = TMorlGamePlayBase::getExistingGamePlayLayer()->getBulletLayer();
  TMorlBullet* bullet = TMorlBullet::getBullet();
  if (!bullet || !layer) return;
  layer->addChild(bullet);
  if (gun_ == GUN_SKULLBOW) bullet->setDistanceRatio(TMorlGunTable::getBullet(bullet->getBulletType())->splitRatio);
  bullet->setTopGun(topGun);
  bullet->setTargetPosition(gunSprite, angle, muzzleX_);
}
