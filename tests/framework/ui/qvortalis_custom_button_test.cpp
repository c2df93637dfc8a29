/*
 * Drives a slot-based image button with simulated touches and checks its looks, its target calls
 * and the touches it lets through. A factory in the fixture builds the button into `button_` and
 * adds it to the scene. A tap then runs the counting target, which adds to `taps` and returns
 * `answer`, and touches the button refuses turn up in `below`. Because a tap that fires disables
 * the button, tests that press again first call setUserInteractionEnable(true). Slot 0 is the
 * parent image and child images follow from 1, while labels have their own numbering from 1.
 */
#include "framework/ui/qvortalis_custom_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "button_fixture.h"
#include "engine/actions/turn_scale_actions.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game/tmorl_game_manager.h"

namespace gt_testing {
namespace {

using engine::Vec2;

// The anchor is the middle of the button, so a touch at this point lands on its centre whatever
// size the image has.
constexpr Vec2 kAt{400, 300};

class CustomButtonTest : public ButtonTest {
protected:
  void SetUp() override {
    ButtonTest::SetUp();
    addCatchAll();
  }

  // The target reads `answer` when the tap fires, so a test may change it after building the
  // button. It also checks that the button passes itself, which works because `button_` is
  // assigned before any touch is sent.
  QvortalisCustomButton::Target counting() {
    return [this](QvortalisCustomButton* button) {
      EXPECT_EQ(button, button_);
      ++taps;
      return answer;
    };
  }
  // The play button (with a pressed frame) with the purse's two child images, at kAt in the scene.
  QvortalisCustomButton* makeButton(enumTouchObjectState type = TOUCH_OBJECT_DEFAULT) {
    // The coin has the same frame for both looks, so only slots 0 and 2 can show whether the
    // button is pressed.
    button_ = QvortalisCustomButton::buttonWithImage(kPlayNormal, kPlayPressed, {kCoin, kAdd}, {kCoin, kAddClick},
                                                     kAt, counting(), type);
    scene()->addChild(button_);
    return button_;
  }
  // The purse plate without any selected image, with the coin as its one child.
  QvortalisCustomButton* makePlainButton() {
    // An empty selected name leaves the slot without a selected frame, so its pressed look can
    // only come from scaling.
    button_ = QvortalisCustomButton::buttonWithImage(kPlate, "", {kCoin}, {""}, kAt, counting(), TOUCH_OBJECT_DEFAULT);
    scene()->addChild(button_);
    return button_;
  }
  // This is the frame the sprite displays now, whereas getSlotFrame gives the one stored for a
  // look. The slot must exist: getSlotSprite returns null for others, and the result is
  // dereferenced here.
  engine::SpriteFrame* shown(int slot) const { return button_->getSlotSprite(slot)->getSpriteFrame(); }
  float scaleOf(int slot) const { return button_->getSlotSprite(slot)->getScaleX(); }

  QvortalisCustomButton* button_ = nullptr;
  int taps = 0;
  // What the counting target returns: true brings the normal look back after a tap, false leaves
  // the pressed one.
  bool answer = true;
};

TEST_F(CustomButtonTest, IsBuiltFromItsSlotsAroundTheParentImage) {
  QvortalisCustomButton* button = makeButton(TOUCH_OBJECT_SCENE);
  engine::Size size = frame(kPlayNormal)->getOriginalSize();
  // With a zero size the comparisons below would also hold for a button that never took its size
  // from the image.
  ASSERT_GT(size.width, 0);
  EXPECT_EQ(button->getContentSize(), size) << "the parent image gives the button its size";
  EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_TRUE(button->isCascadeOpacityEnabled());
  EXPECT_EQ(button->getPosition(), kAt);
  EXPECT_EQ(button->getButtonType(), TOUCH_OBJECT_SCENE);
  EXPECT_TRUE(button->getUserInteractionEnable()) << "a button with a target can be pressed at once";
  EXPECT_EQ(button->getUserTouchArea(), size);
  // The rectangle is relative to the anchor point, so a centred button reaches half its size to
  // each side of (0, 0).
  EXPECT_EQ(button->getRect(), engine::Rect(-size.width / 2, -size.height / 2, size.width, size.height));
  EXPECT_FALSE(button->getButtonSelected());
  EXPECT_FALSE(button->getHightlightAnimation());
  EXPECT_FALSE(button->getParentScaleSelect());

  // An assertion that ends the test here, because the loop and the checks after it rely on exactly
  // slots 0 to 2.
  ASSERT_EQ(button->getSlotCount(), 3);
  const char* normals[] = {kPlayNormal, kCoin, kAdd};
  const char* selecteds[] = {kPlayPressed, kCoin, kAddClick};
  for (int slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    engine::Sprite* sprite = button->getSlotSprite(slot);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), button);
    // Children are drawn above the parent image, whose order is 0.
    EXPECT_EQ(sprite->getLocalZOrder(), slot == 0 ? 0 : 5);
    EXPECT_EQ(sprite->getPosition(), Vec2(size.width / 2, size.height / 2));
    EXPECT_EQ(sprite->getSpriteFrame(), frame(normals[slot]));
    EXPECT_EQ(button->getSlotFrame(slot, QvortalisCustomButton::kSelectedImage), frame(selecteds[slot]));
    EXPECT_EQ(button->getNormalFrameName(slot), normals[slot]);
  }
  // Slot 3 equals the count and is the first one missing: it reads as an empty name and a null
  // sprite.
  EXPECT_EQ(button->getNormalFrameName(3), "");
  EXPECT_EQ(button->getSlotSprite(3), nullptr);
}

