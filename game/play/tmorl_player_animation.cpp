// The player's animations: the body frames of each action, hits and blood, the energy glow and
// the gun switch.

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/animation.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/turn_scale_actions.h"
#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "game/play/tmorl_player.h"
#include "game/play/tmorl_player_context.h"

using tmorl_play::gameManager;
using tmorl_play::sound;
using tmorl_player::field;

namespace {

constexpr const char* kBloodFrames = "BloodSlot_";  // + i + "_" + 1..5
constexpr int kBloodFrameCount = 5;
constexpr float kBloodFrameDelay = 0.05f;
constexpr float kBloodFade = 0.3f;
// Fractions of the body sprite's size; values outside 0..1 lie beyond its edge, so x = -0.2 on a
// 100-wide body is 20 to the left of it.
constexpr engine::Vec2 kBloodPoints[3] = {{0.8f, 0.7f}, {-0.2f, 0.2f}, {1.2f, 0.35f}};  // of the body
constexpr const char* kEnergyFrames = "Player_Energy_";
constexpr int kEnergyFrameCount = 9;
constexpr float kEnergyFrameDelay = 0.08f;

}  // namespace

// --- the body's frames --------------------------------------------------------------------------

void TMorlPlayer::playPlayerAnimation(enumPlayerAction action) {
  if (!life_.isActive()) return;
  // The requested action is stored, not the variant picked below. A look round during a walk
  // therefore still counts as walking, and the walk resumes when its frames end.
  action_.setAction(action);
  enumPlayerAction shown = action;
  if (action == PLAYER_WALK) {
    if (engine::randomUnit() > 1.0 - kChanceOfLooking) shown = PLAYER_LOOKING;
  } else if (action == PLAYER_IDLE) {
    // The second draw happens only when the first misses, so with even draws over 0..1 an idle
    // shows looking 10%, breathing 0.9 x 0.1 = 9% and plain idling 81% of the time.
    if (engine::randomUnit() > 1.0 - kChanceOfLooking) {
      shown = PLAYER_LOOKING;
    } else if (engine::randomUnit() < kChanceOfBreathing) {
      shown = PLAYER_BREATHING;
    }
  } else if (action == PLAYER_HURT) {
    // The hurt shows 15 frames in 0.7 s, about 0.0467 s each, so the blood appears after eight of
    // them.
    scheduleOnce([this](float dt) { playBloodSplot(dt); }, kBloodTimer, kBloodDelay);
  }
  // The gun gets the variant actually shown, so its movement matches the body's frames.
  tellGun(shown);
  runBodyAnimation(shown);
}

void TMorlPlayer::runBodyAnimation(enumPlayerAction action) {
  // This also drops the previous sequence with its closing callback, so an interrupted animation
  // never reports its end and only one chain runs at a time.
  bodySprite_->stopAllActions();
  const TMorlPlayerActionRow& row = getPlayerActionRow(action);
  engine::Animate* frames = gameManager().getSpriteAnimation(row.framePrefix, row.frames, row.frameDelay(), false);
  if (!frames) return;
  bodySprite_->runAction(
      engine::Sequence::create({frames, engine::CallFunc::createWith(this, &TMorlPlayer::animationCompleted)}));
}

void TMorlPlayer::animationCompleted() {
  if (!life_.isActive()) return;
  if (action_.getAction() == PLAYER_HURT) {
    // The next frame starts the run or the shooting again, as the finger says.
    action_.setAction(action_.next());
    // The hit stopped the run's action but not the motion state; left at running, the frame check
    // would see him walking and not start the run again.
    motion_.stand();
    return;
  }
  // Looping works by starting afresh after each play rather than by a repeating action, so every
  // round of a walk or idle draws its variant anew.
  playPlayerAnimation(action_.next());
}

engine::Sprite* TMorlPlayer::addEffect(engine::Node* parent, const std::string& prefix, int frames, float delay,
                                       bool loop) {
  // The caller sets the position, tag and z-order. The parent keeps the sprite: a one-time effect
  // removes itself after its last frame, so the returned pointer should not be kept, while a
  // looping one stays until someone removes it.
  engine::Sprite* effect = engine::Sprite::createWithSpriteFrameName(prefix + "1");
  parent->addChild(effect);
  engine::Animate* animation = gameManager().getSpriteAnimation(prefix, frames, delay, false);
  if (!animation) return effect;
  if (loop) {
    effect->runAction(engine::RepeatForever::create(animation));
  } else {
    effect->runAction(engine::Sequence::create({animation, engine::RemoveSelf::create()}));
  }
  return effect;
}

