// The settings panel, the stats popup and the message popups through the program, headless: the
// sound switch, home and help during a game, the credits rolling, the stats of a stored player,
// the insufficient-coins advice and the free-coins reward of a watched video.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/test/json_reader.h"
#include "program_fixture.h"

namespace host::testing {
namespace {

// The same button frame opens the settings panel on the main menu and during a game; the panel's
// `set` in the dump tells which of the two sets of buttons came up.
constexpr const char* kSettings = "UI_settingUp";
constexpr const char* kRed = "TMorl_UI_General_Red_Button_Normal_State";
// The headless clock's default start, 2026-01-05T10:00:00 UTC, in epoch seconds.
constexpr long long kClockStart = 1767607200;
// From the start to the main menu standing ready; from Play to the gun select popup landed; then
// its close and the stage running again.
const std::string kToMenu = "wait-seconds 7\n";
// Must follow kToMenu, since the play button has to be on screen when it is tapped. It also counts
// on a gun select popup to close, so the tests that use it call storedPlayer() first. The waits
// add up to 10 s, which puts the running stage at about 17 s after the launch.
const std::string kIntoGame =
    std::string("tap-frame ") + kPlayFrame + "\nwait-seconds 9\ntap-frame " + kCloseFrame + "\nwait-seconds 1\n";

// A test stores its values first, then plays one script in a single launch, then reads the dumps
// that script wrote. Storing and reading back the store are launches of their own, so what they
// share with the game is the store on disk and not its memory.
class SettingsScenario : public ProgramTest {
protected:
  // The assertion inside ends only this helper and marks the test failed; the test itself runs on.
  // The helper returns void because a fatal gtest assertion needs that.
  void store(const std::string& key, const std::string& type, const std::string& value) {
    ProgramRun r = run({"store", "set", key, type, value});
    ASSERT_EQ(r.status, 0) << key << ": " << r.err;
  }
  // A player with three sessions behind him, for the tests that need a gun select popup or a known
  // purse. `coins` is the balance the later checks count from: 100 grows to 125 by a video, and 5
  // is too little to rent with.
  void storedPlayer(int coins = 100) {
    store("GAME PLAY SESSION COUNT", "int", "3");
    store("HUD_GOLD", "int", std::to_string(coins));
    store("Played Rent Gun Popup", "bool", "true");
  }
  // Overwrites s.txt, so a test's script is one whole string and not several calls. The seed is
  // fixed to make runs repeat. The exit status is left to the caller, who must assert it before
  // reading dumps, because a run that failed may not have written them.
  ProgramRun play(const std::string& script, const std::vector<std::string>& options = {}) {
    writeFile(path("s.txt"), script);
    std::vector<std::string> arguments = {"--headless", "--seed", "5", "--script", "s.txt"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return run(arguments);
  }
  // A dump that does not parse fails the test but still returns a value, so the lookups after it
  // run regardless. The tree is returned by value and owned by the caller.
  JsonValue dump(const std::string& name) {
    JsonParseResult parsed = parseJson(readFile(path(name)));
    EXPECT_TRUE(parsed.ok()) << name << ": " << parsed.error;
    return parsed.value;
  }
  // The reference points into `d`, so keep the dump in a named variable while using it; calling
  // this on the result of dump() directly would leave it dangling. The helpers below return copies
  // and can take a temporary.
  static const JsonValue& settings(const JsonValue& d) { return *d.find("settings"); }
  // Empty when no popup is open, which is how the tests check that one has closed.
  static std::string current(const JsonValue& d) { return d.find("ui")->find("popups")->find("currentName")->asString(); }
  static std::string scene(const JsonValue& d) { return d.find("ui")->find("sceneName")->asString(); }
  // Keeps the order of the dump, which the stats test relies on when it compares the whole list.
  static std::vector<std::string> texts(const JsonValue& d) {
    std::vector<std::string> all;
    for (const JsonValue& text : settings(d).find("popupTexts")->items()) all.push_back(text.asString());
    return all;
  }
  // Matches a whole text, not a part of it: spaces and line breaks in the expected string count.
  // To look for a clause within a longer text, search the texts yourself, as the renting test
  // does.
  static bool hasText(const JsonValue& d, const std::string& text) {
    for (const std::string& shown : texts(d))
      if (shown == text) return true;
    return false;
  }
  // The panel must be open in this dump. An empty result means that it has no button of that name.
  static std::string panelFrame(const JsonValue& d, const std::string& name) {
    for (const JsonValue& button : settings(d).find("panel")->find("buttons")->items())
      if (button.find("name")->asString() == name) return button.find("frame")->asString();
    return "";
  }
  // Launches the program again to read the store, so a value found here outlived the game that
  // wrote it. A key that is absent gives an empty string, distinct from "false" and "0". Meant for
  // switches and whole numbers; a fraction would not survive the integer conversion.
  std::string storedValue(const std::string& key) {
    ProgramRun r = run({"store", "dump"});
    EXPECT_EQ(r.status, 0) << r.err;
    JsonParseResult parsed = parseJson(r.out);
    const JsonValue* entry = parsed.value.find(key);
    if (!entry) return "";
    const JsonValue* value = entry->find("value");
    if (value->isBool()) return value->asBool() ? "true" : "false";
    return std::to_string(value->asInteger());
  }
};

TEST_F(SettingsScenario, TheSoundButtonStoresTheSwitchAndSilencesTheGame) {
  // The sound button is tapped by its "on" frame, so this works only while the sound is on, as the
  // fresh store leaves it. The panel stays open after that tap, which lets off.json show the
  // changed frame; the tap at 0.6 0.6 then closes it.
  ProgramRun r = play(kToMenu + "tap-frame " + kSettings + "\nwait-seconds 0.3\ndump open.json\n" +
                      "tap-frame TMorl_UI_Option_Sound_On_Icon_Normal_State\nwait 2\ndump off.json\n" +
                      "tap 0.6 0.6\nwait-seconds 0.3\ndump closed.json\n");
  ASSERT_EQ(r.status, 0) << r.err;
  JsonValue open = dump("open.json");
  ASSERT_TRUE(settings(open).find("panel")->isObject());
  EXPECT_EQ(settings(open).find("panel")->find("set")->asString(), "main menu");
  EXPECT_EQ(settings(open).find("panel")->find("buttons")->items().size(), 5u);
  EXPECT_TRUE(open.find("game")->find("playSound")->asBool());

  JsonValue off = dump("off.json");
  EXPECT_FALSE(off.find("game")->find("playSound")->asBool());
  EXPECT_EQ(panelFrame(off, "sound"), "TMorl_UI_Option_Sound_Off_Icon_Normal_State");
  JsonValue closed = dump("closed.json");
  EXPECT_TRUE(settings(closed).find("panel")->isNull()) << "a tap anywhere closes the panel";
  EXPECT_EQ(storedValue("Can play sound for Game"), "false");
}

TEST_F(SettingsScenario, HomeFromTheInGamePanelEndsTheGameForTheMainMenu) {
  storedPlayer();
  ProgramRun r = play(kToMenu + kIntoGame + "tap-frame " + kSettings + "\nwait-seconds 0.3\ndump panel.json\n" +
                      "tap-frame TMorl_UI_Option_General_Icons_Home_NormalState\nwait-seconds 3\ndump home.json\n");
  ASSERT_EQ(r.status, 0) << r.err;
  JsonValue panel = dump("panel.json");
  ASSERT_TRUE(settings(panel).find("panel")->isObject());
  EXPECT_EQ(settings(panel).find("panel")->find("set")->asString(), "game menu");
  EXPECT_TRUE(settings(panel).find("panel")->find("pausedLabel")->asBool());
  EXPECT_TRUE(panel.find("game")->find("flags")->find("paused")->asBool());
  JsonValue home = dump("home.json");
  EXPECT_EQ(scene(home), "main menu");
  // Not merely paused behind the menu: the game is over.
  EXPECT_FALSE(home.find("game")->find("flags")->find("started")->asBool());
}

TEST_F(SettingsScenario, HelpAsksAboutTheTutorialNoReopensThePanelAndYesRestartsAsTheTutorial) {
  storedPlayer();
  // Starts from a closed panel and ends with the question standing open; it is played twice, once
  // to answer NO and once to answer YES.
  const std::string toQuestion = std::string("tap-frame ") + kSettings + "\nwait-seconds 0.3\n" +
                                 "tap-frame TMorl_UI_Option_Help_Icon_Normal_State\nwait-seconds 1.2\n";
  // NO brings the panel back, so the tap at 0.6 0.6 has to close it before toQuestion can open it
  // afresh for the YES round.
  ProgramRun r = play(kToMenu + kIntoGame + toQuestion + "dump question.json\ntap-frame " + kRed +
                      "\nwait-seconds 0.6\ndump no.json\ntap 0.6 0.6\nwait-seconds 0.3\n" + toQuestion + "tap-frame " +
                      kGreenButtonFrame + "\nwait-seconds 1\ndump yes.json\n");
  ASSERT_EQ(r.status, 0) << r.err;
  JsonValue question = dump("question.json");
  EXPECT_EQ(current(question), "POPUP_PLAY_TUTORIAL");
  EXPECT_TRUE(hasText(question, "Are you sure you would like to end the current \n game session and begin the Tutorial?"));
  EXPECT_TRUE(hasText(question, "YES"));
  EXPECT_TRUE(hasText(question, "NO"));
  JsonValue no = dump("no.json");
  EXPECT_EQ(current(no), "");
  ASSERT_TRUE(settings(no).find("panel")->isObject()) << "NO opens the panel again";
  EXPECT_FALSE(settings(no).find("tutorial")->find("active")->asBool());

  JsonValue yes = dump("yes.json");
  EXPECT_EQ(current(yes), "");
  EXPECT_EQ(scene(yes), "game menu");
  EXPECT_TRUE(settings(yes).find("tutorial")->find("active")->asBool());
  // Step 0 and wave 1 together show a game begun anew, not the old one carried on with the
  // tutorial switched on.
  EXPECT_EQ(settings(yes).find("tutorial")->find("step")->asInteger(), 0);
  EXPECT_EQ(yes.find("game")->find("waveCount")->asInteger(), 1);
  EXPECT_TRUE(yes.find("game")->find("flags")->find("started")->asBool()) << "the game was started again";
}

TEST_F(SettingsScenario, TheCreditsStandStillForFiveSecondsAndThenRollByThemselves) {
  // The dumps fall 1.5 s, 4.5 s and 7.5 s after the tap on the credits button. With a five-second
  // rest, the second is still within it, and the third is past it even if the rest began only once
  // the popup had landed, at 1.5 + 5 = 6.5 s.
  ProgramRun r = play(kToMenu + "tap-frame " + kSettings + "\nwait-seconds 0.3\n" +
                      "tap-frame TMorl_UI_Option_Credit_Icon_Normal_State\nwait-seconds 1.5\ndump landed.json\n" +
                      "wait-seconds 3\ndump still.json\nwait-seconds 3\ndump rolling.json\n");
  ASSERT_EQ(r.status, 0) << r.err;
  JsonValue landed = dump("landed.json");
  EXPECT_EQ(current(landed), "POPUP_CREDITS");
  EXPECT_TRUE(settings(landed).find("panel")->isNull()) << "the panel closed for the credits";
  EXPECT_TRUE(hasText(landed, "Founder & CEO"));
  // The resting offset is measured rather than taken to be zero, so the layout may change without
  // breaking the test.
  const double start = settings(landed).find("credits")->find("offset")->asNumber();
  JsonValue still = dump("still.json");
  EXPECT_DOUBLE_EQ(settings(still).find("credits")->find("offset")->asNumber(), start);
  JsonValue later = dump("rolling.json");
  const JsonValue& rolling = *settings(later).find("credits");
  EXPECT_TRUE(rolling.find("rolling")->asBool());
  EXPECT_GT(rolling.find("offset")->asNumber(), start);
}

TEST_F(SettingsScenario, RateUsOnlyLogsTheStorePageUnlessTheUserAllowsABrowser) {
  const std::string script = kToMenu + "tap-frame " + kSettings + "\nwait-seconds 0.3\n" +
                             "tap-frame TMorl_UI_Option_General_Icons_ThumbsUp_NormalState\nwait-seconds 1.5\n" +
                             "dump rate.json\ntap-frame " + kGreenButtonFrame + "\nwait-seconds 0.6\ndump after.json\n";
  ProgramRun r = play(script);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(current(dump("rate.json")), "POPUP_RATE");
  JsonValue after = dump("after.json");
  EXPECT_EQ(current(after), "");
  ASSERT_TRUE(settings(after).find("panel")->isObject()) << "the panel opens again after the request";
  // Both streams are joined so that the test does not depend on which one the log goes to.
  const std::string logged = r.out + r.err;
  EXPECT_NE(logged.find("open address: https://"), std::string::npos) << logged;
  // The address alone would not show that the browser was left alone; this second part of the
  // message does.
  EXPECT_NE(logged.find("(not opened; set TMORL_ALLOW_OPEN_URL=1"), std::string::npos);
}

TEST_F(SettingsScenario, TheStatsPopupShowsTheStoredValuesDamagedOnesIncluded) {
  // Values a sound store would not hold: a negative count shows as 0, 12.8 loses its fraction and
  // shows as 12, and 1e300 is capped. Box's -40 is larger than the chef's 5 only if the sign is
  // ignored.
  store("GAME PLAY SESSION COUNT", "int", "-7");
  store("Number of Times Player Turn into Zombie", "double", "12.8");
  store("Number of Times Barrel Break", "double", "1e300");
  store("Zombie Killed Count of Chef", "double", "5");
  store("Zombie Killed Count of Box", "double", "-40");
  store("Highest Stage", "int", "14");
  ProgramRun r = play(kToMenu + "tap-frame TMorl_UI_Option_General_Icons_Stat_NormalState\nwait-seconds 1.5\ndump stats.json\n");
  ASSERT_EQ(r.status, 0) << r.err;
  JsonValue stats = dump("stats.json");
  EXPECT_EQ(current(stats), "POPUP_GAME_STATS");
  // Labels and values alternate after the title, and the whole list is compared, so a missing,
  // extra or moved text fails. The tally and the play time were never stored and show their zero
  // forms.
  const std::vector<std::string> expected = {"Game Stats",
                                             "Your Rank: ",
                                             "The Beginner",
                                             "Best Gravetally: ",
                                             "0",
                                             "Highest stage cleared: ",
                                             "14",
                                             "Total play time: ",
                                             "00:00:00",
                                             "Total number of play sessions: ",
                                             "0",
                                             "Number of times zombified: ",
                                             "12",
                                             "Number of times barrel was destroyed: ",
                                             "999999999",  // the store caps a huge counter at launch
                                             "Your worst enemy: "};
  EXPECT_EQ(texts(stats), expected) << "the worst enemy shows as the chef's picture, not as text";
}

TEST_F(SettingsScenario, RentingWithTooFewCoinsAdvisesWhenTheFreeCoinsAreBackAndHomeLeavesTheGame) {
  storedPlayer(5);
  // With the countdown begun at the headless clock's own start, only the seconds of this run are
  // taken off. 8200 s is 2 h 16 min 40 s; cut to whole minutes that is 8160 s, and some 20 s later
  // about 8140 s remain, which reads 2h:15m. Longer waits in the script, approaching a minute in
  // all, would change the text.
  store("Free Coin Background Start Time", "int", std::to_string(kClockStart));
  // The menu keeps whole minutes of it: 2 h 16 min from its appearance, 2 h 15 min and some
  // seconds left when the advice shows.
  store("Free Coin Remaining Time", "int", "8200");
  // kIntoGame is not used here because it would close the gun select. The swipe moves on to
  // another gun, and the green button then asks to rent it.
  ProgramRun r = play(kToMenu + "tap-frame " + kPlayFrame + "\nwait-seconds 9\nswipe 0.6 0.3 0.35 0.3 8\nwait-seconds 2\n" +
                      "tap-frame " + kGreenButtonFrame + "\nwait-seconds 1.5\ndump advice.json\n" +
                      "tap-frame TMorl_UI_Option_General_Icons_Home_NormalState\nwait-seconds 3\ndump home.json\n");
  ASSERT_EQ(r.status, 0) << r.err;
  JsonValue advice = dump("advice.json");
  ASSERT_EQ(current(advice), "POPUP_INSUFFICIENT_COINS");
  EXPECT_EQ(advice.find("ui")->find("popups")->find("putAsideNames")->items().size(), 1u) << "the gun select waits";
  // The clause sits inside a longer text, so it is searched for as a part.
  bool clause = false;
  for (const std::string& text : texts(advice))
    clause = clause || text.find("which will be available in 2h:15m") != std::string::npos;
  EXPECT_TRUE(clause) << readFile(path("advice.json"));

  JsonValue home = dump("home.json");
  EXPECT_EQ(scene(home), "main menu") << "home leaves the game";
  EXPECT_EQ(current(home), "");
  EXPECT_TRUE(home.find("ui")->find("popups")->find("putAside")->items().empty()) << "the gun select is dropped";
}

TEST_F(SettingsScenario, AWatchedVideoShowsTheRewardAndPaysTwentyFiveCoins) {
  storedPlayer(100);
  // Without a host config of its own, this run relies on the test host's default video, which has
  // ended as watched by the time of the first dump, 7 s after the tap.
  ProgramRun r = play(kToMenu + "tap-frame TMorl_UI_Option_General_Icons_Video_NormalState\nwait-seconds 7\n" +
                      "dump reward.json\nwait-seconds 2\ndump paid.json\n");
  ASSERT_EQ(r.status, 0) << r.err;
  JsonValue reward = dump("reward.json");
  EXPECT_EQ(current(reward), "POPUP_REWARD_VIDEO");
  EXPECT_TRUE(hasText(reward, "   You have gained 25         \nby watching this AD"));
  JsonValue paid = dump("paid.json");
  EXPECT_EQ(paid.find("game")->find("hud")->find("HUD_GOLD")->asInteger(), 125);
  // 100 + 25, read by a new launch: the reward was saved and not just shown in the HUD.
  EXPECT_EQ(storedValue("HUD_GOLD"), "125");
}

}  // namespace
}  // namespace host::testing
