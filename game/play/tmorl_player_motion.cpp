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
  // Works from any state, which is how a revived or reset man gets back into play.
  life_.activate();
  observeFrames();  // gameFailed stops observing
}

// Runs on each frame notification and only picks the next state; the run and the shots then go on
// through their own actions and timers.
void TMorlPlayer::gameManagerUpdate() {
  if (!life_.isActive() || action_.isGunSwitching() || !gameRunning()) return;
  // A shot or a hurt plays to its end; the finger is read between them.
  if (action_.playsToItsEnd()) return;
  TMorlGamePlayBase* layer = field();
  // With no play layer the finger counts as not tapping.
  switch (motion_.frameChoice(layer && layer->getUserTapped())) {
    case TMorlPlayerMotionState::Choice::StartShooting: startShooting(); break;
    case TMorlPlayerMotionState::Choice::StartRunning: startWalking(); break;
    case TMorlPlayerMotionState::Choice::Stay: break;
  }
}

void TMorlPlayer::startShooting() {
  // The run is an endless rotation on this node, so it has to be stopped or he would keep circling
  // while shooting.
  stopAllActions();
  cancelMoveTimers();
  // Must precede releaseBullet, which gives up unless the motion is shooting.
  motion_.shoot();
  releaseBullet(0);
}

void TMorlPlayer::startWalking() {
  stopAllActions();
  cancelMoveTimers();
  motion_.stand();
  // Tested after the stop: while an attacker holds him, lifting the finger ends the shooting but
  // starts no run, and the focus stays on the attacker.
  if (focus_.isHeld()) return;
  focus_.forget();
  motion_.run();
  playPlayerAnimation(PLAYER_WALK);
  // After a turn or a jump the run waits for kTurnedRunDelay; otherwise it starts in this same
  // call.
  if (motion_.getTurned()) {
    scheduleOnce([this](float dt) { rotatePlayerFromTimer(dt); }, kRunTimer, kTurnedRunDelay);
  } else {
    rotatePlayerFromTimer(0);
  }
}

void TMorlPlayer::cancelMoveTimers() {
  // Both timers go, so neither a delayed run nor a next shot from the state just left can fire
  // into the new one.
  unschedule(kRunTimer);
  unschedule(kShotTimer);
}

void TMorlPlayer::rotatePlayerFromTimer(float) {
  if (facingNode_->getRotation() != 0) resetFromFocusZombie(0);
  // Repeats a full circle, each taking getPlayerSpeed() seconds: the value is a lap time, so a
  // smaller one means a faster run. With 4 he covers 90 degrees a second.
  runAction(engine::RepeatForever::create(engine::RotateBy::create(getPlayerSpeed(), 360)));
}

// --- shooting -----------------------------------------------------------------------------------

void TMorlPlayer::releaseBullet(float) {
  // One link in a chain of shots: each call schedules the next. Returning here, before that, is
  // what ends the shooting once he dies, stands, runs or switches guns.
  if (!life_.isActive() || action_.isGunSwitching() || !motion_.isShooting() || !gameRunning()) {
    playPlayerAnimation(PLAYER_NONE);
    return;
  }
  if (action_.getAction() != PLAYER_SHOOT) playPlayerAnimation(PLAYER_SHOOT);
  TMorlAutoFocusShoot& focus = aim();
  // Without a focus, any zombie in reach triggers a new choice. With one, a closer attacker can
  // replace it, but only if the present target is not locked.
  if (!focus_.has()) {
    if (focus.checkForAnyZombie()) forceCheckAutoFocus(nullptr);
  } else {
    // Locked on an attacker or on a projectile thrower: keep it while it lives.
    TMorlAimTarget* target = TMorlAimTarget::of(focus_.get());
    const bool locked =
        focus.getIsAttackingZombie() || (target && TMorlAimTarget::isProjectileKind(target->getZombieType()));
    if (!locked && focus.checkForAttackCloseZombie()) forceCheckAutoFocus(nullptr);
  }
  // The delay is read anew for every shot, so a changed gun's rate applies from the next one.
  scheduleOnce([this](float dt) { releaseBullet(dt); }, kShotTimer, gunBulletDelay());
}

// --- the swipe jump -----------------------------------------------------------------------------

void TMorlPlayer::jumpPlayerByUser(float angle) {
  if (!life_.isActive()) return;
  motion_.setTurned(true);
  playPlayerAnimation(PLAYER_NONE);
  stopAllActions();
  cancelMoveTimers();
  motion_.stand();
  focus_.forget();
  // Turning this node carries him to the new place on the track. The smoke below needs the new
  // position, so it has to come after this.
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
  // A RotateTo still running would overwrite the angle set on the next line.
  facingNode_->stopAllActions();
  facingNode_->setRotation(rotation);
}

