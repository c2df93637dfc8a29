// The player's life cycle: death and failure, revive, the end of a stage, the barrel kick, reset,
// pause and the power-ups.

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/animation.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/events/notification_center.h"
#include "engine/scene/sprite.h"
#include "game/play/tmorl_player.h"
#include "game/play/tmorl_player_context.h"

using tmorl_play::gameManager;
using tmorl_play::sound;
using tmorl_player::aim;
using tmorl_player::field;

namespace {

constexpr const char* kIdleFrame = "Player_Idel_1";
constexpr const char* kDeathFrame = "Player_Death";
constexpr const char* kDeathPuffFrames = "Player_Death_Puf_";
constexpr int kDeathPuffFrameCount = 9;
constexpr float kDeathPuffFrameDelay = 0.05f;
constexpr engine::Vec2 kDeathPuffPoint{0.5f, 0.4f};  // of the body
constexpr float kDeathPuffScale = 2;
constexpr const char* kSmokeFrames = "Player_Death_Smoke_";
constexpr int kSmokeFrameCount = 20;
constexpr float kSmokeFrameDelay = 0.1f;
// One point per smoke tag, in fractions of the body's size. changeToDeathSprite indexes this by
// tag offset, so the tag range from kFirstSmokeTag to kLastSmokeTag must not span more than five.
constexpr engine::Vec2 kSmokePoints[5] = {{0.1f, 0.55f}, {0.2f, 0.72f}, {0.5f, 0.8f}, {0.8f, 0.55f}, {0.7f, 0.72f}};
constexpr const char* kRecoverFrames = "InGame_Recover_";
constexpr int kRecoverFrameCount = 19;
constexpr float kRecoverFrameDelay = 0.03f;
constexpr float kRecoverScale = 2;
constexpr float kRecoverFade = 0.1f;
constexpr const char* kKickFrames = "Player_Kick_";
constexpr int kKickFrameCount = 10;

engine::Vec2 ofSize(engine::Vec2 fractions, engine::Size size) {
  return {fractions.x * size.width, fractions.y * size.height};
}

}  // namespace

void TMorlPlayer::stopEverything() {
  // Covers the player node and the body sprite only; the facing node's turn is stopped separately
  // by setFacingRotation. Callbacks go as well, so anything that must happen later has to be
  // scheduled after this call.
  stopAllActions();
  unscheduleAllCallbacks();
  bodySprite_->stopAllActions();
  bodySprite_->unscheduleAllCallbacks();
}

void TMorlPlayer::clearMovingState() {
  // Clears the hold along with the focus; with the hold left on, startWalking would refuse the
  // next run.
  focus_.clear();
  motion_.stand();
  action_.clear();
}

void TMorlPlayer::removeDeathSmoke() {
  // Finds the smokes by the tags changeToDeathSprite gave them.
  for (int tag = kFirstSmokeTag; tag <= kLastSmokeTag; ++tag) bodySprite_->removeChildByTag(tag);
}

void TMorlPlayer::showIdleFrame() { bodySprite_->setSpriteFrame(kIdleFrame); }

// --- death and failure --------------------------------------------------------------------------

void TMorlPlayer::playPlayerDeathAnimaiton() {
  // Only a playing man can die, so a second call during the death leaves here and does not restart
  // the puff or the timer.
  if (!life_.turnZombie()) return;
  // Must come before the timer at the end of this method is set, as it removes all of the player's
  // callbacks.
  stopEverything();
  aim().resetBase();
  engine::Sprite* puff = addEffect(bodySprite_, kDeathPuffFrames, kDeathPuffFrameCount, kDeathPuffFrameDelay, false);
  puff->setPosition(ofSize(kDeathPuffPoint, bodySprite_->getContentSize()));
  puff->setScale(kDeathPuffScale);
  // The z order is taken relative to the facing node's.
  puff->setLocalZOrder(facingNode_->getLocalZOrder() + kDeathPuffZOffset);
  sound().playPlayerDeathSFX();
  scheduleOnce([this](float dt) { changeToDeathSprite(dt); }, kDeathSpriteTimer, kDeathSpriteDelay);
}

// Second step of the death, run by the timer from playPlayerDeathAnimaiton: shows the dead body
// without guns, adds the smokes and sets up the failure.
void TMorlPlayer::changeToDeathSprite(float) {
  bodySprite_->setSpriteFrame(kDeathFrame);
  setGunVisible(false);
  const engine::Size size = bodySprite_->getContentSize();
  for (int i = 0; i <= kLastSmokeTag - kFirstSmokeTag; ++i) {
    engine::Sprite* smoke = addEffect(bodySprite_, kSmokeFrames, kSmokeFrameCount, kSmokeFrameDelay, true);
    smoke->setTag(kFirstSmokeTag + i);
    smoke->setPosition(ofSize(kSmokePoints[i], size));
  }
  if (TMorlGamePlayBase* layer = field()) {
    // Scheduled on the play layer, not on the player, so stopping the player's own callbacks does
    // not cancel the failure.
    layer->scheduleOnce([layer](float dt) { layer->gameFailedAction(dt); }, kGameFailedTimer, kGameFailedDelay);
  }
}

void TMorlPlayer::gameFailed() {
  // Takes effect from any state, as the game can also fail while he is alive. A shot timer still
  // pending finds him inactive in releaseBullet and does not renew itself.
  life_.fail();
  motion_.stand();
  stopAllActions();
  focus_.clear();
  // Ends the per-frame calls; activatePlayer starts them again.
  engine::NotificationCenter::getInstance()->removeObserver(this, QvortalisGameManager::kUpdateNotification);
}

