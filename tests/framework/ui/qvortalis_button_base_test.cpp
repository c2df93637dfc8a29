/*
 * Checks the button base without pictures: a small subclass only notes which slot look it is asked
 * to show. The tests send touches to the button's centre and read back the noted looks, the number
 * of actions fired and whether the button still takes touches. A catch-all set up with the fixture
 * logs the touches that the button lets through. Labels and the highlight pulse are checked on the
 * same plain button.
 */
#include "framework/ui/qvortalis_button_base.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "button_fixture.h"
#include "engine/scene/label.h"
#include "game/tmorl_game_manager.h"

namespace gt_testing {
namespace {

using engine::Vec2;

// Both the button's position and the point the tests touch: with the anchor in the middle it is
// the centre of the body.
constexpr Vec2 kAt{300, 200};

// The smallest button: no images, a 120 x 60 body whose slot looks only note themselves.
class PlainButton : public QvortalisButtonBase {
public:
  using Target = std::function<bool(PlainButton* button)>;

  // The size is set before finishButton, and the first test expects the touch area to match it. An
  // empty target makes a button without an action.
  static PlainButton* create(Target target, enumTouchObjectState type = TOUCH_OBJECT_DEFAULT) {
    auto* button = engine::autoreleased(new PlainButton());
    button->setContentSize({120, 60});
    button->finishButton(kAt, tapActionOf(std::move(target)), type);
    return button;
  }
  void setTarget(Target target) { setTapAction(tapActionOf(std::move(target))); }

  std::vector<std::string> looks;

protected:
  void showSlotsPressed() override { looks.push_back("pressed"); }
  void showSlotsNormal() override { looks.push_back("normal"); }
};

// Holds the button under test and what its action reports. makeButton replaces `button_` but
// leaves the earlier button in the scene, so a test that makes several must remove each one
// itself.
class ButtonBaseTest : public ButtonTest {
protected:
  void SetUp() override {
    ButtonTest::SetUp();
    addCatchAll();
  }
  PlainButton* makeButton(enumTouchObjectState type = TOUCH_OBJECT_DEFAULT) {
    button_ = PlainButton::create(counting(), type);
    scene()->addChild(button_);
    return button_;
  }
  // The action reads `button_` and `answer` when the tap comes, not when the button is made, so a
  // test may change `answer` at any time before the touch.
  PlainButton::Target counting() {
    return [this](PlainButton* button) {
      EXPECT_EQ(button, button_) << "the action is handed its own button";
      ++taps;
      return answer;
    };
  }
  // Empties the record as it reads it, so each check sees only the looks shown since the last one.
  std::vector<std::string> takeLooks() { return std::exchange(button_->looks, {}); }

