// The player's gun: the TMorlPlayerGun on the body that mirrors his actions, and the visible
// switch from one gun to another.

#include "engine/actions/action_instant.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/turn_scale_actions.h"
#include "engine/scene/sprite.h"
#include "game/play/tmorl_gun_table.h"
#include "game/play/tmorl_player.h"
#include "game/play/tmorl_player_context.h"
#include "game/play/tmorl_player_gun.h"
#include "game/tmorl_sounds.h"

using tmorl_play::gameManager;
using tmorl_play::sound;

bool TMorlPlayer::addGun(engine::Size bodySize) {
  gun_ = TMorlPlayerGun::getPlayerGun(bodySize);  // it rests on the body's centre by itself
  if (!gun_) return false;
  bodySprite_->addChild(gun_);
  return true;
}

float TMorlPlayer::gunLapTime() const { return gun_->getPlayerSpeed(); }

float TMorlPlayer::gunBulletDelay() const { return gun_->getBulletDelay(); }

void TMorlPlayer::tellGun(enumPlayerAction action) { gun_->setPlayerAction(action); }

void TMorlPlayer::setGunVisible(bool visible) { gun_->setVisible(visible); }

void TMorlPlayer::resetGun() { gun_->resetAction(); }

enumGunType TMorlPlayer::getGunInHand() const { return gun_->getGun(); }

// --- the switch ---------------------------------------------------------------------------------

void TMorlPlayer::playGunToggleAnimation(enumGunType gun, bool onlyIfActive) {
  if (onlyIfActive && !life_.isActive()) return;
  action_.startGunSwitch();
  stopEverything();
  resetGun();
  const engine::Vec2 gunSpot = gun_->getPosition();

  // The gun in hand fades, then the new one lands from three times its size. The fading copy
  // takes the frame the gun shows: renting another gun may already have unloaded its sheet.
  engine::Sprite* old = engine::Sprite::createWithSpriteFrame(gun_->getTopGun()->getSpriteFrame());
  old->setPosition(gunSpot);
  bodySprite_->addChild(old);
  engine::CallFunc* swap = engine::CallFunc::createWith(this, [gun, gunSpot](TMorlPlayer* player) {
    player->setGunVisible(false);
    player->gun_->changeGun(gun);
    engine::Sprite* fresh = engine::Sprite::createWithSpriteFrameName(TMorlGunTable::getGunImage(gun));
    fresh->setPosition(gunSpot);
    fresh->setScale(kGunToggleScale);
    player->bodySprite_->addChild(fresh);
    fresh->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kGunToggleTime, 1),
         engine::CallFunc::createWith(player, [gun](TMorlPlayer* p) { p->gunToggleAnimationCompleted(gun); }),
         engine::RemoveSelf::create()}));
  });
  old->runAction(engine::Sequence::create(
      {engine::FadeTo::create(kGunToggleTime, kGunFadeOpacity), swap, engine::RemoveSelf::create()}));
  playEnergyAnimation();
}

void TMorlPlayer::gunToggleAnimationCompleted(enumGunType gun) {
  action_.clear();
  setGunVisible(true);
  game_sounds::playGunNameSFX(gun);
  motion_.setTurned(false);
  motion_.stand();
}

void TMorlPlayer::chagnePlayerGun() { gun_->changeGun(gameManager().getPlayerGun()); }
