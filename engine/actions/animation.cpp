/*
 * Holds the frame list and the action that plays it. On start, Animate looks up the target as a
 * sprite and remembers its frame; each update turns progress into a frame index and touches the
 * sprite only when that index changes; stop puts the old frame back if the flag asks for it.
 */
#include "engine/actions/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/sprite.h"

namespace engine {

// --- Animation ------------------------------------------------------------------------------------

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
  auto* animation = autoreleased(new Animation());
  for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
  animation->delayPerUnit_ = delayPerUnit < 0 ? 0 : delayPerUnit;
  return animation;
}

Animation* Animation::create() { return create({}, 0); }

Animation* Animation::clone() const {
  Animation* copy = create();
  for (const auto& frame : frames_) copy->addSpriteFrame(frame.get());
  copy->delayPerUnit_ = delayPerUnit_;
  copy->restoreOriginalFrame_ = restoreOriginalFrame_;
  return copy;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
  if (!frame) {
    log("Animation: a null sprite frame was left out");
    return;
  }
  frames_.pushBack(frame);
}

// --- Animate --------------------------------------------------------------------------------------

Animate::Animate(Animation* animation) : ActionInterval(animation->getDuration()), animation_(animation) {}

Animate* Animate::create(Animation* animation) {
  if (!animation) {
    log("Animate: no animation given; it plays nothing");
    animation = Animation::create();
  }
  return autoreleased(new Animate(animation));
}

Animate* Animate::clone() const { return create(animation_.get()); }

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  sprite_ = dynamic_cast<Sprite*>(target);
  if (!sprite_) logOnce("Animate:not-a-sprite", "Animate: the target is not a sprite; no frame is shown");
  originalFrame_ = sprite_ ? sprite_->getSpriteFrame() : nullptr;
  // shownIndex_ keeps its value from the previous run, so without this reset a restart could skip
  // its first frame.
  shownAny_ = false;
}

void Animate::stop() {
  // Has to come before the lines that drop the sprite and the saved frame.
  if (sprite_ && animation_->getRestoreOriginalFrame()) sprite_->setSpriteFrame(originalFrame_.get());
  sprite_ = nullptr;
  originalFrame_.reset();
  ActionInterval::stop();
}

void Animate::update(float t) {
  // Read on each step, whereas the duration was fixed at construction: frames added to a shared
  // Animation later divide the same time more finely.
  const std::size_t count = animation_->getFrameCount();
  if (!sprite_ || count == 0) return;
  // The small bias keeps frame k from t = k / n when rounding lands t a hair below k / n.
  const float position = t * static_cast<float>(count) + 1e-4f;
  // With 8 frames, t = 0.375 gives index 3, while t = 1 gives 8 and is clamped to 7.
  const auto index = std::min(count - 1, static_cast<std::size_t>(std::max(0.0f, std::floor(position))));
  if (shownAny_ && index == shownIndex_) return;
  shownAny_ = true;
  shownIndex_ = index;
  sprite_->setSpriteFrame(animation_->getFrames().at(index));
}

}  // namespace engine
