// The player's moving states: the per-frame choice between running and shooting, the run, the
// swipe jump, facing a target and the focus operations.

#include <algorithm>

#include "engine/actions/composite_actions.h"
#include "engine/actions/turn_scale_actions.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_aim_target.h"
#include "game/play/tmorl_player.h"
#include "game/play/tmorl_player_context.h"

using Qvortalis::QvortalisMath;
using tmorl_play::gameManager;
using tmorl_player::aim;
using tmorl_player::field;

namespace {

bool gameRunning() { return gameManager().getGameStarted() && !gameManager().getGameFailure(); }

}  // namespace

// --- the frame ----------------------------------------------------------------------------------

void TMorlPlayer::activatePlayer() {
  active_ = true;
  observeFrames();  // gameFailed stops observing
}

void TMorlPlayer::gameManagerUpdate() {
  if (!active_ || gunSwitching_ || !gameRunning()) return;
  // A shot or a hurt plays to its end; the finger is read between them.
  if (currentAction_ == PLAYER_SHOOT || currentAction_ == PLAYER_HURT) return;
  TMorlGamePlayBase* layer = field();
  const bool tapped = layer && layer->getUserTapped();
  if (tapped && !shooting_) {
    startShooting();
  } else if (!tapped && !walking_) {
    startWalking();
  }
}

void TMorlPlayer::startShooting() {
  stopAllActions();
  cancelMoveTimers();
  shooting_ = true;
  walking_ = false;
  releaseBullet(0);
}

void TMorlPlayer::startWalking() {
  stopAllActions();
  cancelMoveTimers();
  shooting_ = false;
  if (heldByAttacker_) return;
  focusZombie_ = nullptr;
  walking_ = true;
  playPlayerAnimation(PLAYER_WALK);
  if (turned_) {
    scheduleOnce([this](float dt) { rotatePlayerFromTimer(dt); }, kRunTimer, kTurnedRunDelay);
  } else {
    rotatePlayerFromTimer(0);
  }
}

void TMorlPlayer::cancelMoveTimers() {
  unschedule(kRunTimer);
  unschedule(kShotTimer);
}

void TMorlPlayer::rotatePlayerFromTimer(float) {
  if (facingNode_->getRotation() != 0) resetFromFocusZombie(0);
  runAction(engine::RepeatForever::create(engine::RotateBy::create(getPlayerSpeed(), 360)));
}

// --- shooting -----------------------------------------------------------------------------------

void TMorlPlayer::releaseBullet(float) {
  if (!active_ || gunSwitching_ || !shooting_ || !gameRunning()) {
    playPlayerAnimation(PLAYER_NONE);
    return;
  }
  if (currentAction_ != PLAYER_SHOOT) playPlayerAnimation(PLAYER_SHOOT);
  TMorlAutoFocusShoot& focus = aim();
  if (!focusZombie_) {
    if (focus.checkForAnyZombie()) forceCheckAutoFocus(nullptr);
  } else {
    // Locked on an attacker or on a projectile thrower: keep it while it lives.
    TMorlAimTarget* target = TMorlAimTarget::of(focusZombie_.get());
    const bool locked =
        focus.getIsAttackingZombie() || (target && TMorlAimTarget::isProjectileKind(target->getZombieType()));
    if (!locked && focus.checkForAttackCloseZombie()) forceCheckAutoFocus(nullptr);
  }
  scheduleOnce([this](float dt) { releaseBullet(dt); }, kShotTimer, gunBulletDelay());
}

// --- the swipe jump -----------------------------------------------------------------------------