TEST_F(CustomButtonTest, ImageFileNamesAreLoadedAsFiles) {
  button_ = QvortalisCustomButton::buttonWithImage(kSheetImage, "");
  engine::SpriteFrame* file = button_->getSlotFrame(0, QvortalisCustomButton::kNormalImage);
  ASSERT_NE(file, nullptr);
  ASSERT_NE(file->getTexture(), nullptr);
  EXPECT_EQ(button_->getContentSize(), file->getOriginalSize());
  // A frame is only a part of its sheet, so a greater width shows that the name was not looked up
  // among the frames.
  EXPECT_GT(button_->getContentSize().width, frame(kPlayNormal)->getOriginalSize().width)
      << "the whole sheet image, not a frame of it";
  EXPECT_EQ(button_->getSlotFrame(0, QvortalisCustomButton::kSelectedImage), nullptr);
}

// Being in the scene is not enough to take touches: the button starts disabled when it is built
// without a target, and setTarget enables it.
TEST_F(CustomButtonTest, WithoutATargetEveryTouchPassesUntilSetTarget) {
  button_ = QvortalisCustomButton::buttonWithImage(kPlayNormal, kPlayPressed);
  EXPECT_EQ(button_->getPosition(), Vec2(0, 0));
  EXPECT_EQ(button_->getButtonType(), TOUCH_OBJECT_DEFAULT);
  EXPECT_FALSE(button_->getUserInteractionEnable());
  // This form of the factory takes no position, so the button would otherwise stay at (0, 0), away
  // from the taps.
  button_->setPosition(kAt);
  scene()->addChild(button_);

  tapAt(kAt);
  EXPECT_EQ(below, (TouchLog{"began 1", "ended 1"})) << "the disabled button let the touch through";
  EXPECT_EQ(shown(0), frame(kPlayNormal));

  button_->setTarget(counting());
  EXPECT_TRUE(button_->getUserInteractionEnable());
  tapAt(kAt);
  EXPECT_EQ(taps, 1);
  // Still the two entries of the first tap: the enabled button kept the second tap to itself.
  EXPECT_EQ(below.size(), 2u);
}

TEST_F(CustomButtonTest, EveryTapDisablesTheButtonUntilItsOwnerReenablesIt) {
  makeButton();
  down(1, kAt);
  EXPECT_EQ(shown(0), frame(kPlayPressed)) << "pressed look while held";
  EXPECT_EQ(shown(2), frame(kAddClick));
  up(1, kAt);
  EXPECT_EQ(taps, 1);
  // Firing disables the button, which keeps a quick double tap from running the target twice.
  // Nothing in the button enables it again by itself.
  EXPECT_FALSE(button_->getUserInteractionEnable());
  EXPECT_EQ(shown(0), frame(kPlayNormal)) << "the target answered true: normal look";
  EXPECT_EQ(shown(2), frame(kAdd));

  tapAt(kAt);  // a second tap at once
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(below, (TouchLog{"began 1", "ended 1"}));

  button_->setUserInteractionEnable(true);
  tapAt(kAt);
  EXPECT_EQ(taps, 2);
}

