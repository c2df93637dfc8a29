// The game-result popup: its rules, the show, skipping it, the gift, the retry bonus and the way
// back after a popup put over it.
#include "game/popups/tmorl_game_result_popup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/ui/table_view.h"
#include "framework/qvortalis_popup_maker.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_host_bridge.h"
#include "framework/services/qvortalis_host_bridge_entries.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_game_settings.h"
#include "result_popup_fixture.h"

namespace gt_testing {
namespace {

using Popup = TMorlGameResultPopup;

// --- the retry bonus a game earns ----------------------------------------------------------------

struct BonusCase {
  // Becomes the end of the test's name, so it must be unique and hold only characters googletest
  // accepts there, which rules out spaces and dashes.
  const char* name;
  int gamesPlayed, kills;
  bool lesson;
  int bonus;
};

// The fixture already derives from googletest's Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ResultBonusTest : public ResultPopupTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(ResultBonusTest, BonusFollowsGamesPlayedAndKills) {
  const BonusCase& c = GetParam();
  GameEnd game;
  game.gamesPlayed = c.gamesPlayed;
  game.kills = c.kills;
  game.shockWaveLessonPlayed = c.lesson;
  endGame(game);
  Popup* result = showResult();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->getBonusType(), c.bonus);
  // The amount is drawn at random, so only its range is checked, and then that the third value
  // label shows the very number the popup will pay.
  if (c.bonus == Popup::RESULT_BONUS_COINS) {
    EXPECT_GE(result->getBonusCount(), 20);
    EXPECT_LE(result->getBonusCount(), 65);
    EXPECT_EQ(result->getValueLabels()[2]->getString(), std::to_string(result->getBonusCount()));
  }
  if (c.bonus == Popup::RESULT_BONUS_GUN) {
    // Rank 1 unlocks guns 1, 2 and 3; the first is never the bonus.
    EXPECT_TRUE(result->getBonusGun() == GUN_POWERBOLT || result->getBonusGun() == GUN_ELECTRO) << result->getBonusGun();
  }
  // The manager holds what the popup shows, to rebuild it when it comes back.
  EXPECT_TRUE(popups()->getHasResultDetails());
  // These stored values are what a popup made anew is built from, so they have to match the popup
  // from its first showing on.
  EXPECT_EQ(popups()->getBonusType(), result->getBonusType());
  EXPECT_EQ(popups()->getBonusCount(), result->getBonusCount());
  EXPECT_EQ(popups()->getTitleString(), result->getAppreciationLabel()->getString());
}

// In a first game 30 kills earn coins and 9 a gun. The two later games, with 5 kills and the
// shock-wave lesson not played, earn a gun as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultBonusTest,
    ::testing::Values(BonusCase{"FirstGameCoins", 1, 30, true, Popup::RESULT_BONUS_COINS},
                      BonusCase{"FirstGameFewKillsGun", 1, 9, true, Popup::RESULT_BONUS_GUN},
                      BonusCase{"SecondGameNoLessonFewKillsGun", 2, 5, false, Popup::RESULT_BONUS_GUN},
                      BonusCase{"LaterGameNoLessonFewKillsGun", 6, 5, false, Popup::RESULT_BONUS_GUN}),
    [](const ::testing::TestParamInfo<BonusCase>& param) { return std::string(param.param.name); });

// --- the show ------------------------------------------------------------------------------------

bool buttonsEnabled(Popup* popup) {
  // False only says that at least one of the five buttons is off. To check that all of them are
  // held, use anyButtonEnabled below.
  bool all = true;
  for (QvortalisCustomButton* b : {popup->getLeaderboardButton(), popup->getRetryButton(), popup->getHomeButton(),
                                   popup->getSocialButton(), popup->getShareButton()})
    all = all && b->getUserInteractionEnable();
  return all;
}

bool anyButtonEnabled(Popup* popup) {
  bool any = false;
  for (QvortalisCustomButton* b : {popup->getLeaderboardButton(), popup->getRetryButton(), popup->getHomeButton(),
                                   popup->getSocialButton(), popup->getShareButton()})
    any = any || b->getUserInteractionEnable();
  return any;
}

