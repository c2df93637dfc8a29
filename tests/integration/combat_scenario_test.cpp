// The combat of the stages, through the program, headless: the boss of stage 10, the pit zombies
// of stage 5 and each power-up fired from its button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/test/json_reader.h"
#include "program_fixture.h"

namespace host::testing {
namespace {

class CombatScenario : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // The power-up lessons are over, so nothing pauses the stage to teach one.
    for (const char* lesson : {"Played Tutorial for Shock Wave Powerup", "Played Tutorial for Thunder Powerup",
                               "Played Tutorial for Nuke Powerup"})
      ASSERT_EQ(run({"store", "set", lesson, "bool", "true"}).status, 0);
    ASSERT_EQ(run({"store", "set", "PLAYER RANK", "int", "3"}).status, 0);  // the nuke's rank
  }
  JsonValue dumpAt(const std::string& name) {
    JsonParseResult parsed = parseJson(readFile(path(name)));
    EXPECT_TRUE(parsed.ok()) << name << ": " << parsed.error;
    return parsed.value;
  }
  // Plays `stage` with `script` (start it with `kStageStarted`); exit 0 expected.
  void play(int stage, const std::string& script, const char* seed = "1") {
    writeFile(path("s.txt"), script);
    ProgramRun r = run({"--headless", "--seed", seed, "--field", std::to_string(stage), "--script", "s.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
  }
};

// The stage begins about 5.8 s in (the launch, the main menu's way out, the in-game menu's 0.6 s,
// the old man's entry run); the script waits a little beyond.
constexpr const char* kStageStarted = "wait-seconds 6.2\n";

long long integer(const JsonValue& v, const char* a, const char* b) { return v.find(a)->find(b)->asInteger(); }

double distanceFromCentre(const JsonValue& zombie) {
  const auto& p = zombie.find("position")->items();
  return std::hypot(p[0].asNumber() - 512, p[1].asNumber() - 384);
}

// --- the boss -----------------------------------------------------------------------------------

// Stage 10 with fire held in bursts and a thunder strike every 9 s to thin the walkers: the
// boss comes once 40 % of the stage's zombies are out, its bar drains as it is shot (and stays
// empty, never below), and its death pays its coins.
TEST_F(CombatScenario, StageTenBringsItsBossAfterFortyPerCentWhoseBarDrainsAndWhoseDeathPays) {
  ASSERT_EQ(run({"store", "set", "HUD_THUNDER_POWERUP", "int", "30"}).status, 0);
  constexpr int kRounds = 34;
  std::string script = kStageStarted;
  for (int i = 0; i < kRounds; ++i) {
    script += "down 0.5 0.5\nwait-seconds 2.5\nup 0.5 0.5\nwait-seconds 0.5\n";
    if (i % 3 == 2) script += "tap-frame TMorl_UI_GeneralIcons_BoostBlue_NormalState\n";
    script += "dump " + std::to_string(i) + ".json\n";
  }
  play(10, script, "8");  // with seed 8 the old man's cone finds the boss early enough to kill it

  bool arrived = false, died = false;
  double lastBar = 3, lastHealth = 0;
  long long coinsBefore = 0;
  for (int i = 0; i < kRounds && !died; ++i) {
    const JsonValue dump = dumpAt(std::to_string(i) + ".json");
    const auto& bosses = dump.find("combat")->find("bosses")->items();
    if (!arrived && !bosses.empty()) {
      arrived = true;
      const JsonValue& boss = bosses[0];
      EXPECT_GE(boss.find("kind")->asInteger(), 12);
      EXPECT_LE(boss.find("kind")->asInteger(), 15);
      EXPECT_GE(integer(dump, "zombies", "generated"), 0.4 * integer(dump, "zombies", "total"));
    }
    if (arrived && !bosses.empty()) {
      const double bar = bosses[0].find("barScale")->asNumber();
      EXPECT_LE(bar, lastBar) << "the bar only drains";
      EXPECT_GE(bar, 0) << "an empty bar stays empty";
      lastBar = bar;
      lastHealth = bosses[0].find("health")->asNumber();
      coinsBefore = dump.find("game")->find("hud")->find("HUD_GOLD")->asInteger();
    }
    if (arrived && bosses.empty() && i + 1 < kRounds) {
      died = true;
      // Its coins fly to the purse (0.7 s) and count there.
      const JsonValue next = dumpAt(std::to_string(i + 1) + ".json");
      EXPECT_GE(next.find("game")->find("hud")->find("HUD_GOLD")->asInteger(), coinsBefore + 15) << "the boss's coins";
    }
  }
  EXPECT_TRUE(arrived) << "no boss came";
  EXPECT_LT(lastBar, 3) << "the bar never drained";
  EXPECT_TRUE(died) << "the boss lived on with " << lastHealth;
}

// --- pit zombies --------------------------------------------------------------------------------

TEST_F(CombatScenario, StageFivesPitZombieThatNobodyShootsNeverThrows) {
  std::string script = kStageStarted;
  for (int i = 0; i < 20; ++i) script += "wait-seconds 1\ndump " + std::to_string(i) + ".json\n";
  play(5, script);
  int seen = 0;
  for (int i = 0; i < 20; ++i) {
    const JsonValue dump = dumpAt(std::to_string(i) + ".json");
    for (const JsonValue& pit : dump.find("combat")->find("pitZombies")->items()) {
      ++seen;
      EXPECT_FALSE(pit.find("handsUp")->asBool()) << i;
      EXPECT_FALSE(pit.find("throwArmed")->asBool()) << i;
    }
    EXPECT_TRUE(dump.find("combat")->find("projectiles")->items().empty()) << i;
  }
  EXPECT_GT(seen, 0) << "stage 5 brings a pit zombie at once";
}

TEST_F(CombatScenario, StageFivesPitZombieOnceShotRaisesItsHandsAndItsCupsAndBottlesHurtTheOldMan) {
  constexpr int kDumps = 50;
  std::string script = std::string(kStageStarted) + "down 0.5 0.5\n";
  for (int i = 0; i < kDumps; ++i) script += "wait-seconds 0.25\ndump " + std::to_string(i) + ".json\n";
  play(5, script, "4");  // with seed 4 the pit zombie stands in the old man's line of fire
  bool handsUp = false;
  std::vector<long long> types;
  double hurt = 0;
  for (int i = 0; i < kDumps; ++i) {
    const JsonValue dump = dumpAt(std::to_string(i) + ".json");
    for (const JsonValue& pit : dump.find("combat")->find("pitZombies")->items()) handsUp |= pit.find("handsUp")->asBool();
    const auto& flying = dump.find("combat")->find("projectiles")->items();
    for (const JsonValue& projectile : flying) {
      types.push_back(projectile.find("type")->asInteger());
      EXPECT_FLOAT_EQ(projectile.find("damage")->asNumber(), 5) << "half the pit zombie's attack";
    }
    if (!flying.empty() && i + 4 < kDumps) {
      // A cup that lands on the old man takes 5 of his energy beyond the drain.
      const double before = dump.find("field")->find("energy")->find("current")->asNumber();
      const double after = dumpAt(std::to_string(i + 4) + ".json").find("field")->find("energy")->find("current")->asNumber();
      hurt = std::max(hurt, before - after);
    }
  }
  EXPECT_TRUE(handsUp);
  EXPECT_NE(std::find(types.begin(), types.end(), 3), types.end()) << "a cup flew";
  EXPECT_NE(std::find(types.begin(), types.end(), 4), types.end()) << "a bottle flew";
  EXPECT_GE(hurt, 5) << "the throws took his energy";
}

// --- power-ups ----------------------------------------------------------------------------------

struct PowerupButton {
  const char* frame;
  const char* storeKey;
  int type;
};

class PowerupScenario : public CombatScenario, public ::testing::WithParamInterface<PowerupButton> {};

// Stage 2, a crowd round the barrel after 20 s: the button fires its power-up, its count falls by
// one in the store, the zombies near the barrel are pushed back (shock wave) or killed (thunder,
// nuke), and the stage goes on.
TEST_P(PowerupScenario, TheButtonFiresItCountsOneLessAndTheStageGoesOn) {
  const PowerupButton button = GetParam();
  play(2, std::string(kStageStarted) + "down 0.5 0.5\nwait-seconds 20\nup 0.5 0.5\ndump before.json\n"
          "tap-frame " + std::string(button.frame) + "\nwait-seconds 0.1\ndump during.json\n"
          "wait-seconds 1.5\ndump push.json\nwait-seconds 3\ndump after.json\nwait-seconds 5\ndump later.json\n");
  const JsonValue before = dumpAt("before.json"), during = dumpAt("during.json"), push = dumpAt("push.json"),
                  after = dumpAt("after.json"), later = dumpAt("later.json");
  auto stored = [&](const JsonValue& d) { return d.find("store")->find(button.storeKey)->find("value")->asInteger(); };
  EXPECT_EQ(stored(during), stored(before) - 1);
  const JsonValue* running = during.find("combat")->find("powerup");
  ASSERT_TRUE(running && running->isObject()) << "no power-up runs";
  EXPECT_EQ(running->find("type")->asInteger(), button.type);
  EXPECT_TRUE(during.find("game")->find("flags")->find("paused")->asBool());

  int near = 0;
  for (const JsonValue& zombie : before.find("zombies")->find("field")->items())
    near += zombie.find("active")->asBool() && distanceFromCentre(zombie) < 0.3 * 1024;
  ASSERT_GT(near, 0) << "nobody near the barrel to hit";
  const long long killedBefore = integer(before, "zombies", "killed");
  if (button.type == 1) {
    int pushed = 0;
    for (const JsonValue& zombie : push.find("zombies")->find("field")->items()) pushed += zombie.find("state")->asInteger() == 2;
    EXPECT_GT(pushed, 0) << "nobody was thrown back";
  } else {
    EXPECT_GT(integer(after, "zombies", "killed"), killedBefore) << "nobody was struck down";
  }
  EXPECT_FALSE(after.find("field")->find("powerupActive")->asBool());
  EXPECT_TRUE(after.find("combat")->find("powerup")->isNull());
  EXPECT_FALSE(after.find("game")->find("flags")->find("paused")->asBool()) << "the stage goes on";
  EXPECT_GT(integer(later, "zombies", "generated") + integer(later, "zombies", "killed"),
            integer(after, "zombies", "generated") + integer(after, "zombies", "killed"));
}

INSTANTIATE_TEST_SUITE_P(EachPowerup, PowerupScenario,
                         ::testing::Values(PowerupButton{"TMorl_UI_GeneralIcons_BoostOrange_NormalState", "HUD_SHOCKWAVE_POWERUP", 1},
                                           PowerupButton{"TMorl_UI_GeneralIcons_BoostBlue_NormalState", "HUD_THUNDER_POWERUP", 2},
                                           PowerupButton{"TMorl_UI_GeneralIcons_BoostBrown_NormalState", "HUD_NUKE_POWERUP", 3}),
                         [](const auto& button) { return std::to_string(button.param.type); });

}  // namespace
}  // namespace host::testing