// The answer decides only the look. The button is disabled after the tap in either case, so a
// target that returns false leaves a button that looks held and takes no touches.
TEST_F(CustomButtonTest, ATargetAnsweringFalseLeavesThePressedLookAndTheButtonDisabled) {
  makeButton();
  answer = false;
  tapAt(kAt);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(shown(0), frame(kPlayPressed));
  EXPECT_EQ(shown(2), frame(kAddClick));
  EXPECT_FALSE(button_->getUserInteractionEnable());
}

TEST_F(CustomButtonTest, SlidingOutRestoresTheNormalLookFiresNothingAndStaysEnabled) {
  makeButton();
  down(1, kAt);
  // Leaving the touch area cancels the press. Since no target has run, the button is not disabled,
  // and a fresh tap works without re-enabling it.
  move(1, outside(button_));
  EXPECT_EQ(shown(0), frame(kPlayNormal));
  move(1, kAt);  // back in: the press is gone for good
  up(1, kAt);
  EXPECT_EQ(taps, 0);
  EXPECT_TRUE(button_->getUserInteractionEnable());
  tapAt(kAt);
  EXPECT_EQ(taps, 1);
}

TEST_F(CustomButtonTest, OnlySceneButtonsRefuseTouchesWhileTheGameIsPaused) {
  struct Case {
    enumTouchObjectState type;
    bool paused;
    bool fires;
  };
  // The game being paused matters only together with the scene type. Popup and default buttons are
  // tried only while paused, as that is where they differ from scene buttons.
  const Case cases[] = {
      {TOUCH_OBJECT_SCENE, true, false},   {TOUCH_OBJECT_SCENE, false, true},
      {TOUCH_OBJECT_POPUP, true, true},    {TOUCH_OBJECT_DEFAULT, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " paused " << c.paused);
    // The cases share one fixture, so the count and the log of the previous case must be cleared
    // first.
    taps = 0;
    below.clear();
    makeButton(c.type);
    TMorlGameManager::getInstance()->setGamePaused(c.paused);
    down(1, kAt);
    EXPECT_EQ(shown(0), frame(c.fires ? kPlayPressed : kPlayNormal));
    up(1, kAt);
    EXPECT_EQ(taps, c.fires ? 1 : 0);
    EXPECT_EQ(below.empty(), c.fires) << "a refused touch goes on to what lies below";
    // Only a tap that fired disables the button; a touch refused because of the pause leaves it
    // enabled for later.
    EXPECT_EQ(button_->getUserInteractionEnable(), !c.fires);
    // The old button would otherwise lie at the same place as the next one and could take its
    // touches.
    button_->removeFromParent();
    // The manager is a shared instance, so a pause left on would reach the next case and later
    // tests.
    TMorlGameManager::getInstance()->setGamePaused(false);
  }
}

TEST_F(CustomButtonTest, WithoutSelectedImagesChildrenShrinkAndTheParentOnlyWhenAsked) {
  makePlainButton();
  // The scale set here is also recorded as the child's normal scale. The pressed look multiplies
  // it, 1.5 * 0.8 = 1.2, and the normal look returns to 1.5 instead of 1.
  button_->setChildImageScale(1.5f, 1);
  button_->changeBtnToSelectedState();
  EXPECT_FLOAT_EQ(scaleOf(0), 1.0f) << "the parent image keeps its size";
  EXPECT_FLOAT_EQ(scaleOf(1), 1.5f * 0.8f);
  EXPECT_EQ(shown(0), frame(kPlate));
  button_->changeBtnToNormalState();
  EXPECT_FLOAT_EQ(scaleOf(0), 1.0f);
  EXPECT_FLOAT_EQ(scaleOf(1), 1.5f) << "back to the recorded scale";

  // The parent image takes part in the shrinking only after this call, and then on both axes.
  button_->setParentScaleSelect(true);
  down(1, kAt);
  EXPECT_FLOAT_EQ(scaleOf(0), 0.8f);
  EXPECT_FLOAT_EQ(button_->getSlotSprite(0)->getScaleY(), 0.8f);
  up(1, kAt);
  EXPECT_FLOAT_EQ(scaleOf(0), 1.0f);
  EXPECT_FLOAT_EQ(scaleOf(1), 1.5f);
}

