// The boss zombie's moods: idling and resting, the Rugby's sprints, the Lollipop's licks, the
// Rugby's laps round the track and its leap back from the old man.
#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_player.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"
#include "game/tmorl_sounds.h"
#include "game/zombies/tmorl_boss_zombie.h"
#include "game/zombies/tmorl_zombie_kind_table.h"

using Qvortalis::QvortalisMath;

namespace {

using TMorlSingletons::gameManager;

constexpr float kRugbyIdleSlowdown = 5;  // its idle frames last this x a walk frame
constexpr float kNurseIdleDelay = 0.6f;  // s per frame
constexpr int kLickFrames = 20;
constexpr float kLickDelay = 0.15f;  // s per frame: 3 s a lick

}  // namespace

// Arms a one-shot timer after a random whole number of seconds in the given range. Unscheduling
// the key first means that arming it again replaces the pending timer rather than adding a second
// one.
void TMorlBossZombie::after(const char* key, int loSeconds, int hiSeconds, void (TMorlBossZombie::*callback)(float)) {
  unschedule(key);
  scheduleOnce([this, callback](float dt) { (this->*callback)(dt); }, key,
               static_cast<float>(QvortalisMath::rangeRandi(loSeconds, hiSeconds)));
}

// The Nurse has no timer of her own and falls to the default.
void TMorlBossZombie::armKindTimer() {
  switch (zombieType_) {
    case ZOMBIE_LOLLIPOP: after(kEatTimer, 3, 8, &TMorlBossZombie::playEatAnimation); break;
    case ZOMBIE_DRILLER: after(kRestTimer, 5, 10, &TMorlBossZombie::playRestAnimation); break;
    case ZOMBIE_RUGBY: after(kFastTimer, 3, 5, &TMorlBossZombie::playFastSpeed); break;
    default: break;
  }
}

// --- idling and resting -------------------------------------------------------------------------

void TMorlBossZombie::playIdelAnimaiton() {
  // The lap is an endless action on the node itself, so without this a following boss would go on
  // circling while it idles.
  if (followingPlayer_) stopAllActions();
  walkPaused_ = true;
  holdStill();
  if (!bodySprite_) return;
  // This also drops the walk sequence, whose closing callback would otherwise choose the next
  // animation in the middle of the rest.
  bodySprite_->stopAllActions();
  const std::string name = TMorlZombieKindTable::kindName(zombieType_);
  switch (zombieType_) {
    case ZOMBIE_DRILLER:
      bodySprite_->runAction(engine::RepeatForever::create(
          gameManager().getSpriteAnimation(name + "_Walk_", TMorlZombieKindTable::walkFrames(zombieType_),
                                           stats_.walkFrameDelay, false)));
      after(kAwakeTimer, 2, 4, &TMorlBossZombie::playAwakeFromRest);
      break;
    case ZOMBIE_RUGBY: {
      const float delay = kRugbyIdleSlowdown * stats_.walkFrameDelay;
      // Frames 1 to 3 play forwards and then backwards, so the loop has no jump.
      bodySprite_->runAction(engine::RepeatForever::create(
          engine::Sequence::create({gameManager().getSpriteAnimation(name + "_Walk_", 1, 3, delay, false),
                                    gameManager().getReverseSpriteAnimation(name + "_Walk_", 1, 3, delay, false)})));
      after(kAwakeTimer, 2, 4, &TMorlBossZombie::playAwakeFromRest);
      break;
    }
    // No wake timer is armed here, so the idle loop runs until some other event changes her
    // action.
    case ZOMBIE_NURSE:
      bodySprite_->runAction(
          engine::RepeatForever::create(gameManager().getSpriteAnimation(name + "_Attack_", 1, 2, kNurseIdleDelay, false)));
      break;
    default:
      break;
  }
}

void TMorlBossZombie::playRestAnimation(float) {
  unschedule(kRestTimer);
  zombieAction_ = kActionIdle;
  changeZombieAnimation();
}

void TMorlBossZombie::playAwakeFromRest(float) {
  unschedule(kAwakeTimer);
  zombieAction_ = ACTION_WALK;
  // Must precede changeZombieAnimation(), since the walk it starts reads the factor for both its
  // movement and its frame delay.
  speedFactor_ = 1;
  changeZombieAnimation();
  if (zombieType_ == ZOMBIE_DRILLER) after(kRestTimer, 5, 10, &TMorlBossZombie::playRestAnimation);
  if (zombieType_ == ZOMBIE_RUGBY) after(kFastTimer, 3, 5, &TMorlBossZombie::playFastSpeed);
}

