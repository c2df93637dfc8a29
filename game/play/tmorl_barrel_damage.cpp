// The barrel's blows: shake, damage frames, leaks, the break, and the menu's idle shake.

#include <cmath>
#include <string>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"

namespace {
constexpr int kShakeLastFrame = 5;
constexpr int kDamageFrames = 8;  // "Barrel_Death_" 1..8
constexpr int kBreakFirstFrame = 9;
constexpr int kBreakLastFrame = 18;
constexpr int kLeakFrameCount = 3;

// One leak of a group: where it sits (fractions of the barrel node), its z, tag and kind.
struct Leak {
  // Chooses the frame set in poreAnimaiton: kind 2 plays the frames whose names end in "2_1" to
  // "2_3".
  int kind;
  engine::Vec2 place;
  int z;
  // Also the record that the leak is open, so it must be unique among the barrel's children.
  int tag;
  bool mirrored;
};
constexpr Leak kFirstLeak{1, {0.25f, 0.1f}, 1, 101, false};    // from damage stage 2
constexpr Leak kSecondLeak{2, {-0.05f, 0.54f}, -1, 102, false};  // from stage 4
constexpr Leak kLastLeaks[] = {                                  // from stage 6, together
    {2, {-0.05f, 0.25f}, 1, 103, false},
    {2, {1.0f, 0.65f}, -1, 104, true},
    {1, {0.9f, 0.25f}, 1, 105, true},
};

using TMorlSingletons::gameManager;
}  // namespace

// A blow counts only while the barrel is active, the game runs and no powerup is on. Without a
// play layer the powerup check is skipped and the blow still costs life.
void TMorlBarrel::reduceBarrelLife(int damage) {
  if (!active_) return;
  if (!gameManager().getGameStarted() || gameManager().getGameFailure()) return;
  TMorlGamePlayBase* layer = TMorlGamePlayBase::getExistingGamePlayLayer();
  if (layer && layer->getIsPowerupActive()) return;

  life_ -= damage;
  // The cast keeps the fraction: 30 of 40 life gives 0.75.
  lifeRatio_ = static_cast<float>(life_) / maxLife_;
  if (life_ < 1) {
    QvortalisUserDefault* store = QvortalisUserDefault::getInstance();
    store->setDoubleForKey(store->getDoubleForKey(QvortalisStoredKeys::kBarrelBreak) + 1.0,
                           QvortalisStoredKeys::kBarrelBreak);
    if (layer) layer->stopActionsForGameFailed(false);
    // Later blows now return at the first check, so a break is counted and played once.
    active_ = false;
    playDestoryAnimation();
  } else if (lifeRatio_ >= damageThreshold_ && currentAction_ != BARREL_HIT) {
    // While life is at or above the threshold, a blow during a running shake costs life but does
    // not restart the shake.
    changeAnimation(BARREL_HIT);
  } else if (lifeRatio_ < damageThreshold_) {
    changeDeadAniamtionSprite();
  }
}

// BARREL_NORMAL only records the state. BARREL_HIT also starts the shake, whose last step calls
// back here so that the next blow can shake again. Stopping the sprite's actions cuts that call
// off, which is why the damage and break methods reset currentAction_ themselves.
void TMorlBarrel::changeAnimation(enumBarrelAction action) {
  if (action == currentAction_) return;
  currentAction_ = action;
  if (action != BARREL_HIT) return;
  sprite_->runAction(engine::Sequence::create({
      gameManager().getSpriteAnimation(kAttackFrames, 1, kShakeLastFrame, kHitFrameDelay, false),
      engine::CallFunc::createWith(this, [](TMorlBarrel* barrel) { barrel->changeAnimation(BARREL_NORMAL); }),
  }));
  QVortalisSoundManager::getInstance()->playBarrelShakeSFX();
}

