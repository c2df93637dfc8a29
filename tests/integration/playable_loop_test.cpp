// The whole loop a player goes through once the lessons are behind him (a fresh data directory
// with the guided first game counted and the power-up lessons given; tutorial_scenario_test.cpp
// plays the guided game), through
// the program, headless: the splash, the main menu, Play, a game lost while holding fire, the
// result popup, Retry, the gun selection that a counted game brings (closed), a second lost game,
// Home. Each step is checked in the dump and photographed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/test/json_reader.h"
#include "program_fixture.h"

namespace host::testing {
namespace {

constexpr const char* kHomeButton = "TMorl_UI_Option_General_Icons_Home_NormalState";

// Holding fire the old man stands still: he never walks into the energy drops, so the drain
// (one point a second) or the zombies end the game well within two and a half minutes.
const std::string kLoopScript = std::string() +
                                "wait-seconds 7\n"
                                "dump 1-menu.json\nscreenshot 1-menu.png\n"
                                "tap-frame " + kPlayFrame + "\n"
                                "wait-seconds 8\n"
                                "dump 2-game.json\nscreenshot 2-game.png\n"
                                "down 0.5 0.5\nwait-seconds 150\nup 0.5 0.5\nwait-seconds 3\n"
                                "dump 3-result.json\nscreenshot 3-result.png\n"
                                "tap 0.5 0.5\nwait-seconds 3\n"
                                "tap-frame " + kPlayFrame + "\n"
                                "wait-seconds 8\n"
                                "tap-frame " + kCloseFrame + "\nwait-seconds 1\n"
                                "dump 4-retry.json\nscreenshot 4-retry.png\n"
                                "down 0.5 0.5\nwait-seconds 150\nup 0.5 0.5\nwait-seconds 6\n"
                                "dump 5-result.json\n"
                                "tap-frame " + kHomeButton + "\n"
                                "wait-seconds 5\n"
                                "dump 6-home.json\nscreenshot 6-home.png\n";

class PlayableLoop : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_EQ(run({"store", "set", "GAME PLAY SESSION COUNT", "int", "0"}).status, 0);  // the guided game played
    for (const char* lesson : {"Played Tutorial for Shock Wave Powerup", "Played Tutorial for Thunder Powerup",
                               "Played Tutorial for Nuke Powerup"})
      ASSERT_EQ(run({"store", "set", lesson, "bool", "true"}).status, 0);
    writeFile(path("loop.txt"), kLoopScript);
    ProgramRun r = run({"--headless", "--seed", "3", "--script", "loop.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
  }

  JsonValue dump(const std::string& name) {
    JsonParseResult parsed = parseJson(readFile(path(name)));
    EXPECT_TRUE(parsed.ok()) << name << ": " << parsed.error;
    return parsed.value;
  }

  static long long integerAt(const JsonValue& root, std::initializer_list<const char*> keys) {
    const JsonValue* v = &root;
    for (const char* key : keys) {
      v = v->find(key);
      if (!v) {
        ADD_FAILURE() << "no field " << key;
        return -1;
      }
    }
    return v->asInteger();
  }

  static const JsonValue* button(const JsonValue& root, const std::string& frame) {
    for (const JsonValue& b : root.find("ui")->find("buttons")->items())
      if (b.find("frame")->asString() == frame) return &b;
    return nullptr;
  }

  static std::string popupName(const JsonValue& root) {
    return root.find("ui")->find("popups")->find("currentName")->asString();
  }

  static long long kills(const JsonValue& root) {
    return integerAt(root, {"game", "progress", "Best_Progress_Zombie_Killed", "current"});
  }
};

TEST_F(PlayableLoop, MenuPlayLoseRetryLoseHome) {
  // The main menu, first launch: the free coins wait to be collected, Play can be pressed.
  JsonValue menu = dump("1-menu.json");
  EXPECT_EQ(integerAt(menu, {"ui", "sceneType"}), 1);
  EXPECT_EQ(menu.find("ui")->find("freeCoins")->find("text")->asString(), "COLLECT");
  const JsonValue* play = button(menu, kPlayFrame);
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(play->find("enabled")->asBool());
  EXPECT_EQ(integerAt(menu, {"game", "gamePlayCount"}), 0) << "only the guided game is behind him";
  const long long coinsAtStart = integerAt(menu, {"game", "hud", "HUD_GOLD"});

  // Play: the in-game menu over stage 1.
  JsonValue game = dump("2-game.json");
  EXPECT_EQ(integerAt(game, {"ui", "sceneType"}), 3);
  EXPECT_EQ(integerAt(game, {"field", "stage"}), 1);
  EXPECT_EQ(popupName(game), "");

  // Lost: the result popup, the kills of this game counted, the first game counted.
  JsonValue result = dump("3-result.json");
  EXPECT_EQ(popupName(result), "POPUP_GAME_RESULT");
  EXPECT_TRUE(result.find("ui")->find("popups")->find("appeared")->asBool());
  const long long firstKills = kills(result);
  EXPECT_GT(firstKills, 0) << "holding fire kills the first walkers";
  EXPECT_EQ(integerAt(result, {"game", "gamePlayCount"}), 1);
  EXPECT_EQ(integerAt(result, {"store", "Best_Progress_Zombie_Killed", "value"}), firstKills);
  EXPECT_GE(integerAt(result, {"game", "hud", "HUD_GOLD"}), coinsAtStart) << "the corpses paid coins";
  EXPECT_EQ(integerAt(result, {"game", "rank"}), integerAt(result, {"store", "PLAYER RANK", "value"}));

  // Retry: the popups have gone, a new game runs on stage 1 with its kill count back at 0.
  JsonValue retry = dump("4-retry.json");
  EXPECT_EQ(popupName(retry), "");
  EXPECT_EQ(integerAt(retry, {"ui", "sceneType"}), 3);
  EXPECT_EQ(integerAt(retry, {"field", "stage"}), 1);
  EXPECT_EQ(kills(retry), 0);

  // Lost again, then Home: the main menu once more, two games counted and stored.
  JsonValue second = dump("5-result.json");
  EXPECT_EQ(popupName(second), "POPUP_GAME_RESULT");
  EXPECT_EQ(integerAt(second, {"game", "gamePlayCount"}), 2);
  JsonValue home = dump("6-home.json");
  EXPECT_EQ(integerAt(home, {"ui", "sceneType"}), 1);
  EXPECT_EQ(popupName(home), "");
  EXPECT_EQ(integerAt(home, {"store", "GAME PLAY SESSION COUNT", "value"}), 2) << "both games stored";
  EXPECT_GE(integerAt(home, {"store", "Best_Progress_Zombie_Killed", "value"}), firstKills);
  ASSERT_NE(button(home, kPlayFrame), nullptr);
  EXPECT_TRUE(button(home, kPlayFrame)->find("enabled")->asBool()) << "the menu is ready for another game";

  for (const char* shot : {"1-menu.png", "2-game.png", "3-result.png", "4-retry.png", "6-home.png"})
    EXPECT_GT(std::filesystem::file_size(path(shot)), 10'000u) << shot;
}

}  // namespace
}  // namespace host::testing
