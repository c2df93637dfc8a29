// The play field through the program, headless: `--field 1` starts stage 1 as the main menu's Play
// would, through the in-game menu, and a script holds a finger down, lets go, swipes and looks. The dumps' "field" section shows the
// energy draining and a collected drop raising it, bullets while the finger is held, the swipe
// jump; two runs with the same seed write the same dumps and pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/test/json_reader.h"
#include "program_fixture.h"

namespace host::testing {
namespace {

// The stage begins about 6.3 s in (the launch, the main menu's way out, the in-game menu's 0.6 s,
// the old man's entry run, the stage-1 bubble's 2 s); its first drop lands about 1.8 s later, opposite the old man, who stands shooting meanwhile. After
// the swipe he runs again 1 s later and comes by the drop within a lap (4.2 s with gun 1), so one
// of the six dumps a second apart sees its 15 points arrive.
constexpr const char* kFieldScript =
    "wait-seconds 6.7\n"
    "dump start.json\n"
    "down 0.5 0.5\n"
    "wait-seconds 3\n"
    "dump held.json\n"
    "screenshot held.png\n"
    "up 0.5 0.5\n"
    "swipe 0.5 0.3 0.46 0.6\n"
    "dump jumped.json\n"
    "wait-seconds 1\n"
    "dump after-1.json\n"
    "wait-seconds 1\n"
    "dump after-2.json\n"
    "wait-seconds 1\n"
    "dump after-3.json\n"
    "screenshot later.png\n"
    "wait-seconds 1\n"
    "dump after-4.json\n"
    "wait-seconds 1\n"
    "dump after-5.json\n"
    "wait-seconds 1\n"
    "dump after-6.json\n";

constexpr int kDumpsAfterTheSwipe = 6;
// The swipe from (0.5, 0.3) to (0.46, 0.6) of the 1024 x 768 screen, in whole degrees.
constexpr double kSwipeAngle = 100;

const std::vector<std::string> kOutputs = {"start.json", "held.json", "jumped.json", "after-1.json", "after-6.json",
                                           "held.png",   "later.png"};

struct FieldDump {
  JsonParseResult parsed;

  const JsonValue* field() const { return parsed.value.find("field"); }
  long long frame() const { return parsed.value.find("frame")->asInteger(); }
  double energy() const { return field()->find("energy")->find("current")->asNumber(); }
  double maxEnergy() const { return field()->find("energy")->find("max")->asNumber(); }
  const JsonValue& player() const { return *field()->find("player"); }
  const JsonValue& barrel() const { return *field()->find("barrel"); }
  long long count(const char* what) const { return field()->find(what)->asInteger(); }
  bool tapped() const { return field()->find("tapped")->asBool(); }
};

class FieldScenario : public ProgramTest {
protected:
  ProgramRun runScenario() {
    writeFile(path("s.txt"), kFieldScript);
    return run({"--headless", "--seed", "1", "--field", "1", "--script", "s.txt"});
  }

