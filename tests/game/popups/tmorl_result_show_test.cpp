// The result's show: its steps in order, the two interludes and their waits, and the skip.
#include "game/popups/tmorl_result_show.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Stage = TMorlResultShow::Stage;

// Every stage a show passes through, interludes included, until it ends.
std::vector<Stage> run(bool newBest, bool rankGained) {
  TMorlResultShow show(newBest, rankGained);
  show.start();
  std::vector<Stage> stages;
  // The loop stops on Ended without recording it, so Ended is pushed once afterwards and closes
  // the returned list.
  for (Stage step = show.nextStep(); step != Stage::Ended; step = show.nextStep()) {
    stages.push_back(step);
    // nextStep does not hand out interludes. They are asked for by the step just taken, so each
    // lands right behind its step: BestScore after Gravetally, TitleChange after Rank.
    if (std::optional<Stage> interlude = show.interludeAfter(step)) stages.push_back(*interlude);
  }
  stages.push_back(Stage::Ended);
  return stages;
}

TEST(ResultShowTest, TheStampAndTheRollComeOnlyForANewBestAndARankGained) {
  using S = std::vector<Stage>;
  EXPECT_EQ(run(false, false), (S{Stage::Appreciation, Stage::Gravetally, Stage::Rank, Stage::RetryBonus, Stage::Ended}));
  EXPECT_EQ(run(true, false), (S{Stage::Appreciation, Stage::Gravetally, Stage::BestScore, Stage::Rank,
                                 Stage::RetryBonus, Stage::Ended}));
  EXPECT_EQ(run(true, true), (S{Stage::Appreciation, Stage::Gravetally, Stage::BestScore, Stage::Rank,
                                Stage::TitleChange, Stage::RetryBonus, Stage::Ended}));
}

TEST(ResultShowTest, StepsAreNumberedOneToFiveAndWaitTheirOwnTimes) {
  TMorlResultShow show(false, false);
  EXPECT_FALSE(show.playing());
  show.start();
  EXPECT_TRUE(show.playing());
  EXPECT_EQ(show.revealStep(), 0);
  EXPECT_EQ(show.stage(), Stage::Landing);
  // The calls give Appreciation, Gravetally, Rank, RetryBonus and Ended in turn, so the move to
  // Ended counts as step 5 too and revealStep ends at 5, not 4.
  for (int step = 1; step <= 5; ++step) {
    show.nextStep();
    EXPECT_EQ(show.revealStep(), step);
  }
  EXPECT_EQ(show.stage(), Stage::Ended);
  EXPECT_FLOAT_EQ(TMorlResultShow::delayAfter(Stage::Appreciation), 0.8f);
  EXPECT_FLOAT_EQ(TMorlResultShow::delayAfter(Stage::Rank), 0.8f);
  EXPECT_FLOAT_EQ(TMorlResultShow::delayAfter(Stage::BestScore), 0.55f);
  EXPECT_FLOAT_EQ(TMorlResultShow::delayAfter(Stage::RetryBonus), 0.85f);
}

TEST(ResultShowTest, ASkipEndsTheShowAndAStartPlaysItAgainFromTheTop) {
  TMorlResultShow show(true, true);
  // Two calls bring the show to Gravetally, step 2. end() stops the playing but leaves that
  // number, while start() sets it back to 0, so one object can be played again after a skip.
  show.start();
  show.nextStep();
  show.nextStep();
  show.end();
  EXPECT_FALSE(show.playing());
  EXPECT_EQ(show.revealStep(), 2) << "the skip keeps where the show stood";
  show.start();
  EXPECT_EQ(show.revealStep(), 0);
  EXPECT_EQ(show.nextStep(), Stage::Appreciation);
}

}  // namespace