// The flag governs what happens when a press ends: neither a fired tap nor a cancelled touch
// brings the normal look back while it is set. Setting or clearing it redraws nothing, so each
// change is followed by an explicit call for the look.
TEST_F(CustomButtonTest, TheButtonSelectedFlagKeepsThePressedLookUntilClearedAndRestored) {
  makeButton();
  button_->setButtonSelected();
  EXPECT_TRUE(button_->getButtonSelected());
  EXPECT_EQ(shown(0), frame(kPlayNormal)) << "the flag alone changes no look";
  button_->changeBtnToSelectedState();

  tapAt(kAt);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(shown(0), frame(kPlayPressed));
  // The tap above disabled the button; without this the next touch would not reach it and the
  // cancel would prove nothing.
  button_->setUserInteractionEnable(true);
  down(1, kAt);
  cancel(1, kAt);
  EXPECT_EQ(shown(0), frame(kPlayPressed));

  button_->setButtonNormal();
  EXPECT_EQ(shown(0), frame(kPlayPressed));
  button_->changeBtnToNormalState();
  EXPECT_EQ(shown(0), frame(kPlayNormal));
}

TEST_F(CustomButtonTest, AHighlightedButtonStopsPulsingWhileHeldAndPulsesAgainAfter) {
  makeButton();
  button_->playHighlightAnimation();
  button_->playHighlightAnimation();  // restarting keeps one pulse
  EXPECT_TRUE(button_->getHightlightAnimation());
  EXPECT_EQ(button_->getNumberOfRunningActions(), 1u);
  // Fifteen frames of 1/60 s make a quarter of a second, halfway up the pulse, where the scale is
  // already above 1.
  frames(15, 1.0f / 60);
  EXPECT_GT(button_->getScale(), 1.0f);

  down(1, kAt);
  // Pressing stops the pulse and also resets the scale, so the button is not held at some size
  // from the middle of the pulse.
  EXPECT_FLOAT_EQ(button_->getScale(), 1.0f);
  EXPECT_FALSE(button_->isHighlightRunning());
  up(1, kAt);
  // The pulse depends on the highlight setting and not on the button being enabled: it resumes
  // although the tap has just disabled the button.
  EXPECT_TRUE(button_->isHighlightRunning()) << "resumes after release";

  button_->setUserInteractionEnable(true);
  down(1, kAt);
  EXPECT_FALSE(button_->isHighlightRunning());
  move(1, outside(button_));
  EXPECT_TRUE(button_->isHighlightRunning()) << "resumes after a cancel";
  // Thirty frames are half a second. Reaching the top exactly then shows that the resumed pulse
  // started from the beginning.
  frames(30, 1.0f / 60);
  EXPECT_NEAR(button_->getScale(), 1.07f, 0.01f) << "top of the pulse half a second in";

  button_->stopHighlightAnimation();
  EXPECT_FALSE(button_->getHightlightAnimation());
  EXPECT_FALSE(button_->isHighlightRunning());
  EXPECT_FLOAT_EQ(button_->getScale(), 1.0f);
  // Further frames would move the scale if a pulse action were still running.
  frames(10, 1.0f / 60);
  EXPECT_FLOAT_EQ(button_->getScale(), 1.0f);
}

