// Frame animations: which frame shows when, and what stays at the end or after a stop.

#include <gtest/gtest.h>

#include "action_fixture.h"
#include "engine/scene/sprite.h"

namespace engine::testing {
namespace {

class AnimateTest : public ActionTest {
protected:
  // The frames have no texture or size because the tests only compare their pointers. The sprite
  // joins the running root so that its actions are stepped.
  void SetUp() override {
    ActionTest::SetUp();
    for (int i = 0; i < 4; ++i)
      frames_.emplace_back(SpriteFrame::create(nullptr, Rect{}, false, Vec2{}, Size{}));
    original_ = SpriteFrame::create(nullptr, Rect{}, false, Vec2{}, Size{});
    sprite_ = Sprite::createWithSpriteFrame(original_.get());
    root()->addChild(sprite_.get());
  }

  Animation* animation(float delay, bool restore) {
    // The animation is built from plain pointers; frames_ holds the references for the whole test.
    std::vector<SpriteFrame*> raw;
    for (const auto& f : frames_) raw.push_back(f.get());
    Animation* a = Animation::create(raw, delay);
    a->setRestoreOriginalFrame(restore);
    return a;
  }
  // Index of the frame the sprite shows: 0..3, -1 for the original.
  int shown() const {
    for (std::size_t i = 0; i < frames_.size(); ++i) {
      if (sprite_->getSpriteFrame() == frames_[i].get()) return static_cast<int>(i);
    }
    // -2 stands for a frame that is neither in frames_ nor the original, so an unexpected one
    // cannot pass for either.
    return sprite_->getSpriteFrame() == original_.get() ? -1 : -2;
  }

  std::vector<RefPtr<SpriteFrame>> frames_;
  RefPtr<SpriteFrame> original_;
  RefPtr<Sprite> sprite_;
};

TEST_F(AnimateTest, ShowsFrameKFromKOverNAndKeepsTheLastOne) {
  RefPtr<Action> animate(sprite_->runAction(Animate::create(animation(0.25f, false))));
  std::vector<int> seen;
  for (int i = 0; i < 6; ++i) {
    frame(0.25f);
    seen.push_back(shown());
  }
  // The steps fall at t = 0, 0.25, 0.5, 0.75 and 1. At t = 1 the index would be 4, one past the
  // end, so the last frame stays; the sixth step comes after the action is over.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 3, 3}));
  EXPECT_FALSE(animate->isRunning());
}

TEST_F(AnimateTest, RestoreFlagBringsBackTheFrameShownBeforeTheStart) {
  sprite_->runAction(Animate::create(animation(0.25f, true)));
  // The fourth step is at t = 0.75 and still shows the last frame; the original returns only with
  // the step that ends the action.
  frames(4, 0.25f);
  EXPECT_EQ(shown(), 3);
  frame(0.25f);
  EXPECT_EQ(shown(), -1);
}

TEST_F(AnimateTest, StoppedEarlyItKeepsTheCurrentFrameOrRestores) {
  Action* keeping = sprite_->runAction(Animate::create(animation(0.25f, false)));
  frames(3, 0.25f);
  sprite_->stopAction(keeping);
  EXPECT_EQ(shown(), 2);

  // Needed because the first half left frame 2 on the sprite. The restoring animation brings back
  // whatever was shown when it started, which would otherwise be that frame.
  sprite_->setSpriteFrame(original_.get());
  sprite_->runAction(Animate::create(animation(0.25f, true)));
  frames(3, 0.25f);
  sprite_->stopAllActions();
  EXPECT_EQ(shown(), -1);
}

TEST_F(AnimateTest, RepeatedAnimationRestartsAtTheFirstFrame) {
  sprite_->runAction(Repeat::create(Animate::create(animation(0.25f, false)), 2));
  std::vector<int> seen;
  for (int i = 0; i < 9; ++i) {
    frame(0.25f);
    seen.push_back(shown());
  }
  // The fifth step ends the first round and shows frame 0 of the second at once, so frame 3 is not
  // seen twice between the rounds. Only after the last round does it stay.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 3}));
}

TEST_F(AnimateTest, EightFramesAtOnePointTwoFiveSecondsAtSixtyFramesASecond) {
  // Replaces the four frames from SetUp, and has to come before animation(), which reads frames_.
  frames_.clear();
  for (int i = 0; i < 8; ++i)
    frames_.emplace_back(SpriteFrame::create(nullptr, Rect{}, false, Vec2{}, Size{}));
  Animation* countdown = animation(1.25f, false);
  EXPECT_FLOAT_EQ(countdown->getDuration(), 10);
  RefPtr<Action> animate(sprite_->runAction(Animate::create(countdown)));
  std::vector<int> firstFrameOf(8, -1);
  int step = 0;
  // The limit of 700 ends the loop if the action never finishes.
  for (; animate->isRunning() && step < 700; ++step) {
    frame(1.0f / 60);
    int k = shown();
    // Only the first step that shows a frame is noted; -1 marks a frame not seen yet.
    if (k >= 0 && firstFrameOf[static_cast<std::size_t>(k)] < 0)
      firstFrameOf[static_cast<std::size_t>(k)] = step;
  }
  // The first step counts as 0 s, so 10 s is reached at index 600, and the loop adds one more
  // before it ends. Each frame lasts 1.25 * 60 = 75 steps. The tolerance of one step allows for
  // rounding in the summed 1/60 s.
  EXPECT_NEAR(step - 1, 600, 1) << "the last step is at 10 s";
  for (int k = 0; k < 8; ++k)
    EXPECT_NEAR(firstFrameOf[static_cast<std::size_t>(k)], 75 * k, 1) << "frame " << k;
  EXPECT_EQ(shown(), 7);
}

}  // namespace
}  // namespace engine::testing