// Times count from the landing and add up over the runFor calls. The checks stand a little after
// each expected change, so a change to one delay in the show shifts all the checks that follow it.
TEST_F(ResultPopupTest, ShowRevealsStepByStepThenEnablesTheButtons) {
  GameEnd game;
  game.rankBefore = 3;  // 60 kills keep rank 3; its gift is opened
  game.giftOpenRank = 3;
  game.kills = 60;
  endGame(game);
  Popup* result = showResult();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->getAnimationPlaying());
  EXPECT_EQ(result->getRevealStep(), 1);
  EXPECT_FALSE(result->getTitleLabels()[0]->isVisible());
  EXPECT_FALSE(result->getRankTable()->isVisible());
  EXPECT_FALSE(anyButtonEnabled(result));
  EXPECT_EQ(result->getValueLabels()[0]->getString(), "  60  ");  // two digits get room
  EXPECT_EQ(result->getValueLabels()[1]->getString(), "Next Rank target: 120");
  // One title only, since the rank does not change and there is nothing to roll to.
  EXPECT_EQ(result->getRankTable()->getUsedCellCount(), 1u);

  runFor(0.35f);
  EXPECT_FLOAT_EQ(result->getAppreciationLabel()->getScale(), 0.6f);
  runFor(0.5f);  // 0.85 s
  EXPECT_EQ(result->getRevealStep(), 2);
  EXPECT_TRUE(result->getTitleLabels()[0]->isVisible());
  runFor(0.7f);  // 1.55 s: the kill count has faded in
  EXPECT_EQ(result->getValueLabels()[0]->getOpacity(), 255);
  EXPECT_EQ(result->getRevealStep(), 2);
  runFor(0.4f);  // 1.95 s
  EXPECT_EQ(result->getRevealStep(), 3);
  EXPECT_TRUE(result->getRankTable()->isVisible());
  runFor(0.8f);  // 2.75 s
  EXPECT_EQ(result->getRevealStep(), 4);
  EXPECT_TRUE(result->getAnimationPlaying());
  EXPECT_FALSE(anyButtonEnabled(result));
  runFor(0.6f);  // 3.35 s: step 5 came at 3.25 s
  EXPECT_FALSE(result->getAnimationPlaying());
  EXPECT_TRUE(buttonsEnabled(result));
  // No gift, because the gift of rank 3 is already opened, and no stamp, because 60 kills stay
  // below the best of 1000. That is also why the winning-title sound below is never played.
  EXPECT_EQ(result->getGiftButton(), nullptr);
  EXPECT_EQ(result->getBestScoreStamp(), nullptr);
  EXPECT_EQ(sounds_.count("UI/Result_Screen_Generic"), 2);
  EXPECT_EQ(sounds_.count("UI/Result_Screen_Gravetally"), 1);
  EXPECT_EQ(sounds_.count("UI/Result_Screen_NextTry_Bonus"), 1);
  EXPECT_EQ(sounds_.count("UI/Result_Screen_WinningTitle"), 0);
}