TEST_F(CustomButtonTest, LabelsAreNumberedFromOneAndFollowTheLooks) {
  makeButton();
  // The four lists are matched by position, one entry for each label. Colours are 0xRRGGBB and
  // become opaque: 0xFF8000 gives red 255, green 128, blue 0, alpha 255.
  button_->addLabel({"12", "Play"}, {"Boogaloo-Regular.otf", ""}, {35, 20}, {0xFF8000, 0x00FF00});
  ASSERT_EQ(button_->getLabelCount(), 2);
  engine::Label* first = button_->getLabel(1);
  engine::Label* second = button_->getLabel(2);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(button_->getLabel(0), nullptr);
  EXPECT_EQ(button_->getLabel(3), nullptr);
  engine::Size size = button_->getContentSize();
  EXPECT_EQ(first->getParent(), button_);
  EXPECT_EQ(first->getLocalZOrder(), 10);
  EXPECT_EQ(first->getPosition(), Vec2(size.width / 2, size.height / 2));
  EXPECT_EQ(first->getFontFile(), "res/fonts/Boogaloo-Regular.otf");
  EXPECT_FLOAT_EQ(first->getFontSize(), 35.0f);
  EXPECT_EQ(first->getTextColor(), engine::Color4B(255, 128, 0, 255));
  EXPECT_EQ(second->getFontFile(), "") << "no font name: the factory's default font";
  EXPECT_EQ(second->getTextColor(), engine::Color4B(0, 255, 0, 255));

  button_->updateLabelString(1, "13");
  // Numbers 0 and 3 lie just outside the two labels and are ignored, so neither text may become
  // "none".
  button_->updateLabelString(0, "none");
  button_->updateLabelString(3, "none");
  EXPECT_EQ(first->getString(), "13");
  EXPECT_EQ(second->getString(), "Play");

  // Label positions are fractions of the button's size, so 0.15 puts the label at 15 percent of
  // the width.
  button_->setLabelPosition({0.15f, 0.5f}, 1);
  EXPECT_EQ(first->getPosition(), Vec2(size.width * 0.15f, size.height * 0.5f));
  button_->updateLabelAnchorPoint(1, {0, 0.5f});
  EXPECT_EQ(first->getAnchorPoint(), Vec2(0, 0.5f));
  button_->changeColorLabel(0x0000FF, 2);
  EXPECT_EQ(second->getTextColor(), engine::Color4B(0, 0, 255, 255));
  button_->setChildScaleLabel(2, 1.25f);
  EXPECT_FLOAT_EQ(second->getScale(), 1.25f);

  // Shrinking with the press is opt-in for labels: only label 1 goes to 0.8 while held and back to
  // 1 on release.
  button_->addLabelStateAnimation(1);
  EXPECT_TRUE(button_->hasLabelStateAnimation(1));
  EXPECT_FALSE(button_->hasLabelStateAnimation(2));
  down(1, kAt);
  EXPECT_FLOAT_EQ(first->getScale(), 0.8f);
  EXPECT_FLOAT_EQ(second->getScale(), 1.25f) << "labels without the state animation keep their scale";
  up(1, kAt);
  EXPECT_FLOAT_EQ(first->getScale(), 1.0f);

  button_->disableChildLabel(2);
  EXPECT_FALSE(second->isVisible());
  EXPECT_TRUE(first->isVisible());
}

TEST_F(CustomButtonTest, ChangingAnImageReplacesTheFramesShownAtTheNextNormalLook) {
  makeButton();
  // The empty selected name drops the old pressed frame. Since the parent has not been asked to
  // scale either, both looks of slot 0 are the plate afterwards.
  button_->changeParentButtonImage(kPlate, "");
  EXPECT_EQ(shown(0), frame(kPlayNormal)) << "shown at the next normal look only";
  EXPECT_EQ(button_->getNormalFrameName(0), kPlate);
  button_->changeBtnToNormalState();
  EXPECT_EQ(shown(0), frame(kPlate));
  button_->changeBtnToSelectedState();
  EXPECT_EQ(shown(0), frame(kPlate)) << "the old selected frame went with the old images";

  // The two child images are swapped, so each look must now show what the other one showed before.
  button_->changeChildButtonImage(kAddClick, kAdd, 2);
  button_->changeBtnToNormalState();
  EXPECT_EQ(shown(2), frame(kAddClick));
  button_->changeBtnToSelectedState();
  EXPECT_EQ(shown(2), frame(kAdd));
}

// Only slots that exist can take new images: a slot at the count has no sprite to show them.
TEST_F(CustomButtonTest, ChangeChildButtonImageAcceptsOnlyExistingSlots) {
  for (int slot : {-1, 3, 4}) {
    SCOPED_TRACE(slot);
    makeButton();
    button_->changeChildButtonImage(kPlate, kPlate, slot);
    EXPECT_EQ(button_->getSlotCount(), 3);
    EXPECT_EQ(button_->getSlotFrame(slot, QvortalisCustomButton::kNormalImage), nullptr);
    // Both looks are run because they go through the slots: a frame stored without a sprite would
    // show up here.
    button_->changeBtnToSelectedState();
    button_->changeBtnToNormalState();
    EXPECT_EQ(shown(0), frame(kPlayNormal));
    EXPECT_EQ(shown(1), frame(kCoin));
    EXPECT_EQ(shown(2), frame(kAdd));
    button_->removeFromParent();
  }
}

