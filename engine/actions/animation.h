#pragma once
// Frame animations: an Animation is the data (sprite frames, one delay per frame, whether to go
// back to the original frame at the end), Animate is the action that plays it once on a sprite.
//
// With n frames and delay d the action lasts n x d seconds (8 frames at 1.25 s last 10 s). Frame k
// shows from t = k / n, so frame 0 shows at the first step and the last frame over the last
// d seconds. At the end, and also when it is stopped early, the sprite keeps the frame it shows,
// unless the animation's restore flag is set: then it gets back the frame it showed before the
// action started (possibly none). On a node that is not a Sprite, Animate does nothing but wait.
// An Animation may be shared by many Animate actions; the Animate keeps it alive.

#include <vector>

#include "engine/actions/action_interval.h"
#include "engine/base/ref.h"
#include "engine/gfx/sprite_frame.h"

namespace engine {

class Sprite;

class Animation : public Ref {
public:
  // Autoreleased. Null frames are left out (with a log line). `delayPerUnit` in seconds per frame.
  static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit);
  static Animation* create();  // empty, delay 0
  // A fresh copy with the same frames (shared) and settings.
  Animation* clone() const;

  void addSpriteFrame(SpriteFrame* frame);
  const RetainedList<SpriteFrame>& getFrames() const { return frames_; }
  std::size_t getFrameCount() const { return frames_.size(); }
  float getDelayPerUnit() const { return delayPerUnit_; }
  void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
  float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

private:
  Animation() = default;

  RetainedList<SpriteFrame> frames_;
  float delayPerUnit_ = 0;
  bool restoreOriginalFrame_ = false;
};

class Animate : public ActionInterval {
public:
  // The duration is fixed here from the animation's frames and delay. Null animation: an empty
  // animation (with a log line).
  static Animate* create(Animation* animation);
  Animate* clone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Animation* getAnimation() const { return animation_.get(); }

protected:
  explicit Animate(Animation* animation);

private:
  RefPtr<Animation> animation_;
  Sprite* sprite_ = nullptr;           // the target as a sprite, while running
  RefPtr<SpriteFrame> originalFrame_;  // shown before the start, for the restore flag
  std::size_t shownIndex_ = 0;
  bool shownAny_ = false;
};

}  // namespace engine