// --- revive -------------------------------------------------------------------------------------

void TMorlPlayer::gameRevive() {
  // The state stays Reviving through the sparkle, so the frame update and the other methods that
  // test isActive do nothing until activatePlayer.
  life_.revive();
  TMorlGamePlayBase* layer = field();
  // In a tutorial stage he is put back at once, with no sparkle and no call to the menu.
  if (layer && layer->getHasTutorial()) {
    reviveAnimationCallback();
    return;
  }
  engine::Sprite* sparkle = engine::Sprite::createWithSpriteFrameName(std::string(kRecoverFrames) + "1");
  const engine::Size size = bodySprite_->getContentSize();
  sparkle->setPosition({0.5f * size.width, 0.5f * size.height});
  sparkle->setScale(kRecoverScale);
  bodySprite_->addChild(sparkle);
  engine::Animate* frames = gameManager().getSpriteAnimation(kRecoverFrames, kRecoverFrameCount, kRecoverFrameDelay, false);
  // The order matters: he is restored while the sparkle still covers him, after 19 x 0.03 = 0.57
  // s, then it fades for 0.1 s, and only then is the menu told.
  sparkle->runAction(engine::Sequence::create(
      {frames, engine::CallFunc::createWith(this, &TMorlPlayer::reviveAnimationCallback),
       engine::FadeOut::create(kRecoverFade),
       engine::CallFunc::create([] { TMorlFieldSeams::menu()->reviveAnimationCallback(); }),
       engine::RemoveSelf::create()}));
}

// Undoes what the death left on show: smoke, death frame, turned body and hidden guns. It does not
// activate him.
void TMorlPlayer::reviveAnimationCallback() {
  removeDeathSmoke();
  showIdleFrame();
  action_.setAction(PLAYER_NONE);
  setFacingRotation(0);
  setGunVisible(true);
  resetGun();
  aim().resetBase();
  clearMovingState();
  // Set last, after the moving state is cleared; startWalking reads it and delays the run by
  // kTurnedRunDelay.
  motion_.setTurned(true);
}

// --- the end of a stage -------------------------------------------------------------------------

void TMorlPlayer::waveCompleted() {
  // Does nothing unless he is playing, so a man already turning into a zombie keeps his death
  // animation and timer.
  if (!life_.clearStage()) return;
  stopEverything();
  showIdleFrame();
  aim().resetBase();
  setFacingRotation(0);
  clearMovingState();
  setRotation(0);
}

void TMorlPlayer::playKickBarrelAniamtion() {
  TMorlFieldSeams::menu()->hideUIForGame();
  // Paused nodes run neither actions nor timers, and the kick needs both.
  gameManager().resumeNodeWithChildren(this);
  // The spot is given in fractions of `side_`, so it scales with it.
  facingNode_->setPosition({kKickSpot.x * side_, kKickSpot.y * side_});
  setRotation(180);
  setFacingRotation(180);
  setVisible(true);
  engine::Animate* kick = gameManager().getSpriteAnimation(kKickFrames, kKickFrameCount, kKickFrameDelay, false);
  engine::CallFunc* kicked = engine::CallFunc::createWith(this, [](TMorlPlayer* player) {
    // The layer is told by a timer started when the kick's frames end, and is looked up only when
    // that timer fires, since it may be gone by then.
    player->scheduleOnce(
        [](float) {
          if (TMorlGamePlayBase* layer = field()) layer->kickBarrelAnimationCompleted();
        },
        kKickCompletedTimer, kKickCompletedDelay);
  });
  bodySprite_->runAction(engine::Sequence::create({engine::DelayTime::create(kKickWait), kick, kicked}));
  tellGun(PLAYER_KICK_BARREL);
}

void TMorlPlayer::resetPlayer() {
  gameManager().resumeNodeWithChildren(this);
  // Leaves the playing state before the rest is undone, so methods guarded by isActive stay inert.
  // Unlike waveCompleted, this works from any state.
  life_.rest();
  removeDeathSmoke();
  facingNode_->setPosition(getTrackSpot());
  stopAllActions();
  // Also drops a pending change to the death sprite, which would otherwise appear on the reset
  // man.
  unscheduleAllCallbacks();
  setRotation(0);
  setGunVisible(true);
  resetGun();
  bodySprite_->stopAllActions();
  showIdleFrame();
  aim().resetBase();
  setFacingRotation(0);
  clearMovingState();
  // He stays hidden until a caller shows him, as actionForGameTutorial and playKickBarrelAniamtion
  // do.
  setVisible(false);
}

void TMorlPlayer::actionForGameTutorial(float facingRotation) {
  resetPlayer();
  // Has to follow the reset, which turns the facing back to 0 and hides him.
  setFacingRotation(facingRotation);
  setVisible(true);
  activatePlayer();
}

// --- pause and power-ups ------------------------------------------------------------------------

void TMorlPlayer::gamePaused() {
  // Once he is neither running nor shooting, a shot timer that fires after the resume ends in
  // releaseBullet instead of firing on. The run's rotation is frozen here, not removed;
  // startWalking and startShooting clear it.
  motion_.stand();
  gameManager().pauseNodeWithChildren(this);
}

void TMorlPlayer::gameResume() { gameManager().resumeNodeWithChildren(this); }

// Faces him straight again and cuts off a turn in progress; the argument is not used.
void TMorlPlayer::powerupActivate(int) { setFacingRotation(0); }
