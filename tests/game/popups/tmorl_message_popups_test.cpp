// The small message popups through the popup manager: the three error notes, the free-coins
// reward, the insufficient-coins advice and the credits' list.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/events/notification_center.h"
#include "engine/platform/clock.h"
#include "engine/scene/label.h"
#include "engine/ui/table_view_cell.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_ads_manager.h"
#include "framework/ui/qvortalis_auto_scroll_table_view.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/popups/tmorl_credit_popup.h"
#include "game/popups/tmorl_error_note_popups.h"
#include "game/popups/tmorl_insufficient_coin_popup.h"
#include "game/popups/tmorl_reward_video_popup.h"
#include "game/tmorl_game_settings.h"
#include "result_popup_fixture.h"

namespace gt_testing {
namespace {

namespace keys = QvortalisStoredKeys;

// Each test here starts after a finished game, because SetUp ends one with default values before
// the popups are tried. The helpers then drive time by frames of a sixtieth of a second, so the
// timed checks below don't depend on how fast the machine runs.
class MessagePopupsTest : public ResultPopupTest {
protected:
  void SetUp() override {
    ResultPopupTest::SetUp();
    endGame(GameEnd{});
  }
  // The popup of `type` shown through the manager, landed.
  template <class Popup>
  Popup* show(enumPopupTypes type) {
    // Runs frames until the popup takes backdrop input, which the tests use as the sign that it
    // has landed. The wait is capped at 120 frames, two seconds, so a popup that never lands can't
    // hang the test. The cast gives null when nothing is current or the current popup has another
    // type, which is why callers assert on the result first.
    popups()->showPopup(type);
    for (int i = 0; i < 120 && !popups()->isBackdropRouting(); ++i) frame(kFrame);
    return dynamic_cast<Popup*>(popups()->getCurrentPopup());
  }
  // The product is cut down to whole frames: 0.4 s runs 24 frames and 4.5 s runs 270. Any part of
  // a frame is dropped.
  void seconds(double duration) { frames(static_cast<int>(duration * 60), kFrame); }
  static constexpr float kFrame = 1.0f / 60;

  QvortalisUserDefault& stored() { return *QvortalisUserDefault::getInstance(); }
  // A free-coins countdown with `remaining` seconds left, stored `ago` seconds back.
  void plantCountdown(int remaining, int ago = 0) {
    // The start time is moved back from the engine's clock instead of the clock being moved on.
    // With `remaining` 8230 and `ago` 100, a reader of these two keys finds 100 s already used up
    // and 8130 s left.
    const int now = static_cast<int>(engine::currentClock().wallSeconds());
    stored().setIntForKey(now - ago, keys::kFreeCoinBackgroundStartTime);
    stored().setIntForKey(remaining, keys::kFreeCoinRemainingTime);
  }
};

// --- error notes ---------------------------------------------------------------------------------

TEST_F(MessagePopupsTest, EachErrorNoteShowsItsMessageAndOkClosesIt) {
  struct Note {
    enumPopupTypes type;
    const char* message;
  };
  for (const Note& note : {Note{POPUP_GAME_SERVICES_ERROR, TMorlGameCenterErrorPopup::kMessage},
                           Note{POPUP_NETWORK_ERROR, "Please check your network settings and \n try again."},
                           Note{POPUP_MAIL_ERROR, TMorlMailError::kMessage}}) {
    SCOPED_TRACE(note.type);
    // The shared base type is enough for the cast, so one loop body can check all three notes.
    auto* popup = show<TMorlErrorNotePopup>(note.type);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMessageLabel()->getString(), note.message);
    ASSERT_NE(popup->getOkButton()->getLabel(1), nullptr);
    EXPECT_EQ(popup->getOkButton()->getLabel(1)->getString(), "OK");
    tapNode(popup->getOkButton());
    // Half a second lets the closing finish. The next turn of the loop shows another note and
    // needs no popup left current.
    seconds(0.5);
    EXPECT_EQ(popups()->getCurrentPopup(), nullptr);
    EXPECT_FALSE(gameManager()->getGamePaused());
  }
}

// --- the free-coins reward -----------------------------------------------------------------------

TEST_F(MessagePopupsTest, TheRewardPaysTwentyFiveCoinsWhenTheFourthCoinReachesThePurse) {
  // Read before the popup is shown, so the checks measure the gain and hold for whatever the purse
  // contained.
  const int before = gameManager()->getCoins();
  auto* popup = show<TMorlRewardVideoPopup>(POPUP_REWARD_VIDEO);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getMessageLabel()->getString(), "   You have gained 25         \nby watching this AD");
  // The two waits bracket the payment: nothing has been paid 0.4 s after landing, and the whole 25
  // is there by 0.8 s. The further second shows that the reward isn't paid twice.
  seconds(0.4);
  EXPECT_EQ(gameManager()->getCoins(), before) << "the coins are still flying";
  seconds(0.4);
  EXPECT_EQ(gameManager()->getCoins(), before + 25) << "three coins pay nothing, the fourth pays all";
  seconds(1.0);
  EXPECT_EQ(gameManager()->getCoins(), before + 25);
}