void TMorlPlayer::jumpPlayerByUser(float angle) {
  if (!active_) return;
  turned_ = true;
  playPlayerAnimation(PLAYER_NONE);
  stopAllActions();
  cancelMoveTimers();
  shooting_ = false;
  walking_ = false;
  focusZombie_ = nullptr;
  setRotation(-angle);

  TMorlGamePlayBase* layer = field();
  if (layer) TMorlFieldSeams::introRun()->playPlayerSmokeAniamtion(layer, getPlayerPosition());
  if (layer && std::find(std::begin(kTutorialJumpSteps), std::end(kTutorialJumpSteps), layer->getTutorialStep()) !=
                   std::end(kTutorialJumpSteps)) {
    TMorlFieldSeams::tutorial()->showTutorialStep(gameManager().getScreenPosition(kTutorialJumpPoint));
  }
  setFacingRotation(0);
}

// --- facing -------------------------------------------------------------------------------------

void TMorlPlayer::setFacingRotation(float rotation) {
  facingNode_->stopAllActions();
  facingNode_->setRotation(rotation);
}

void TMorlPlayer::trunPlayerTowards(float duration) {
  if (!active_ || !focusZombie_) return;
  facingNode_->stopAllActions();
  const engine::Vec2 spot = convertToWorldSpace(getTrackSpot());
  engine::Node* parent = focusZombie_->getParent();
  const engine::Vec2 zombie =
      parent ? parent->convertToWorldSpace(focusZombie_->getPosition()) : focusZombie_->getPosition();
  const int a = QvortalisMath::angleAtPoint(spot, zombie);
  const int target = QvortalisMath::absoluteAngle(static_cast<int>(-getRotation() - static_cast<float>(a)));
  facingNode_->runAction(engine::RotateTo::create(duration, static_cast<float>(target)));
  turned_ = true;
}

void TMorlPlayer::turnTowardsZombie() {
  if (!walking_) return;
  trunPlayerTowards(kTurnTime);
  scheduleOnce([this](float dt) { resetFromFocusZombie(dt); }, kTurnBackTimer, kTurnBackDelay);
}

void TMorlPlayer::resetFromFocusZombie(float) {
  if (!walking_) return;
  focusZombie_ = nullptr;
  if (facingNode_->getRotation() != 0) {
    facingNode_->stopAllActions();
    facingNode_->runAction(engine::RotateTo::create(kTurnTime, 0));
  }
}

// --- focus --------------------------------------------------------------------------------------

namespace {

float focusTurnTime() {
  return aim().getIsAttackingZombie() ? TMorlPlayer::kAttackTurnTime : TMorlPlayer::kTurnTime;
}

}  // namespace

void TMorlPlayer::forceCheckAutoFocus(engine::Node* zombie) {
  if (!active_) return;
  if (zombie) aim().removeZombie(zombie);
  if (heldByAttacker_) return;
  focusZombie_ = nullptr;
  if (!shooting_) return;
  focusZombie_ = aim().getFocusShootZombie();
  if (focusZombie_) trunPlayerTowards(focusTurnTime());
}

void TMorlPlayer::changeFocus(engine::Node* zombie) {
  if (!active_) return;
  heldByAttacker_ = false;
  turned_ = false;
  if (zombie) aim().removeZombie(zombie);
  focusZombie_ = nullptr;
  focusZombie_ = aim().getFocusShootZombie();
  if (focusZombie_) trunPlayerTowards(focusTurnTime());
}

void TMorlPlayer::turnForAboutToCollide(engine::Node* zombie) {
  if (!active_ || focusZombie_ || !zombie) return;
  focusZombie_ = zombie;
  turnTowardsZombie();
}

void TMorlPlayer::stopMovingByAttackZombie(engine::Node* zombie, bool force) {
  if (!active_) {
    heldByAttacker_ = false;
    return;
  }
  heldByAttacker_ = true;
  unschedule(kRunTimer);  // also a run still waiting out the delay after a turn
  if (walking_) {
    stopAllActions();
    walking_ = false;
  }
  if (!focusZombie_ || force) {
    focusZombie_ = zombie;
    unschedule(kTurnBackTimer);
    trunPlayerTowards(kAttackTurnTime);
  }
}

void TMorlPlayer::startMovingByClearingZombie() { heldByAttacker_ = false; }
