/*
 * Checks the manager that shows one popup at a time: its arrival from above the screen, its
 * landing and its leave, and what happens to the game, the music and touches meanwhile. Opening a
 * popup as a relationship puts the current one aside with its callbacks, and closing with restore
 * makes that one anew. Tests advance time by the appear and leave lengths before they look,
 * because a close is accepted only after the landing. The loading overlay is tested both alone and
 * over a popup, since its removal has to treat the two cases differently.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/director.h"
#include "engine/events/event_listener_touch.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_popup_manager.h"
#include "game/play/tmorl_field_display_hooks.h"
#include "game/play/tmorl_game_play_base.h"
#include "popup_fixture.h"

namespace gt_testing {
namespace {

using Manager = QvortalisPopupManager;

class PopupManagerTest : public PopupTest {
protected:
  bool paused() const { return TMorlGameManager::getInstance()->getGamePaused(); }
  // The cast relies on the fixture making its popups as TestPopup. With no popup up the result is
  // null, which tests check before using it.
  TestPopup* current() const { return static_cast<TestPopup*>(popups()->getCurrentPopup()); }
  // Shows a popup of `type` and waits until it has landed.
  TestPopup* showAndLand(enumPopupTypes type) {
    popups()->showPopup(type);
    runFor(kAppearTime);
    return current();
  }
  // Counts direct children whose tag lies in the range, both ends included. The frame pieces use
  // 101 to 107, so a full set counts 7, on the popup or on the manager, whichever holds them at
  // the time.
  int childrenWithTags(engine::Node* node, int first, int last) const {
    int n = 0;
    for (engine::Node* child : node->getChildren()) n += child->getTag() >= first && child->getTag() <= last;
    return n;
  }
  // Puffs have no tag of their own, so they are recognised as untagged sprites at the dust depth.
  // The tagged frame pieces lying on the manager are left out that way.
  int dustPuffs() const {
    int n = 0;
    for (engine::Node* child : popups()->getChildren()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      n += sprite && sprite->getTag() == engine::Node::kInvalidTag && child->getLocalZOrder() == Manager::kDustZOrder;
    }
    return n;
  }
  // A listener under everything that claims every touch it is offered and counts them.
  void addCatchAll() {
    // At depth -100 the node lies under the popups, so its listener is offered a touch only if
    // nothing in front has swallowed it.
    engine::Node* node = engine::Node::create();
    scene()->addChild(node, -100);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch*) {
      ++touchesBelow;
      return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  }
  int touchesBelow = 0;
};

// --- landing ----------------------------------------------------------------------------------

struct LandingCase {
  const char* name;
  float heightShare;  // displayed height as a share of the visible height
  bool hangsBelow;    // the board's bottom edge sits 0.015 H below the screen
};

class PopupLandingTest : public PopupManagerTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(PopupLandingTest, LandsWhereItsHeightPutsIt) {
  const engine::Size visible = visibleSize();
  const float h = GetParam().heightShare * visible.height;
  // The popup is displayed scaled by kPopupScale, so the height wanted on the screen is divided by
  // it to get the popup's own height.
  popupHeight[POPUP_GAME_RESULT] = h / QvortalisPopupBase::kPopupScale;
  popups()->showPopup(POPUP_GAME_RESULT);
  ASSERT_NE(current(), nullptr);
  EXPECT_FLOAT_EQ(current()->getPositionY(), 1.5f * visible.height) << "it starts above the top edge";
  runFor(kAppearTime);

  const engine::Vec2 landed = current()->getPosition();
  EXPECT_NEAR(landed.x, 0.5f * visible.width, 1e-3f);
  if (GetParam().hangsBelow) {
    EXPECT_NEAR(landed.y - 0.5f * h, -0.015f * visible.height, 1e-2f) << "bottom edge below the screen";
  } else {
    EXPECT_NEAR(landed.y, 0.985f * visible.height - 0.47f * h, 1e-2f);
  }
}

// The shares 0.99 and 1.0 stand on either side of the switch between the rules, and 1.0 itself
// belongs to the hanging side. The last argument names each run after its case, as in
// LandsWhereItsHeightPutsIt/Tall, so the case names have to be unique and usable in a test name.
INSTANTIATE_TEST_SUITE_P(Heights, PopupLandingTest,
                         ::testing::Values(LandingCase{"Short", 0.5f, false}, LandingCase{"AlmostFull", 0.99f, false},
                                           LandingCase{"ExactlyFull", 1.0f, true}, LandingCase{"Tall", 1.3f, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Touching down and having landed are two moments. The pieces and the dust come at the first,
// while the landed call and getHasPopupAppeared() wait until the hops are over.
TEST_F(PopupManagerTest, LandingShedsThePiecesAndRaisesDustThatAllGoesAway) {
  popups()->showPopup(POPUP_GAME_RESULT);
  TestPopup* popup = current();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popups()->isVisible());
  EXPECT_EQ(childrenWithTags(popup, 101, 107), 7) << "the frame pieces ride in on the board";

  // The fall takes 0.25 s, which is 15 frames, and two more let the touchdown step run. The pieces
  // change parent there, from the popup to the manager, so they no longer move with the board.
  runFor(0.25f + 2 * kFrame);  // it has touched down
  EXPECT_EQ(childrenWithTags(popup, 101, 107), 0);
  EXPECT_EQ(childrenWithTags(popups(), 101, 107), 7) << "the pieces fall on the manager";
  EXPECT_EQ(dustPuffs(), 11);
  EXPECT_FALSE(popups()->getHasPopupAppeared()) << "still hopping";

  // Long enough for the hops to end and for the pieces and puffs to be removed. The count of 1
  // shows that the hops do not report further landings.
  runFor(1.0f);
  EXPECT_EQ(childrenWithTags(popups(), 101, 107), 0);
  EXPECT_EQ(dustPuffs(), 0);
  EXPECT_TRUE(popups()->getHasPopupAppeared());
  EXPECT_EQ(popup->landed, 1);
}

// The overlay is a child of the manager and not of a popup, so it would stay up beside the new
// popup if showing did not take it away by its tag.
TEST_F(PopupManagerTest, ShowingRemovesTheGunSelectTutorialOverlay) {
  popups()->addChild(engine::Node::create(), 200, Manager::kGunSelectTutorialTag);
  popups()->showPopup(POPUP_GUN_SELECT);
  EXPECT_EQ(popups()->getChildByTag(Manager::kGunSelectTutorialTag), nullptr);
}

// --- pause underneath -------------------------------------------------------------------------

TEST_F(PopupManagerTest, ShowingPausesTheGameOnceAndClosingTheLastResumesIt) {
  // The first popup pauses the game and the music. Changing from one popup to another neither
  // pauses again nor resumes in between; that waits until a popup closes with none put aside
  // behind it.
  startMusic();
  showAndLand(POPUP_GAME_RESULT);
  EXPECT_TRUE(paused());
  EXPECT_EQ(sounds.musicPauses, 1);

  popups()->addRelationship(POPUP_COINS_STORE, true);
  runFor(kLeaveTime + kAppearTime);
  ASSERT_EQ(current()->getPopupType(), POPUP_COINS_STORE);
  EXPECT_EQ(sounds.musicPauses, 1) << "the game was paused already";

  popups()->removePopup(true);  // the result popup comes back
  runFor(kLeaveTime + kAppearTime);
  EXPECT_TRUE(paused());
  EXPECT_EQ(sounds.musicResumes, 0) << "a popup is still up";

  popups()->removePopup(true);
  // The leave time is enough here, because nothing was put aside and so no popup arrives after it.
  runFor(kLeaveTime);
  EXPECT_FALSE(paused());
  EXPECT_GT(sounds.musicResumes, 0);
  EXPECT_FALSE(popups()->isVisible());
  EXPECT_EQ(popups()->getCurrentPopup(), nullptr);
  EXPECT_FALSE(popups()->getHasPopupAppeared());
}

// The music is paused together with the game, so when the game is paused already the manager
// leaves the music as it finds it.
TEST_F(PopupManagerTest, ShowingOverAPausedGameLeavesTheMusicAlone) {
  startMusic();
  TMorlGameManager::getInstance()->setGamePaused(true);
  showAndLand(POPUP_RATE);
  EXPECT_EQ(sounds.musicPauses, 0);
  EXPECT_TRUE(paused());
}

// At 0.3 s the board has touched down but is still hopping. A close at that moment is dropped and
// not kept for later: a second afterwards the popup is still up and the game still paused.
TEST_F(PopupManagerTest, ClosingBeforeTheLandingDoesNothing) {
  popups()->showPopup(POPUP_CREDITS);
  runFor(0.3f);
  popups()->removePopup(true);
  runFor(1.0f);
  ASSERT_NE(current(), nullptr);
  EXPECT_TRUE(popups()->getHasPopupAppeared());
  EXPECT_TRUE(popups()->isVisible());
  EXPECT_TRUE(paused());
}

// Sends one close while the result popup is leaving and another while the network error is
// arriving. Both have to be ignored, so that the network error lands once and receives the
// backdrop's touches.
TEST_F(PopupManagerTest, ClosingThePopupOfARelationshipBeforeItLandsDoesNothing) {
  showAndLand(POPUP_GAME_RESULT);
  popups()->addRelationship(POPUP_NETWORK_ERROR, true);
  EXPECT_FALSE(popups()->getHasPopupAppeared()) << "the result popup is leaving";
  popups()->removePopup(true);  // a second tap on the leaving popup's button
  runFor(kLeaveTime + 0.3f);    // the network error is on its way in
  // With the put-aside list emptied first, a close that was accepted here would have nothing to
  // bring back, and no popup would be left on the screen.
  popups()->removeAllRelationship();
  popups()->removePopup(false);
  runFor(kAppearTime);

  ASSERT_EQ(made().size(), 2u);
  EXPECT_EQ(current(), made()[1].get());
  EXPECT_TRUE(popups()->getHasPopupAppeared());
  EXPECT_TRUE(popups()->isBackdropRouting());
  EXPECT_TRUE(popups()->isVisible());
  EXPECT_EQ(made()[1]->landed, 1);
}

// --- making popups ----------------------------------------------------------------------------

TEST_F(PopupManagerTest, NumbersThatNameNoShownPopupShowNothing) {
  // These numbers lie outside the types that can be shown. They have to be turned down before
  // anything changes: no popup is made, the manager stays hidden and the game is not paused.
  for (int type : {0, 1, 2, 26, 27, -1}) {
    popups()->showPopup(static_cast<enumPopupTypes>(type));
    EXPECT_EQ(popups()->getCurrentPopup(), nullptr) << type;
  }
  EXPECT_TRUE(made().empty());
  EXPECT_FALSE(popups()->isVisible());
  EXPECT_FALSE(paused());
}

// No frame runs between showing and checking, so the sound comes with the call itself. The size
// check rules out the ordinary appear sound being played on top of a popup's own.
TEST_F(PopupManagerTest, EachTypeIsShownWithItsSound) {
  TMorlGameManager::getInstance()->setPlaySound(true);
  const std::vector<std::pair<enumPopupTypes, std::string>> cases = {
      {POPUP_GAME_RESULT, "UI/Result_Screen_Display"},
      {POPUP_COINS_STORE, "UI/Store_Popup_Display"},
      {POPUP_GUN_SELECT, "UI/Popup_Appear"},
      {POPUP_FRIENDS_SCORES, "UI/Popup_Appear"},
  };
  for (const auto& [type, sound] : cases) {
    sounds.effects.clear();
    popups()->showPopup(type);
    EXPECT_EQ(sounds.count(sound), 1) << type;
    EXPECT_EQ(sounds.effects.size(), 1u) << type;
  }
}

TEST_F(PopupManagerTest, LeavingPlaysTheDisappearSound) {
  TMorlGameManager::getInstance()->setPlaySound(true);
  showAndLand(POPUP_RATE);
  // Drops the sound made by showing, so that only the close is counted. The check follows without
  // a frame in between, which ties the sound to the start of the leave.
  sounds.effects.clear();
  popups()->removePopup(true);
  EXPECT_EQ(sounds.count("UI/Popup_Disappear"), 1);
}

TEST_F(PopupManagerTest, ThePlayLayerOpensPopupsThroughItsHook) {
  installFieldDisplayHooks();
  TMorlGamePlayBase::fieldHooks().showPopup(POPUP_GUN_SELECT);
  // Uninstalled before the first ASSERT, because a failing ASSERT returns at once and would leave
  // the hooks installed for later tests.
  uninstallFieldDisplayHooks();
  ASSERT_NE(current(), nullptr);
  EXPECT_EQ(current()->getPopupType(), POPUP_GUN_SELECT);
}

// --- callbacks --------------------------------------------------------------------------------

TEST_F(PopupManagerTest, CallbacksRunOnceInTheOrderAdded) {
  // Running a kind uses up its callbacks. The first run gives a1 and a2, and a2 registers a3; the
  // second run gives a3; the third finds nothing, so the list ends as a1, a2, a3.
  std::vector<std::string> ran;
  popups()->setPopupCallback(POPUP_CALLBACK_APPEARED, [&] { ran.push_back("a1"); });
  popups()->setPopupCallback(POPUP_CALLBACK_DISAPPEARED, [&] { ran.push_back("d"); });
  popups()->setPopupCallback(POPUP_CALLBACK_APPEARED, [&] {
    ran.push_back("a2");
    // Registered while its kind runs: waits for the next time.
    popups()->setPopupCallback(POPUP_CALLBACK_APPEARED, [&] { ran.push_back("a3"); });
  });
  popups()->executeCallback(POPUP_CALLBACK_APPEARED);
  popups()->executeCallback(POPUP_CALLBACK_APPEARED);
  popups()->executeCallback(POPUP_CALLBACK_APPEARED);
  EXPECT_EQ(ran, (std::vector<std::string>{"a1", "a2", "a3"}));

  // Clearing drops the waiting callback without running it, so the run that follows adds nothing
  // to the three entries.
  popups()->clearCallback(POPUP_CALLBACK_DISAPPEARED);
  popups()->executeCallback(POPUP_CALLBACK_DISAPPEARED);
  EXPECT_EQ(ran.size(), 3u);
}

// Brackets both moments. The appeared callback has not run three frames before the appear time and
// has run once at it. The disappeared callback has not run 0.2 s into the leave and has run once
// after it.
TEST_F(PopupManagerTest, AppearedRunsAtTheLandingAndDisappearedAfterTheLeave) {
  int appeared = 0;
  int disappeared = 0;
  popups()->showPopup(POPUP_GAME_STATS);
  popups()->setPopupCallback(POPUP_CALLBACK_APPEARED, [&] { ++appeared; });
  popups()->setPopupCallback(POPUP_CALLBACK_DISAPPEARED, [&] { ++disappeared; });
  runFor(kAppearTime - 3 * kFrame);
  EXPECT_EQ(appeared, 0);
  runFor(3 * kFrame);
  EXPECT_EQ(appeared, 1);

  popups()->removePopup(true);
  runFor(0.2f);
  EXPECT_EQ(disappeared, 0);
  runFor(kLeaveTime);
  EXPECT_EQ(disappeared, 1);
  EXPECT_EQ(appeared, 1);
}

// The result popup is put aside for the gun select popup, whose disappeared callback shows a third
// one. That new popup takes the place, so the result popup is not made again but stays on the
// put-aside list for a later close.
TEST_F(PopupManagerTest, ADisappearedCallbackCanReplaceThePopupInsteadOfBringingOneBack) {
  showAndLand(POPUP_GAME_RESULT);
  popups()->addRelationship(POPUP_GUN_SELECT, true);
  runFor(kLeaveTime + kAppearTime);
  popups()->setPopupCallback(POPUP_CALLBACK_DISAPPEARED, [&] { popups()->showPopup(POPUP_INSUFFICIENT_COINS); });
  popups()->removePopup(false);
  runFor(kLeaveTime + kAppearTime);

  ASSERT_NE(current(), nullptr);
  EXPECT_EQ(current()->getPopupType(), POPUP_INSUFFICIENT_COINS);
  EXPECT_EQ(made().size(), 3u) << "the result popup was not made again";
  EXPECT_EQ(popups()->getPutAsideTypes(), std::vector<enumPopupTypes>{POPUP_GAME_RESULT});
}

// --- relationships ----------------------------------------------------------------------------

TEST_F(PopupManagerTest, ClosingWithRestoreBringsThePutAsidePopupBackMadeAnewWithItsCallbacks) {
  // Each popup registers an appeared callback as it is made, as the result popup does.
  std::vector<int> appearedRuns;
  // Gives each popup made its own counter. The index is captured by value because the vector grows
  // with every popup, and a reference to an element would not survive that growth.
  onMake = [&](TestPopup*) {
    const std::size_t index = appearedRuns.size();
    appearedRuns.push_back(0);
    popups()->setPopupCallback(POPUP_CALLBACK_APPEARED, [&appearedRuns, index] { ++appearedRuns[index]; });
  };
  int resultClosed = 0;
  TestPopup* first = showAndLand(POPUP_GAME_RESULT);
  // Registered while the result popup is up, so it belongs to that popup. It has to go aside with
  // it, stay silent when the store closes and run when the result popup itself closes at the end.
  popups()->setPopupCallback(POPUP_CALLBACK_DISAPPEARED, [&] { ++resultClosed; });

  popups()->addRelationship(POPUP_COINS_STORE, true);
  EXPECT_EQ(popups()->getPutAsideTypes(), std::vector<enumPopupTypes>{POPUP_GAME_RESULT});
  EXPECT_EQ(popups()->getCallbackCount(POPUP_CALLBACK_DISAPPEARED), 0u) << "the callbacks went aside with it";
  runFor(kLeaveTime + kAppearTime);
  ASSERT_EQ(made().size(), 2u);
  EXPECT_EQ(current(), made()[1].get());
  EXPECT_EQ(first->getParent(), nullptr) << "a put-aside popup is not kept";

  popups()->removePopup(true);
  // The popup brought back is made as soon as the leave ends, so it can be examined here before
  // its own arrival has run.
  runFor(kLeaveTime);
  ASSERT_EQ(made().size(), 3u);
  TestPopup* back = made()[2].get();
  EXPECT_EQ(back->getPopupType(), POPUP_GAME_RESULT);
  EXPECT_EQ(back->fromRelationship, 1) << "a result popup shows its final state at once";
  EXPECT_EQ(resultClosed, 0);
  runFor(kAppearTime);

  EXPECT_EQ(current(), back);
  // One entry for each popup made: the first result popup and the store each ran theirs on
  // landing, while the result popup made anew registered one that did not run.
  EXPECT_EQ(appearedRuns, (std::vector<int>{1, 1, 0})) << "no appeared callback runs for a popup brought back";
  EXPECT_TRUE(popups()->getPutAsideTypes().empty());
  EXPECT_EQ(popups()->getPutAsideCallbackCount(), 0u);
  EXPECT_EQ(popups()->getCallbackCount(POPUP_CALLBACK_DISAPPEARED), 1u) << "its own callbacks came back";
  EXPECT_TRUE(popups()->isBackdropRouting());

  // Nothing is put aside any more, so the same call that restored a popup before now closes the
  // last one and resumes the game.
  popups()->removePopup(true);
  runFor(kLeaveTime);
  EXPECT_EQ(resultClosed, 1);
  EXPECT_EQ(popups()->getCurrentPopup(), nullptr);
  EXPECT_FALSE(paused());
}

// The game stats popup is made anew in the same way, but the count of 0 shows that it does not get
// the call a result popup gets.
TEST_F(PopupManagerTest, OnlyAResultPopupIsToldItWasBroughtBack) {
  showAndLand(POPUP_GAME_STATS);
  popups()->addRelationship(POPUP_CREDITS, true);
  runFor(kLeaveTime + kAppearTime);
  popups()->removePopup(true);
  runFor(kLeaveTime + kAppearTime);
  ASSERT_EQ(made().size(), 3u);
  EXPECT_EQ(current(), made()[2].get());
  EXPECT_EQ(current()->getPopupType(), POPUP_GAME_STATS);
  EXPECT_EQ(current()->fromRelationship, 0);
}

// Puts two popups aside, one behind the other. Without the call that empties the list, the close
// would bring one of them back; after it, even a close asking for a restore ends with no popup and
// a running game.
TEST_F(PopupManagerTest, RemovingAllRelationshipsThenClosingClosesEverything) {
  startMusic();
  showAndLand(POPUP_GAME_RESULT);
  popups()->addRelationship(POPUP_COINS_STORE, true);
  runFor(kLeaveTime + kAppearTime);
  popups()->addRelationship(POPUP_GUN_SELECT, true);
  runFor(kLeaveTime + kAppearTime);
  ASSERT_EQ(popups()->getPutAsideTypes().size(), 2u);

  popups()->removeAllRelationship();
  popups()->removePopup(true);
  runFor(kLeaveTime + kAppearTime);
  EXPECT_EQ(made().size(), 3u) << "nothing was brought back";
  EXPECT_EQ(popups()->getCurrentPopup(), nullptr);
  EXPECT_FALSE(popups()->isVisible());
  EXPECT_FALSE(paused());
  EXPECT_GT(sounds.musicResumes, 0);
  EXPECT_EQ(popups()->getPutAsideCallbackCount(), 0u);
}

// With no popup up there is nothing to put aside, so the call shows the new popup and leaves the
// list empty. An entry made here would have no popup behind it to restore.
TEST_F(PopupManagerTest, PuttingAsideWithNoPopupUpIsShowing) {
  popups()->addRelationship(POPUP_RATE, true);
  ASSERT_NE(current(), nullptr);
  EXPECT_EQ(current()->getPopupType(), POPUP_RATE);
  EXPECT_TRUE(popups()->getPutAsideTypes().empty());
}

// By the time the new type turns out to give no popup, the result popup has already left. It is
// made again from the put-aside list, so the player is not left with an empty backdrop over a
// paused game; the two entries are the result popup before and after.
TEST_F(PopupManagerTest, APopupTypeNotBuiltYetGivesBackThePopupPutAsideForIt) {
  unbuilt.insert(POPUP_SOCIAL_LOGIN_REMINDER);
  showAndLand(POPUP_GAME_RESULT);
  popups()->addRelationship(POPUP_SOCIAL_LOGIN_REMINDER, true);
  runFor(kLeaveTime + kAppearTime);
  ASSERT_EQ(made().size(), 2u);
  EXPECT_EQ(current(), made()[1].get());
  EXPECT_EQ(current()->getPopupType(), POPUP_GAME_RESULT);
  EXPECT_EQ(current()->fromRelationship, 1);
  EXPECT_TRUE(popups()->isVisible());
  EXPECT_TRUE(popups()->getPutAsideTypes().empty());
}

// --- the backdrop -----------------------------------------------------------------------------

TEST_F(PopupManagerTest, BackdropTouchesReachThePopupOnlyWhileItIsShown) {
  // Counts where touches end up in each phase. The popup gets them only between its landing and
  // its close, and the catch-all below shows whether the backdrop let them through.
  addCatchAll();
  popupHeight[POPUP_RATE] = 300;  // leaves room below the board
  const engine::Size visible = visibleSize();
  // A point at 5% of the screen height, under the board, which is made low enough to leave that
  // strip free.
  const engine::Vec2 outside{0.5f * visible.width, 0.05f * visible.height};

  popups()->showPopup(POPUP_RATE);
  TestPopup* popup = current();
  runFor(0.1f);
  tap(TMorlGameManager::getInstance()->getCenterScreen());
  // One tap on the middle of the screen and one beside the board, both during the arrival: neither
  // reaches the popup, and neither gets past the backdrop.
  tap(outside);
  EXPECT_EQ(popup->inside + popup->outside, 0) << "arriving";
  EXPECT_EQ(touchesBelow, 0) << "the backdrop swallows while the popup arrives";

  runFor(kAppearTime);
  ASSERT_TRUE(popups()->isBackdropRouting());
  tap(popup->getPosition());
  EXPECT_EQ(popup->inside, 1);
  tap(outside);
  EXPECT_EQ(popup->outside, 1);
  EXPECT_EQ(touchesBelow, 0);

  popups()->removePopup(true);
  runFor(0.1f);
  tap(outside);
  EXPECT_EQ(popup->inside + popup->outside, 2) << "leaving";
  runFor(kLeaveTime);
  tap(outside);
  EXPECT_EQ(popup->inside + popup->outside, 2);
  // Two taps were made since the count was last 0, one 0.1 s into the leave and one after it. Both
  // are counted, so the backdrop already lets touches through while the popup leaves.
  EXPECT_EQ(touchesBelow, 2) << "a hidden manager lets the game have its touches";
}

// --- the loading overlay ----------------------------------------------------------------------

TEST_F(PopupManagerTest, LoadingOverNoPopupShowsAndPausesAndItsRemovalResumes) {
  popups()->showLoadingPopup();
  // Holds a reference so that the overlay outlives its removal and its parent can still be read
  // afterwards.
  engine::RefPtr<QvortalisTouchLayer> overlay(popups()->getLoadingPopup());
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->getLocalZOrder(), Manager::kLoadingZOrder);
  EXPECT_TRUE(popups()->isVisible());
  EXPECT_TRUE(paused());

  // A second request while the overlay is up keeps the first one, so a single removal is enough to
  // take it down.
  popups()->showLoadingPopup();
  EXPECT_EQ(popups()->getLoadingPopup(), overlay.get()) << "one overlay at most";

  runFor(1.0f);  // the timer turns without trouble
  popups()->removeLoadingPopup();
  EXPECT_FALSE(popups()->isLoadingPopupUp());
  EXPECT_EQ(overlay->getParent(), nullptr);
  EXPECT_FALSE(popups()->isVisible());
  EXPECT_FALSE(paused());
}

// Over a popup the overlay is only a layer on top. Taking it down leaves the popup, the visible
// manager and the pause as they were, unlike the removal of an overlay that stands alone.
TEST_F(PopupManagerTest, LoadingOverAPopupSitsAboveItAndLeavesItShown) {
  TestPopup* popup = showAndLand(POPUP_GAME_RESULT);
  popups()->showLoadingPopup();
  ASSERT_TRUE(popups()->isLoadingPopupUp());
  EXPECT_GT(popups()->getLoadingPopup()->getLocalZOrder(), popup->getLocalZOrder());

  popups()->removeLoadingPopup();
  EXPECT_TRUE(popups()->isVisible());
  EXPECT_EQ(popups()->getCurrentPopup(), popup);
  EXPECT_TRUE(paused());
}

TEST_F(PopupManagerTest, AStaleOutsideRemovalNeverHidesTheShownPopup) {
  // The social, ads and leaderboard answers may remove an overlay that is no longer up.
  TestPopup* popup = showAndLand(POPUP_GAME_RESULT);
  // No overlay is up at this point, so the call has to do nothing. The tap that follows confirms
  // that the popup still receives its touches.
  popups()->removeLoadingPopupIfShown();
  EXPECT_TRUE(popups()->isVisible());
  tap(popup->getPosition());
  EXPECT_EQ(popup->inside, 1) << "the backdrop still takes touches";

  // With an overlay really up, the same call takes it down and leaves the popup underneath shown.
  popups()->showLoadingPopup();
  popups()->removeLoadingPopupIfShown();
  EXPECT_FALSE(popups()->isLoadingPopupUp());
  EXPECT_TRUE(popups()->isVisible());

  // The manager's own removal keeps its plain rule: with nothing up it hides the manager.
  popups()->removeLoadingPopup();
  EXPECT_FALSE(popups()->isVisible());
}

// With neither a popup nor another overlay left, the outside call goes as far as the manager's
// own: it hides the manager and resumes the game.
TEST_F(PopupManagerTest, OutsideRemovalTakesDownAnOverlayOverNoPopup) {
  popups()->showLoadingPopup();
  popups()->removeLoadingPopupIfShown();
  EXPECT_FALSE(popups()->isLoadingPopupUp());
  EXPECT_FALSE(popups()->isVisible());
  EXPECT_FALSE(paused());
}

// --- result details ---------------------------------------------------------------------------

TEST_F(PopupManagerTest, ResultDetailsAreHeldUntilReset) {
  // The details live in the manager and not in the popup, because a result popup put aside is not
  // kept and is made anew later. The flag tells whether they are set, and it is what the reset
  // clears.
  EXPECT_FALSE(popups()->getHasResultDetails());
  popups()->setResultRelationshipDetails("Zombie Slayer", 2, 3);
  EXPECT_TRUE(popups()->getHasResultDetails());
  EXPECT_EQ(popups()->getTitleString(), "Zombie Slayer");
  EXPECT_EQ(popups()->getBonusType(), 2);
  EXPECT_EQ(popups()->getBonusCount(), 3);
  popups()->resetResultRelationshipDetails();
  EXPECT_FALSE(popups()->getHasResultDetails());
}

// The manager starts hidden, with the backdrop already in place as its child.
TEST_F(PopupManagerTest, TheManagerIsAnInvisibleUnitNodeAtTheOrigin) {
  EXPECT_EQ(popups(), Manager::getInstance());
  EXPECT_FALSE(popups()->isVisible());
  EXPECT_EQ(popups()->getPosition(), (engine::Vec2{0, 0}));
  EXPECT_EQ(popups()->getAnchorPoint(), (engine::Vec2{0, 0}));
  EXPECT_EQ(popups()->getContentSize(), (engine::Size{1, 1}));
  QvortalisTouchLayer* backdrop = popups()->getBackdrop();
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->getParent(), popups());
  EXPECT_EQ(backdrop->getLocalZOrder(), Manager::kBackdropZOrder);
  // 204 of 255 is 80% opaque, so the game shows faintly through the backdrop.
  EXPECT_EQ(backdrop->getOpacity(), 204);
  EXPECT_EQ(backdrop->getTouchObjectState(), TOUCH_OBJECT_POPUP);
}

}  // namespace
}  // namespace gt_testing
