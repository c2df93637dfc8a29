// The autoplay bot through the program, headless: it plays whole games from the main menu by
// touch alone, skips the result popup's show, goes home once a checkpoint is reached (a retry
// would start there) and plays again from stage 1; on a stage it shoots pit tombs, fetches beer,
// fires power-ups and keeps away from the boss; it is the same bot for the same seed; and when it
// knows nothing on screen it taps the centre instead of waiting for ever.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/test/json_reader.h"
#include "program_fixture.h"

namespace host::testing {
namespace {

// Seed 42 plays the guided first game (its swipe lesson near frame 2450) on to stage 7, so stage 5
// is a checkpoint from then on and every game goes home; it revives with a video in its games,
// taps the main menu's store lesson in the second (near frame 47000), finishes the second on stage
// 10 near 90470, picks stage 1 and Play again and rents a gun near 91530; 92000 frames keep the
// run short under the sanitizers.
constexpr const char* kSeed = "42";
constexpr const char* kFrames = "92000";

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// From the bot's last line, "autoplay: N games played in F frames"; -1 without it.
int gamesPlayed(const std::string& log) {
  const std::string tail = " games played in ";
  std::size_t end = log.rfind(tail);
  std::size_t start = log.rfind("autoplay: ", end);
  if (end == std::string::npos || start == std::string::npos) return -1;
  return std::stoi(log.substr(start + 10, end - start - 10));
}

class Autoplay : public ProgramTest {};

TEST_F(Autoplay, PlaysWholeGamesAndStartsEachFromTheFirstStage) {
  ProgramRun r = run({"--headless", "--autoplay", "--seed", kSeed, "--frames", kFrames, "--dump", "end.json"});
  ASSERT_EQ(r.status, 0) << r.err;
  int games = gamesPlayed(r.err);
  EXPECT_GE(games, 2) << r.err;
  EXPECT_EQ(count(r.err, "tapped the result popup to skip its show"), games) << "once per result popup";
  EXPECT_EQ(count(r.err, "tapped retry on the result popup"), 0) << "a retry would start on checkpoint 5";
  EXPECT_EQ(count(r.err, "tapped home on the result popup"), games);
  EXPECT_EQ(count(r.err, "tapped Play on the main menu"), games + 1) << "at launch, and after each game";
  EXPECT_GE(count(r.err, "moved a carousel"), games) << "the stage picker brought stage 1 to the middle";
  EXPECT_EQ(count(r.err, "nothing known on screen"), 0) << "every screen of a plain game is one it knows";
  EXPECT_GE(count(r.err, "shooting"), 3);
  EXPECT_GE(count(r.err, "revived with a video"), 1) << "the desktop host has a video ready for the revive";
  EXPECT_GE(count(r.err, "rented a gun"), 2) << "the lesson's gun, then the strongest it can pay for";
  EXPECT_GE(count(r.err, "tapped where the lesson's hand points"), 2) << "the guided game, the store lesson";
  EXPECT_GE(count(r.err, "swiped where the lesson's hand swipes"), 1) << "the guided game's swipe lessons";

  JsonParseResult dump = parseJson(readFile(path("end.json")));
  ASSERT_TRUE(dump.ok()) << dump.error;
  const JsonValue* game = dump.value.find("game");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->find("screenType")->asInteger(), 3) << "back in a game after going home";
  EXPECT_EQ(game->find("checkPoints")->items().size(), 3u) << "stages 1, 5 and 10";
  EXPECT_LT(game->find("waveCount")->asInteger(), 5) << "the game under way started on stage 1";
  EXPECT_GE(game->find("gamePlayCount")->asInteger(), 2) << "the progress manager counted the games over";
  // At rank 11 with 481 coins the strongest gun unlocked is the Sniper (gun 7, 400 coins).
  const JsonValue* gun = dump.value.find("economy")->find("gun");
  EXPECT_EQ(gun->find("source")->asString(), "rented");
  EXPECT_EQ(gun->find("equipped")->asInteger(), 7);
  const JsonValue* kills = game->find("progress")->find("Best_Progress_Zombie_Killed");
  EXPECT_GT(kills->find("best")->asInteger(), 0) << "the bot shot zombies";
}

// Stage 10 brings a boss; the bot fires a power-up when zombies crowd the barrel (seed 3: near
// frame 1460), meets the boss (near 2630) and keeps the old man away from it (near 3960).
TEST_F(Autoplay, OnABossStageItFiresPowerupsAndFightsTheBoss) {
  ProgramRun r = run({"--headless", "--autoplay", "--field", "10", "--seed", "3", "--seconds", "130"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_GE(count(r.err, "fired a power-up"), 1) << r.err;
  EXPECT_GE(count(r.err, "fighting a boss"), 1) << r.err;
  EXPECT_GE(count(r.err, "swiped away from a boss"), 1) << r.err;
}

// A stage started straight away: the bot's own choices on the field, each seen in what the game
// did. `--field` runs have no menu before the stage, so the first look is the stage itself.
class AutoplayOnAStage : public ProgramTest {
protected:
  // Plays `stage` for `seconds` with seed 1; the final dump, or null when the run failed.
  JsonValue play(const char* stage, const char* seconds) {
    log_ = run({"--headless", "--autoplay", "--field", stage, "--seed", "1", "--seconds", seconds, "--dump", "end.json"});
    EXPECT_EQ(log_.status, 0) << log_.err;
    JsonParseResult parsed = parseJson(readFile(path("end.json")));
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return parsed.value;
  }
  ProgramRun log_;
};

// Stage 5 brings a pit zombie, which sleeps until its tomb is shot (a pit nobody shoots never
// raises its hands). 20 s into the stage the bot has turned to the tomb, woken the pit and shot
// most of its 45 health away (seed 1: 11 left by then).
TEST_F(AutoplayOnAStage, ShootsThePitTombAndWakesThePit) {
  JsonValue end = play("5", "20");
  EXPECT_GE(count(log_.err, "swiped to face a pit tomb"), 1) << log_.err;
  const JsonValue* pits = end.find("combat")->find("pitZombies");
  ASSERT_EQ(pits->items().size(), 1u);
  const JsonValue& pit = pits->items().at(0);
  EXPECT_TRUE(pit.find("handsUp")->asBool() || pit.find("throwArmed")->asBool()) << "woken by the shots";
  int found = 0;
  for (const JsonValue& zombie : end.find("zombies")->find("field")->items()) {
    if (zombie.find("kind")->asInteger() != 11) continue;
    ++found;
    EXPECT_LT(zombie.find("health")->asNumber(), 30);
  }
  EXPECT_EQ(found, 1);
}

// 150 s of play from stage 2 (seed 1: on to stage 4) drain more energy than the old man has: he
// is still human with most of it because the bot fetched the beer drops (the first near frame 2045).
TEST_F(AutoplayOnAStage, FetchesBeerAndKeepsTheOldManHuman) {
  JsonValue end = play("2", "150");
  EXPECT_GE(count(log_.err, "swiped towards a beer drop"), 1) << log_.err;
  const JsonValue* game = end.find("game");
  EXPECT_EQ(game->find("flags")->find("reviveCount")->asInteger(), 0) << log_.err;
  EXPECT_FALSE(game->find("flags")->find("failure")->asBool());
  EXPECT_GT(end.find("field")->find("energy")->find("current")->asNumber(), 50);
}

TEST_F(Autoplay, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother) {
  auto finalDump = [&](const std::string& seed, const std::string& name) {
    std::filesystem::remove_all(path("data"));
    ProgramRun r = run({"--headless", "--autoplay", "--seed", seed, "--frames", "3000", "--dump", name});
    EXPECT_EQ(r.status, 0) << r.err;
    return readFile(path(name));
  };
  std::string first = finalDump("7", "a.json");
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, finalDump("7", "b.json"));
  EXPECT_NE(first, finalDump("8", "c.json"));
}

TEST_F(Autoplay, TapsTheCentreWhenNothingItKnowsIsOnScreen) {
  // The engine demo has none of the game's screens.
  ProgramRun r = run({"--headless", "--autoplay", "--scene", "demo", "--frames", "1300", "--record", "r.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(count(r.err, "nothing known on screen for 600 frames: tapping the centre"), 2) << r.err;
  std::string recording = readFile(path("r.txt"));
  EXPECT_NE(recording.find("600 down 0 512 384\n601 up 0 512 384\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find("1200 down 0 512 384\n1201 up 0 512 384\n"), std::string::npos) << recording;
}

}  // namespace
}  // namespace host::testing
