/*
 * Checks what popups share: the scaled board, the title and subtitle, the close button, the
 * sorting of touches into inside and outside, and the zombies that take turns at the side. A test
 * popup counts the calls to its overridable methods, so the tests can see which of them the base
 * reached. Layout checks need no scene, whereas tests with taps or actions first place the popup
 * in the running one. Positions inside a popup are given as fractions of its size through
 * getChildPosition.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_popup_base.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "framework/ui/qvortalis_touch_layer.h"
#include "popup_fixture.h"

namespace gt_testing {
namespace {

using Base = QvortalisPopupBase;

class PopupBaseTest : public PopupTest {
protected:
  // A popup in the running scene at `position`, so its actions and touches work.
  TestPopup* place(TestPopup* popup, engine::Vec2 position) {
    scene()->addChild(popup, 50);
    popup->setPosition(position);
    return popup;
  }
};

TEST_F(PopupBaseTest, InitBaseBuildsTheBoardAtTheScaleOfEveryPopup) {
  // A height of 0 keeps the board art's own size, so popup and board start out equal.
  TestPopup* popup = TestPopup::create(POPUP_COINS_STORE, 0);
  engine::Sprite* board = popup->getBackground();
  ASSERT_NE(board, nullptr);
  ASSERT_NE(board->getSpriteFrame(), nullptr) << "the board frame comes from the UI sheet";
  EXPECT_EQ(popup->getPopupType(), POPUP_COINS_STORE);
  EXPECT_FLOAT_EQ(popup->getScaleX(), 1.15f);
  EXPECT_FLOAT_EQ(popup->getScaleY(), 1.15f);
  EXPECT_EQ(popup->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(board->getLocalZOrder(), Base::kBackgroundZOrder);
  EXPECT_EQ(popup->getPopupSize(), board->getContentSize());
  EXPECT_EQ(popup->getContentSize(), popup->getPopupSize());
  EXPECT_EQ(board->getPosition(), popup->getChildPosition(0.5f));
  EXPECT_EQ(popup->details, 1);
}

// One row of the title table: what the popup is made with and the text expected from it.
struct TitleCase {
  enumPopupTypes type;
  bool withTitle;
  const char* title;  // null: no title label
};

class PopupTitleTest : public PopupBaseTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(PopupTitleTest, TheTypeGivesTheTitle) {
  TestPopup* popup = TestPopup::create(GetParam().type, 0, GetParam().withTitle);
  // Null and an empty string differ: a result popup made with a title has a label without text,
  // and one made without a title has no label at all.
  if (!GetParam().title) {
    EXPECT_EQ(popup->getTitle(), nullptr);
    return;
  }
  engine::Label* title = popup->getTitle();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getString(), GetParam().title);
  EXPECT_EQ(title->getFontFile(), "res/fonts/edo.ttf");
  EXPECT_FLOAT_EQ(title->getFontSize(), 40);
  EXPECT_EQ(title->getTextColor(), (engine::Color4B{0x60, 0x04, 0x02, 255}));
  EXPECT_EQ(title->getPosition(), popup->getChildPosition(0.5f, 0.703f));
}

INSTANTIATE_TEST_SUITE_P(Types, PopupTitleTest,
                         ::testing::Values(TitleCase{POPUP_COINS_STORE, true, "Coins Store"},
                                           TitleCase{POPUP_FRIENDS_SCORES, true, "Leading Gravetally Players"},
                                           TitleCase{POPUP_GAME_RESULT, true, ""},
                                           TitleCase{POPUP_GAME_RESULT, false, nullptr}));

// Width and height grow differently: the width becomes the larger of the old and the given one,
// while the height is added. From art W by H, (W/2, 100) gives W by H+100, and then (2W, 0) gives
// 2W by H+100.
TEST_F(PopupBaseTest, GrowingThePopupStretchesTheBoardOverIt) {
  TestPopup* popup = TestPopup::create(POPUP_RATE, 0);
  const engine::Size art = popup->getBackground()->getContentSize();
  ASSERT_GT(art.width, 0);

  popup->addContentSize({art.width / 2, 100});  // narrower: the width stays
  EXPECT_EQ(popup->getPopupSize(), (engine::Size{art.width, art.height + 100}));
  popup->addContentSize({art.width * 2, 0});
  EXPECT_EQ(popup->getPopupSize(), (engine::Size{art.width * 2, art.height + 100}));

  // Growing changes only the popup's numbers; this call scales the board to them, by 2W / W = 2
  // across and (H+100) / H upwards, and centres it again.
  popup->setScaleBasedOnParent();
  engine::Sprite* board = popup->getBackground();
  EXPECT_FLOAT_EQ(board->getScaleX(), 2.0f);
  EXPECT_FLOAT_EQ(board->getScaleY(), (art.height + 100) / art.height);
  EXPECT_EQ(popup->getContentSize(), popup->getPopupSize());
  EXPECT_EQ(board->getPosition(), (engine::Vec2{art.width, (art.height + 100) / 2}));
  EXPECT_EQ(popup->getChildPosition(0.25f, 1.0f), (engine::Vec2{art.width / 2, art.height + 100}));
}

TEST_F(PopupBaseTest, TitleAndSubtitleChangeTheirText) {
  TestPopup* popup = TestPopup::create(POPUP_RATE, 0);
  popup->changeTitle("Rate Us");
  EXPECT_EQ(popup->getTitle()->getString(), "Rate Us");

  // Without a subtitle the change is dropped and no label is made; addSubtitle has to come first.
  popup->changeSubtitle("ignored without a subtitle");
  EXPECT_EQ(popup->getSubtitle(), nullptr);
  popup->addSubtitle("Tell us");
  ASSERT_NE(popup->getSubtitle(), nullptr);
  EXPECT_EQ(popup->getSubtitle()->getFontFile(), "res/fonts/Boogaloo-Regular.otf");
  EXPECT_FLOAT_EQ(popup->getSubtitle()->getFontSize(), 30);
  popup->changeSubtitle("Thanks");
  EXPECT_EQ(popup->getSubtitle()->getString(), "Thanks");
}

TEST_F(PopupBaseTest, TheCloseButtonCallsCloseBtnAction) {
  TestPopup* popup = place(TestPopup::create(POPUP_RATE, 0), {512, 384});
  popup->addCloseBtn();
  QvortalisCustomButton* close = popup->getCloseBtn();
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->getParent(), popup);
  EXPECT_EQ(close->getPosition(), popup->getChildPosition(0.92f, 0.71f));
  EXPECT_EQ(close->getButtonType(), TOUCH_OBJECT_POPUP);
  EXPECT_EQ(close->getNormalFrameName(), Base::kCloseNormalFrame);

  TMorlGameManager::getInstance()->setGamePaused(true);  // popups answer over a paused game
  // The button's position is in the popup's space, so the popup converts it, which brings in the
  // 1.15 scale.
  tap(popup->convertToWorldSpace(close->getPosition()));
  EXPECT_EQ(popup->closes, 1);
}

// One touch point and the side of the board's edge on which it falls.
struct DelegateCase {
  const char* name;
  engine::Vec2 fractions;  // of the board
  bool inside;
};

class PopupDelegateTest : public PopupBaseTest, public ::testing::WithParamInterface<DelegateCase> {};

// The edge that counts is that of the board as drawn. A point at 0.99 of the width is 0.49 from
// the centre, and with the 1.15 scale 0.56 of the unscaled width, so a check that forgot the scale
// would call it outside.
TEST_P(PopupDelegateTest, ATouchIsInsideWhenItFallsOnTheScaledBoard) {
  TestPopup* popup = place(TestPopup::create(POPUP_RATE, 300), {512, 384});
  const engine::Vec2 point = popup->convertToWorldSpace(popup->getChildPosition(GetParam().fractions));
  // A backdrop under the popup hands its releases to the delegate, as the popup manager's does.
  auto* backdrop = QvortalisTouchLayer::create(engine::Color4B{0, 0, 0, 204}, TOUCH_OBJECT_POPUP);
  backdrop->setPosition(TMorlGameManager::getInstance()->getCenterScreen());
  // Depth 40 puts the backdrop under the popup, which place() adds at 50.
  scene()->addChild(backdrop, 40);
  backdrop->setTarget([popup](engine::Touch* touch, engine::Node* node) { popup->touchPopupDelegate(touch, node); });
  tap(point);
  // Exactly one of the two counters moves for each touch.
  EXPECT_EQ(popup->inside, GetParam().inside ? 1 : 0);
  EXPECT_EQ(popup->outside, GetParam().inside ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Points, PopupDelegateTest,
                         ::testing::Values(DelegateCase{"Centre", {0.5f, 0.5f}, true},
                                           DelegateCase{"NearTopRight", {0.99f, 0.99f}, true},
                                           DelegateCase{"NearBottomLeft", {0.01f, 0.01f}, true},
                                           DelegateCase{"Left", {-0.01f, 0.5f}, false},
                                           DelegateCase{"Above", {0.5f, 1.02f}, false},
                                           DelegateCase{"FarBelow", {0.5f, -0.5f}, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// --- transition zombies -------------------------------------------------------------------------

TEST_F(PopupBaseTest, TransitionZombiesStartHiddenAtTheBottomLeftAndOneGrows) {
  TestPopup* popup = place(TestPopup::create(POPUP_GAME_STATS, 0), {512, 384});
  // All four sprites are made at once on the same spot; one chosen index is opaque and growing,
  // and the others wait transparent at a smaller scale.
  popup->addTransitionAnimationSprite();
  const auto& sprites = popup->getTransitionSprites();
  ASSERT_EQ(sprites.size(), 4u);
  const int index = popup->getTransitionIndex();
  ASSERT_GE(index, 0);
  ASSERT_LT(index, 4);
  for (int i = 0; i < 4; ++i) {
    engine::Sprite* sprite = sprites[static_cast<std::size_t>(i)];
    EXPECT_EQ(sprite->getParent(), popup);
    EXPECT_NE(sprite->getSpriteFrame(), nullptr) << "Transition_Zombie_" << i + 1;
    // With the anchor at the middle of the bottom edge, a zombie grows upwards from the floor line
    // and does not sink below it.
    EXPECT_EQ(sprite->getAnchorPoint(), (engine::Vec2{0.5f, 0.0f}));
    EXPECT_FLOAT_EQ(sprite->getPositionX(),
                    popup->getPopupSize().width * -0.12f + sprite->getContentSize().width * 0.25f);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 0);
    const bool growing = i == index;
    EXPECT_EQ(sprite->getOpacity(), growing ? 255 : 0) << i;
    EXPECT_FLOAT_EQ(sprite->getScale(), growing ? 0.65f : 0.35f) << i;
  }
  // The growth from 0.65 to 0.75 takes 3 s, plus one frame because an action takes its first step
  // on the frame after it was started.
  runFor(3.0f + kFrame);
  EXPECT_NEAR(sprites[static_cast<std::size_t>(index)]->getScale(), 0.75f, 1e-3f);
}

TEST_F(PopupBaseTest, TransitionZombiesNeverTakeTwoTurnsRunning) {
  TestPopup* popup = place(TestPopup::create(POPUP_CREDITS, 0), {512, 384});
  popup->addTransitionAnimationSprite();
  // Starts with the first turn, so the next sample is compared with it too.
  std::vector<int> turns{popup->getTransitionIndex()};
  runFor(1.0f);  // sample inside the turns, away from their ends
  for (int i = 0; i < 12; ++i) {
    // The samples fall at 5.5 s, 10 s and so on, one turn of 4.5 s apart and 1 s into a turn,
    // where a frame of drift cannot move them into a neighbouring one.
    runFor(4.5f);
    turns.push_back(popup->getTransitionIndex());
  }
  std::set<int> seen;
  for (std::size_t i = 1; i < turns.size(); ++i) {
    EXPECT_NE(turns[i], turns[i - 1]) << "turn " << i;
    seen.insert(turns[i]);
  }
  EXPECT_GT(seen.size(), 1u);
  // The set is sorted, so its first and last entries bound all the sampled indices.
  EXPECT_GE(*seen.begin(), 0);
  EXPECT_LE(*seen.rbegin(), 3);
}

TEST_F(PopupBaseTest, RemovingTransitionZombiesTakesThemAllAway) {
  TestPopup* popup = place(TestPopup::create(POPUP_COINS_STORE, 0), {512, 384});
  popup->addTransitionAnimationSprite();
  // Counted with the four zombies present, which is why the count after their removal is four
  // lower.
  const std::size_t before = popup->getChildrenCount();
  popup->addTransitionAnimationSprite();  // remade, not doubled
  EXPECT_EQ(popup->getChildrenCount(), before);
  popup->removeAllTransitionSprite();
  EXPECT_TRUE(popup->getTransitionSprites().empty());
  EXPECT_EQ(popup->getChildrenCount(), before - 4);
  // Longer than two turns, so an action left behind would have had time to act on the removed
  // sprites.
  runFor(10.0f);  // no turn left running
  EXPECT_EQ(popup->getChildrenCount(), before - 4);
}

}  // namespace
}  // namespace gt_testing
