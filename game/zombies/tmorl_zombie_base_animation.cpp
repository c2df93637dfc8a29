// The stroke animations and the bullet-hit effect shared by the walking zombies.
#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "game/tmorl_game_manager.h"
#include "game/zombies/tmorl_bullet_hit_effect.h"
#include "game/zombies/tmorl_zombie_base.h"
#include "game/zombies/tmorl_zombie_kind_table.h"

namespace {

// Frames first..last of `prefix` at `delay`, or nothing for an empty range.
void appendFrames(std::vector<engine::FiniteTimeAction*>& steps, const std::string& prefix, int first, int last,
                  float delay) {
  // The range is empty when the hit frame is also the stroke's last frame. Nothing is queued then,
  // and the sequence goes straight on to its next step.
  if (first > last) return;
  steps.push_back(TMorlGameManager::getInstance()->getSpriteAnimation(prefix, first, last, delay, false));
}

}  // namespace

// Builds one sequence on the sprite. With 8 frames and hits at 3 and 6, `twice` gives frames 1 to
// 3, `land`, 4 to 6, `land`, 7 to 8, the rest, then `done`; without `twice`, frames 4 to 8 follow
// the first `land` in one piece. `land` is passed as a copy because two steps may need it, while
// `done` is used once and moved.
void TMorlZombieBase::playStroke(const TMorlZombieStroke& stroke, bool twice, std::function<void()> land, float rest,
                                 std::function<void()> done) {
  if (!bodySprite_ || stroke.frames <= 0) {
    // `done` runs inside this call, before the caller gets control back, and `land` is not run at
    // all: a stroke without frames deals no blow.
    if (done) done();
    return;
  }
  const std::string prefix = TMorlZombieKindTable::kindName(zombieType_) + stroke.part;
  const float delay = TMorlZombieStrokes::frameDelay(stroke);
  std::vector<engine::FiniteTimeAction*> steps;
  appendFrames(steps, prefix, 1, stroke.hitFrame, delay);
  steps.push_back(engine::CallFunc::create(land));
  int shown = stroke.hitFrame;
  // A second hit frame at or before the first cannot be reached after it, so such a stroke lands
  // once even with `twice`.
  if (twice && stroke.secondHitFrame > stroke.hitFrame) {
    appendFrames(steps, prefix, shown + 1, stroke.secondHitFrame, delay);
    steps.push_back(engine::CallFunc::create(land));
    shown = stroke.secondHitFrame;
  }
  appendFrames(steps, prefix, shown + 1, stroke.frames, delay);
  if (rest > 0) steps.push_back(engine::DelayTime::create(rest));
  steps.push_back(engine::CallFunc::create(std::move(done)));
  // The walk animation or an unfinished stroke ends here, and with it its pending `land` and
  // `done`, so two strokes cannot overlap and strike or continue twice.
  bodySprite_->stopAllActions();
  bodySprite_->runAction(engine::Sequence::create(steps));
}

void TMorlZombieBase::playFrames(const TMorlZombieStroke& stroke, bool backwards, std::function<void()> done) {
  if (!bodySprite_ || stroke.frames <= 0) {
    if (done) done();
    return;
  }
  const std::string prefix = TMorlZombieKindTable::kindName(zombieType_) + stroke.part;
  const float delay = TMorlZombieStrokes::frameDelay(stroke);
  const TMorlGameManager* gm = TMorlGameManager::getInstance();
  engine::FiniteTimeAction* frames = backwards ? gm->getReverseSpriteAnimation(prefix, stroke.frames, delay, false)
                                               : gm->getSpriteAnimation(prefix, stroke.frames, delay, false);
  bodySprite_->stopAllActions();
  bodySprite_->runAction(engine::Sequence::create({frames, engine::CallFunc::create(std::move(done))}));
}

void TMorlZombieBase::playGunHitEffect() {
  if (bodySprite_) playBulletHitEffect(this, bodySprite_->getContentSize(), kEffectZOrder);
}
