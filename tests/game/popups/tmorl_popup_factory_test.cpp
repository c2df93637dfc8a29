/*
 * Checks which popup numbers the factory turns into popups, and what it makes for each. The
 * fixture sends the engine's log into a list of lines for the length of a test, so a test can
 * check that unknown numbers are refused without a message. One test goes through the popup
 * manager instead, to see that a number without a popup leaves nothing on screen and the game
 * running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/label.h"
#include "framework/qvortalis_popup_base.h"
#include "framework/qvortalis_popup_manager.h"
#include "game/popups/tmorl_popup_factory.h"
#include "result_popup_fixture.h"

namespace gt_testing {
namespace {

// The log sink is a plain function and can't carry the fixture with it, so it reaches the current
// test's lines through this pointer. While it is null, lines are dropped.
std::vector<std::string>* gLines = nullptr;
void captureLine(const std::string& line) {
  if (gLines) gLines->push_back(line);
}

class PopupFactoryTest : public ResultPopupTest {
protected:
  void SetUp() override {
    ResultPopupTest::SetUp();
    // The pointer is set before the sink goes in, and TearDown takes the sink out before clearing
    // the pointer. That way the sink never writes into the lines of a fixture that is gone.
    gLines = &lines;
    engine::setLogSink(&captureLine);
  }
  void TearDown() override {
    engine::setLogSink(&silentLog);
    gLines = nullptr;
    ResultPopupTest::TearDown();
  }
  std::vector<std::string> lines;
};

TEST_F(PopupFactoryTest, NumbersOutsideTheShownPopupsMakeNothingQuietly) {
  for (int type : {0, 1, 2, 6, 26, 99}) {
    EXPECT_EQ(makeGamePopup(static_cast<enumPopupTypes>(type)), nullptr) << type;
  }
  EXPECT_TRUE(lines.empty());
}

TEST_F(PopupFactoryTest, ANumberThatNamesNoPopupShowsNothingThroughTheManager) {
  gameManager();
  popups()->showPopup(static_cast<enumPopupTypes>(99));
  EXPECT_EQ(popups()->getCurrentPopup(), nullptr);
  EXPECT_FALSE(popups()->isVisible());
  // Checked as well because a show that fails must not leave the game paused with no popup there
  // to resume it.
  EXPECT_FALSE(gameManager()->getGamePaused());
}

TEST_F(PopupFactoryTest, EachBuiltTypeMakesItsPopupWithItsTitle) {
  gameManager();
  struct Built {
    enumPopupTypes type;
    const char* title;  // null: made without title
  };
  const Built built[] = {{POPUP_GAME_RESULT, nullptr},
                         {POPUP_BUY_POWERUP, "Refill Boosters"},
                         {POPUP_COINS_STORE, "Coins Store"},
                         {POPUP_GUN_SELECT, "Rent A Gun"},
                         {POPUP_CREDITS, "Credits"},
                         {POPUP_NETWORK_ERROR, "Network Error"},
                         {POPUP_MAIL_ERROR, "Error!"},
                         {POPUP_PLAY_TUTORIAL, "Play Tutorial?"},
                         {POPUP_GAME_STATS, "Game Stats"},
                         {POPUP_GAME_SERVICES_ERROR, "Play Services Error!"},
                         {POPUP_RATE, "Feedback Request!"},
                         {POPUP_REWARD_VIDEO, "Free Coins Reward"},
                         {POPUP_INSUFFICIENT_COINS, "Insufficient Coins"},
                         {POPUP_SOCIAL_LOGIN_REMINDER, "Login to Facebook"},
                         {POPUP_SOCIAL_PERMISSION_ERROR, "Permissions Error!"},
                         {POPUP_SOCIAL_APP_NOT_FOUND, "Facebook App Not Found"},
                         {POPUP_INVITE_FRIENDS, "Invite Friends"},
                         {POPUP_FRIENDS_SCORES, "Leading Gravetally Players"}};
  for (const Built& row : built) {
    QvortalisPopupBase* popup = makeGamePopup(row.type);
    ASSERT_NE(popup, nullptr) << row.type;
    EXPECT_EQ(popup->getPopupType(), row.type);
    // A popup without a title must give a null title, not an empty label. For the others the title
    // is asserted first, as the next check reads through it.
    if (!row.title) {
      EXPECT_EQ(popup->getTitle(), nullptr) << row.type;
    } else {
      ASSERT_NE(popup->getTitle(), nullptr) << row.type;
      EXPECT_EQ(popup->getTitle()->getString(), row.title);
    }
  }
  EXPECT_TRUE(lines.empty() || lines.front().find("has no popup") == std::string::npos);
}

}  // namespace
}  // namespace gt_testing
