// The in-game menu's two overlays: the revive offer of a lost game (countdown, coins or video,
// once a game) and the pause screen after the background.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/tmorl_application.h"
#include "framework/qvortalis_popup_base.h"
#include "framework/qvortalis_popup_maker.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_purchase_ledger.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/popups/tmorl_game_pause_popup.h"
#include "game/popups/tmorl_information_popup_base.h"
#include "game/popups/tmorl_popup_factory.h"
#include "game/popups/tmorl_revive_popup.h"
#include "game_menu_fixture.h"

namespace gt_testing {
namespace {

// The coins store as the revive offer sees it: a popup that comes and goes.
class StandInStore : public QvortalisPopupBase {
public:
  // Carries the real store's popup type, so code that looks at the type treats it as the coins
  // store.
  static StandInStore* create() {
    auto* store = new StandInStore();
    store->initBase(POPUP_COINS_STORE, true);
    return store;
  }
  // Stays empty: there is no button to tap, so visitStore closes this popup through the popup
  // manager.
  void addUIDetails() override {}
};

class GameMenuRevive : public GameMenuTest {
protected:
  // Time for the offer to pop in (0.3 s) with a frame to spare.
  static constexpr float kAppear = 0.32f;

  // The manager's setCoins is handed a difference, not a total: going from 50 to 500 passes 450.
  void setCoins(int coins) { manager().setCoins(coins - manager().getCoins()); }
  // The game lost on `stage` with `coins`: the offer up and counting.
  TMorlRevivePopup* loseOn(int stage, int coins) {
    launch();
    enterGame(stage);
    setCoins(coins);
    // The field is stopped before the offer is shown, the order a lost game is set up in
    // throughout these tests.
    field().stopActionsForGameFailed(true);
    menu()->showRevivePopup();
    seconds(kAppear);
    TMorlInformationPopupBase* frame = TMorlInformationPopupBase::current();
    // Null when no overlay came up, so callers assert on the result before using it.
    return frame ? frame->getRevivePopup() : nullptr;
  }
  // Three seconds into the countdown the purse is short: the store opens over the offer, is
  // closed with `coinsAfter` in the purse, and the offer takes over again.
  void visitStore(TMorlRevivePopup* offer, int coinsAfter) {
    // Replaced before the tap, since the tap is what asks for the store. Other types still go to
    // the game's own maker, so the result popup stays the real one.
    setPopupMaker([](enumPopupTypes type) -> QvortalisPopupBase* {
      return type == POPUP_COINS_STORE ? StandInStore::create() : makeGamePopup(type);
    });
    // The countdown ticks once a second; 3.05 s passes the third tick with a little to spare.
    seconds(3.05f);
    ASSERT_EQ(offer->getTicks(), 3);
    const int coinsBefore = manager().getCoins();
    tap(offer->getReviveButton());
    EXPECT_TRUE(offer->isWaitingForStore());
    EXPECT_EQ(manager().getCoins(), coinsBefore) << "nothing is taken";
    // Had the countdown kept running, these five seconds would have brought it to 8.
    seconds(5);
    EXPECT_EQ(offer->getTicks(), 3) << "the countdown waits for the store";
    setCoins(coinsAfter);
    QvortalisPopupManager::getInstance()->removePopup(false);
    // The offer takes over some frames after the store is removed, so this waits for the state to
    // change instead of assuming a fixed delay.
    ASSERT_TRUE(runUntil([&] { return !offer->isWaitingForStore(); }, 1)) << "the game resumed over the offer";
  }
  // Tells the result popup from any other popup on show; with no current popup the answer is
  // false.
  bool resultShown() const {
    QvortalisPopupBase* popup = QvortalisPopupManager::getInstance()->getCurrentPopup();
    return popup && popup->getPopupType() == POPUP_GAME_RESULT;
  }
};

TEST_F(GameMenuRevive, CoinsOnStageThreeCostOneHundredEightyAndExactlyThatMuchRevives) {
  // The purse holds exactly the price, which pins the boundary: an equal amount is enough and
  // leaves 0.
  TMorlRevivePopup* offer = loseOn(3, 180);
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(manager().getGamePaused());
  EXPECT_EQ(menu()->getInformationPopup(), TMorlInformationPopupBase::current());
  EXPECT_FALSE(offer->offersVideo());
  EXPECT_EQ(offer->getReviveButton()->getLabel(1)->getString(), "180");
  tap(offer->getReviveButton());
  EXPECT_EQ(manager().getCoins(), 0) << "paid at the tap";
  ASSERT_EQ(QvortalisPurchaseLedger::entries().size(), 1u) << "listed while its coins fly";
  EXPECT_EQ(QvortalisPurchaseLedger::entries()[0].kind, "revive");
  EXPECT_EQ(QvortalisPurchaseLedger::entries()[0].item, 3);
  EXPECT_EQ(QvortalisPurchaseLedger::entries()[0].price, 180);
  // Once the revive has gone through, the ledger entry is gone while the coins stay spent, so the
  // entry only covers the time between payment and delivery.
  seconds(1.1f);
  EXPECT_TRUE(QvortalisPurchaseLedger::entries().empty());
  EXPECT_EQ(TMorlInformationPopupBase::current(), nullptr);
  EXPECT_EQ(menu()->getInformationPopup(), nullptr);
  EXPECT_EQ(manager().getGameReviveCount(), 1);
  EXPECT_FLOAT_EQ(field().getCurrentEnergyLevel(), field().getMaxEnergyLevel());
  EXPECT_FALSE(resultShown());
  EXPECT_EQ(std::ranges::count(analyticsEvents(), std::string("Revive Game")), 1);
  ASSERT_TRUE(runUntil([&] { return powerupsFired == std::vector<int>{1}; }, 3))
      << "the old man's recovery ends in a free shock wave";
  // The recorder makes no power-up node, so nothing else would report the shock wave's end; the
  // test does it by hand to let play go on.
  field().powerupCompleted();
  EXPECT_TRUE(manager().getGameStarted() && !manager().getGamePaused()) << "play goes on";
  EXPECT_EQ(manager().getCoins(), 0);
}

TEST_F(GameMenuRevive, TheVideoIsOfferedOnlyOnlineWithAVideoReady) {
  struct Case {
    bool online, ready, video;
  };
  launch();
  enterGame();
  // All four combinations, of which only online and ready together may offer the video.
  for (Case c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
    manager().setDeviceNetwork(c.online);
    manager().setIsRewardVideoAvailable(c.ready);
    // Built anew after both flags are set, and held by a RefPtr so that each offer is released at
    // the end of its turn. None of them is shown.
    engine::RefPtr<TMorlRevivePopup> offer(TMorlRevivePopup::getRevivePopup());
    EXPECT_EQ(offer->offersVideo(), c.video) << "online " << c.online << ", ready " << c.ready;
  }
}

TEST_F(GameMenuRevive, AVideoThatEndsWithoutItsRewardShowsTheResult) {
  // The host closes every video unwatched at the frame after its request.
  host::TestHostVideoRequest closedAtOnce;
  // Zero puts the close at the frame after the request, so the 0.2 s run after the tap is enough
  // to see the outcome.
  closedAtOnce.closeAfter = 0;
  host::TestHostConfig host;
  host.videoRequests = {closedAtOnce};
  launch(nullptr, host);
  enterGame();
  // Both flags are needed for a video offer, and they are set before the offer is made.
  manager().setDeviceNetwork(true);
  manager().setIsRewardVideoAvailable(true);
  field().stopActionsForGameFailed(false);
  menu()->showRevivePopup();
  seconds(kAppear);
  TMorlRevivePopup* offer = TMorlInformationPopupBase::current()->getRevivePopup();
  ASSERT_TRUE(offer->offersVideo());
  tap(offer->getReviveButton());
  seconds(0.2f);
  EXPECT_EQ(TMorlInformationPopupBase::current(), nullptr);
  EXPECT_TRUE(resultShown());
  EXPECT_EQ(manager().getGameReviveCount(), 0);
}

TEST_F(GameMenuRevive, TheTenthTickClosesTheOfferEvenUnderAFinger) {
  TMorlRevivePopup* offer = loseOn(1, 0);
  ASSERT_NE(offer, nullptr);
  const engine::Node* button = offer->getCloseButton();
  // The button's position is relative to its parent, so the parent converts it to world space. The
  // finger is never lifted, which keeps the press open while the countdown runs out.
  touchDown(button->getParent()->convertToWorldSpace(button->getPosition()));
  // At 9.9 s nine ticks have passed; the further 0.3 s reaches 10.2 s and so crosses the tenth.
  seconds(9.9f);
  EXPECT_EQ(offer->getTicks(), 9);
  EXPECT_FALSE(resultShown());
  seconds(0.3f);
  EXPECT_TRUE(resultShown()) << "ten seconds and the game is over";
  EXPECT_EQ(manager().getGameReviveCount(), 0);
}

TEST_F(GameMenuRevive, TheStoreOverAShortPurseHoldsTheCountdownAndComingBackShortGoesOnWhereItStopped) {
  TMorlRevivePopup* offer = loseOn(2, 50);
  ASSERT_NE(offer, nullptr);
  visitStore(offer, 50);
  EXPECT_EQ(offer->getTicks(), 3);
  // About 3.05 s were used before the store, so 6.7 s more makes 9.75 and the offer is still up;
  // another 0.5 s makes 10.25 and ends it.
  seconds(6.7f);
  EXPECT_NE(TMorlInformationPopupBase::current(), nullptr);
  seconds(0.5f);
  EXPECT_TRUE(resultShown()) << "the seven seconds that were left ran out";
}

TEST_F(GameMenuRevive, ComingBackFromTheStoreWithEnoughCoinsStartsTheCountdownAgain) {
  TMorlRevivePopup* offer = loseOn(2, 50);
  ASSERT_NE(offer, nullptr);
  visitStore(offer, 500);
  EXPECT_EQ(offer->getTicks(), 0);
  // The count is back at 0, so the offer lasts a full ten seconds again: still there at 9.7 s,
  // gone by 10.2 s.
  seconds(9.7f);
  EXPECT_NE(TMorlInformationPopupBase::current(), nullptr);
  seconds(0.5f);
  EXPECT_TRUE(resultShown());
}

TEST_F(GameMenuRevive, TheGamesCoinsStoreOverAShortPurseHoldsTheCountdownUntilItsCloseButton) {
  TMorlRevivePopup* offer = loseOn(2, 50);
  ASSERT_NE(offer, nullptr);
  seconds(3.05f);
  // The popup maker is left alone here, so this tap opens the game's real store.
  tap(offer->getReviveButton());
  QvortalisPopupManager* popups = QvortalisPopupManager::getInstance();
  ASSERT_NE(popups->getCurrentPopup(), nullptr);
  EXPECT_EQ(popups->getCurrentPopup()->getPopupType(), POPUP_COINS_STORE);
  EXPECT_EQ(manager().getCoins(), 50) << "nothing is taken";
  // Lets the store finish appearing before its close button is used further down.
  ASSERT_TRUE(runUntil([&] { return popups->getHasPopupAppeared(); }, 2));
  seconds(5);
  EXPECT_EQ(offer->getTicks(), 3) << "the countdown waits for the store";
  EXPECT_TRUE(manager().getGamePaused());
  tap(popups->getCurrentPopup()->getCloseBtn());
  ASSERT_TRUE(runUntil([&] { return !offer->isWaitingForStore(); }, 2)) << "the offer took over again";
  EXPECT_EQ(popups->getCurrentPopup(), nullptr);
  EXPECT_TRUE(manager().getGamePaused()) << "the lost game stays paused under the offer";
  EXPECT_EQ(offer->getTicks(), 3);
  seconds(6.5f);
  EXPECT_NE(TMorlInformationPopupBase::current(), nullptr);
  // The closing takes a varying number of frames, so the end is awaited within a window instead of
  // at an exact time.
  ASSERT_TRUE(runUntil([&] { return resultShown(); }, 1.5)) << "the seven seconds that were left ran out";
  EXPECT_EQ(manager().getCoins(), 50);
}

TEST_F(GameMenuRevive, WithNoStoreToShowTheCountdownGoesOnAtOnce) {
  TMorlRevivePopup* offer = loseOn(1, 0);
  ASSERT_NE(offer, nullptr);
  // Returning null for the store means no popup opens, and so none will ever close. An offer that
  // waited for it would stay frozen.
  setPopupMaker([](enumPopupTypes type) -> QvortalisPopupBase* {
    return type == POPUP_COINS_STORE ? nullptr : makeGamePopup(type);
  });
  seconds(2.05f);
  tap(offer->getReviveButton());
  EXPECT_FALSE(offer->isWaitingForStore());
  // 2.05 s and 1.05 s make 3.10 s, just past the third tick, so the failed visit cost the
  // countdown no time.
  seconds(1.05f);
  EXPECT_EQ(offer->getTicks(), 3);
}

TEST_F(GameMenuRevive, ReturningMidStageShowsThePauseScreenWhosePlayButtonResumesTheSameStage) {
  launch();
  enterGame(2);
  // Kept to tell resuming from restarting once the Play button has been tapped.
  const int wave = manager().getWaveCount();
  // No frames run between leaving and returning, so the pause overlay has to be up as soon as the
  // second call returns.
  base().handleApplicationEnterBackground();
  base().handleApplicationEnterForeground();
  TMorlInformationPopupBase* frame = TMorlInformationPopupBase::current();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getPopupType(), POPUP_PAUSE);
  EXPECT_TRUE(manager().getGamePaused());
  // Shows that the pause does not lapse with time; only the button ends it.
  seconds(2);
  EXPECT_TRUE(manager().getGamePaused()) << "play waits for the player";
  auto* pause = dynamic_cast<TMorlGamePausePopup*>(frame->getContent());
  ASSERT_NE(pause, nullptr);
  tap(pause->getPlayButton());
  seconds(0.2f);
  EXPECT_EQ(TMorlInformationPopupBase::current(), nullptr);
  EXPECT_FALSE(manager().getGamePaused());
  EXPECT_TRUE(manager().getGameStarted());
  EXPECT_EQ(manager().getWaveCount(), wave) << "the stage goes on, it does not restart";

  // Coming back to a paused game shows nothing more.
  base().handleGamePause();
  // The game was already paused by handleGamePause, so this round trip must leave no overlay
  // behind.
  base().handleApplicationEnterBackground();
  base().handleApplicationEnterForeground();
  EXPECT_EQ(TMorlInformationPopupBase::current(), nullptr);
}

}  // namespace
}  // namespace gt_testing
