/*
 * Checks a button built of numbered slots, where each slot has a normal sprite and may have a
 * selected twin. Touches sent through the stage, or direct state calls, switch the button between
 * its two looks, and the tests read the result back from the visibility and scale of the sprites.
 * The tap callback counts calls in `taps` and returns `answer`, which decides whether the look
 * goes back to normal. Tests call makeButton before the sprite helpers, since those read button_.
 */
#include "framework/ui/qvortalis_check_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "button_fixture.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game/tmorl_game_manager.h"

namespace gt_testing {
namespace {

using engine::Vec2;

constexpr Vec2 kAt{500, 350};
constexpr const char* kNormal = QvortalisCheckButton::kNormalImage;
constexpr const char* kSelected = QvortalisCheckButton::kSelectedImage;

// A friend row: the play button as the row, the coin as the check mark (no selected image) and
// the add sign with its pressed twin.
class CheckButtonTest : public ButtonTest {
protected:
  void SetUp() override {
    ButtonTest::SetUp();
    addCatchAll();
  }
  QvortalisCheckButton* makeButton(enumTouchObjectState type = TOUCH_OBJECT_DEFAULT) {
    // The row becomes slot 0 and the children follow in list order: the coin is slot 1, the add
    // sign slot 2. Only slot 1 has no selected sprite, so one press exercises both looks.
    button_ = QvortalisCheckButton::buttonWithImage(
        kPlayNormal, kPlayPressed, {kCoin, kAdd}, {"", kAddClick}, kAt,
        [this](QvortalisCheckButton* button) {
          EXPECT_EQ(button, button_);
          ++taps;
          // Read when the tap happens, so a test can change the answer between taps on the same
          // button.
          return answer;
        },
        type);
    scene()->addChild(button_);
    return button_;
  }
  engine::Sprite* sprite(int slot, const char* role) const { return button_->getSlotSprite(slot, role); }
  // Which of the slot's sprites show: "normal", "selected", "both" or "none".
  std::string showing(int slot) const {
    // A missing sprite counts as not showing, so slot 1 reads "normal" even while it is pressed
    // and shrunk.
    engine::Sprite* normal = sprite(slot, kNormal);
    engine::Sprite* selected = sprite(slot, kSelected);
    bool n = normal && normal->isVisible();
    bool s = selected && selected->isVisible();
    return n && s ? "both" : n ? "normal" : s ? "selected" : "none";
  }

  QvortalisCheckButton* button_ = nullptr;
  int taps = 0;
  bool answer = true;
};

TEST_F(CheckButtonTest, ASlotHoldsANormalSpriteAndAHiddenSelectedTwin) {
  makeButton(TOUCH_OBJECT_POPUP);
  engine::Size size = frame(kPlayNormal)->getOriginalSize();
  EXPECT_EQ(button_->getContentSize(), size);
  EXPECT_EQ(button_->getUserTouchArea(), size);
  EXPECT_EQ(button_->getButtonType(), TOUCH_OBJECT_POPUP);
  EXPECT_TRUE(button_->getUserInteractionEnable());
  ASSERT_EQ(button_->getSlotCount(), 3);
  const char* normals[] = {kPlayNormal, kCoin, kAdd};
  const char* selecteds[] = {kPlayPressed, nullptr, kAddClick};
  for (int slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    engine::Sprite* normal = sprite(slot, kNormal);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->getSpriteFrame(), frame(normals[slot]));
    // The row is drawn at order 0 and both children at 5, above it.
    EXPECT_EQ(normal->getLocalZOrder(), slot == 0 ? 0 : 5);
    // Children start at the centre of the row, in the row's own points: a row of 200 by 80 puts
    // them at (100, 40).
    EXPECT_EQ(normal->getPosition(), Vec2(size.width / 2, size.height / 2));
    EXPECT_EQ(button_->getNormalFrameName(slot), normals[slot]);
    engine::Sprite* selected = sprite(slot, kSelected);
    if (!selecteds[slot]) {
      EXPECT_EQ(selected, nullptr);
      continue;
    }
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->getSpriteFrame(), frame(selecteds[slot]));
    EXPECT_EQ(selected->getLocalZOrder(), normal->getLocalZOrder());
    EXPECT_EQ(selected->getPosition(), normal->getPosition());
    EXPECT_EQ(showing(slot), "normal");
  }
}

