/*
 * Drops a missile by moving this node, then swaps its sprite to an explosion and starts a
 * repeating sweep over nearby zombies. The factory starts the fall at once, and the impact follows
 * from the end of the move. The sprite goes after its 0.4 s of explosion, but the node and its
 * sweeps stay until the node is removed.
 */
#include "game/play/tmorl_nuke_powerup.h"

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "game/play/tmorl_game_play_context.h"
#include "game/play/tmorl_powerup_target.h"

using namespace tmorl_play;

TMorlNukePowerup* TMorlNukePowerup::getNuke(engine::Vec2 point) {
  TMorlNukePowerup* nuke = autoreleased(new TMorlNukePowerup());
  nuke->setAnchorPoint({0.5f, 0.5f});
  nuke->playDropAnimation(point);
  return nuke;
}

void TMorlNukePowerup::playDropAnimation(engine::Vec2 point) {
  impactPoint_ = point;
  const TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  const engine::Vec2 top = gameManager().getScreenPosition(0, kStartHeight);
  // Only the height is converted into the play layer's space; x is taken from the point, so the
  // fall is vertical.
  setPosition({point.x, play ? play->convertToNodeSpace(top).y : top.y});
  missile_ = engine::Sprite::createWithSpriteFrameName("Nuclear_Missile_1");
  // Without a sprite the missile still falls and sweeps, just unseen.
  if (missile_) {
    const engine::Size size = missile_->getContentSize();
    setContentSize(size);
    missile_->setPosition(size.width / 2, size.height / 2);
    addChild(missile_);
  }
  sound().playBoosterBombExplodeSFX();
  runAction(engine::Sequence::create(
      {engine::MoveTo::create(kFallTime, point), engine::CallFunc::create([this] { playExplosionAnimation(); })}));
}

void TMorlNukePowerup::playExplosionAnimation() {
  exploded_ = true;
  if (missile_) {
    missile_->setScale(kExplosionScale);
    engine::Sprite* sprite = missile_;
    missile_->runAction(engine::Sequence::create(
        {gameManager().getSpriteAnimation("Nuclear_Explosion_", kExplosionFrames, kExplosionDelay, false),
         engine::CallFunc::create([this, sprite] {
           // Cleared just before the sprite removes itself, so the pointer is not left dangling.
           if (missile_ == sprite) missile_ = nullptr;
         }),
         engine::RemoveSelf::create()}));
  }
  schedule([this](float dt) { removeAllZombies(dt); }, kSweepTimer, kSweepInterval);
}

void TMorlNukePowerup::removeAllZombies(float) {
  // The point is stored in the parent's space but the search gets world coordinates; converting at
  // each sweep follows a parent that has moved.
  const engine::Vec2 impact = getParent() ? getParent()->convertToWorldSpace(impactPoint_) : impactPoint_;
  for (engine::Node* zombie : zombies().getAllZombie(impact, kBlastRadius)) {
    // Holds the zombie through the call, which may drop its last other reference.
    engine::RefPtr<engine::Node> keep(zombie);
    if (TMorlPowerupTarget* target = TMorlPowerupTarget::of(zombie)) target->removeByNukePowerup();
  }
}
