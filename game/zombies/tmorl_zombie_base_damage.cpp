// Damage, the deaths (bullet, splash, nuke, thunder) and the thunder strike of a zombie.
#include "engine/actions/actions.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/sprite.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_player.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"
#include "game/tmorl_sounds.h"
#include "game/zombies/tmorl_zombie_base.h"
#include "game/zombies/tmorl_zombie_death.h"
#include "game/zombies/tmorl_zombie_kind_table.h"
#include "game/zombies/tmorl_zombie_seams.h"

namespace {

using TMorlSingletons::gameManager;
using TMorlSingletons::sound;

// A 4-frame effect on `zombie` at 0.05 s a frame, sized by `scaleOf(its own size)`, then `then`
// and its removal. Without the art, `then` runs at once.
void addFlash(TMorlZombieBase* zombie, const std::string& prefix, const std::function<float(engine::Size)>& scaleOf,
              std::function<void()> then) {
  // The first frame doubles as the test for the art. If it is missing, `then` runs at once, so the
  // thunder chain of flash, shock and outcome still reaches its end, only without the 4 x 0.05 =
  // 0.2 s that each effect takes.
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(prefix + "1");
  if (!sprite) {
    if (then) then();
    return;
  }
  const engine::Size size = zombie->getContentSize();
  sprite->setPosition(size.width / 2, size.height / 2);
  sprite->setScale(scaleOf(sprite->getContentSize()));
  zombie->addChild(sprite, TMorlZombieBase::kEffectZOrder);
  if (prefix == TMorlZombieBase::kFlashPrefix) sprite->setRotation(TMorlZombieBase::kFlashRotation);
  sprite->runAction(engine::Sequence::create({gameManager().getSpriteAnimation(prefix, 4, 0.05f, false),
                                              engine::CallFunc::create(std::move(then)), engine::RemoveSelf::create()}));
}

// part / (own x scale), 1 when either is zero.
float fitScale(float part, float own, float scale) { return own > 0 && scale > 0 ? part / (own * scale) : 1; }

}  // namespace

// Health is not clamped and may fall below 0, and no death starts here: callers must test for `<=
// 0` themselves. For a boss the amount is also reported to the boss seam.
void TMorlZombieBase::reduceHealthBy(float amount) {
  stats_.health -= amount;
  if (TMorlZombieKindTable::isBoss(zombieType_)) TMorlZombieSeams::bosses()->updateBossHealth(this, amount);
}

void TMorlZombieBase::healthReduceByBullet(int damage) {
  if (!presence_.isActive()) return;
  reduceHealthBy(static_cast<float>(damage));
  if (stats_.health <= 0) {
    // Leaving play comes first, so a further splash or nuke finds the zombie inactive and cannot
    // kill it a second time.
    presence_.leave();
    tellPlayerChangeFocus();
    funcCallToDeadZombieAnimaion();  // no death sound on a splash kill
    return;
  }
  playHitAnimation();
  game_sounds::playGunEffectSFX(gameManager().getPlayerGun());
}

void TMorlZombieBase::playDeathAnimation() {
  presence_.leave();
  game_sounds::playZombieDeathSFX(zombieType_);
  game_sounds::playGunExplositionSFX(gameManager().getPlayerGun());
  funcCallToDeadZombieAnimaion();
}

// Must be called while the zombie still has its parent, that is before leaveField. Position and
// rotation can be copied unchanged because the corpse goes into the same parent.
TMorlDeadZombieAnimation* TMorlZombieBase::makeCorpse(bool copyTag) {
  engine::Node* parent = getParent();
  TMorlDeadZombieAnimation* corpse = TMorlDeadZombieAnimation::getDeadZombie(zombieType_, categoryType_);
  if (!corpse || !parent) return nullptr;
  corpse->setPosition(getPosition());
  corpse->setRotationSkewX(getRotationSkewX());
  corpse->setRotationSkewY(getRotationSkewY());
  if (copyTag) corpse->setTag(getTag());
  parent->addChild(corpse, TMorlDeadZombieAnimation::kZOrder);
  return corpse;
}

// The zombie leaves the field: out of the world, hidden and out of its parent (it lives on
// until the caller's reference to it goes).
static void leaveField(TMorlZombieBase* zombie) {
  if (engine::PhysicsBody* body = zombie->getPhysicsBody()) body->removeAllShapes();
  zombie->setPhysicsBody(nullptr);
  zombie->setVisible(false);
  zombie->removeFromParent();
}