TEST_F(MessagePopupsTest, TheRewardOffersWatchAnotherOnlyWhileAVideoIsReady) {
  for (bool ready : {true, false}) {
    SCOPED_TRACE(ready);
    // Set before the popup is shown, because the button's text and the close button are checked as
    // soon as it has landed.
    gameManager()->setIsRewardVideoAvailable(ready);
    auto* popup = show<TMorlRewardVideoPopup>(POPUP_REWARD_VIDEO);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getActionButton()->getLabel(1)->getString(), ready ? "Watch Another" : "Cool");
    EXPECT_EQ(popup->getCloseBtn() != nullptr, ready) << "a close button only beside Watch Another";
    // Called directly because the round without a ready video has no close button to tap.
    popup->closeBtnAction(nullptr);
    seconds(1.0);
  }
}

TEST_F(MessagePopupsTest, TheRewardsButtonFollowsTheVideosAvailabilityOnceLanded) {
  gameManager()->setIsRewardVideoAvailable(true);
  auto* popup = show<TMorlRewardVideoPopup>(POPUP_REWARD_VIDEO);
  ASSERT_NE(popup, nullptr);
  // The flag has to change before the notification goes out. The label is checked right after the
  // post with no frame run in between, so the popup must take up the new state while handling the
  // notification.
  gameManager()->setIsRewardVideoAvailable(false);
  engine::NotificationCenter::getInstance()->postNotification(QvortalisAdsManager::kRewardVideoNotification, nullptr);
  EXPECT_EQ(popup->getActionButton()->getLabel(1)->getString(), "Cool");
  tapNode(popup->getActionButton());
  seconds(0.5);
  EXPECT_EQ(popups()->getCurrentPopup(), nullptr) << "Cool closes";
}

TEST_F(MessagePopupsTest, AnotherWatchedVideoReplacesTheRewardWithAFreshOneThatPaysAgain) {
  gameManager()->setIsRewardVideoAvailable(true);
  const int before = gameManager()->getCoins();
  ASSERT_NE(show<TMorlRewardVideoPopup>(POPUP_REWARD_VIDEO), nullptr);
  seconds(1.0);
  // Stands for the end of another video, with true meaning that it was watched through. The first
  // popup has had a second to pay its 25, and the fresh one gets the same after landing, which
  // makes 50 in all.
  TMorlRewardVideoPopup::watchAnotherPopUp(true);
  // The old popup may still be taking backdrop input at this point, and then the wait below would
  // end at once. These frames give it time to make room for the new one.
  seconds(0.4);
  for (int i = 0; i < 120 && !popups()->isBackdropRouting(); ++i) frame(kFrame);
  ASSERT_NE(dynamic_cast<TMorlRewardVideoPopup*>(popups()->getCurrentPopup()), nullptr);
  seconds(1.0);
  EXPECT_EQ(gameManager()->getCoins(), before + 50);
  TMorlRewardVideoPopup::watchAnotherPopUp(false);
  seconds(0.5);
  EXPECT_EQ(popups()->getCurrentPopup(), nullptr) << "a video not watched to the end closes it";
  EXPECT_EQ(gameManager()->getCoins(), before + 50);
}

// --- the insufficient-coins advice ---------------------------------------------------------------

TEST_F(MessagePopupsTest, TheRemainingFreeCoinsTimeCountsOnlyFromAMinuteUp) {
  struct Case {
    int startAgo;   // -1: no countdown stored
    int remaining;  // stored
    int expected;
  };
  // The time left is the stored time less the seconds since the start, and anything under a minute
  // reads as 0. So 8230 stored 100 s ago gives 8130, 30 stored 10 s ago leaves 20 and gives 0,
  // while 60 still counts and 59 doesn't. A negative store gives 0, and the largest int comes
  // through unchanged.
  for (const Case& row : {Case{-1, 8130, 0}, Case{0, 8130, 8130}, Case{100, 8230, 8130}, Case{0, 60, 60},
                          Case{0, 59, 0}, Case{10, 30, 0}, Case{0, -5000, 0}, Case{0, INT32_MAX, INT32_MAX}}) {
    SCOPED_TRACE(row.remaining);
    // A start time of 0 means that no countdown is running. The remaining time isn't written for
    // this row, since the missing start alone must give 0.
    if (row.startAgo < 0)
      stored().setIntForKey(0, keys::kFreeCoinBackgroundStartTime);
    else
      plantCountdown(row.remaining, row.startAgo);
    EXPECT_EQ(TMorlInsufficientCoinPopup::getRemainingTime(), row.expected);
  }
}

TEST_F(MessagePopupsTest, TheAdviceEndsWithTheHoursAndMinutesLeft) {
  // 8130 s is 2 x 3600 + 930, and 930 s is 15 whole minutes with 30 s over, which the text drops.
  // With no time left, the whole phrase about availability is missing instead of showing zeros.
  const std::string withTime = TMorlInsufficientCoinPopup::adviceText(8130);
  EXPECT_NE(withTime.find("which will be available in 2h:15m"), std::string::npos) << withTime;
  EXPECT_EQ(TMorlInsufficientCoinPopup::adviceText(0).find("which will be available in "), std::string::npos);

  // Stored before the popup is shown so that its text can include the time. The 30 s beyond 2h:15m
  // leave room for the few seconds that landing may take.
  plantCountdown(8130);
  auto* popup = show<TMorlInsufficientCoinPopup>(POPUP_INSUFFICIENT_COINS);
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(popup->getAdviceLabel()->getString().find("2h:15m"), std::string::npos);
  EXPECT_EQ(popup->getCloseBtn(), nullptr) << "the advice has no close button";
}