// --- damage -------------------------------------------------------------------------------------

void TMorlPlayer::hitByZombie(float damage) {
  if (!life_.isActive() || gameManager().getGamePaused()) return;
  // The fraction is cut off, so 2.9 costs 2 and 0.8 costs nothing. Energy is taken before the hurt
  // check, so hits during a hurt still count but do not restart its animation.
  reduceHealth(static_cast<int>(damage));
  if (action_.getAction() == PLAYER_HURT) return;
  stopAllActions();
  unschedule(kRunTimer);  // a run due after a turn would start in the middle of the hurt
  playPlayerAnimation(PLAYER_HURT);
  sound().playPlayerHurtSFX();
}

void TMorlPlayer::hitByProjectile(float damage) {
  // Same course as a zombie's hit, but without the hurt sound.
  if (!life_.isActive() || gameManager().getGamePaused()) return;
  reduceHealth(static_cast<int>(damage));
  if (action_.getAction() == PLAYER_HURT) return;
  stopAllActions();
  unschedule(kRunTimer);
  playPlayerAnimation(PLAYER_HURT);
}

void TMorlPlayer::reduceHealth(int amount) {
  if (!life_.isActive() || gameManager().getGameFailure() || !gameManager().getGameStarted()) return;
  // The energy is kept by the play layer, which expects a change: an amount of 5 is sent as -5.
  if (TMorlGamePlayBase* layer = field()) layer->changeEnergyValue(static_cast<float>(-amount));
}

void TMorlPlayer::playBloodSplot(float) {
  TMorlGamePlayBase* layer = field();
  engine::Node* bullets = layer ? layer->getBulletLayer() : nullptr;
  // The timer fires well after the hit, so whether he is still active and the layer still there is
  // checked again.
  if (!life_.isActive() || !bullets) return;
  const engine::Size size = bodySprite_->getContentSize();
  for (int i = 1; i <= 3; ++i) {
    const std::string prefix = std::string(kBloodFrames) + std::to_string(i) + "_";
    const engine::Vec2 onBody{kBloodPoints[i - 1].x * size.width, kBloodPoints[i - 1].y * size.height};
    engine::Sprite* blood = engine::Sprite::createWithSpriteFrameName(prefix + "1");
    // The blood is not a child of the body, so it is given the body's total rotation by hand: run
    // plus facing of 120, less the sprite's own 90, gives 30.
    blood->setRotation(getPlayerRotation() - 90);
    // Going through world space into the bullet layer leaves the splash where he was hit while he
    // runs on.
    blood->setPosition(bullets->convertToNodeSpace(bodySprite_->convertToWorldSpace(onBody)));
    bullets->addChild(blood);
    engine::Animate* frames = gameManager().getSpriteAnimation(prefix, kBloodFrameCount, kBloodFrameDelay, false);
    if (!frames) continue;
    // Five frames of 0.05 s and the 0.3 s fade: each splash is gone after 0.55 s.
    blood->runAction(
        engine::Sequence::create({frames, engine::FadeOut::create(kBloodFade), engine::RemoveSelf::create()}));
  }
}

// --- energy -------------------------------------------------------------------------------------

void TMorlPlayer::playEnergyAnimation() {
  // The tag allows one glow at a time; a call during its 9 x 0.08 = 0.72 s does nothing, the sound
  // included.
  if (!life_.isActive() || getChildByTag(kEnergyEffectTag)) return;
  engine::Sprite* glow = addEffect(this, kEnergyFrames, kEnergyFrameCount, kEnergyFrameDelay, false);
  glow->setTag(kEnergyEffectTag);
  glow->setLocalZOrder(-1);
  // Both are children of this node, so the position carries over unchanged, and the glow follows
  // the run but not the facing.
  glow->setPosition(facingNode_->getPosition());
  sound().playPlayerEnergyAbsorbSFX();
}