// The longest form of the show: 60 kills beat the best of 10 and lift the player from rank 1 to 3,
// so both the stamp and the title change add to its length. The gift counts as opened up to rank 3
// and stays out of the way.
TEST_F(ResultPopupTest, NewBestStampsAndTheRankTitleRollsUp) {
  GameEnd game;
  game.rankBefore = 1;
  game.kills = 60;  // rank 3
  game.bestBefore = 10;
  game.giftOpenRank = 3;
  endGame(game);
  Popup* result = showResult();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->getAppreciationLabel()->getString().empty(), false);
  const std::vector<std::string>& best = Popup::getAppreciationTexts(true);
  // The title has to come from the list for a new best, whichever of its texts was picked.
  EXPECT_NE(std::find(best.begin(), best.end(), result->getAppreciationLabel()->getString()), best.end());
  // Top cell first: the previous rank's title.
  engine::TableView* table = result->getRankTable();
  // The roll goes from the smallest offset, which shows the old title, to offset 0, which shows
  // the new one.
  EXPECT_EQ(table->getContentOffset(), table->minContainerOffset());

  runFor(1.65f);  // the stamp came at 1.6 s
  engine::Sprite* stamp = result->getBestScoreStamp();
  ASSERT_NE(stamp, nullptr);
  EXPECT_EQ(result->getRevealStep(), 2);
  runFor(0.3f);  // 1.95 s: landed, dropped behind
  EXPECT_EQ(stamp->getLocalZOrder(), -1);
  EXPECT_NEAR(stamp->getPositionX(), result->getChildPosition(0.13f, 0.62f).x, 0.01f);
  EXPECT_NEAR(stamp->getPositionY(), result->getChildPosition(0.13f, 0.62f).y, 0.01f);
  // 1.6 s + 0.55 s = 2.15 s, so step 3 is just in. Without a stamp it comes earlier, by 1.95 s.
  runFor(0.25f);  // 2.2 s: step 3 came 0.55 s after the stamp
  EXPECT_EQ(result->getRevealStep(), 3);
  // The title change from 2.95 s: grow 0.4 s, 0.1 s, roll 0.9 s (3 titles) + 0.1 s, shrink 0.2 s,
  // the new target, 0.4 s, step 4.
  runFor(2.3f);  // 4.5 s: rolled, still large
  // 2.95 + 0.4 + 0.1 + 0.9 + 0.1 = 4.45 s, so at 4.5 s the roll is over and the table has only
  // begun to shrink, which ends at 4.65 s. The next-rank line still shows the old target until
  // then.
  EXPECT_EQ(result->getRevealStep(), 3);
  EXPECT_EQ(table->getContentOffset(), engine::Vec2(0, 0));
  EXPECT_GT(table->getScale(), 1.0f);
  EXPECT_EQ(result->getValueLabels()[1]->getString(), "Next Rank target: 55");
  runFor(0.3f);  // 4.8 s
  EXPECT_FLOAT_EQ(table->getScale(), 1.0f);
  // The line written after a title change has no colon, unlike the one the popup opens with, so
  // the two strings are compared exactly.
  EXPECT_EQ(result->getValueLabels()[1]->getString(), "Next Rank target 120");
  EXPECT_EQ(result->getRevealStep(), 3);
  runFor(0.4f);  // 5.2 s: step 4 came at 5.05 s
  EXPECT_EQ(result->getRevealStep(), 4);
  EXPECT_EQ(sounds_.count("UI/Result_Screen_WinningTitle"), 2);  // the stamp and the title change
  runFor(1.0f);
  EXPECT_FALSE(result->getAnimationPlaying());
  // Rank 3 unlocked gun 4: its overlay holds the buttons back until it is tapped away.
  ASSERT_NE(result->getUnlockOverlay(), nullptr);
  EXPECT_FALSE(buttonsEnabled(result));
  dismissUnlockOverlay();
  EXPECT_EQ(result->getUnlockOverlay(), nullptr);
  EXPECT_TRUE(buttonsEnabled(result));
}

