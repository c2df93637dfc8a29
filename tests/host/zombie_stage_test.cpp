// Zombies in a real stage, through the program, headless (`--field 1`): shooting in bursts the old
// man kills the stage's ten walkers, their corpses pay out and the barrel kick brings stage 2;
// left alone, the walkers reach the barrel and batter it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/test/json_reader.h"
#include "program_fixture.h"

namespace host::testing {
namespace {

// Bursts of fire: 1.5 s held, 0.5 s free. Between bursts the old man runs on, so his aiming cone
// sweeps the field and picks up zombies that walked into it before they were on screen (those
// stay unseen until they leave the cone and come back).
std::string burstScript(int bursts) {
  std::string script = "wait-seconds 3.5\n";
  for (int i = 0; i < bursts; ++i) script += "down 0.5 0.5\nwait-seconds 1.5\nup 0.5 0.5\nwait-seconds 0.5\n";
  return script + "dump end.json\nscreenshot end.png\n";
}

class ZombieStage : public ProgramTest {
protected:
  JsonParseResult runAndDump(const std::string& script) {
    writeFile(path("s.txt"), script);
    ProgramRun r = run({"--headless", "--seed", "1", "--field", "1", "--script", "s.txt"});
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

TEST_F(ZombieStage, WithoutFireTheWalkersReachTheBarrelAndBatterIt) {
  JsonParseResult dump = runAndDump("wait-seconds 30\ndump end.json\nscreenshot end.png\n");
  ASSERT_TRUE(dump.ok()) << dump.error;
  const JsonValue* field = dump.value.find("field");
  ASSERT_TRUE(field);
  EXPECT_EQ(field->find("stage")->asInteger(), 1);
  EXPECT_LT(field->find("barrel")->find("health")->asInteger(), 100) << "zombies hit the barrel";
  EXPECT_EQ(dump.value.find("zombies")->find("killed")->asInteger(), 0);
}

}  // namespace
}  // namespace host::testing
