/*
 * Checks a text label that can be tapped: how it is made, which touches it claims and when it
 * calls its target. Fingers are simulated through the touch fixture; taps on a label end up in
 * taps, while touches no label claims reach the catch-all and are logged in below. Most checks
 * compare these two records. The resource root, the font cache and the paused flag are shared
 * beyond a single test, so they are put back after use.
 */
#include "framework/ui/qvortalis_touch_label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/files/file_utils.h"
#include "engine/gfx/font_cache.h"
#include "game/tmorl_game_manager.h"
#include "touch_fixture.h"

namespace gt_testing {
namespace {

using engine::Vec2;

// Labels read their font from "res/fonts/" under the resource root: the test gives them a root
// of their own with a free font under the game's name "arial.ttf".
class QvortalisTouchLabelTest : public TouchTest {
protected:
  void SetUp() override {
    TouchTest::SetUp();
    // Read before the root is switched, as TearDown needs the old value to restore it.
    previousRoot_ = engine::FileUtils::getInstance()->getResourceRoot();
    std::filesystem::create_directories(folder() + "/resources/res/fonts");
    std::filesystem::copy_file(engine::kDefaultSystemFontFile, folder() + "/resources/res/fonts/arial.ttf");
    engine::FileUtils::getInstance()->setResourceRoot(folder() + "/resources");
    addCatchAll();
  }
  void TearDown() override {
    engine::FileUtils::getInstance()->setResourceRoot(previousRoot_);
    TouchTest::TearDown();
    // Dropped so that a later test asking for the same font name does not get one loaded under
    // this test's root.
    engine::FontCache::destroyInstance();
  }

  // A label at (500, 400) that records the labels its target was called with.
  QvortalisTouchLabel* makeLabel(const std::string& text, enumTouchObjectState state) {
    QvortalisTouchLabel* label = QvortalisTouchLabel::createWithTTF(text, "arial.ttf", 30, {10, 20, 30, 200}, state);
    label->setPosition(500, 400);
    scene()->addChild(label);
    // The callback holds the fixture by pointer and appends to taps, so the order of calls can be
    // checked as well as their number.
    label->setTarget([this](QvortalisTouchLabel* tapped) { taps.push_back(tapped); });
    return label;
  }
  void tap(int finger, Vec2 p) {
    down(finger, p);
    up(finger, p);
  }

  std::vector<QvortalisTouchLabel*> taps;

private:
  std::string previousRoot_;
};

TEST_F(QvortalisTouchLabelTest, MadeFromTheGamesFontFolderWithTheTextsHitArea) {
  QvortalisTouchLabel* label = makeLabel("Play", TOUCH_OBJECT_DEFAULT);
  EXPECT_EQ(label->getFontFile(), "res/fonts/arial.ttf");
  EXPECT_EQ(label->getFontSize(), 30);
  EXPECT_EQ(label->getString(), "Play");
  EXPECT_EQ(label->getTextColor(), engine::Color4B(10, 20, 30, 200));
  EXPECT_EQ(label->getTouchObjectState(), TOUCH_OBJECT_DEFAULT);
  // Rules out an empty text size, for which the comparison of the two areas below would prove
  // nothing.
  ASSERT_GT(label->getContentSize().width, 0);
  EXPECT_EQ(label->getUserTouchArea(), label->getContentSize());
  EXPECT_EQ(label->getTargetNode(), label);
}

TEST_F(QvortalisTouchLabelTest, ATapCallsTheTargetWithTheLabel) {
  QvortalisTouchLabel* label = makeLabel("Play", TOUCH_OBJECT_DEFAULT);
  tap(0, {500, 400});
  EXPECT_EQ(taps, std::vector<QvortalisTouchLabel*>{label});
  EXPECT_TRUE(below.empty());
  // A press that slides away fires nothing.
  down(1, {500, 400});
  move(1, {900, 700});
  // The finger comes back to the label before it lifts, and still nothing fires: sliding off ends
  // the press for good.
  up(1, {500, 400});
  EXPECT_EQ(taps.size(), 1u);
  // Without a target a tap is still claimed, and nothing is called.
  label->setTarget(nullptr);
  tap(2, {500, 400});
  EXPECT_EQ(taps.size(), 1u);
  EXPECT_TRUE(below.empty());
}

TEST_F(QvortalisTouchLabelTest, TheHitAreaFollowsTheTextOnlyWhenAsked) {
  QvortalisTouchLabel* label = makeLabel("Go", TOUCH_OBJECT_DEFAULT);
  float shortWidth = label->getContentSize().width;
  label->setString("Go on and on and on");
  float longWidth = label->getContentSize().width;
  // The label is centred on x 500, so growth by more than 40 moves its right edge by more than 20.
  // The point 10 past the old edge then lies on the new text but outside the old hit area.
  ASSERT_GT(longWidth, shortWidth + 40);
  Vec2 pastTheOldText{500 + shortWidth / 2 + 10, 400};
  tap(0, pastTheOldText);
  EXPECT_TRUE(taps.empty());
  // A Vec2 is a pair of factors on the current content size, whereas the Size further down is
  // taken as it is. (1, 1) therefore just refits the area to the new text.
  label->setUserTouchArea(Vec2{1, 1});
  EXPECT_EQ(label->getUserTouchArea(), label->getContentSize());
  tap(1, pastTheOldText);
  EXPECT_EQ(taps.size(), 1u);
  // Scaled or set directly.
  label->setUserTouchArea(Vec2{2, 0.5f});
  EXPECT_EQ(label->getUserTouchArea(),
            engine::Size(label->getContentSize().width * 2, label->getContentSize().height * 0.5f));
  label->setUserTouchArea(engine::Size{4, 4});
  tap(2, pastTheOldText);
  EXPECT_EQ(taps.size(), 1u);
  // Finger 1 is missing because the label claimed it; 0 came before the refit and 2 after the area
  // had shrunk to 4 by 4.
  EXPECT_EQ(below, TouchLog({"began 0", "ended 0", "began 2", "ended 2"}));
}

TEST_F(QvortalisTouchLabelTest, ASceneLabelRefusesWhileThePopupLabelWorks) {
  // Moved away from (500, 400), where the popup label is placed, so that each tap can hit only one
  // of them.
  makeLabel("Scene", TOUCH_OBJECT_SCENE)->setPosition(300, 300);
  QvortalisTouchLabel* popupLabel = makeLabel("Popup", TOUCH_OBJECT_POPUP);
  TMorlGameManager::getInstance()->setGamePaused(true);
  tap(0, {300, 300});
  EXPECT_TRUE(taps.empty());
  EXPECT_EQ(below, TouchLog({"began 0", "ended 0"}));
  tap(1, {500, 400});
  EXPECT_EQ(taps, std::vector<QvortalisTouchLabel*>{popupLabel});
  // The manager is a shared instance, so the flag must be cleared for later tests too. The tap
  // that follows shows that the scene label works again without being rebuilt.
  TMorlGameManager::getInstance()->setGamePaused(false);
  tap(2, {300, 300});
  EXPECT_EQ(taps.size(), 2u);
}

}  // namespace
}  // namespace gt_testing