// Skipping has to leave everything as the full show would: labels caught halfway are completed,
// the table is rolled to the new title, and things not made yet are made.
TEST_F(ResultPopupTest, TapDuringTheShowJumpsToTheFinalState) {
  GameEnd game;
  game.rankBefore = 1;
  game.kills = 100;  // rank 4
  game.bestBefore = 10;
  game.giftOpenRank = 4;
  endGame(game);
  Popup* result = showResult();
  ASSERT_NE(result, nullptr);
  runFor(1.0f);  // step 2, the stamp not made yet
  ASSERT_EQ(result->getRevealStep(), 2);
  // The stamp is due at 1.6 s, so at 1.0 s the skip has to create it and put it in its final place
  // itself.
  ASSERT_EQ(result->getBestScoreStamp(), nullptr);
  tapPopupAt(result->getChildPosition(0.5f, 0.5f));

  EXPECT_FALSE(result->getAnimationPlaying());
  EXPECT_FLOAT_EQ(result->getAppreciationLabel()->getScale(), 0.6f);
  for (engine::Label* title : result->getTitleLabels()) {
    EXPECT_TRUE(title->isVisible());
    EXPECT_FLOAT_EQ(title->getScale(), 1.0f);
  }
  for (engine::Label* value : result->getValueLabels()) {
    EXPECT_TRUE(value->isVisible());
    EXPECT_EQ(value->getOpacity(), 255);
  }
  EXPECT_TRUE(result->getRankTable()->isVisible());
  EXPECT_EQ(result->getRankTable()->getContentOffset(), engine::Vec2(0, 0));
  engine::Sprite* stamp = result->getBestScoreStamp();
  ASSERT_NE(stamp, nullptr);
  EXPECT_EQ(stamp->getPosition(), result->getChildPosition(0.13f, 0.62f));
  EXPECT_FLOAT_EQ(stamp->getScale(), 1.0f);
  EXPECT_EQ(stamp->getOpacity(), 229);
  EXPECT_EQ(stamp->getLocalZOrder(), -1);
  EXPECT_EQ(result->getValueLabels()[1]->getString(), "Next Rank target 166");
  // The overlay of the unlocked gun comes up after a skipped show too, and the buttons stay held
  // until it is gone.
  dismissUnlockOverlay();  // gun 4, unlocked at rank 3
  EXPECT_TRUE(buttonsEnabled(result));

  // Nothing of the show comes later.
  std::size_t sounds = sounds_.played.size();
  engine::Vec2 position = result->getPosition();
  runFor(6.0f);
  // The step stays at 2: the skip sets the final state directly and does not walk through the
  // remaining steps. Six seconds are enough for a leftover step, sound or movement of the show to
  // betray itself.
  EXPECT_EQ(result->getRevealStep(), 2);
  EXPECT_EQ(sounds_.played.size(), sounds);
  EXPECT_EQ(result->getPosition(), position);
  EXPECT_EQ(result->getRankTable()->getContentOffset(), engine::Vec2(0, 0));
}

struct NextRankCase {
  int rankBefore, kills;
  const char* before;
  bool shownAfter;
  // Read only when shownAfter is true; a hidden line may hold any text.
  const char* after;
};

class ResultNextRankTest : public ResultPopupTest, public ::testing::WithParamInterface<NextRankCase> {};

TEST_P(ResultNextRankTest, NextRankLineAfterTheTitleChange) {
  const NextRankCase& c = GetParam();
  GameEnd game;
  game.rankBefore = c.rankBefore;
  game.kills = c.kills;
  // A best above every kill count in the table and a gift rank of 27 keep the stamp and the gift
  // out, so only the title change affects the line.
  game.bestBefore = 20000;
  game.giftOpenRank = 27;
  endGame(game);
  Popup* result = showResult();
  ASSERT_NE(result, nullptr);
  engine::Label* next = result->getValueLabels()[1];
  EXPECT_EQ(next->getString(), c.before);
  // Long enough for a whole show with a title change, which the next check confirms.
  runFor(8.0f);
  ASSERT_FALSE(result->getAnimationPlaying());
  EXPECT_EQ(next->isVisible(), c.shownAfter);
  if (c.shownAfter) {
    EXPECT_EQ(next->getString(), c.after);
  }
}

// The first row moves on to a further target. The second reaches a rank with no target, so its
// line is hidden after the change, and the third has an empty line from the start.
INSTANTIATE_TEST_SUITE_P(Ranks, ResultNextRankTest,
                         ::testing::Values(NextRankCase{24, 6999, "Next Rank target: 8999", true, "Next Rank target 9999"},
                                           NextRankCase{25, 8999, "Next Rank target: 9999", false, ""},
                                           NextRankCase{26, 9999, "", false, ""}));

// --- gift ----------------------------------------------------------------------------------------