  // The dump `name`; `ok` when it has a field section.
  FieldDump dump(const std::string& name, bool& ok) const {
    FieldDump d{parseJson(readFile(path(name)))};
    ok = d.parsed.ok() && d.field() && d.field()->isObject();
    EXPECT_TRUE(ok) << name << " has no field section " << d.parsed.error;
    return d;
  }
};

TEST_F(FieldScenario, AHeldFingerShootsTheEnergyDrainsTheSwipeJumpsAndACollectedDropRaisesIt) {
  ProgramRun r = runScenario();
  ASSERT_EQ(r.status, 0) << r.err;
  bool ok[3];
  FieldDump start = dump("start.json", ok[0]), held = dump("held.json", ok[1]), jumped = dump("jumped.json", ok[2]);
  ASSERT_TRUE(ok[0] && ok[1] && ok[2]);

  // The stage runs: the old man on the track, the barrel whole, nothing fired yet.
  EXPECT_EQ(start.field()->find("stage")->asInteger(), 1);
  ASSERT_TRUE(start.player().isObject()) << "the old man joins at the stage's start";
  EXPECT_EQ(start.player().find("gun")->asInteger(), 1);
  EXPECT_EQ(start.player().find("action")->asInteger(), 4) << "with the finger up he runs";
  EXPECT_EQ(start.barrel().find("health")->asInteger(), 100);
  EXPECT_TRUE(start.barrel().find("active")->asBool());
  EXPECT_FALSE(start.tapped());
  EXPECT_EQ(start.count("bullets"), 0);
  EXPECT_LT(start.energy(), start.maxEnergy()) << "the drain has begun";

  // Held for 3 s: standing and shooting, bullets in flight, one point of energy gone per second.
  EXPECT_TRUE(held.tapped());
  EXPECT_EQ(held.player().find("action")->asInteger(), 5);
  EXPECT_GT(held.count("bullets"), 0);
  EXPECT_EQ(held.count("energyDrops"), 1) << "the stage's first drop has landed";
  EXPECT_NEAR(start.energy() - held.energy(), static_cast<double>(held.frame() - start.frame()) / 60.0, 1e-3);

  // The swipe puts him on the track at its angle at once.
  EXPECT_FALSE(jumped.tapped());
  EXPECT_DOUBLE_EQ(jumped.player().find("angle")->asNumber(), kSwipeAngle);
  EXPECT_LT(jumped.energy(), held.energy());

  // Running again, he takes the drop: its 15 points arrive when its icon reaches the HUD (0.7 s),
  // capped at the maximum; between two other dumps the energy only drains.
  int rises = 0;
  FieldDump previous = jumped;
  for (int i = 1; i <= kDumpsAfterTheSwipe; ++i) {
    bool fine = false;
    FieldDump next = dump("after-" + std::to_string(i) + ".json", fine);
    ASSERT_TRUE(fine);
    EXPECT_LE(next.energy(), next.maxEnergy());
    if (next.energy() > previous.energy()) ++rises;
    previous = next;
  }
  EXPECT_EQ(rises, 1) << "one collected drop";
  EXPECT_EQ(previous.count("energyDrops"), 0) << "the drop was taken";
  EXPECT_EQ(previous.count("bullets"), 0) << "the last bullets have flown off the screen";

  for (const char* picture : {"held.png", "later.png"})
    EXPECT_GT(std::filesystem::file_size(path(picture)), 0u) << picture;
}

TEST_F(FieldScenario, TwoRunsWithTheSameSeedWriteTheSameDumpsAndPictures) {
  ASSERT_EQ(runScenario().status, 0);
  std::vector<std::string> first;
  for (const std::string& name : kOutputs) first.push_back(readFile(path(name)));
  std::filesystem::remove_all(path("data"));  // the second run starts from a fresh store as well

  ProgramRun second = runScenario();
  ASSERT_EQ(second.status, 0) << second.err;
  for (std::size_t i = 0; i < kOutputs.size(); ++i) {
    EXPECT_FALSE(first[i].empty()) << kOutputs[i];
    EXPECT_TRUE(readFile(path(kOutputs[i])) == first[i]) << kOutputs[i] << " differs between the runs";
  }
}

}  // namespace
}  // namespace host::testing

namespace host::testing {
namespace {

struct ReachedStage {
  int stage;
  int rank;
  bool shockWave, thunder, nuke;  // the lessons counted as given
};

// A game started on a stage is one of a player who got there: past the guided game, and from
// stage 3 on taught the power-ups his rank allows.
TEST_F(FieldScenario, AStartedStageIsOneOfAPlayerWhoReachedIt) {
  // Rank 1 is the first rank; the nuke waits for rank 3.
  const ReachedStage cases[] = {{1, 1, false, false, false}, {2, 5, false, false, false}, {3, 1, true, true, false},
                                {6, 2, true, true, false},   {30, 3, true, true, true}};
  for (const ReachedStage& c : cases) {
    std::filesystem::remove_all(path("data"));
    ASSERT_EQ(run({"store", "set", "PLAYER RANK", "int", std::to_string(c.rank)}).status, 0);
    ProgramRun r = run({"--headless", "--seed", "1", "--field", std::to_string(c.stage), "--seconds", "12", "--dump", "d.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    JsonParseResult parsed = parseJson(readFile(path("d.json")));
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const JsonValue& dump = parsed.value;
    const std::string at = std::string("stage ") + std::to_string(c.stage) + ", rank " + std::to_string(c.rank);
    EXPECT_FALSE(dump.find("field")->find("tutorial")->find("guided")->asBool()) << at;
    EXPECT_EQ(dump.find("game")->find("gamePlayCount")->asInteger(), 0) << at;
    auto given = [&](const char* key) {
      const JsonValue* entry = dump.find("store")->find(key);
      return entry && entry->isObject() && entry->find("value")->asBool();
    };
    EXPECT_EQ(given("Played Tutorial for Shock Wave Powerup"), c.shockWave) << at;
    EXPECT_EQ(given("Played Tutorial for Thunder Powerup"), c.thunder) << at;
    EXPECT_EQ(given("Played Tutorial for Nuke Powerup"), c.nuke) << at;
  }
}

}  // namespace
}  // namespace host::testing