// The button holds its frames itself: a frame shared by many sprites, or one whose sheet has been
// unloaded, still comes back with the normal look.
TEST_F(CustomButtonTest, TheNormalLookAlwaysRestoresItsOwnFrames) {
  makeButton();
  // The twelve extra sprites raise the frame's reference count, and the assertion below makes sure
  // that it is really high before the tap.
  for (int i = 0; i < 12; ++i) scene()->addChild(engine::Sprite::createWithSpriteFrameName(kPlayNormal));
  ASSERT_GE(frame(kPlayNormal)->getReferenceCount(), 10u);
  tapAt(kAt);
  EXPECT_EQ(shown(0), frame(kPlayNormal)) << "a frame shared by many sprites";

  button_->setUserInteractionEnable(true);
  down(1, kAt);  // the sprites now show the selected frames: only the button holds the normal ones
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  // Draining carries out releases that are still pending, so a frame that nobody holds is gone
  // before the normal look needs it.
  engine::AutoreleasePool::current().drain();
  up(1, kAt);
  ASSERT_NE(shown(0), nullptr);
  // The cache has been emptied, so the frames are checked by name and against the button's own
  // store.
  EXPECT_EQ(shown(0)->getName(), kPlayNormal);
  EXPECT_EQ(shown(2)->getName(), kAdd);
  EXPECT_EQ(shown(0), button_->getSlotFrame(0, QvortalisCustomButton::kNormalImage));
}

TEST_F(CustomButtonTest, SlotOperationsActOnTheSlotsSpriteAndIgnoreOthers) {
  makeButton();
  engine::Size size = button_->getContentSize();
  engine::Sprite* coin = button_->getSlotSprite(1);
  // Child positions are fractions of the button's size and may lie outside it: -0.1 is a tenth of
  // the width to the left of its edge.
  button_->setChildPosition({-0.1f, 0.5f}, 1);
  EXPECT_EQ(coin->getPosition(), Vec2(size.width * -0.1f, size.height * 0.5f));
  EXPECT_EQ(button_->getChildPosition(1), coin->getPosition());
  button_->setChildZOrder(1, 7);
  EXPECT_EQ(coin->getLocalZOrder(), 7);
  button_->updateChildAnchorPoint(1, {0, 1});
  EXPECT_EQ(coin->getAnchorPoint(), Vec2(0, 1));
  button_->addGrayShader(1);
  EXPECT_EQ(coin->getLook(), engine::Sprite::Look::Grey);
  EXPECT_EQ(coin->getDrawTexture(), coin->getTexture()->getGreyTwin());
  button_->removeGrayShader(1);
  EXPECT_EQ(coin->getLook(), engine::Sprite::Look::Plain);
  button_->addAnimation(engine::ScaleTo::create(1.0f, 2.0f), 1);
  EXPECT_EQ(coin->getNumberOfRunningActions(), 1u);
  button_->stopAnimation(1);
  EXPECT_EQ(coin->getNumberOfRunningActions(), 0u);
  button_->setChildVisible(1, false);
  EXPECT_FALSE(coin->isVisible());
  // Made visible first, so that the hiding checked next can only come from disableChildImage.
  button_->setChildVisible(1, true);
  button_->disableChildImage(1);
  EXPECT_FALSE(coin->isVisible());
  button_->setParentImageScale(engine::Vec2{1.1f, 0.9f});
  EXPECT_FLOAT_EQ(button_->getSlotSprite(0)->getScaleY(), 0.9f);

  // The values are below the first slot, equal to the count, and far beyond it. Each call must do
  // nothing, and the position of a missing slot reads as (0, 0).
  for (int slot : {-1, 3, 100}) {
    SCOPED_TRACE(slot);
    button_->setChildPosition({1, 1}, slot);
    button_->setChildZOrder(slot, 9);
    button_->setChildVisible(slot, false);
    button_->updateChildAnchorPoint(slot, {1, 1});
    button_->disableChildImage(slot);
    button_->addGrayShader(slot);
    button_->addAnimation(engine::ScaleTo::create(1.0f, 2.0f), slot);
    button_->stopAnimation(slot);
    button_->setChildImageScale(3.0f, slot);
    EXPECT_EQ(button_->getChildPosition(slot), Vec2(0, 0));
  }
  EXPECT_EQ(button_->getSlotCount(), 3);
  // The values used above, such as order 9 and scale 3, occur nowhere else in this test, so
  // finding one here would mean that a bad slot number had reached a real sprite.
  for (int slot = 0; slot < 3; ++slot) {
    engine::Sprite* sprite = button_->getSlotSprite(slot);
    EXPECT_NE(sprite->getLocalZOrder(), 9);
    EXPECT_EQ(sprite->getLook(), engine::Sprite::Look::Plain);
    EXPECT_NE(sprite->getAnchorPoint(), Vec2(1, 1));
    EXPECT_NE(sprite->getScaleX(), 3.0f);
  }
  // Slot 2 is checked because slot 1 was hidden on purpose earlier.
  EXPECT_TRUE(button_->getSlotSprite(2)->isVisible());
}

