// The contact filter and the deferred reactions of a zombie.
#include "engine/actions/actions.h"
#include "engine/physics/physics_body.h"
#include "game/play/tmorl_auto_focus_shoot.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_bullet.h"
#include "game/play/tmorl_energy.h"
#include "game/play/tmorl_player.h"
#include "game/zombies/tmorl_zombie_base.h"

namespace {

// A node the engine is letting go of (or one no longer in play) takes part in nothing.
bool beingReleased(const engine::Node* node) { return node == nullptr || node->getReferenceCount() == 0; }

}  // namespace

// Decides whether a contact counts and only queues the reaction; the work is done by
// onContactBegin when the action runs. Each queued action captures `keep` by value, so the other
// node stays alive until then.
bool TMorlZombieBase::contactBegin(engine::Node* other) {
  if (beingReleased(other)) return false;
  auto* zombie = dynamic_cast<TMorlZombieBase*>(other);
  const bool pit = zombieType_ == ZOMBIE_PIT;
  // Tested before isActive because a zombie still walking in is not in play yet, but the aiming
  // sensors and its fellow zombies must already meet it. Bullets, the old man and the barrel are
  // refused until it has entered.
  if (presence_.isOutsideScreen()) {
    if (other->getTag() >= kIndicatorTagFirst) return true;
    return zombie != nullptr && !pit;
  }
  if (!presence_.isActive() || stats_.health <= 0) return false;
  if (zombie) return !presence_.isWandering() && !pit;
  engine::RefPtr<engine::Node> keep(other);
  if (auto* bullet = dynamic_cast<TMorlBullet*>(other)) {
    if (!bullet->getObjectActive()) return false;
    // The bullet gives up its physics already here, while its damage is applied later by
    // onContactBegin.
    bullet->removePhysics();
    runAction(engine::CallFunc::create([this, keep] { onContactBegin(keep.get()); }));
    return true;
  }
  if (dynamic_cast<TMorlPlayer*>(other) || dynamic_cast<TMorlBarrel*>(other)) {
    runAction(engine::CallFunc::create([this, keep] { onContactBegin(keep.get()); }));
  }
  // Other nodes reach this line too: their contact is accepted, but no reaction is queued for
  // them.
  return true;
}

void TMorlZombieBase::onContactBegin(engine::Node* other) {
  // Time has passed since the contact was reported, so the other node may have left the scene
  // meanwhile.
  if (beingReleased(other) || !other->isRunning()) return;
  if (auto* player = dynamic_cast<TMorlPlayer*>(other); player && presence_.isActive()) {
    contacts_.setTouchingPlayer(true);
    // Leaving the path sets the zombie walking at the barrel, so this must come before holdStill;
    // the other way round it would walk on while it strikes.
    if (presence_.isWandering()) stopCardinalMove(0);
    holdStill();
    onCollidedWithPlayer();
    TMorlAutoFocusShoot::getAutoFocusShoot()->addAttackingZombie(this);
  }
  // These blocks are separate tests, not alternatives, and each asks isActive again because a
  // reaction before it may have taken the zombie out of play.
  if (dynamic_cast<TMorlBarrel*>(other) && presence_.isActive()) {
    if (presence_.isWandering()) stopCardinalMove(0);
    contacts_.setTouchingBarrel(true);
  }
  if (presence_.isActive() && contacts_.reaction() == TMorlZombieContactState::Reaction::AttackBarrel) {  // a shot restarts the barrel attack too
    holdStill();
    onCollidedWithBarrel();
    TMorlAutoFocusShoot::getAutoFocusShoot()->addAttackingZombie(this);
  }
  if (auto* bullet = dynamic_cast<TMorlBullet*>(other); bullet && presence_.isActive()) {
    const float damage = bullet->getDamageValue();
    bullet->removeBullet(this);
    onCollidedWithBullet(damage);
  }
}

void TMorlZombieBase::contactEnd(engine::Node* other) {
  if (!presence_.isActive() || beingReleased(other)) return;
  if (dynamic_cast<TMorlBullet*>(other) || dynamic_cast<TMorlEnergy*>(other)) return;
  if (zombieType_ == ZOMBIE_PIT) return;
  if (!dynamic_cast<TMorlPlayer*>(other) && !dynamic_cast<TMorlBarrel*>(other)) return;
  engine::RefPtr<engine::Node> keep(other);
  // Leaving counts only 0.2 s after the bodies part. The wait is an action on the zombie itself,
  // so stopEverything cancels it when the zombie dies.
  runAction(engine::Sequence::create({engine::DelayTime::create(kContactEndDelay),
                                      engine::CallFunc::create([this, keep] { onContactEnd(keep.get()); })}));
}

void TMorlZombieBase::onContactEnd(engine::Node* other) {
  if (!other->getPhysicsBody()) return;
  if (auto* player = dynamic_cast<TMorlPlayer*>(other)) {
    contacts_.setTouchingPlayer(false);
    player->forceCheckAutoFocus(this);
  }
  if (dynamic_cast<TMorlBarrel*>(other)) contacts_.setTouchingBarrel(false);
  // The contact flags above are updated even for a zombie that is pushed or stunned, so they stay
  // true to the field; only a zombie in play may start moving or striking because of them.
  if (!presence_.isActive()) return;
  const TMorlZombieContactState::Reaction reaction = contacts_.reaction();
  if (reaction == TMorlZombieContactState::Reaction::WalkOn) {
    moveTowardsBarrel();
  } else if (reaction == TMorlZombieContactState::Reaction::AttackBarrel) {
    onCollidedWithBarrel();
    TMorlAutoFocusShoot::getAutoFocusShoot()->addAttackingZombie(this);
  }
}