TEST_F(CheckButtonTest, PressingSwapsToTheSelectedSpritesOrShrinksAndReleasingSwapsBack) {
  makeButton();
  // One press gives two looks: slots 0 and 2 swap to their twins, while slot 1 keeps its sprite
  // and scales to 0.8.
  down(1, kAt);
  EXPECT_EQ(showing(0), "selected");
  EXPECT_EQ(showing(2), "selected");
  EXPECT_EQ(showing(1), "normal");
  EXPECT_FLOAT_EQ(sprite(1, kNormal)->getScaleX(), 0.8f) << "no selected sprite: the normal one shrinks";
  EXPECT_FLOAT_EQ(sprite(0, kNormal)->getScaleX(), 1.0f);
  up(1, kAt);
  EXPECT_EQ(taps, 1);
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(showing(slot), "normal") << slot;
  EXPECT_FLOAT_EQ(sprite(1, kNormal)->getScaleX(), 1.0f);
  EXPECT_FALSE(button_->getUserInteractionEnable()) << "one tap, then the owner re-enables";
  // Interaction is still off after the first tap, so this one must leave the count at 1.
  tapAt(kAt);
  EXPECT_EQ(taps, 1);
  button_->setUserInteractionEnable(true);
  answer = false;
  tapAt(kAt);
  EXPECT_EQ(taps, 2);
  EXPECT_EQ(showing(0), "selected") << "a false answer keeps the pressed look";
}

TEST_F(CheckButtonTest, AHiddenCheckMarkIsNotShownByThePressedLook) {
  makeButton();
  button_->setChildVisible(2, false);
  EXPECT_EQ(showing(2), "none");
  // The normal sprite is hidden at this point, so the slot takes the shrink path although it has a
  // twin; otherwise a press would reveal a mark that the owner had hidden.
  down(1, kAt);
  EXPECT_EQ(showing(2), "none") << "only a visible normal sprite swaps";
  EXPECT_FLOAT_EQ(sprite(2, kNormal)->getScaleX(), 0.8f);
  // A cancelled touch must undo the shrink as a release does, or the mark would come back at 0.8
  // when shown again.
  cancel(1, kAt);
  EXPECT_EQ(showing(2), "none");
  EXPECT_FLOAT_EQ(sprite(2, kNormal)->getScaleX(), 1.0f);
  button_->setChildVisible(2, true);
  EXPECT_EQ(showing(2), "normal");
}

TEST_F(CheckButtonTest, SlotOperationsActOnBothSpritesOfAnExistingSlot) {
  makeButton();
  engine::Size size = button_->getContentSize();
  // Positions are fractions of the button's size, not points: on a row of 200 by 80, {0.9, 0.25}
  // means (180, 20).
  button_->setChildPosition({0.9f, 0.25f}, 2);
  button_->setChildZOrder(2, 8);
  button_->updateChildAnchorPoint(2, {1, 0});
  button_->setChildImageScale(1.5f, 2);
  for (const char* role : {kNormal, kSelected}) {
    SCOPED_TRACE(role);
    EXPECT_EQ(sprite(2, role)->getPosition(), Vec2(size.width * 0.9f, size.height * 0.25f));
    EXPECT_EQ(sprite(2, role)->getLocalZOrder(), 8);
    EXPECT_EQ(sprite(2, role)->getAnchorPoint(), Vec2(1, 0));
    EXPECT_FLOAT_EQ(sprite(2, role)->getScaleX(), 1.5f);
  }
  EXPECT_EQ(button_->getChildPosition(2), Vec2(size.width * 0.9f, size.height * 0.25f));
  EXPECT_EQ(button_->getChildPosition(3), Vec2(0, 0));
  button_->setParentScaleSelect(true);
  // A full press and release must bring slot 2 back to its own 1.5, not to a fixed 1.
  button_->changeBtnToSelectedState();
  button_->changeBtnToNormalState();
  EXPECT_FLOAT_EQ(sprite(2, kNormal)->getScaleX(), 1.5f) << "the recorded scale comes back";

  // One below the range, the first index past the end, and one far beyond: each call must be
  // ignored without adding a slot.
  for (int slot : {-1, 3, 50}) {
    button_->setChildPosition({1, 1}, slot);
    button_->setChildZOrder(slot, 9);
    button_->setChildVisible(slot, false);
    button_->updateChildAnchorPoint(slot, {1, 1});
    button_->setChildImageScale(3.0f, slot);
    button_->changeChildButtonImage(kPlate, kPlate, slot);
  }
  EXPECT_EQ(button_->getSlotCount(), 3);
  for (int slot = 0; slot < 3; ++slot) {
    // The slots hold orders 0, 5 and 8 by now, so a 9 could only come from one of the calls above.
    EXPECT_NE(sprite(slot, kNormal)->getLocalZOrder(), 9);
    EXPECT_TRUE(sprite(slot, kNormal)->isVisible());
  }
}