TEST_F(ResultPopupTest, GiftOfTwoRanksPaysSixtyCoinsWhenTheCoinLands) {
  // Gifts are opened up to rank 2 and the game ends at rank 4, so two ranks are still to be paid,
  // 60 coins together. The best stays at 1000, so no stamp delays the show.
  GameEnd game;
  game.rankBefore = 2;
  game.giftOpenRank = 2;
  game.kills = 100;  // rank 4
  endGame(game);
  Popup* result = showResult();
  ASSERT_NE(result, nullptr);
  runFor(6.0f);  // to the end of the show; the gift box came with the title change
  ASSERT_FALSE(result->getAnimationPlaying());
  QvortalisCustomButton* gift = result->getGiftButton();
  ASSERT_NE(gift, nullptr);
  // The overlay goes first, because it holds the buttons back; the balance is read after it and
  // before the gift is tapped.
  dismissUnlockOverlay();  // gun 4, unlocked at rank 3
  int coins = gameManager()->getCoins();

  tapNode(gift);
  EXPECT_FALSE(result->getHomeButton()->getUserInteractionEnable());
  EXPECT_FALSE(result->getRetryButton()->getUserInteractionEnable());
  ASSERT_NE(result->getGiftOverlay(), nullptr);
  EXPECT_EQ(result->getGiftOverlay()->getOpacity(), 153);
  runFor(0.25f);
  ASSERT_NE(result->getGiftCoinLabel(), nullptr);
  EXPECT_EQ(result->getGiftCoinLabel()->getString(), "60");
  runFor(1.0f);  // 1.25 s: the carrying coin flies, the pack is released
  // The gift is marked as opened up to rank 4 while its coins are still in flight, and the balance
  // follows only when the coin lands. Between the two the buttons are already free again.
  EXPECT_EQ(gameManager()->getCoins(), coins);
  EXPECT_EQ(gameManager()->getGiftOpenRank(), 4);
  EXPECT_EQ(result->getGiftOverlay(), nullptr);
  EXPECT_EQ(result->getGiftCoinLabel(), nullptr);
  EXPECT_EQ(result->getGiftButton(), nullptr);
  EXPECT_TRUE(buttonsEnabled(result));
  runFor(0.35f);  // 1.6 s: landed
  EXPECT_EQ(gameManager()->getCoins(), coins + 60);
}

TEST_F(ResultPopupTest, UnopenedGiftWithoutRankChangeAppearsAtStepThreeAndATapOnItEndsTheShow) {
  GameEnd game;
  // The rank was reached before this game but its gift was never opened. With no title change to
  // bring the gift box, it comes with step 3.
  game.rankBefore = 4;
  game.giftOpenRank = 2;
  game.kills = 100;  // still rank 4
  endGame(game);
  Popup* result = showResult();
  ASSERT_NE(result, nullptr);
  // Just short of 1.6 + 0.3 = 1.9 s, when the gift box appears.
  runFor(1.85f);
  EXPECT_EQ(result->getGiftButton(), nullptr);
  runFor(0.45f);  // 2.3 s: step 3 popped at 1.6 s + 0.3 s
  EXPECT_EQ(result->getRevealStep(), 3);
  EXPECT_EQ(result->getRankTable()->getUsedCellCount(), 1u);
  QvortalisCustomButton* gift = result->getGiftButton();
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(sounds_.count("UI/GunsPopup_Rent"), 1);
  // The show must still be running here, or the tap below would only prove that the gift opens and
  // not that it ends the show as well.
  ASSERT_TRUE(result->getAnimationPlaying());

  tapNode(gift);
  EXPECT_FALSE(result->getAnimationPlaying());
  EXPECT_NE(result->getGiftOverlay(), nullptr);
  // Not all buttons are held while the gift opens: the leaderboard button stays usable, the share
  // button does not.
  EXPECT_TRUE(result->getLeaderboardButton()->getUserInteractionEnable());
  EXPECT_FALSE(result->getShareButton()->getUserInteractionEnable());
  int coins = gameManager()->getCoins();
  runFor(2.0f);
  EXPECT_EQ(gameManager()->getCoins(), coins + 60);
  EXPECT_EQ(gameManager()->getGiftOpenRank(), 4);
  // As with a tap elsewhere, the step stays where the show was cut off.
  EXPECT_EQ(result->getRevealStep(), 3);
}

// A plain popup standing in for one that is put over the result.
class StandInPopup : public QvortalisPopupBase {
public:
  // The type is a parameter, so one class can stand in for any popup the manager asks the maker
  // for, without that popup's own contents.
  static StandInPopup* create(enumPopupTypes type) {
    auto* popup = new StandInPopup();
    popup->initBase(type, true);
    return popup;
  }
  void addUIDetails() override {}
};

// --- buttons -------------------------------------------------------------------------------------