void TMorlBarrel::changeDeadAniamtionSprite() {
  // The fewer whole steps of life are left, the higher the stage. With a step of 0.1, a ratio of
  // 0.45 holds 4 whole steps and gives 8 - 4 = 4; below 0.1 it gives 8. The ratio must stay under
  // 8 steps, or the stage falls below the first frame.
  const int stage = static_cast<int>(static_cast<float>(kDamageFrames) - std::floor(lifeRatio_ / damageStep_));
  if (stage == damageStage_) return;
  // A negative stage means no damage has been shown yet. Going from there to stage 3 plays frames
  // 1 to 3; going on to stage 5 plays 3 to 5.
  const int from = damageStage_ < 0 ? 1 : damageStage_;
  // A shake still running would end on its own last frame and hide the damage.
  sprite_->stopAllActions();
  currentAction_ = BARREL_NORMAL;
  sprite_->setSpriteFrame(kDeathFrames + std::to_string(stage));
  sprite_->runAction(gameManager().getSpriteAnimation(kDeathFrames, from, stage, kHitFrameDelay, false));
  damageStage_ = stage;

  auto pore = [this](const Leak& leak) {
    engine::Sprite* jet = poreAnimaiton(leak.kind, leak.place, leak.z, leak.tag);
    jet->setFlippedX(leak.mirrored);
  };
  // One group at most opens per stage change. A blow that leads straight to stage 6 opens the
  // first leak, stage 7 then opens the second and stage 8 the last three.
  if (stage >= 2 && !getChildByTag(kFirstLeak.tag)) {
    pore(kFirstLeak);
  } else if (stage >= 4 && !getChildByTag(kSecondLeak.tag)) {
    pore(kSecondLeak);
  } else if (stage >= 6 && !getChildByTag(kLastLeaks[0].tag)) {
    for (const Leak& leak : kLastLeaks) pore(leak);
  }
}

engine::Sprite* TMorlBarrel::poreAnimaiton(int leakKind, engine::Vec2 relativePosition, int z, int tag) {
  const std::string prefix = kLeakFrames + std::to_string(leakKind) + "_";
  engine::Sprite* jet = engine::Sprite::createWithSpriteFrameName(prefix + "1");
  const engine::Size size = getContentSize();
  // On a 200 x 100 barrel the place (0.25, 0.1) becomes (50, 10); a negative x lies left of the
  // barrel's edge.
  jet->setPosition(size.width * relativePosition.x, size.height * relativePosition.y);
  addChild(jet, z, tag);
  jet->runAction(engine::RepeatForever::create(
      gameManager().getSpriteAnimation(prefix, 1, kLeakFrameCount, kLeakFrameDelay, false)));
  return jet;
}

// Loops until stopBarrelShakeAnimation and leaves currentAction_ alone, since this shake answers
// no blow.
void TMorlBarrel::playBarrelShakeAnimation() {
  sprite_->runAction(engine::RepeatForever::create(engine::Sequence::create({
      gameManager().getSpriteAnimation(kAttackFrames, 1, kShakeLastFrame, kIntroFrameDelay, false),
      engine::DelayTime::create(kIntroPause),
  })));
}

void TMorlBarrel::stopBarrelShakeAnimation() { sprite_->stopAllActions(); }

void TMorlBarrel::playDestoryAnimation() {
  sprite_->stopAllActions();
  currentAction_ = BARREL_NORMAL;
  sprite_->runAction(engine::Sequence::create({
      gameManager().getSpriteAnimation(kDeathFrames, kBreakFirstFrame, kBreakLastFrame, kBreakFrameDelay, false),
      engine::CallFunc::create([] {
        // The layer is looked up when the break ends, because it may have gone during the
        // animation.
        TMorlGamePlayBase* layer = TMorlGamePlayBase::getExistingGamePlayLayer();
        if (!layer) return;
        layer->scheduleOnce([layer](float dt) { layer->gameFailedAction(dt); }, kGameFailedTimer, kBreakWait);
      }),
  }));
  QVortalisSoundManager::getInstance()->playBarrelDestroyedSFX();
}