TEST_F(CheckButtonTest, ParentScaleSelectShrinksAParentWithoutASelectedImage) {
  button_ = QvortalisCheckButton::buttonWithImage(kPlate, "");
  EXPECT_FALSE(button_->getUserInteractionEnable()) << "no target yet";
  button_->changeBtnToSelectedState();
  EXPECT_FLOAT_EQ(sprite(0, kNormal)->getScaleX(), 1.0f);
  // Back to normal before the flag changes, so the second press starts from scale 1.
  button_->changeBtnToNormalState();
  button_->setParentScaleSelect(true);
  button_->changeBtnToSelectedState();
  EXPECT_FLOAT_EQ(sprite(0, kNormal)->getScaleX(), 0.8f);
  button_->changeBtnToNormalState();
  EXPECT_FLOAT_EQ(sprite(0, kNormal)->getScaleX(), 1.0f);
}

TEST_F(CheckButtonTest, ChangingAnImageReplacesTheNormalPictureAndTheSelectedTwin) {
  makeButton();
  // With no selected name the old twin must go, or a press would still show the former picture.
  button_->changeChildButtonImage(kAddClick, "", 2);
  EXPECT_EQ(sprite(2, kNormal)->getSpriteFrame(), frame(kAddClick));
  EXPECT_EQ(sprite(2, kSelected), nullptr);
  EXPECT_EQ(button_->getNormalFrameName(2), kAddClick);
  // The opposite case: slot 1 had no twin and gains one, which takes the slot's order of 5 and
  // starts hidden.
  button_->changeChildButtonImage(kCoin, kAdd, 1);
  ASSERT_NE(sprite(1, kSelected), nullptr);
  EXPECT_EQ(sprite(1, kSelected)->getSpriteFrame(), frame(kAdd));
  EXPECT_EQ(sprite(1, kSelected)->getLocalZOrder(), 5);
  EXPECT_EQ(showing(1), "normal");
  // The roles are now reversed: slot 1 swaps, and slot 2 keeps its normal sprite.
  down(1, kAt);
  EXPECT_EQ(showing(1), "selected");
  EXPECT_EQ(showing(2), "normal");
  up(1, kAt);
  EXPECT_EQ(showing(1), "normal");
}

TEST_F(CheckButtonTest, LabelsHighlightAndPauseBehaveAsTheImageButtons) {
  makeButton(TOUCH_OBJECT_SCENE);
  button_->addLabel({"Friend"}, {"Boogaloo-Regular.otf"}, {30}, {0x102030});
  ASSERT_EQ(button_->getLabelCount(), 1);
  // The colour is packed as 0xRRGGBB and alpha is filled in as 255.
  EXPECT_EQ(button_->getLabel(1)->getTextColor(), engine::Color4B(0x10, 0x20, 0x30, 255));
  button_->updateLabelString(0, "nobody");
  // Labels are counted from 1, unlike slots, which start at 0.
  button_->updateLabelString(1, "Ann");
  EXPECT_EQ(button_->getLabel(1)->getString(), "Ann");
  button_->addLabelStateAnimation(1);

  TMorlGameManager::getInstance()->setGamePaused(true);
  // The refused tap must not use up the button: the press after the pause ends counts without
  // interaction being enabled again.
  tapAt(kAt);
  EXPECT_EQ(taps, 0) << "a scene button refuses while paused";
  TMorlGameManager::getInstance()->setGamePaused(false);

  button_->playHighlightAnimation();
  // Touching down stops the highlight and leaves the button at scale 1, while the label shrinks to
  // 0.8.
  down(1, kAt);
  EXPECT_FALSE(button_->isHighlightRunning());
  EXPECT_FLOAT_EQ(button_->getScale(), 1.0f);
  EXPECT_FLOAT_EQ(button_->getLabel(1)->getScale(), 0.8f);
  up(1, kAt);
  EXPECT_EQ(taps, 1);
  // Release restarts the highlight that the press interrupted, so ending it for good takes an
  // explicit stop.
  EXPECT_TRUE(button_->isHighlightRunning());
  EXPECT_FLOAT_EQ(button_->getLabel(1)->getScale(), 1.0f);
  button_->stopHighlightAnimation();
  EXPECT_FALSE(button_->isHighlightRunning());
}

}  // namespace
}  // namespace gt_testing
