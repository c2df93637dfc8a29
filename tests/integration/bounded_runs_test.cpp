// Runs that must end when the frame limit says, whatever the script asks for.
#include <gtest/gtest.h>

#include <filesystem>

#include "program_fixture.h"

namespace host::testing {
namespace {

using BoundedRuns = ProgramTest;

TEST_F(BoundedRuns, ASwipeLongerThanTheRunEndsWithTheRun) {
  // Nearly 10^12 frames of finger moves: without the limit this would not end in a lifetime.
  writeFile(path("s.txt"), "swipe 0.1 0.1 0.9 0.9 999999999999\ndump never.json\n");
  ProgramRun r = run({"--headless", "--scene", "demo", "--frames", "20", "--script", "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(std::filesystem::exists(path("never.json"))) << "the run ended inside the swipe";
}

}  // namespace
}  // namespace host::testing
