// A lost game's one revive, through the program, headless: a stored player with coins plays from
// the main menu and leaves the game to the zombies; the revive offer counts down; coins or a
// video (the test host's) revive, the zombies walk on, and the next failure goes straight to the
// result. And the pause screen after a trip to the background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "host/test/json_reader.h"
#include "program_fixture.h"

namespace host::testing {
namespace {

constexpr const char* kRevive = kGreenButtonFrame;  // the revive offer's button
// Play at 6 s; the gun-select popup opens with the stage near 12.3 s and has landed by 15 s,
// when its close button starts the game with the gun in hand.
constexpr int kPlayAt = 6;
constexpr int kGunSelectClosedAt = 15;
// With seed 1 the untouched old man then loses his first stage near 49 s after the launch; the
// offer is up near 50.5 s and counts down until near 61 s.
constexpr int kOfferUpAt = 54;
constexpr int kAfterRevive = 5;     // seconds for the revive (or the video) and its shock wave to be done with
constexpr int kWatchFor = 120;      // then dumps every 8 s: the next failure (near 157 s) and its result
constexpr int kWatchStep = 8;
constexpr const char* kOnline = R"("currentInternetConnectionStatus": {"return": true})";

class ReviveScenario : public ProgramTest {
protected:
  // Plays the scenario with the test host's `hostConfig`; false when the program failed.
  bool play(const std::string& hostConfig) {
    writeFile(path("host.json"), hostConfig);
    std::string script = "wait-seconds " + std::to_string(kPlayAt) + "\ntap-frame " + kPlayFrame + "\nwait-seconds " +
                         std::to_string(kGunSelectClosedAt - kPlayAt) + "\ntap-frame " + kCloseFrame +
                         "\nwait-seconds " + std::to_string(kOfferUpAt - kGunSelectClosedAt) +
                         "\ndump offer.json\ntap-frame " + kRevive + "\nwait-seconds " + std::to_string(kAfterRevive) +
                         "\ndump after.json\n";
    for (int i = 0; i < kWatchFor / kWatchStep; ++i)
      script += "wait-seconds " + std::to_string(kWatchStep) + "\ndump watch" + std::to_string(i) + ".json\n";
    writeFile(path("s.txt"), script);
    for (const auto& [key, value] : {std::pair{"GAME PLAY SESSION COUNT", "3"}, std::pair{"HUD_GOLD", "1000"}}) {
      ProgramRun set = run({"store", "set", key, "int", value});
      if (set.status != 0) return false;
    }
    ProgramRun r = run({"--headless", "--seed", "1", "--host-config", "host.json", "--script", "s.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    return r.status == 0;
  }
  JsonValue dump(const std::string& name) {
    JsonParseResult parsed = parseJson(readFile(path(name)));
    EXPECT_TRUE(parsed.ok()) << name << ": " << parsed.error;
    return parsed.value;
  }
  static const JsonValue& overlay(const JsonValue& d) { return *d.find("ui")->find("overlay"); }
  static std::string popup(const JsonValue& d) { return d.find("ui")->find("popups")->find("currentName")->asString(); }
  static long long coins(const JsonValue& d) { return d.find("game")->find("hud")->find("HUD_GOLD")->asInteger(); }
  static long long revives(const JsonValue& d) { return d.find("game")->find("flags")->find("reviveCount")->asInteger(); }
  // The offer up and counting, offering `what`.
  void expectOffer(const char* what) {
    JsonValue offer = dump("offer.json");
    const JsonValue& up = overlay(offer);
    ASSERT_TRUE(up.isObject()) << "the lost game offers a revive";
    EXPECT_EQ(up.find("type")->asString(), "revive");
    EXPECT_EQ(up.find("offer")->asString(), what);
    EXPECT_EQ(up.find("cost")->asInteger(), 60) << "60 coins on stage 1";
    long long left = up.find("secondsLeft")->asInteger();
    EXPECT_TRUE(left > 0 && left < 10) << "counting down: " << left;
  }
  // No dump of the rest shows a second offer; the last shows the result popup. The number of
  // dumps before the result.
  int expectResultWithoutSecondOffer() {
    int before = -1;
    for (int i = 0; i < kWatchFor / kWatchStep; ++i) {
      JsonValue d = dump("watch" + std::to_string(i) + ".json");
      EXPECT_TRUE(overlay(d).isNull() || overlay(d).find("type")->asString() != "revive" || i == 0)
          << "no second offer (dump " << i << ")";
      if (before < 0 && popup(d) == "POPUP_GAME_RESULT") before = i;
    }
    EXPECT_GE(before, 0) << "the game ended in the result popup";
    return before;
  }
};

TEST_F(ReviveScenario, CoinsReviveOnceAreChargedAndStoredAndTheNextFailureEndsTheGame) {
  ASSERT_TRUE(play(std::string("{\"methods\": {") + kOnline + "}}"));
  expectOffer("coins");
  JsonValue after = dump("after.json");
  EXPECT_TRUE(overlay(after).isNull());
  EXPECT_EQ(revives(after), 1);
  EXPECT_EQ(coins(after), 940);
  EXPECT_GT(after.find("field")->find("energy")->find("current")->asNumber(), 90) << "energy restored";
  EXPECT_FALSE(after.find("game")->find("flags")->find("paused")->asBool()) << "play resumed";
  EXPECT_GT(expectResultWithoutSecondOffer(), 0) << "the revived game played on for a while";
  ProgramRun stored = run({"store", "dump"});
  EXPECT_NE(stored.out.find("HUD_GOLD"), std::string::npos);
  JsonValue last = dump("watch" + std::to_string(kWatchFor / kWatchStep - 1) + ".json");
  EXPECT_NE(stored.out.find(std::to_string(coins(last))), std::string::npos) << stored.out;
  EXPECT_LE(coins(last), 940 + 60) << "charged once";
}

// The revive's shock wave pushes the zombies back, and then the stage goes on: the zombies walk
// in again, so the next failure comes from them and not from a frozen field.
TEST_F(ReviveScenario, AfterTheReviveTheZombiesWalkOn) {
  ASSERT_TRUE(play(std::string("{\"methods\": {") + kOnline + "}}"));
  const JsonValue first = dump("watch0.json"), second = dump("watch1.json");
  ASSERT_TRUE(overlay(first).isNull() && overlay(second).isNull()) << "still playing";
  const auto& before = first.find("zombies")->find("field")->items();
  const auto& after = second.find("zombies")->find("field")->items();
  ASSERT_FALSE(before.empty());
  float moved = 0;
  for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
    const JsonValue& a = *before[i].find("position");
    const JsonValue& b = *after[i].find("position");
    moved = std::max(moved, static_cast<float>(std::hypot(a.items()[0].asNumber() - b.items()[0].asNumber(),
                                                          a.items()[1].asNumber() - b.items()[1].asNumber())));
  }
  EXPECT_GT(moved, 20) << "8 s later some zombie has walked on";
}

struct VideoCase {
  const char* name;
  const char* request;  // the test host's reaction to the video request
  bool revived;
};

class ReviveByVideo : public ReviveScenario, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(ReviveByVideo, AWatchedVideoRevivesForNothingAndAnyOtherEndShowsTheResult) {
  const VideoCase& c = GetParam();
  ASSERT_TRUE(play(std::string("{\"methods\": {") + kOnline + "}, \"video\": {\"readyAfter\": 60, \"requests\": [" +
                   c.request + "]}}"));
  expectOffer("video");
  JsonValue after = dump("after.json");
  EXPECT_EQ(revives(after), c.revived ? 1 : 0);
  EXPECT_EQ(coins(after), 1000) << "a video costs nothing";
  if (c.revived) {
    EXPECT_TRUE(overlay(after).isNull());
    EXPECT_GT(expectResultWithoutSecondOffer(), 0);
  } else {
    EXPECT_EQ(popup(dump("watch0.json")), "POPUP_GAME_RESULT");
  }
}

INSTANTIATE_TEST_SUITE_P(Videos, ReviveByVideo,
                         ::testing::Values(VideoCase{"Watched", R"({"startAfter": 30, "closeAfter": 120, "watched": true})", true},
                                           VideoCase{"ClosedEarly", R"({"startAfter": 30, "closeAfter": 60})", false}),
                         [](const ::testing::TestParamInfo<VideoCase>& named) { return std::string(named.param.name); });

TEST_F(ReviveScenario, AVideoThatNeverStartsIsGivenUpAfterTenSecondsAndTheResultFollows) {
  ASSERT_TRUE(play(std::string("{\"methods\": {") + kOnline + "}, \"video\": {\"readyAfter\": 60, \"requests\": [{}]}}"));
  expectOffer("video");
  JsonValue waiting = dump("after.json");
  EXPECT_EQ(waiting.find("game")->find("rewardVideo")->find("state")->asString(), "requested");
  EXPECT_TRUE(waiting.find("ui")->find("popups")->find("loading")->asBool()) << "the loading overlay waits with it";
  EXPECT_EQ(waiting.find("ui")->find("overlay")->find("type")->asString(), "revive") << "5 s after the tap: still waiting";
  JsonValue over = dump("watch1.json");
  EXPECT_EQ(popup(over), "POPUP_GAME_RESULT");
  EXPECT_FALSE(over.find("ui")->find("popups")->find("loading")->asBool());
  int abandoned = 0;
  for (const JsonValue& call : over.find("host")->find("calls")->items())
    if (call.find("method")->asString() == "closeRewardVideoAdsbyTimer") ++abandoned;
  EXPECT_EQ(abandoned, 1);
  EXPECT_EQ(revives(over), 0);
}

class PauseScreen : public ProgramTest {};

TEST_F(PauseScreen, BackFromTheBackgroundMidStageTheGameWaitsUntilItsPlayButtonResumesIt) {
  ASSERT_EQ(run({"store", "set", "GAME PLAY SESSION COUNT", "int", "0"}).status, 0);  // a normal game
  writeFile(path("s.txt"), std::string("wait-seconds 6\ntap-frame ") + kPlayFrame +
                               "\nwait-seconds 15\ndump before.json\nbackground\nwait-seconds 1\nforeground\n"
                               "wait-seconds 3\ndump paused.json\ntap-frame " + kPlayFrame + "\nwait-seconds 1\ndump resumed.json\n");
  ProgramRun r = run({"--headless", "--seed", "1", "--script", "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  auto read = [&](const char* name) {
    JsonParseResult parsed = parseJson(readFile(path(name)));
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return parsed.value;
  };
  JsonValue before = read("before.json");
  JsonValue paused = read("paused.json");
  JsonValue resumed = read("resumed.json");
  ASSERT_TRUE(paused.find("ui")->find("overlay")->isObject());
  EXPECT_EQ(paused.find("ui")->find("overlay")->find("type")->asString(), "pause");
  EXPECT_TRUE(paused.find("game")->find("flags")->find("paused")->asBool());
  EXPECT_TRUE(resumed.find("ui")->find("overlay")->isNull());
  EXPECT_FALSE(resumed.find("game")->find("flags")->find("paused")->asBool());
  EXPECT_TRUE(resumed.find("game")->find("flags")->find("started")->asBool());
  EXPECT_EQ(resumed.find("game")->find("waveCount")->asInteger(), before.find("game")->find("waveCount")->asInteger())
      << "the same stage goes on";
}

}  // namespace
}  // namespace host::testing
