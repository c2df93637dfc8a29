// Zombies in a real stage, through the program, headless (`--field STAGE`, which enters the stage
// through the in-game menu as Play does): shooting in bursts the
// old man kills stage 1's ten walkers, their corpses pay out and the barrel kick brings stage 2; on
// stage 3, after a few seconds of fire, the walkers reach the barrel and the old man and batter
// both; a finger held down from 4 s shoots the zombies that batter the barrel, wherever they
// are, and clears stage 1.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "host/test/json_reader.h"
#include "program_fixture.h"

namespace host::testing {
namespace {

// Bursts of fire: 1.5 s held, 0.5 s free. Between bursts the old man runs on, so his aiming cone
// sweeps the field and picks up zombies that walked into it before they were on screen (those
// stay unseen until they leave the cone and come back).
std::string burstScript(int bursts) {
  // The stage starts about 6.3 s in (launch, the main menu's way out, the menu's 0.6 s, the entry
  // run, the bubble).
  std::string script = "wait-seconds 6.7\n";
  for (int i = 0; i < bursts; ++i) script += "down 0.5 0.5\nwait-seconds 1.5\nup 0.5 0.5\nwait-seconds 0.5\n";
  return script + "dump end.json\nscreenshot end.png\n";
}

class ZombieStage : public ProgramTest {
protected:
  JsonParseResult runAndDump(const std::string& script, const std::string& stage = "1") {
    writeFile(path("s.txt"), script);
    ProgramRun r = run({"--headless", "--seed", "1", "--field", stage, "--script", "s.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    return parseJson(readFile(path("end.json")));
  }
};

TEST_F(ZombieStage, BurstsOfFireClearTheFirstStageAndTheKickBringsTheSecond) {
  JsonParseResult dump = runAndDump(burstScript(40));
  ASSERT_TRUE(dump.ok()) << dump.error;
  const JsonValue* field = dump.value.find("field");
  const JsonValue* zombies = dump.value.find("zombies");
  const JsonValue* game = dump.value.find("game");
  ASSERT_TRUE(field && zombies && game);

  EXPECT_EQ(field->find("stage")->asInteger(), 2) << "the first stage was cleared";
  EXPECT_EQ(zombies->find("total")->asInteger(), 20) << "the second stage brings 10 x 2 zombies";
  const JsonValue* kills = game->find("progress")->find("Best_Progress_Zombie_Killed");
  EXPECT_GE(kills->find("current")->asInteger(), 10) << "every zombie of stage 1 counted as killed";
  EXPECT_GT(game->find("hud")->find("HUD_GOLD")->asInteger(), 100) << "the corpses paid coins";
  EXPECT_GT(std::filesystem::file_size(path("end.png")), 0u);
}

TEST_F(ZombieStage, OnStageThreeTheWalkersReachTheBarrelAndTheOldManOnceTheFireStops) {
  // From stage 2 on, a player who never had the power-up lessons gets one first; this one has.
  for (const char* lesson : {"Played Tutorial for Shock Wave Powerup", "Played Tutorial for Thunder Powerup",
                             "Played Tutorial for Nuke Powerup"})
    ASSERT_EQ(run({"store", "set", lesson, "bool", "true"}).status, 0);
  JsonParseResult dump = runAndDump(
      "wait-seconds 6.7\ndown 0.5 0.5\nwait-seconds 3\nup 0.5 0.5\nwait-seconds 28\n"
      "dump end.json\nscreenshot end.png\n",
      "3");
  ASSERT_TRUE(dump.ok()) << dump.error;
  const JsonValue* field = dump.value.find("field");
  ASSERT_TRUE(field);
  EXPECT_EQ(field->find("stage")->asInteger(), 3);
  EXPECT_LT(field->find("barrel")->find("health")->asInteger(), 100) << "zombies hit the barrel";
  // 31.5 s of drain cost 31.5 points; anything beyond that came from blows on the old man.
  EXPECT_LT(field->find("energy")->find("current")->asNumber(), 100 - 31.5 - 10) << "zombies hit the old man";
  EXPECT_GT(std::filesystem::file_size(path("end.png")), 0u);
}

TEST_F(ZombieStage, HeldFireShootsTheZombiesBatteringTheBarrelAndClearsTheFirstStage) {
  // Held from 4 s, he never moves: most batterers stand outside his cone of sight.
  constexpr int kSeconds = 60;
  std::string script = "wait-seconds 7\ndown 0.5 0.5\n";
  for (int s = 1; s <= kSeconds; ++s) script += "wait-seconds 1\ndump d" + std::to_string(s) + ".json\n";
  writeFile(path("s.txt"), script);
  ProgramRun r = run({"--headless", "--seed", "3", "--field", "1", "--script", "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;

  // A batterer stands still while it pushes or pulls: kind and spot tell one from another (or one
  // from the next at the same spot). Unaimed, the first of them batters on for half a minute.
  std::map<std::tuple<long long, long, long>, int> batteredSeconds;
  int clearedAt = 0;
  for (int s = 1; s <= kSeconds && !clearedAt; ++s) {
    std::string name = "d";
    name += std::to_string(s);
    name += ".json";
    JsonParseResult dump = parseJson(readFile(path(name)));
    ASSERT_TRUE(dump.ok()) << dump.error;
    const JsonValue* field = dump.value.find("field");
    ASSERT_TRUE(field && field->isObject()) << "second " << s;
    if (field->find("stage")->asInteger() == 2) {
      clearedAt = s;
      break;
    }
    EXPECT_GT(field->find("barrel")->find("health")->asInteger(), 0) << "second " << s;
    for (const JsonValue& zombie : dump.value.find("zombies")->find("field")->items()) {
      const long long state = zombie.find("state")->asInteger();
      if (state != 3 && state != 4) continue;
      const auto& at = zombie.find("position")->items();
      ++batteredSeconds[{zombie.find("kind")->asInteger(), std::lround(at[0].asNumber() / 8),
                         std::lround(at[1].asNumber() / 8)}];
    }
  }
  EXPECT_GT(clearedAt, 0) << "stage 1 cleared within " << kSeconds << " s of fire";
  EXPECT_FALSE(batteredSeconds.empty()) << "zombies reached the barrel";
  for (const auto& [zombie, seconds] : batteredSeconds)
    EXPECT_LE(seconds, 12) << "a kind " << std::get<0>(zombie) << " zombie battered the barrel for " << seconds << " s";
}

}  // namespace
}  // namespace host::testing
