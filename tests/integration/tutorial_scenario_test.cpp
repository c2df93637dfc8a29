// The guided first game through the program, headless, from a fresh data directory: a script
// does what each lesson's hand shows (a tap where it points, a swipe where it swipes, a held
// finger where it asks to shoot), each lesson's text comes in order, the tutorial ends, the game
// play count leaves -1 and play goes on as a normal game; the autoplay bot plays through the
// tutorial into normal games on its own, also when he fails in the middle of a lesson.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/test/json_reader.h"
#include "program_fixture.h"

namespace host::testing {
namespace {

constexpr int kPollFrames = 30;
constexpr int kPollsPerLesson = 200;  // 100 s for a lesson to follow the last
constexpr float kSwipeLength = 0.1f;  // of the visible area
constexpr int kEndBursts = 60;        // 3 s each
constexpr float kPi = 3.14159265358979f;

const char* const kTapShoot = "Tap and Hold here \n to shoot the facing zombies!";
const char* const kFaceZombie = "Do a small Swipe from here \n towards the zombie to instantly face it!";

// The lessons that hold the game, in the order a player meets them: step and text.
const std::vector<std::pair<int, std::string>> kLessons = {
    {0, "Gotta keep going around my\n Beer Barrel to protect it\n from Zombies!"},
    {1, "This Beer-energy will \n help you stay alive!"},
    {2, "Keep track of your energy.\nYou will become a \n zombie if this goes empty!"},
    {3, kTapShoot},
    {4, "This is the Gravetally meter,\nindicating the number of \nzombies you kill!"},
    {5, "Some zombies drop RIP coins,\nwhich will help you buy cool stuff!"},
    {6, "Do a small Swipe from here \n towards the Gun boost\n to pick it!"},
    {8, "The Ammo count of the new \n gun is displayed here."},
    {9, kFaceZombie},
    {11, kTapShoot},
    {13, kFaceZombie},
    {15, kTapShoot},
};

struct Lesson {
  int step = -1;
  std::string text;
  std::string hand;
  float x = 0, y = 0, angle = 0;
};

struct Look {
  bool paused = false;
  bool guided = false;
  int step = -1;
  long long gamePlayCount = 0;
  long long generated = 0;
  std::optional<Lesson> lesson;
};

Look look(const std::string& file) {
  JsonParseResult parsed = parseJson(readFile(file));
  EXPECT_TRUE(parsed.ok()) << file << ": " << parsed.error;
  const JsonValue& dump = parsed.value;
  Look seen;
  seen.paused = dump.find("game")->find("flags")->find("paused")->asBool();
  seen.gamePlayCount = dump.find("game")->find("gamePlayCount")->asInteger();
  const JsonValue* field = dump.find("field");
  if (field && field->isObject()) {
    seen.guided = field->find("tutorial")->find("guided")->asBool();
    seen.step = static_cast<int>(field->find("tutorial")->find("step")->asInteger());
  }
  const JsonValue* zombies = dump.find("zombies");
  if (zombies && zombies->isObject()) seen.generated = zombies->find("generated")->asInteger();
  const JsonValue* lesson = dump.find("ui")->find("lesson");
  if (lesson && lesson->isObject()) {
    const auto& point = lesson->find("point")->items();
    seen.lesson = Lesson{seen.step, lesson->find("text")->asString(), lesson->find("hand")->asString(),
                         static_cast<float>(point[0].asNumber()), static_cast<float>(point[1].asNumber()),
                         static_cast<float>(lesson->find("swipeAngle")->asNumber())};
  }
  return seen;
}

std::string at(float x, float y) { return std::to_string(x) + std::string(" ") + std::to_string(y); }

// What the lesson's hand shows, as script lines. A lesson that teaches shooting leaves the finger
// down (`*holding`), and the next gesture lifts it first.
std::string gestureFor(const Lesson& lesson, bool* holding, std::string* heldAt) {
  std::string lines;
  if (*holding) lines += "up " + *heldAt + "\n";
  *holding = false;
  const std::string point = at(lesson.x, lesson.y);
  if (lesson.hand == "swipe") {
    const float a = lesson.angle * kPi / 180.0f;
    lines += "swipe " + point + std::string(" ") + at(lesson.x + kSwipeLength * std::cos(a), lesson.y + kSwipeLength * std::sin(a)) + "\n";
  } else if (lesson.text == kTapShoot) {
    lines += "down " + point + "\n";
    *holding = true;
    *heldAt = point;
  } else {
    lines += "tap " + point + "\n";
  }
  return lines;
}

class TutorialScenario : public ProgramTest {
protected:
  // Runs the script from a fresh data directory, with `polls` dumps every kPollFrames frames
  // after it; the dumps' names.
  std::vector<std::string> runFresh(const std::string& script, int polls, const std::string& tag) {
    std::filesystem::remove_all(path("data"));
    std::string full = script;
    std::vector<std::string> dumps;
    for (int i = 0; i < polls; ++i) {
      dumps.push_back(path(tag + "-" + std::to_string(i) + ".json"));
      full += std::string("wait ") + std::to_string(kPollFrames) + "\ndump " + dumps.back() + "\n";
    }
    writeFile(path("s.txt"), full);
    ProgramRun r = run({"--headless", "--seed", "5", "--script", "s.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    return dumps;
  }
};

TEST_F(TutorialScenario, AScriptFollowingEachLessonsHandPlaysTheGuidedGameIntoANormalOne) {
  std::string script = std::string("wait-seconds 6.5\ntap-frame ") + kPlayFrame + "\n";
  bool holding = false;
  std::string heldAt;
  std::vector<std::pair<int, std::string>> met;
  // Lesson by lesson: run until the next lesson holds the game (or asks to shoot while play
  // runs), then do what its hand shows there, and run again with that gesture in the script.
  for (int run = 0; met.size() < kLessons.size(); ++run) {
    ASSERT_LT(run, 2 * static_cast<int>(kLessons.size())) << "the lessons do not move on";
    const std::vector<std::string> dumps = runFresh(script, kPollsPerLesson, std::string("l") + std::to_string(run));
    int found = -1;
    Look seen;
    for (std::size_t i = 0; i < dumps.size() && found < 0; ++i) {
      seen = look(dumps[i]);
      if (!seen.lesson || !seen.guided) continue;
      const bool holds = seen.paused && (met.empty() || seen.step != met.back().first);
      const bool asksToShoot = !seen.paused && !holding && seen.lesson->text == kTapShoot;
      if (holds || asksToShoot) found = static_cast<int>(i);
    }
    ASSERT_GE(found, 0) << "no lesson after step " << (met.empty() ? -1 : met.back().first);
    script += std::string("wait ") + std::to_string(kPollFrames * (found + 1)) + "\n";
    if (!seen.paused) {
      script += std::string("down ") + at(seen.lesson->x, seen.lesson->y) + "\n";
      holding = true;
      heldAt = at(seen.lesson->x, seen.lesson->y);
      continue;
    }
    met.emplace_back(seen.step, seen.lesson->text);
    EXPECT_EQ(met.back(), kLessons[met.size() - 1]) << "lesson " << met.size() - 1;
    // The first touches of a lesson are held back for 0.5 s.
    script += "wait 40\n";
    script += gestureFor(*seen.lesson, &holding, &heldAt);
  }

  // The last zombies: the finger shoots in bursts, and between them the old man runs round to
  // face them (and to his beer). The tutorial ends and play goes on.
  std::vector<std::string> dumps;
  for (int burst = 0; burst < kEndBursts; ++burst) {
    dumps.push_back(path(std::string("end-") + std::to_string(burst) + ".json"));
    script += "wait 60\nup " + heldAt + "\nwait 60\ndown " + heldAt + "\nwait 60\ndump " + dumps.back() + "\n";
  }
  runFresh(script, 0, "end");
  int ended = -1;
  for (std::size_t i = 0; i < dumps.size() && ended < 0; ++i) {
    const Look seen = look(dumps[i]);
    EXPECT_EQ(seen.gamePlayCount, seen.guided ? -1 : 0) << dumps[i] << ": the count moves when the tutorial ends";
    if (!seen.guided) ended = static_cast<int>(i);
  }
  ASSERT_GE(ended, 0) << "the tutorial did not end";
  const Look after = look(dumps[ended]);
  EXPECT_EQ(after.step, -1);
  EXPECT_EQ(after.gamePlayCount, 0) << "the first game counted once the tutorial was completed";
  bool normalStage = false;
  for (std::size_t i = ended; i < dumps.size() && !normalStage; ++i) {
    const Look seen = look(dumps[i]);
    EXPECT_FALSE(seen.guided) << dumps[i];
    EXPECT_FALSE(seen.lesson && seen.paused) << dumps[i] << ": no lesson holds a normal game";
    normalStage = !seen.paused && seen.generated > 0;
  }
  EXPECT_TRUE(normalStage) << "no normal stage released its zombies after the tutorial";
}

// Ten minutes of the bot from a fresh data directory: the tutorial's gestures, then normal games,
// a revive among them, and a game over (seed 1: the revive near frame 26670, the game over near
// 29480).
TEST_F(TutorialScenario, TheBotPlaysThroughTheTutorialIntoNormalGamesAndRevives) {
  ProgramRun r = run({"--headless", "--autoplay", "--seconds", "600", "--seed", "1", "--dump", "end.json"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("tapped where the lesson's hand points"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("swiped where the lesson's hand swipes"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("revived with"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("game 1 over"), std::string::npos) << r.err;
  const Look end = look(path("end.json"));
  EXPECT_FALSE(end.guided);
  EXPECT_GE(end.gamePlayCount, 1) << "the tutorial and at least one normal game are counted";
}

// Seed 3's bot runs out of energy while the lesson on facing the zombie holds the game (step 9,
// near frame 7280): the revive sweeps that zombie off the field, the lesson starts again from its
// release, and the guided game ends near frame 8300 instead of waiting for a zombie that is gone.
TEST_F(TutorialScenario, TheGuidedGameEndsAfterTheOldManFailsAtTheFacingLesson) {
  ProgramRun r = run({"--headless", "--autoplay", "--frames", "9600", "--seed", "3", "--dump", "end.json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Look end = look(path("end.json"));
  EXPECT_FALSE(end.guided) << "the guided game still runs, at step " << end.step;
  EXPECT_EQ(end.gamePlayCount, 0) << "the first game counted once the tutorial was completed";
}

}  // namespace
}  // namespace host::testing