TEST_F(CustomButtonTest, AddedChildImagesTakeTheNextSlots) {
  makeButton();
  engine::Size size = button_->getContentSize();
  button_->addChildImage(kPlate, "");
  button_->addChildImage(std::vector<std::string>{kCoin, kAdd}, std::vector<std::string>{"", kAddClick});
  // Three slots from the factory, one from the single call and two from the lists: the plate is 3,
  // the coin 4 and the add image 5.
  ASSERT_EQ(button_->getSlotCount(), 6);
  for (int slot = 3; slot < 6; ++slot) {
    EXPECT_EQ(button_->getSlotSprite(slot)->getLocalZOrder(), 5);
    EXPECT_EQ(button_->getChildPosition(slot), Vec2(size.width / 2, size.height / 2));
  }
  EXPECT_EQ(button_->getContentSize(), size) << "only the parent image sets the size";
  EXPECT_EQ(button_->getNormalFrameName(5), kAdd);
  button_->changeBtnToSelectedState();
  EXPECT_EQ(shown(5), frame(kAddClick));
  // Slot 4 was added without a selected image and so shrinks, while slot 5 swaps its frame.
  EXPECT_FLOAT_EQ(scaleOf(4), 0.8f);
}

TEST_F(CustomButtonTest, TheTouchAreaCanGrowBeyondTheImage) {
  makeButton();
  engine::Size size = button_->getContentSize();
  // The image ends half a width from its centre, so 0.75 of the width misses it. Doubling the area
  // moves its edge to a full width and takes the point in.
  Vec2 beside = kAt + Vec2(size.width * 0.75f, 0);
  tapAt(beside);
  EXPECT_EQ(taps, 0);
  button_->setButtonTouchArea(Vec2{2, 2});
  EXPECT_EQ(button_->getUserTouchArea(), engine::Size(size.width * 2, size.height * 2));
  tapAt(beside);
  EXPECT_EQ(taps, 1);
  // A Vec2 multiplies the image size, while a Size sets the area itself: 10 by 10 around the
  // anchor runs from -5 to 5.
  button_->setButtonTouchArea(engine::Size{10, 10});
  EXPECT_EQ(button_->getRect(), engine::Rect(-5, -5, 10, 10));
}

TEST_F(CustomButtonTest, ATargetMayTakeItsButtonOffTheScreen) {
  button_ = QvortalisCustomButton::buttonWithImage(
      kPlayNormal, kPlayPressed, kAt,
      [&](QvortalisCustomButton* button) {
        ++taps;
        // The button leaves the scene while it is still handling the touch, and the answer true
        // then asks it for the normal look, so it has to outlive its own callback.
        button->removeFromParent();
        return true;
      },
      TOUCH_OBJECT_DEFAULT);
  scene()->addChild(button_);
  tapAt(kAt);
  // After this the button may have been destroyed, so the test no longer reads `button_` and
  // checks only the counter and the log.
  engine::AutoreleasePool::current().drain();
  EXPECT_EQ(taps, 1);
  tapAt(kAt);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(below, (TouchLog{"began 1", "ended 1"}));
}

}  // namespace
}  // namespace gt_testing
