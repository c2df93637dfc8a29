// The game's modules wired to one another, through the program, headless: at launch every seam
// is filled, a new player's first game is the guided tutorial, and in play the coins of killed
// zombies reach the HUD's purse while the stage runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/test/json_reader.h"
#include "program_fixture.h"

namespace host::testing {
namespace {

using GameSeams = ProgramTest;

JsonValue parsedDump(const std::string& file) {
  JsonParseResult parsed = parseJson(readFile(file));
  EXPECT_TRUE(parsed.ok()) << file << ": " << parsed.error;
  return parsed.value;
}

TEST_F(GameSeams, EverySeamIsFilledAtLaunch) {
  ProgramRun r = run({"--headless", "--seed", "1", "--frames", "2", "--dump", "d.json"});
  ASSERT_EQ(r.status, 0) << r.err;
  JsonValue dump = parsedDump(path("d.json"));
  const JsonValue* seams = dump.find("seams");
  ASSERT_TRUE(seams && seams->isObject()) << "the dump has no seams section";
  std::vector<std::string> names;
  for (const auto& [name, filled] : seams->members()) {
    names.push_back(name);
    EXPECT_TRUE(filled.asBool()) << name << " is not filled";
  }
  EXPECT_EQ(names, (std::vector<std::string>{"zombies", "menu", "introRun", "tutorial", "powerups", "bosses",
                                             "pitZombies", "projectiles", "inAppShop"}));
}

// The tutorial seam holds the guided tutorial: a new player's Play opens on its greeting.
TEST_F(GameSeams, TheTutorialSeamGuidesANewPlayersFirstGame) {
  writeFile(path("s.txt"), "wait-seconds 6.5\ntap-frame TMorl_MenuToGameTransition_PlayButton_NormalState\n"
                           "wait-seconds 8\ndump d.json\n");
  ProgramRun r = run({"--headless", "--seed", "1", "--script", "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  JsonValue dump = parsedDump(path("d.json"));
  EXPECT_TRUE(dump.find("field")->find("tutorial")->find("guided")->asBool());
  EXPECT_EQ(dump.find("field")->find("tutorial")->find("step")->asInteger(), 0);
  const JsonValue* lesson = dump.find("ui")->find("lesson");
  ASSERT_TRUE(lesson && lesson->isObject()) << "no lesson on screen";
  EXPECT_EQ(lesson->find("text")->asString(), "Gotta keep going around my\n Beer Barrel to protect it\n from Zombies!");
}

// Stage 1 with a finger held down from its start: the old man shoots, zombies die, and about
// half of them pay a coin, which flies to the purse (0.7 s) and counts there.
TEST_F(GameSeams, TheCoinsOfKilledZombiesReachThePurseWhileTheStageRuns) {
  std::string script = "wait-seconds 6.7\ndump start.json\ndown 0.5 0.5\n";
  constexpr int kDumps = 30;
  for (int i = 0; i < kDumps; ++i) script += "wait-seconds 1\ndump " + std::to_string(i) + ".json\n";
  writeFile(path("s.txt"), script);
  ProgramRun r = run({"--headless", "--seed", "1", "--field", "1", "--script", "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;

  auto purse = [](const JsonValue& dump) { return std::stoll(dump.find("ui")->find("hud")->find("coins")->asString()); };
  auto wallet = [](const JsonValue& dump) { return dump.find("game")->find("hud")->find("HUD_GOLD")->asInteger(); };
  const JsonValue start = parsedDump(path("start.json"));
  const long long startCoins = purse(start);
  EXPECT_EQ(startCoins, wallet(start));
  bool roseInPlay = false;
  for (int i = 0; i < kDumps && !roseInPlay; ++i) {
    const JsonValue dump = parsedDump(path(std::to_string(i) + ".json"));
    const JsonValue* zombies = dump.find("zombies");
    ASSERT_TRUE(zombies && zombies->isObject());
    const bool running = zombies->find("killed")->asInteger() < zombies->find("total")->asInteger();
    EXPECT_EQ(purse(dump), wallet(dump)) << "the purse shows the wallet";
    roseInPlay = running && purse(dump) > startCoins;
  }
  EXPECT_TRUE(roseInPlay) << "no coin reached the purse while the stage ran";
}

}  // namespace
}  // namespace host::testing