TEST_F(ResultPopupTest, RetryWithCoinBonusAddsTheCoinsAsTheCarryingCoinLandsThenCloses) {
  endGame(GameEnd{});  // a first game of 30 kills: coins
  Popup* result = showResult();
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->getBonusType(), Popup::RESULT_BONUS_COINS);
  int bonus = result->getBonusCount();
  tapPopupAt(result->getChildPosition(0.5f, 0.5f));  // skip the show
  ASSERT_TRUE(result->getRetryButton()->getUserInteractionEnable());
  int coins = gameManager()->getCoins();

  tapNode(result->getRetryButton());
  // The stored result is dropped at the tap itself, while the popup is still up and its coins are
  // flying.
  EXPECT_FALSE(popups()->getHasResultDetails());
  runFor(0.25f);
  EXPECT_EQ(gameManager()->getCoins(), coins);
  runFor(0.1f);  // 0.35 s: the carrying coin has landed
  // The whole bonus is added once, by the one carrying coin. The last check repeats the sum after
  // the popup has gone, so a second coin that paid would show.
  EXPECT_EQ(gameManager()->getCoins(), coins + bonus);
  runFor(0.35f);  // 0.7 s: still on show
  EXPECT_EQ(popups()->getCurrentPopup(), result);
  runFor(0.7f);   // closed at 0.75 s, flown out 0.25 s later
  EXPECT_EQ(popups()->getCurrentPopup(), nullptr);
  EXPECT_EQ(gameManager()->getCoins(), coins + bonus);  // the decorative coins carry nothing
}

TEST_F(ResultPopupTest, RetryWithGunBonusClosesAtOnceAndSendsTheRetryEvent) {
  std::vector<std::string> events;
  // The registered method stands in for the host and notes the first argument of each event; the
  // empty answer is enough for the popup to go on.
  QvortalisHostBridge::registerMethod(QvortalisHostMethods::addEventAnalytics, [&events](const QvortalisHostArguments& args) {
    events.push_back(hostArgumentString(args, 0));
    return QvortalisHostAnswer{};
  });
  GameEnd game;
  game.kills = 5;  // a first game of few kills: a gun
  endGame(game);
  Popup* result = showResult();
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->getBonusType(), Popup::RESULT_BONUS_GUN);
  tapPopupAt(result->getChildPosition(0.5f, 0.5f));
  int coins = gameManager()->getCoins();

  tapNode(result->getRetryButton());
  EXPECT_NE(std::find(events.begin(), events.end(), "Retry Button"), events.end());
  EXPECT_EQ(popups()->getCallbackCount(POPUP_CALLBACK_DISAPPEARED), 1u);  // the in-game menu's retryGame
  runFor(0.3f);
  // With a gun there are no coins to wait for, so the popup is gone after 0.3 s, while with coins
  // it is still up at 0.7 s.
  EXPECT_EQ(popups()->getCurrentPopup(), nullptr);
  EXPECT_EQ(gameManager()->getCoins(), coins);
}

TEST_F(ResultPopupTest, TheResultIsCapturedAtTheEndAndDeletedOnHome) {
  endGame(GameEnd{});
  Popup* result = showResult();
  ASSERT_NE(result, nullptr);
  tapPopupAt(result->getChildPosition(0.5f, 0.5f));
  // The skip asks for the capture, but it is served only after a drawn frame, so the path stays
  // empty until drawFrame().
  EXPECT_TRUE(result->getScreenshotPath().empty());
  drawFrame();
  // Kept as a copy, because the popup clears its own path when the file is deleted and the checks
  // after the tap still need the name.
  const std::string path = result->getScreenshotPath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(std::filesystem::path(path).filename(), "ResultScreenShot.png");
  EXPECT_TRUE(std::filesystem::exists(path));

  // The file goes at the tap, before the popup has flown out.
  tapNode(result->getHomeButton());
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(result->getScreenshotPath().empty());
  runFor(0.4f);
  EXPECT_EQ(popups()->getCurrentPopup(), nullptr);
}