  PlainButton* button_ = nullptr;
  int taps = 0;
  bool answer = true;
};

TEST_F(ButtonBaseTest, FinishingTheButtonSetsItsTouchAreaPositionTypeAndAnchor) {
  makeButton(TOUCH_OBJECT_POPUP);
  EXPECT_EQ(button_->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_TRUE(button_->isCascadeOpacityEnabled());
  EXPECT_EQ(button_->getPosition(), kAt);
  EXPECT_EQ(button_->getButtonType(), TOUCH_OBJECT_POPUP);
  EXPECT_EQ(button_->getUserTouchArea(), engine::Size(120, 60));
  // The rectangle is relative to the anchor: half of 120 x 60 to the left and below gives -60,
  // -30.
  EXPECT_EQ(button_->getRect(), engine::Rect(-60, -30, 120, 60));
  EXPECT_TRUE(button_->hasTarget());
  EXPECT_TRUE(button_->getUserInteractionEnable());
  // A Vec2 is a pair of factors, 120 * 2 = 240 and 60 * 0.5 = 30, while a Size replaces the area
  // outright.
  button_->setButtonTouchArea(Vec2{2.0f, 0.5f});
  EXPECT_EQ(button_->getUserTouchArea(), engine::Size(240, 30));
  button_->setButtonTouchArea(engine::Size{10, 10});
  EXPECT_EQ(button_->getUserTouchArea(), engine::Size(10, 10));
}

TEST_F(ButtonBaseTest, WithoutAnActionTheButtonIsDisabledUntilItIsGivenOne) {
  button_ = PlainButton::create(nullptr);
  scene()->addChild(button_);
  EXPECT_FALSE(button_->hasTarget());
  EXPECT_FALSE(button_->getUserInteractionEnable());
  tapAt(kAt);
  // The disabled button does not swallow the touch: both its start and its end reach the
  // catch-all.
  EXPECT_EQ(below, (TouchLog{"began 1", "ended 1"}));
  EXPECT_TRUE(takeLooks().empty());
  button_->setTarget(counting());
  EXPECT_TRUE(button_->getUserInteractionEnable());
  tapAt(kAt);
  EXPECT_EQ(taps, 1);
}

// Each gesture on a fresh button: the slot looks it shows, whether the action fired, and whether
// the button is left enabled.
TEST_F(ButtonBaseTest, EachGestureShowsItsLooksAndLeavesTheOneTapRule) {
  enum class Gesture { Tap, SlideOut, Cancel };
  struct Case {
    const char* name;
    Gesture gesture;
    bool answer;
    bool selectedFlag;
    std::vector<std::string> looks;
    int taps;
    bool enabledAfter;
  };
  // A tap leaves the button disabled whatever the action answers, but the answer false also leaves
  // it looking pressed. A selected button shows no looks at all, yet its action still fires.
  const Case cases[] = {
      {"tap answered true", Gesture::Tap, true, false, {"pressed", "normal"}, 1, false},
      {"tap answered false", Gesture::Tap, false, false, {"pressed"}, 1, false},
      {"slide out", Gesture::SlideOut, true, false, {"pressed", "normal"}, 0, true},
      {"cancel", Gesture::Cancel, true, false, {"pressed", "normal"}, 0, true},
      {"tap while selected", Gesture::Tap, true, true, {}, 1, false},
      {"slide out while selected", Gesture::SlideOut, true, true, {}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    taps = 0;
    answer = c.answer;
    makeButton();
    if (c.selectedFlag) button_->setButtonSelected();
    down(1, kAt);
    if (c.gesture == Gesture::Tap) up(1, kAt);
    if (c.gesture == Gesture::SlideOut) {
      move(1, outside(button_));
      up(1, outside(button_));
    }
    if (c.gesture == Gesture::Cancel) cancel(1, kAt);
    EXPECT_EQ(takeLooks(), c.looks);
    EXPECT_EQ(taps, c.taps);
    EXPECT_EQ(button_->getUserInteractionEnable(), c.enabledAfter);
    if (!c.enabledAfter) {
      tapAt(kAt);
      EXPECT_EQ(taps, c.taps) << "a second tap at once finds the button disabled";
    }
    // A button left in the scene would still lie at the same point and could take the next case's
    // touch, above all after a slide out or a cancel, which leave it enabled.
    button_->removeFromParent();
  }
}

TEST_F(ButtonBaseTest, ASceneButtonRefusesTouchesWhileTheGameIsPaused) {
  makeButton(TOUCH_OBJECT_SCENE);
  // The pause is set after the button is made and lifted again below, so the refusal has to follow
  // the game's state at the time of the touch.
  TMorlGameManager::getInstance()->setGamePaused(true);
  tapAt(kAt);
  EXPECT_EQ(taps, 0);
  EXPECT_TRUE(takeLooks().empty());
  EXPECT_EQ(below.size(), 2u) << "the refused touch goes on to what lies below";
  TMorlGameManager::getInstance()->setGamePaused(false);
  tapAt(kAt);
  EXPECT_EQ(taps, 1);
}

TEST_F(ButtonBaseTest, TheLooksAreTheSlotsFollowedByTheAnimatedLabels) {
  makeButton();
  button_->addLabel({"Go", "3"}, {"Boogaloo-Regular.otf", ""}, {30, 20}, {0x204060, 0xFFFFFF});
  ASSERT_EQ(button_->getLabelCount(), 2);
  // Labels count from 1, so this is "Go"; its colour 0x204060 splits into red 0x20, green 0x40 and
  // blue 0x60, with full alpha.
  EXPECT_EQ(button_->getLabel(1)->getTextColor(), engine::Color4B(0x20, 0x40, 0x60, 255));
  EXPECT_EQ(button_->getLabel(1)->getParent(), button_);
  // The middle of the 120 x 60 body, in the button's own coordinates.
  EXPECT_EQ(button_->getLabel(1)->getPosition(), Vec2(60, 30));
  button_->addLabelStateAnimation(2);
  button_->addLabelStateAnimation(3);  // no such label
  EXPECT_TRUE(button_->hasLabelStateAnimation(2));
  EXPECT_FALSE(button_->hasLabelStateAnimation(3));

  button_->changeBtnToSelectedState();
  EXPECT_EQ(takeLooks(), (std::vector<std::string>{"pressed"}));
  // Only label 2 was given the state animation, so it alone shrinks.
  EXPECT_FLOAT_EQ(button_->getLabel(1)->getScale(), 1.0f);
  EXPECT_FLOAT_EQ(button_->getLabel(2)->getScale(), 0.8f);
  button_->changeBtnToNormalState();
  EXPECT_EQ(takeLooks(), (std::vector<std::string>{"normal"}));
  EXPECT_FLOAT_EQ(button_->getLabel(2)->getScale(), 1.0f);

  // There is no label 0, so this must leave both texts alone.
  button_->updateLabelString(0, "nothing");
  button_->updateLabelString(2, "4");
  EXPECT_EQ(button_->getLabel(2)->getString(), "4");
  EXPECT_EQ(button_->getLabel(1)->getString(), "Go");
}

TEST_F(ButtonBaseTest, TheHighlightPausesWhileHeldAndResumesAfterwards) {
  makeButton();
  button_->playHighlightAnimation();
  button_->playHighlightAnimation();  // restarting keeps one pulse
  EXPECT_TRUE(button_->getHightlightAnimation());
  EXPECT_EQ(button_->getNumberOfRunningActions(), 1u);
  frames(30, 1.0f / 60);
  EXPECT_NEAR(button_->getScale(), 1.07f, 0.01f) << "top of the pulse half a second in";

  down(1, kAt);
  EXPECT_FALSE(button_->isHighlightRunning());
  EXPECT_FLOAT_EQ(button_->getScale(), 1.0f);
  // This lift completes a tap, so the pulse comes back even though the tap has just disabled the
  // button.
  up(1, kAt);
  EXPECT_TRUE(button_->isHighlightRunning());

  button_->stopHighlightAnimation();
  EXPECT_FALSE(button_->getHightlightAnimation());
  EXPECT_FALSE(button_->isHighlightRunning());
  EXPECT_FLOAT_EQ(button_->getScale(), 1.0f);
  button_->setHightlightAnimation(true);
  EXPECT_FALSE(button_->isHighlightRunning()) << "the flag alone starts no pulse";
}

}  // namespace
}  // namespace gt_testing
