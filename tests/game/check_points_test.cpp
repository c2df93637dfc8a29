#include "game/check_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CheckPointsTest, StoredTextIsReadWithEveryDamageRepaired) {
  struct Case {
    std::string text;
    std::vector<int> stages;
  };
  const Case cases[] = {
      {"", {1}},
      {"1>", {1}},
      {"1>5>10>", {1, 5, 10}},
      {"1>5>10", {1, 5, 10}},          // the last ">" lost
      {"1>>5>>", {1, 5}},              // empty pieces are skipped
      {"5>10>", {1, 5, 10}},           // stage 1 is always there
      {"10>5>1>5>", {1, 5, 10}},       // out of order and twice
      {"1>abc>15>", {1, 15}},          // garbage
      {"1> 5>2x>", {1}},               // spaces and trailing letters are garbage too
      {"1>-5>-10>20>", {1, 20}},       // negative stages
      {"1>0>", {1}},                   // stage 0 has no zombies
      {"1>7>12>", {1}},                // not a checkpoint stage
      {"1>10000>10005>", {1, 10000}},  // beyond the last checkpoint
      {"1>99999999999999999999>", {1}},  // would overflow an int
      {"1>005>", {1, 5}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseCheckPoints(c.text), c.stages) << '"' << c.text << '"';
}

TEST(CheckPointsTest, TheTextIsEachStageFollowedByTheMark) {
  EXPECT_EQ(formatCheckPoints({1, 5, 10}), "1>5>10>");
  EXPECT_EQ(formatCheckPoints({1}), "1>");
  EXPECT_EQ(parseCheckPoints(formatCheckPoints({1, 5, 25, 9995})), (std::vector<int>{1, 5, 25, 9995}));
}

TEST(CheckPointsTest, CheckPointStages) {
  for (int stage : {1, 5, 10, 55, 10000}) EXPECT_TRUE(isCheckPointStage(stage)) << stage;
  for (int stage : {0, -5, 2, 4, 11, 10005}) EXPECT_FALSE(isCheckPointStage(stage)) << stage;
}

}  // namespace