TEST_F(ResultPopupTest, ShareSheetHoldsTheButtonsUntilTheHostClosesIt) {
  std::vector<std::string> shared;
  QvortalisHostBridge::registerMethod(QvortalisHostMethods::sendShare, [&shared](const QvortalisHostArguments& args) {
    shared.push_back(hostArgumentString(args, 0));
    return QvortalisHostAnswer{};
  });
  endGame(GameEnd{});
  Popup* result = showResult();
  ASSERT_NE(result, nullptr);
  tapPopupAt(result->getChildPosition(0.5f, 0.5f));

  tapNode(result->getShareButton());
  ASSERT_EQ(shared.size(), 1u);
  // The score in the message is the best of 1000 and not the 30 kills of this game.
  EXPECT_EQ(shared[0], "Hey friends! try beating my score 1000 in Gravetally! \n" + TMorlGameSettings::storePageAddress());
  EXPECT_FALSE(result->getHomeButton()->getUserInteractionEnable());
  EXPECT_FALSE(result->getSocialButton()->getUserInteractionEnable());
  EXPECT_FALSE(result->getRetryButton()->getUserInteractionEnable());
  // Time alone must not free the buttons; only the host's message does.
  runFor(0.5f);
  EXPECT_FALSE(result->getRetryButton()->getUserInteractionEnable());

  QvortalisHostBridgeEntries::onShareClosed();
  // The host's message takes effect while frames run, so the buttons are checked after two of
  // them.
  runFor(2 * kFrame);
  EXPECT_TRUE(buttonsEnabled(result));
  QvortalisHostBridgeEntries::unsubscribeAll();
}

// No share method is registered here, so no closing message would ever come. The buttons are
// therefore checked straight after the tap, with no frame in between.
TEST_F(ResultPopupTest, ShareWithoutAHostSheetGivesTheButtonsBackAtOnce) {
  endGame(GameEnd{});
  Popup* result = showResult();
  ASSERT_NE(result, nullptr);
  tapPopupAt(result->getChildPosition(0.5f, 0.5f));
  tapNode(result->getShareButton());
  EXPECT_TRUE(buttonsEnabled(result));
}

TEST_F(ResultPopupTest, LeaderboardOnlineHoldsTheLoadingOverlayUntilTheHostClosesIt) {
  int shown = 0;
  QvortalisHostBridge::registerMethod(QvortalisHostMethods::showLeaderboard, [&shown](const QvortalisHostArguments&) {
    ++shown;
    return QvortalisHostAnswer{};
  });
  endGame(GameEnd{});
  // Decides the path of the leaderboard button: with a network it calls the host, without one it
  // puts up the network error, as the offline test shows.
  gameManager()->setDeviceNetwork(true);
  Popup* result = showResult();
  ASSERT_NE(result, nullptr);
  tapPopupAt(result->getChildPosition(0.5f, 0.5f));

  tapNode(result->getLeaderboardButton());
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(popups()->isLoadingPopupUp());
  EXPECT_TRUE(result->getLeaderboardButton()->getUserInteractionEnable());  // enabled again at once

  QvortalisHostBridgeEntries::onLeaderBoardClosed();
  runFor(2 * kFrame);
  EXPECT_FALSE(popups()->isLoadingPopupUp());
  // The overlay goes; the result popup stays on show.
  EXPECT_TRUE(popups()->isVisible());
  EXPECT_EQ(popups()->getCurrentPopup(), result);
  QvortalisHostBridgeEntries::unsubscribeAll();
}

TEST_F(ResultPopupTest, SocialAndLeaderboardOfflinePutTheNetworkErrorOverTheResult) {
  setPopupMaker([](enumPopupTypes type) -> QvortalisPopupBase* {
    if (type == POPUP_GAME_RESULT) return TMorlGameResultPopup::create();
    return StandInPopup::create(type);
  });
  endGame(GameEnd{});
  gameManager()->setDeviceNetwork(false);
  for (int button = 0; button < 2; ++button) {
    SCOPED_TRACE(button == 0 ? "social" : "leaderboard");
    Popup* result = showResult();
    ASSERT_NE(result, nullptr);
    tapPopupAt(result->getChildPosition(0.5f, 0.5f));
    ASSERT_TRUE(buttonsEnabled(result));
    tapNode(button == 0 ? static_cast<engine::Node*>(result->getSocialButton()) : result->getLeaderboardButton());
    runFor(0.3f);
    ASSERT_NE(popups()->getCurrentPopup(), nullptr);
    EXPECT_EQ(popups()->getCurrentPopup()->getPopupType(), POPUP_NETWORK_ERROR);
    EXPECT_EQ(popups()->getPutAsideTypes(), std::vector<enumPopupTypes>{POPUP_GAME_RESULT});
    runFor(1.0f);  // landed
    // The relationship is cut before the popup is removed, so that the result put aside does not
    // come back. The next round then starts with a result popup of its own.
    popups()->removeAllRelationship();
    popups()->removePopup(false);
    runFor(0.5f);
  }
  setPopupMaker(nullptr);
}

