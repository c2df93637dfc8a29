// The dump's "ui" section through the program, headless: the main menu with its buttons and free
// coins, the game menu once Play is tapped, and the result popup of a game left to the zombies.
#include <gtest/gtest.h>

#include <string>

#include "host/test/json_reader.h"
#include "program_fixture.h"

namespace host::testing {
namespace {

// Every test gets a complete run of its own: `SetUp` plays one scripted session that leaves three
// dumps, and the tests only read those files. `dump` parses one, `ui` takes its "ui" section and
// `button` searches that section by frame name.
class UiDump : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // A player past the guided first game; nobody touches the game after Play: the zombies end it
    // within two minutes.
    ASSERT_EQ(run({"store", "set", "GAME PLAY SESSION COUNT", "int", "0"}).status, 0);
    // The result dump comes 5 + 120 = 125 s after the tap on Play, just past the two minutes the
    // zombies are given to end the game.
    writeFile(path("s.txt"), std::string("wait-seconds 6\ndump menu.json\ntap-frame ") + kPlayFrame +
                                 "\nwait-seconds 5\ndump game.json\nwait-seconds 120\ndump result.json\n");
    ProgramRun r = run({"--headless", "--seed", "1", "--script", "s.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
  }
  JsonValue dump(const std::string& name) {
    JsonParseResult parsed = parseJson(readFile(path(name)));
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return parsed.value;
  }
  // Returns a copy, since `section` points into `whole`, which is gone on return. A dump without
  // the section gives a default value.
  JsonValue ui(const std::string& name) {
    JsonValue whole = dump(name);
    const JsonValue* section = whole.find("ui");
    return section ? *section : JsonValue();
  }
  // The result points into `ui`, so the caller must keep that section in a variable while using
  // it. The frame name must match exactly, the first match wins, and null means that no button
  // shows the frame.
  static const JsonValue* button(const JsonValue& ui, const std::string& frame) {
    for (const JsonValue& entry : ui.find("buttons")->items()) {
      if (entry.find("frame")->asString() == frame) return &entry;
    }
    return nullptr;
  }
};

TEST_F(UiDump, TheMainMenuListsItsButtonsAndTheFreeCoins) {
  JsonValue menu = ui("menu.json");
  EXPECT_EQ(menu.find("sceneType")->asInteger(), 1);
  EXPECT_EQ(menu.find("sceneName")->asString(), "main menu");
  const JsonValue* play = button(menu, kPlayFrame);
  ASSERT_TRUE(play);
  // Positions are fractions, with y counted up from the bottom edge: 0.3 is three tenths of the
  // way up. The tolerance leaves room for float rounding.
  EXPECT_NEAR(play->find("position")->items()[0].asNumber(), 0.5, 1e-4) << "the play button's shown place";
  EXPECT_NEAR(play->find("position")->items()[1].asNumber(), 0.3, 1e-4);
  EXPECT_GT(play->find("size")->items()[0].asNumber(), 0);
  EXPECT_TRUE(play->find("visible")->asBool() && play->find("enabled")->asBool());
  EXPECT_FALSE(play->find("selected")->asBool());
  // The result popup has a button with this same frame but type 2, so the type tells the two
  // apart.
  EXPECT_EQ(play->find("type")->asInteger(), 1);
  const JsonValue* video = button(menu, "TMorl_UI_Option_General_Icons_Video_NormalState");
  ASSERT_TRUE(video);
  EXPECT_TRUE(video->find("enabled")->asBool()) << "the desktop host has a video ready 2 s after its start";

  const JsonValue* coins = menu.find("freeCoins");
  ASSERT_TRUE(coins && coins->find("text"));
  EXPECT_EQ(coins->find("text")->asString(), "COLLECT") << "a fresh install has its free coins waiting";
  EXPECT_FALSE(coins->find("waiting")->asBool());
  EXPECT_EQ(menu.find("hud")->find("coins")->asString(), "100");
  // With no popup up, "current" is present and holds null; with one up it holds the popup's
  // number.
  EXPECT_TRUE(menu.find("popups")->find("current")->isNull());
  EXPECT_FALSE(menu.find("popups")->find("visible")->asBool());
}

TEST_F(UiDump, InAGameTheMenuHasNoFreeCoinsAndTheHudShowsTheEnergy) {
  JsonValue game = ui("game.json");
  EXPECT_EQ(game.find("sceneName")->asString(), "game menu");
  EXPECT_TRUE(game.find("freeCoins")->isNull());
  EXPECT_FALSE(button(game, kPlayFrame)) << "the main menu's buttons went with it";
  EXPECT_TRUE(button(game, "UI_settingUp"));
  // At the point a second that the stage 3 test reckons with, the 5 s since Play take at most 5
  // points, so the drain alone leaves 95 or more; 90 gives some slack.
  double energy = game.find("hud")->find("energy")->asNumber();
  EXPECT_GT(energy, 90);
  EXPECT_LE(energy, 100);
  EXPECT_FALSE(game.find("hud")->find("blinking")->asBool());
}

TEST_F(UiDump, TheResultPopupIsThePopupManagersCurrentOneWithItsButtons) {
  JsonValue result = ui("result.json");
  const JsonValue* popups = result.find("popups");
  EXPECT_EQ(popups->find("current")->asInteger(), 3);
  EXPECT_EQ(popups->find("currentName")->asString(), "POPUP_GAME_RESULT");
  EXPECT_TRUE(popups->find("appeared")->asBool());
  EXPECT_TRUE(popups->find("visible")->asBool());
  EXPECT_FALSE(popups->find("loading")->asBool());
  EXPECT_TRUE(popups->find("putAside")->items().empty());
  for (const char* frame : {kPlayFrame, "TMorl_UI_Option_General_Icons_Home_NormalState"}) {
    const JsonValue* entry = button(result, frame);
    ASSERT_TRUE(entry) << frame;
    EXPECT_EQ(entry->find("type")->asInteger(), 2) << frame << ": a popup's button";
    EXPECT_TRUE(entry->find("enabled")->asBool()) << frame << ": the show ended long ago";
  }
}

// The power-up buttons wait below the bottom edge until the player has power-ups to fire.
constexpr const char* kPowerupFrames[] = {"TMorl_UI_GeneralIcons_BoostOrange_NormalState",
                                          "TMorl_UI_GeneralIcons_BoostBlue_NormalState",
                                          "TMorl_UI_GeneralIcons_BoostBrown_NormalState"};

// The dump lists widgets twice, under "buttons" and under "nodes", and the frame name joins the
// two. A button with no node of its frame is passed over; where several share a frame, each pair
// must agree.
TEST_F(UiDump, TheButtonsAndTheTouchableNodesAgreeOnEveryWidget) {
  for (const char* name : {"menu.json", "game.json", "result.json"}) {
    JsonValue whole = dump(name);
    for (const JsonValue& entry : whole.find("ui")->find("buttons")->items()) {
      const std::string frame = entry.find("frame")->asString();
      for (const JsonValue& node : whole.find("nodes")->items()) {
        if (node.find("frame")->asString() != frame) continue;
        EXPECT_EQ(node.find("enabled")->asBool(), entry.find("enabled")->asBool()) << name << ": " << frame;
        EXPECT_EQ(node.find("onScreen")->asBool(), entry.find("onScreen")->asBool()) << name << ": " << frame;
      }
    }
  }
  // Agreement would also hold if both lists said false, so one button known to be on screen is
  // checked for true.
  JsonValue menu = ui("menu.json");
  const JsonValue* video = button(menu, "TMorl_UI_Option_General_Icons_Video_NormalState");
  ASSERT_TRUE(video);
  EXPECT_TRUE(video->find("onScreen")->asBool());
}

TEST_F(UiDump, AWidgetBelowTheScreenIsListedOffScreenAndIsNoTapTarget) {
  JsonValue game = ui("game.json");
  for (const char* frame : kPowerupFrames) {
    const JsonValue* entry = button(game, frame);
    ASSERT_TRUE(entry) << frame;
    EXPECT_LT(entry->find("position")->items()[1].asNumber(), 0) << frame;
    EXPECT_FALSE(entry->find("onScreen")->asBool()) << frame;
  }
  // The contrast to the loop above: a button in its place reports true, so the flag is not simply
  // false for the whole menu.
  EXPECT_TRUE(button(game, "UI_settingUp")->find("onScreen")->asBool());

  // The tap on the power-up button is the script's fourth line, hence "tap.txt:4" in the expected
  // error.
  writeFile(path("tap.txt"), std::string("wait-seconds 6\ntap-frame ") + kPlayFrame + "\nwait-seconds 5\ntap-frame " +
                                 kPowerupFrames[0] + "\n");
  ProgramRun r = run({"--headless", "--seed", "1", "--script", "tap.txt"});
  // A script step that cannot be done fails the run with status 1, unlike the 2 for a data
  // directory in use.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(std::string("tap.txt:4: tap-frame: no visible, enabled touchable node shows '") +
                       kPowerupFrames[0] + "'"),
            std::string::npos)
      << r.err;
}

}  // namespace
}  // namespace host::testing