// The Rugby's timers form a ring: sprint, slow, rest, wake, sprint again. If a sprint or slow
// timer fires while it isn't walking, the ring stops there, and onEnterScreen() starts it again
// through armKindTimer().
void TMorlBossZombie::playFastSpeed(float) {
  unschedule(kFastTimer);
  if (zombieAction_ != ACTION_WALK) return;
  speedFactor_ = kSprintFactor;
  changeZombieAnimation();
  after(kSlowTimer, 1, 3, &TMorlBossZombie::playSlowSpeed);
}

void TMorlBossZombie::playSlowSpeed(float) {
  unschedule(kSlowTimer);
  if (zombieAction_ != ACTION_WALK) return;
  speedFactor_ = kSlowFactor;
  changeZombieAnimation();
  after(kRestTimer, 3, 5, &TMorlBossZombie::playRestAnimation);
}

// --- the Lollipop's licks -----------------------------------------------------------------------

void TMorlBossZombie::playEatAnimation(float) {
  unschedule(kEatTimer);
  if (zombieAction_ == ACTION_WALK && bodySprite_) {
    const float scale = getScaleX();
    // The growth runs on the node, so stopping the body sprite's actions below doesn't cut it off.
    // A first lick goes from 0.5 to 0.6 over 20 x 0.15 = 3 s.
    if (scale <= 1.0f) runAction(engine::ScaleTo::create(kLickFrames * kLickDelay, scale + kLickGrowth));
    // Decided at the start of the lick, because the scale will have changed by the time the
    // callback runs.
    const bool growing = scale < 1.0f;
    bodySprite_->stopAllActions();
    bodySprite_->runAction(engine::Sequence::create(
        {gameManager().getSpriteAnimation(TMorlZombieKindTable::kindName(zombieType_) + "_Eat_", kLickFrames, kLickDelay, false),
         engine::CallFunc::create([this, growing] {
           if (growing) eatAnimationCallback();
           changeZombieAnimation();
         })}));
    game_sounds::playZombieEatSFX(zombieType_);
  }
  // Armed even when the lick was skipped, so a Lollipop busy with an attack tries again later.
  after(kEatTimer, 3, 8, &TMorlBossZombie::playEatAnimation);
}

void TMorlBossZombie::eatAnimationCallback() {
  // A lick weakens the Lollipop but never kills it: only a blow does, so it always dies (and
  // the stage can end) through a death of its own.
  if (getScaleX() <= 1.0f) stats_.health = std::max(stats_.health - kLickCost, 1.0f);
}

// --- the Rugby at the barrel --------------------------------------------------------------------

void TMorlBossZombie::playFollowAnimation() {
  if (followingPlayer_) return;
  // Set before onEnterScreen(), because the walk chooses between lap and straight line by this
  // flag.
  followingPlayer_ = true;
  presence_.setWandering(true);
  const TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  const int playerAngle =
      play && play->getPlayer() ? QvortalisMath::absoluteAngle(static_cast<int>(play->getPlayer()->getRotation())) : 0;
  const int d = QvortalisMath::angleAtPoint(screenCentreInParent(), getPosition()) - playerAngle;
  // The sign fixes the direction of the laps: a bearing of 200 against a player angle of 150 gives
  // 50 and so -360, while 100 against 150 gives -50 and so 360. It stays as chosen until the next
  // follow begins.
  circleAngle_ = d >= 0 ? -360.0f : 360.0f;
  onEnterScreen();
}

void TMorlBossZombie::pushBackZombie() {
  const engine::Vec2 p = getPosition();
  const engine::Vec2 q = playerPosition();
  const float distance = std::hypot(p.x - q.x, p.y - q.y);
  // The target lies on the line from the player through the boss. At a distance of 50 with a
  // visible width of 1000, reach is 150, so the boss moves 100 further away. If both stand on the
  // same point, it goes along positive x.
  const float reach = distance + kPushBackFactor * gameManager().getVisibleSize().width;
  const engine::Vec2 direction = distance > 0 ? engine::Vec2{(p.x - q.x) / distance, (p.y - q.y) / distance}
                                              : engine::Vec2{1, 0};
  const engine::Vec2 target{q.x + direction.x * reach, q.y + direction.y * reach};
  runAction(engine::Sequence::create(
      {engine::MoveTo::create(kPushBackTime, target), engine::CallFunc::create([this] { pushBackCallback(); })}));
}

void TMorlBossZombie::pushBackCallback() {
  stopEverything();
  // Cleared before onEnterScreen(), so the walk that follows heads straight for the centre instead
  // of starting another lap.
  followingPlayer_ = false;
  presence_.setWandering(false);
  speedFactor_ = 1;
  onEnterScreen();
}