// --- brought back --------------------------------------------------------------------------------

TEST_F(ResultPopupTest, BroughtBackAfterAPopupPutOverItShowsTheFinalStateAtOnce) {
  setPopupMaker([](enumPopupTypes type) -> QvortalisPopupBase* {
    if (type == POPUP_GAME_RESULT) return TMorlGameResultPopup::create();
    return StandInPopup::create(type);
  });
  GameEnd game;
  game.gamesPlayed = 2;
  game.kills = 60;
  game.rankBefore = 1;  // rank 3
  game.bestBefore = 10;
  game.giftOpenRank = 3;
  endGame(game);
  Popup* first = showResult();
  ASSERT_NE(first, nullptr);
  tapPopupAt(first->getChildPosition(0.5f, 0.5f));
  // Copied now, because this popup is replaced by a new one and can no longer be asked afterwards.
  const std::string title = first->getAppreciationLabel()->getString();
  const int bonusType = first->getBonusType();
  const int bonusCount = first->getBonusCount();

  popups()->addRelationship(POPUP_NETWORK_ERROR, true);
  runFor(1.0f);
  ASSERT_NE(popups()->getCurrentPopup(), nullptr);
  ASSERT_EQ(popups()->getCurrentPopup()->getPopupType(), POPUP_NETWORK_ERROR);
  // Taken just before the return, so the check at the end shows that the new popup added no sound
  // of its own.
  std::size_t sounds = sounds_.count("UI/Result_Screen_Generic");
  // True brings back the popup that was put aside; the offline test above passes false after
  // cutting the relationship.
  popups()->removePopup(true);
  runFor(0.3f);  // the stand-in flew out; the result is made anew and flies in

  Popup* back = popup();
  ASSERT_NE(back, nullptr);
  EXPECT_NE(back, first);
  EXPECT_TRUE(back->getFromRelationship());
  EXPECT_EQ(back->getAppreciationLabel()->getString(), title);
  EXPECT_EQ(back->getBonusType(), bonusType);
  if (bonusType != Popup::RESULT_BONUS_GUN) {
    EXPECT_EQ(back->getBonusCount(), bonusCount);
  }
  EXPECT_TRUE(back->getAppreciationLabel()->isVisible());
  EXPECT_EQ(back->getRankTable()->getContentOffset(), engine::Vec2(0, 0));
  ASSERT_NE(back->getBestScoreStamp(), nullptr);
  // The buttons work while the popup is still flying in, as there is no show to wait for.
  EXPECT_TRUE(buttonsEnabled(back));

  runFor(1.0f);  // it lands (its flight goes on through the final state) and plays no show
  // The landing place depends on the height as shown, so the content height is multiplied by the
  // popup's scale.
  engine::Vec2 landing =
      QvortalisPopupManager::landingPosition(back->getContentSize().height * back->getScaleY());
  EXPECT_NEAR(back->getPositionY(), landing.y, 0.5f);
  EXPECT_TRUE(popups()->isBackdropRouting());
  // Step 0 means the show was never started; a result shown for the first time is already at step
  // 1 when it has landed.
  EXPECT_EQ(back->getRevealStep(), 0);
  EXPECT_FALSE(back->getAnimationPlaying());
  EXPECT_EQ(sounds_.count("UI/Result_Screen_Generic"), sounds);
  setPopupMaker(nullptr);
}

}  // namespace
}  // namespace gt_testing