void TMorlPlayer::trunPlayerTowards(float duration) {
  engine::Node* focus = focus_.get();
  if (!life_.isActive() || !focus) return;
  facingNode_->stopAllActions();
  // Both points are brought into world space, because the zombie's position is relative to its own
  // parent.
  const engine::Vec2 spot = convertToWorldSpace(getTrackSpot());
  engine::Node* parent = focus->getParent();
  const engine::Vec2 zombie = parent ? parent->convertToWorldSpace(focus->getPosition()) : focus->getPosition();
  const int a = QvortalisMath::angleAtPoint(spot, zombie);
  // The player node's own rotation is taken off, as the facing node turns within it. With rotation
  // 30 and a = 50, absoluteAngle gets -80. The cast drops the fraction, so he faces whole degrees.
  const int target = QvortalisMath::absoluteAngle(static_cast<int>(-getRotation() - static_cast<float>(a)));
  facingNode_->runAction(engine::RotateTo::create(duration, static_cast<float>(target)));
  motion_.setTurned(true);
}

void TMorlPlayer::turnTowardsZombie() {
  // A glance during the run: he turns to the focus while still circling, and the timer turns him
  // back.
  if (!motion_.isRunning()) return;
  trunPlayerTowards(kTurnTime);
  scheduleOnce([this](float dt) { resetFromFocusZombie(dt); }, kTurnBackTimer, kTurnBackDelay);
}

void TMorlPlayer::resetFromFocusZombie(float) {
  // If he began to shoot or was stopped before the timer fired, the focus belongs to that new
  // state and must not be dropped.
  if (!motion_.isRunning()) return;
  focus_.forget();
  if (facingNode_->getRotation() != 0) {
    facingNode_->stopAllActions();
    facingNode_->runAction(engine::RotateTo::create(kTurnTime, 0));
  }
}

// --- focus --------------------------------------------------------------------------------------

namespace {

float focusTurnTime() {
  // An attacking zombie gets its own turn time.
  return aim().getIsAttackingZombie() ? TMorlPlayer::kAttackTurnTime : TMorlPlayer::kTurnTime;
}

}  // namespace

void TMorlPlayer::forceCheckAutoFocus(engine::Node* zombie) {
  if (!life_.isActive()) return;
  // Done before the hold is tested, so the zombie leaves the aim's list even when the focus may
  // not change.
  if (zombie) aim().removeZombie(zombie);
  if (focus_.isHeld()) return;
  focus_.forget();
  if (!motion_.isShooting()) return;
  // May yield none; he then keeps facing where he was, without a focus.
  focus_.set(aim().getFocusShootZombie());
  if (focus_.has()) trunPlayerTowards(focusTurnTime());
}

void TMorlPlayer::changeFocus(engine::Node* zombie) {
  if (!life_.isActive()) return;
  // Ends the hold first, unlike forceCheckAutoFocus, which respects it. This one also picks a
  // target when he is not shooting.
  focus_.letGo();
  motion_.setTurned(false);
  if (zombie) aim().removeZombie(zombie);
  focus_.forget();
  focus_.set(aim().getFocusShootZombie());
  if (focus_.has()) trunPlayerTowards(focusTurnTime());
}

void TMorlPlayer::turnForAboutToCollide(engine::Node* zombie) {
  // An existing focus wins, so a zombie he is about to run into never takes over from the one he
  // already has.
  if (!life_.isActive() || focus_.has() || !zombie) return;
  focus_.set(zombie);
  turnTowardsZombie();
}

void TMorlPlayer::stopMovingByAttackZombie(engine::Node* zombie, bool force) {
  if (!life_.isActive()) {
    focus_.letGo();
    return;
  }
  // The hold is set even if another zombie keeps the focus; the result only says whether to turn
  // to the attacker.
  const bool turnToIt = focus_.holdBy(zombie, force);
  unschedule(kRunTimer);  // also a run still waiting out the delay after a turn
  // Only a run is broken off; a man who is shooting goes on shooting while held.
  if (motion_.isRunning()) {
    stopAllActions();
    motion_.stand();
  }
  if (turnToIt) {
    // A turn back left over from an earlier glance must not undo the turn to the attacker.
    unschedule(kTurnBackTimer);
    trunPlayerTowards(kAttackTurnTime);
  }
}

// Lifts only the hold and keeps the focus. It starts no run itself; that is left to
// gameManagerUpdate, whose startWalking tests the hold.
void TMorlPlayer::startMovingByClearingZombie() { focus_.letGo(); }
