// Checkpoints through the program, headless: a game that reaches stage 5 stores it as a
// checkpoint; the next launch's main menu then shows the stage picker on it, and both Play and a
// retry start there. A game started straight on checkpoint stage 10 stores it once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/test/json_reader.h"
#include "program_fixture.h"

namespace host::testing {
namespace {

// The main menu, Play (the picker opens on the highest checkpoint), a game lost while holding
// fire (as in playable_loop_test.cpp), the result popup's show skipped, Retry, the gun selection
// that a counted game brings, closed.
const std::string kRetryScript = std::string() +
                                 "wait-seconds 7\ndump menu.json\n"
                                 "tap-frame " + kPlayFrame + "\nwait-seconds 8\ndump game.json\n"
                                 "down 0.5 0.5\nwait-seconds 150\nup 0.5 0.5\nwait-seconds 3\n"
                                 "tap 0.5 0.5\nwait-seconds 3\n"
                                 "tap-frame " + kPlayFrame + "\nwait-seconds 8\n"
                                 "tap-frame " + kCloseFrame + "\nwait-seconds 1\ndump retry.json\n";

class CheckPointScenario : public ProgramTest {
protected:
  JsonValue dump(const std::string& name) {
    JsonParseResult parsed = parseJson(readFile(path(name)));
    EXPECT_TRUE(parsed.ok()) << name << ": " << parsed.error;
    return parsed.value;
  }
  static std::vector<long long> checkPoints(const JsonValue& d) {
    std::vector<long long> stages;
    for (const JsonValue& stage : d.find("game")->find("checkPoints")->items()) stages.push_back(stage.asInteger());
    return stages;
  }
  static std::string storedCheckPoints(const JsonValue& d) {
    return d.find("store")->find("Maxinum Check Point Purchased")->find("value")->asString();
  }
};

TEST_F(CheckPointScenario, AGameThatReachedStageFiveStartsTheNextGamesThere) {
  // The bot clears stage 4 (started straight on it, which stores it as a bought checkpoint would
  // be) near 82 s in with seed 1, and plays on into stage 5.
  ProgramRun reached = run({"--headless", "--autoplay", "--field", "4", "--seed", "1", "--seconds", "150", "--dump",
                            "reached.json"});
  ASSERT_EQ(reached.status, 0) << reached.err;
  JsonValue end = dump("reached.json");
  EXPECT_GE(end.find("game")->find("waveCount")->asInteger(), 5) << reached.err;
  EXPECT_EQ(checkPoints(end), (std::vector<long long>{1, 4, 5}));
  EXPECT_EQ(storedCheckPoints(end), "1>4>5>");

  writeFile(path("retry.txt"), kRetryScript);
  ProgramRun next = run({"--headless", "--seed", "3", "--script", "retry.txt"});
  ASSERT_EQ(next.status, 0) << next.err;

  // The next launch keeps the checkpoints a game can reach (stage 4 is none) and the main menu
  // shows the picker on stage 5.
  JsonValue menu = dump("menu.json");
  EXPECT_EQ(checkPoints(menu), (std::vector<long long>{1, 5}));
  EXPECT_EQ(storedCheckPoints(menu), "1>5>");
  const JsonValue* carousels = menu.find("economy")->find("carousels");
  ASSERT_EQ(carousels->items().size(), 1u);
  EXPECT_EQ(carousels->items()[0].find("owner")->asString(), "main menu");
  EXPECT_EQ(carousels->items()[0].find("zoomed")->asInteger(), 1) << "opens on stage 5";

  EXPECT_EQ(dump("game.json").find("field")->find("stage")->asInteger(), 5);

  JsonValue retry = dump("retry.json");
  EXPECT_EQ(retry.find("ui")->find("sceneType")->asInteger(), 3);
  EXPECT_EQ(retry.find("game")->find("gamePlayCount")->asInteger(), 1) << "the lost game was counted";
  EXPECT_EQ(retry.find("field")->find("stage")->asInteger(), 5) << "the retry starts on the checkpoint";
  EXPECT_EQ(retry.find("game")->find("progress")->find("Best_Progress_Zombie_Killed")->find("current")->asInteger(),
            100)
      << "with the kills of the four stages before it";
}

TEST_F(CheckPointScenario, AGameStartedOnCheckPointTenStoresItOnce) {
  // The stage has begun 12 s in (the launch, the in-game menu's way in, the entry run, a bubble).
  ProgramRun r = run({"--headless", "--field", "10", "--seed", "1", "--seconds", "12", "--dump", "end.json"});
  ASSERT_EQ(r.status, 0) << r.err;
  JsonValue end = dump("end.json");
  EXPECT_TRUE(end.find("game")->find("flags")->find("started")->asBool());
  EXPECT_EQ(checkPoints(end), (std::vector<long long>{1, 10}));
  EXPECT_EQ(storedCheckPoints(end), "1>10>");
}

}  // namespace
}  // namespace host::testing
