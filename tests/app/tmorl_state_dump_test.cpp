// The game's section of the driver's state dump.
#include "app/tmorl_state_dump.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/json_writer.h"
#include "engine/platform/state_dump.h"
#include "game/tmorl_game_manager.h"
#include "support/game/launched_game.h"

namespace gt_testing {
namespace {

// The base fixture comes up before the section is registered and goes down after it is
// unregistered, so the section is registered only while the base fixture is set up.
class GameDumpSection : public LaunchedGameTest {
protected:
  void SetUp() override {
    LaunchedGameTest::SetUp();
    registerGameDumpSection();
  }
  void TearDown() override {
    unregisterGameDumpSection();
    LaunchedGameTest::TearDown();
  }
  // The sections write keyed members, so an object must be open around them. The result is a
  // snapshot of the state at the moment of the call.
  static std::string dump() {
    engine::JsonWriter writer;
    writer.beginObject();
    engine::writeDumpSections(writer);
    writer.endObject();
    return writer.str();
  }
  static bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }
};

TEST_F(GameDumpSection, IsNullWithoutABaseScene) {
  EXPECT_TRUE(has(dump(), "\"game\": null")) << dump();
}

TEST_F(GameDumpSection, ShowsTheScreenTheFlagsAndTheManagersValues) {
  launch();
  std::string before = dump();
  EXPECT_TRUE(has(before, "\"screenType\": 4")) << before;
  EXPECT_TRUE(has(before, "\"launched\": false")) << before;
  frames(kFramesToSplashEnd);
  // The gold of 70 expected below shows that -30 acts as a change to the coins, not as the new
  // total.
  TMorlGameManager::getInstance()->setCoins(-30);
  base().handleGamePause();
  std::string after = dump();
  EXPECT_TRUE(has(after, "\"screenType\": 1")) << after;
  EXPECT_TRUE(has(after, "\"launched\": true")) << after;
  EXPECT_TRUE(has(after, "\"paused\": true")) << after;
  EXPECT_TRUE(has(after, "\"HUD_GOLD\": 70")) << after;
  EXPECT_TRUE(has(after, "\"HUD_NUKE_POWERUP\": 2")) << after;
  EXPECT_TRUE(has(after, "\"rank\": 1")) << after;
  // This piece includes the writer's line breaks and indentation, so a change of layout fails here
  // even when the value is still 1.
  EXPECT_TRUE(has(after, "\"checkPoints\": [\n      1\n    ]")) << after;
  EXPECT_TRUE(has(after, "\"playSound\": true")) << after;
  EXPECT_TRUE(has(after, "\"appLaunchCount\": 1")) << after;
}

}  // namespace
}  // namespace gt_testing
