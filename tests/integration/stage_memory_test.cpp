// The stage a game starts at does not change how much memory the game needs: a game at the
// highest stage a checkpoint can hold is played with the memory of one at the first.
#include <gtest/gtest.h>

#include "program_fixture.h"

namespace host::testing {
namespace {

using StageMemory = ProgramTest;

// 25 s of the stage after its 3.35 s start: every sub-wave timer, kills and the kill counter.
constexpr const char* kFrames = "1700";
// Room for what a different stage rightly changes (its zombie kinds, a boss, the dump).
constexpr long kMarginKilobytes = 48 * 1024;

TEST_F(StageMemory, AGameAtStage9999PeaksWhereAGameAtStage1Does) {
  ProgramRun first = run({"--headless", "--seed", "5", "--field", "1", "--autoplay", "--frames", kFrames});
  ASSERT_EQ(first.status, 0) << first.err;
  ProgramRun last = run({"--headless", "--seed", "5", "--field", "9999", "--autoplay", "--frames", kFrames});
  ASSERT_EQ(last.status, 0) << last.err;
  ASSERT_GT(first.peakKilobytes, 0);
  EXPECT_LE(last.peakKilobytes, first.peakKilobytes + kMarginKilobytes)
      << "stage 1 peaked at " << first.peakKilobytes << " KB, stage 9999 at " << last.peakKilobytes << " KB";
}

}  // namespace
}  // namespace host::testing