void TMorlZombieBase::funcCallToDeadZombieAnimaion() {
  // Removal from the parent may drop the last reference to the zombie; this one keeps it alive
  // until the function has returned.
  engine::RefPtr<TMorlZombieBase> keep(this);
  stopEverything();
  stopObservingFrames();
  removeAdditionalObject();
  dropBody();
  if (TMorlDeadZombieAnimation* corpse = makeCorpse(false)) corpse->playDeathAnimation();
  leaveField(this);
}

void TMorlZombieBase::removeByNukePowerup() {
  // Zombies not in play are spared, which includes those still walking in from off screen.
  if (!presence_.isActive()) return;
  engine::RefPtr<TMorlZombieBase> keep(this);
  presence_.leave();
  tellPlayerChangeFocus();
  if (TMorlDeadZombieAnimation* corpse = makeCorpse(true)) {
    if (zombieType_ == ZOMBIE_PIT) {
      corpse->playDeathForPitZombie();
    } else {
      corpse->playDeathByNuke();
    }
  }
  stopEverything();
  stopObservingFrames();
  dropBody();
  leaveField(this);
}

// Opens the strike: the damage is taken now, but its outcome waits for playReduceThunderHealth at
// the end of the flash and the shock. Distance is measured from the zombie's edge. With a visible
// width of 1000 the reach is 400: a zombie 100 wide whose centre is 440 away counts as 390, so it
// is stunned and loses 30; at 460 it counts as 410 and loses 50 without the stun.
void TMorlZombieBase::playThunderEffect(float scale) {
  engine::PhysicsBody* body = getPhysicsBody();
  // Saved before the near branch sets the velocity to 0, otherwise a survivor would be given back
  // a standstill.
  presence_.saveVelocity(body ? body->getVelocity() : engine::Vec2{0, 0});
  const float reach = kThunderNearFactor * gameManager().getVisibleSize().width;
  const engine::Vec2 centre = gameManager().getCenterScreen();
  const engine::Vec2 here = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
  const float distance = std::hypot(here.x - centre.x, here.y - centre.y) - getContentSize().width / 2;
  if (distance <= reach) {
    presence_.stun();
    setBodyVelocity({0, 0});
    reduceHealthBy(kThunderNearDamage);
  } else {
    reduceHealthBy(kThunderFarDamage);
  }
  // A fatal strike takes the zombie out of play and out of the physics world at once, wherever it
  // stood, but leaves it visible so that the effects can play on it. The corpse replaces it only
  // afterwards.
  if (stats_.health <= 0) {
    presence_.stun();
    setBodyVelocity({0, 0});
    if (engine::PhysicsBody* own = getPhysicsBody()) own->removeAllShapes();
    dropBody();
    stopEverything();
  }
  // The pause precedes the flash on purpose: the effect sprites are added later and are not caught
  // by it, so their sequences can run and lead to the resume.
  gameManager().pauseNodeWithChildren(this);
  playLightFlashEffect(scale);
}

// The flash is fitted to the body's width, the shock that follows to its height. A zombie without
// a body sprite passes 0 and so gets a scale of 0.
void TMorlZombieBase::playLightFlashEffect(float scale) {
  const float width = bodySprite_ ? bodySprite_->getContentSize().width : 0;
  addFlash(this, kFlashPrefix, [width, scale](engine::Size own) { return fitScale(width, own.width, scale); },
           [this, scale] { playShockEffect(scale); });
}

void TMorlZombieBase::playShockEffect(float scale) {
  const float height = bodySprite_ ? bodySprite_->getContentSize().height : 0;
  addFlash(this, kShockPrefix, [height, scale](engine::Size own) { return fitScale(height, own.height, scale); },
           [this] { playReduceThunderHealth(); });
  sound().playBoosterThunderShockSFX();
}

void TMorlZombieBase::playReduceThunderHealth() {
  // Ends the pause set in playThunderEffect, for survivors and the dead alike, before anything
  // else is decided.
  gameManager().resumeNodeWithChildren(this);
  presence_.endStrike(stats_.health > 0);
  if (stats_.health > 0) {
    setBodyVelocity(presence_.getSavedVelocity());
    return;
  }
  if (zombieType_ == ZOMBIE_PIT) return;  // the pit zombie's own thunder death (its class)
  // This runs from an action of an effect sprite that is the zombie's own child, so the zombie
  // must outlive its removal from the parent below.
  engine::RefPtr<TMorlZombieBase> keep(this);
  removeAdditionalObject();
  tellPlayerChangeFocus();
  stopEverything();
  stopObservingFrames();
  dropBody();
  if (TMorlDeadZombieAnimation* corpse = makeCorpse(false)) corpse->playDeathByThunder();
  leaveField(this);
}
