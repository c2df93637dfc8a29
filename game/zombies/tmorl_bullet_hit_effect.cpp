/*
 * Looks up the effect for the player's current gun, fits its first frame to the struck body, and
 * lets the sprite play once and remove itself. Missing art or a null node means no effect.
 */
#include "game/zombies/tmorl_bullet_hit_effect.h"

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "game/play/tmorl_gun_table.h"
#include "game/tmorl_game_manager.h"

void playBulletHitEffect(engine::Node* on, engine::Size body, int zOrder) {
  const TMorlBulletHitEffect effect = TMorlGunTable::getBulletHitEffect(TMorlGameManager::getInstance()->getPlayerGun());
  if (effect.frames <= 0 || !on) return;
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(effect.prefix + "1");
  if (!sprite) return;
  const engine::Size own = sprite->getContentSize();
  const float f = effect.sizeFactor;
  if (own.width > 0 && own.height > 0 && f > 0) {
    // Averages the width and height ratios: a body of 80 x 80 over a 100 x 50 frame with factor 1
    // gives 0.5 x (0.8 + 1.6) = 1.2.
    sprite->setScale(0.5f * (body.width / (own.width * f) + body.height / (own.height * f)));
  }
  const engine::Size size = on->getContentSize();
  sprite->setPosition(size.width / 2, size.height / 2);
  on->addChild(sprite, zOrder);
  sprite->runAction(engine::Sequence::create(
      {TMorlGameManager::getInstance()->getSpriteAnimation(effect.prefix, effect.frames, TMorlGunTable::kHitEffectDelay, false),
       engine::RemoveSelf::create()}));
}