TEST_F(MessagePopupsTest, TheAdvicesStoreButtonPutsTheCoinsStoreInItsPlace) {
  gameManager();
  popups()->showPopup(POPUP_GUN_SELECT);
  for (int i = 0; i < 120 && !popups()->isBackdropRouting(); ++i) frame(kFrame);
  // Opens the advice over the gun selection, which is put aside rather than closed. The store must
  // then replace the advice itself: the last check finds the gun selection alone in the put-aside
  // list, so the advice has not been queued behind the store.
  popups()->addRelationship(POPUP_INSUFFICIENT_COINS, true);
  seconds(1.5);
  auto* advice = dynamic_cast<TMorlInsufficientCoinPopup*>(popups()->getCurrentPopup());
  ASSERT_NE(advice, nullptr);
  tapNode(advice->getStoreButton());
  seconds(1.5);
  ASSERT_NE(popups()->getCurrentPopup(), nullptr);
  EXPECT_EQ(popups()->getCurrentPopup()->getPopupType(), POPUP_COINS_STORE);
  EXPECT_EQ(popups()->getPutAsideTypes(), std::vector<enumPopupTypes>{POPUP_GUN_SELECT}) << "waiting for the store";
}

// --- the credits ---------------------------------------------------------------------------------

TEST_F(MessagePopupsTest, TheCreditsListHasThirteenSectionsSizedByTheirLines) {
  auto* popup = show<TMorlCreditPopup>(POPUP_CREDITS);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->numberOfCellsInTableView(popup->getTable()), 13);
  // The height of a line break at size 4 is the unit of spacing between sections. The expected
  // heights below add or take off two of these units.
  const float g = gameManager()->getSizeOfString("\n", TMorlCreditPopup::kFont, 4).height;
  ASSERT_GT(g, 0);
  // Adds up the measured heights of a section's lines, pairing the first size with the first line
  // and so on. A section with fewer lines than sizes makes at() throw, which fails the test. Lines
  // beyond the given sizes aren't counted.
  auto linesHeight = [&](int section, std::initializer_list<float> sizes) {
    float height = 0;
    std::size_t i = 0;
    const std::vector<std::string> lines = popup->getLines(section);
    for (float size : sizes) height += gameManager()->getSizeOfString(lines.at(i++), TMorlCreditPopup::kFont, size).height;
    return height;
  };
  // The title section is pulled in by two units of spacing, while the other two sections measured
  // here are widened by two. Section 1 has a heading at 25 and a name line at 33.
  EXPECT_FLOAT_EQ(popup->getSize(0).height, linesHeight(0, {40}) - 2 * g);
  EXPECT_FLOAT_EQ(popup->getSize(1).height, linesHeight(1, {25, 33}) + 2 * g);
  EXPECT_FLOAT_EQ(popup->getSize(11).height, linesHeight(11, {20}) + 2 * g);
  EXPECT_FLOAT_EQ(popup->getSize(5).width, 0.85f * popup->getPopupSize().width);

  EXPECT_EQ(popup->getLines(1).front(), "Founder & CEO");
  EXPECT_EQ(popup->getLines(8).front(), "Animation");
  EXPECT_EQ(popup->getLines(9).size(), 4u);
  EXPECT_EQ(popup->getLines(11), std::vector<std::string>{"Version " + gameManager()->getAppVersion()});
  EXPECT_EQ(popup->getLines(12).back(), "please mail us: " + TMorlGameSettings::supportMailAddress());
}

TEST_F(MessagePopupsTest, TheCreditsStartRollingOnlyOnceLanded) {
  // The helper show() isn't used here because it runs frames until landing, and the first check
  // needs the popup while it is still on its way in.
  popups()->showPopup(POPUP_CREDITS);
  auto* popup = dynamic_cast<TMorlCreditPopup*>(popups()->getCurrentPopup());
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->getAppeared());
  for (int i = 0; i < 120 && !popups()->isBackdropRouting(); ++i) frame(kFrame);
  EXPECT_TRUE(popup->getAppeared());
  EXPECT_TRUE(popup->getTable()->getStartScroll());
  // Taken after landing, so the later checks compare against the resting position. At 4.5 s the
  // list must still be there, and at 6.5 s it must have moved, which brackets the five-second
  // pause.
  const float start = popup->getTable()->getContentOffset().y;
  seconds(4.5);
  EXPECT_FLOAT_EQ(popup->getTable()->getContentOffset().y, start) << "still for 5 s";
  seconds(2.0);
  EXPECT_GT(popup->getTable()->getContentOffset().y, start) << "then it rolls by itself";
}

}  // namespace
}  // namespace gt_testing
