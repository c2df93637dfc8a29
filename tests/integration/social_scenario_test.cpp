// The social network through the program, headless, on the scripted test host: logging in from
// the main menu, the friends with their pictures (fetched from a loopback server this test runs,
// then read from their files), invitations, the friends row and the share sheet after a lost
// game, and the offline note.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "host/test/json_reader.h"
#include "program_fixture.h"
#include "support/game/avatar_server.h"

namespace host::testing {
namespace {

// Names are matched exactly, both by the script's tap-frame and by node() when it searches a dump,
// so a renamed sprite frame breaks a tap and a lookup alike.
constexpr const char* kSocialButton = "TMorl_UI_Option_General_Icons_Facebook_NormalState";
constexpr const char* kShareButton = "TMorl_UI_Option_Share_Icon_Normal_State";
constexpr const char* kPlusButton = "TMorl_UI_General_Ready_Button_Normal_State";

// A test writes the scripted host's answers with host(), runs the program through one script with
// play(), then reads back the JSON dumps that script wrote. host() has to come first, because
// play() passes host.json by name. Runs within one test share the directory, so a later run finds
// what an earlier one left there.
class SocialScenario : public ProgramTest {
protected:
  std::string avatar(const std::string& id) const { return avatars_.avatar(id); }
  // A friend entry of the host configuration.
  std::string gameFriend(const std::string& id, const std::string& name, int score) const {
    // The values are pasted into the JSON unescaped, so an id or name must not hold a quote or
    // backslash. The score goes in as a bare number: ("g1", "Ann Lee", 40) ends in "score": 40}.
    return R"({"id": ")" + id + R"(", "name": ")" + name + R"(", "url": ")" + avatar(id) + R"(", "score": )" +
           std::to_string(score) + "}";
  }
  // The same entry without a score, for the "invitable" list rather than the "game" one.
  std::string invitableFriend(const std::string& id, const std::string& name) const {
    return R"({"id": ")" + id + R"(", "name": ")" + name + R"(", "url": ")" + avatar(id) + R"("})";
  }
  // The host: online (or not), the social network as `social` says.
  void host(const std::string& social, bool online = true) {
    // The social text is spliced in as a raw JSON value, so it must be a complete object. The
    // parentheses round the choice of true or false are needed, since + binds tighter than ?:.
    writeFile(path("host.json"), std::string(R"({"methods": {"currentInternetConnectionStatus": {"return": )") +
                                     (online ? "true" : "false") + "}}, \"social\": " + social + "}");
  }
  // The fixed seed makes separate runs of one script comparable. Both files are written through
  // path() but passed by bare name, so the program has to run in that directory.
  ProgramRun play(const std::string& script) {
    writeFile(path("s.txt"), script);
    return run({"--headless", "--seed", "3", "--host-config", "host.json", "--script", "s.txt"});
  }
  // The check is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns
  // a value. After a parse error the test therefore goes on with whatever value the parser left.
  JsonValue dump(const std::string& name) {
    JsonParseResult parsed = parseJson(readFile(path(name)));
    EXPECT_TRUE(parsed.ok()) << name << ": " << parsed.error;
    return parsed.value;
  }
  // The reference points into the dump. Calling this on a temporary dump is fine within one
  // expression, but anything kept longer needs the dump in a named variable.
  static const JsonValue& social(const JsonValue& d) { return *d.find("social"); }
  // Gives one entry per recorded call of the method, in the order of the record, so size() counts
  // the calls. The entry is the first argument if that is a string, otherwise "": two
  // collectUserID calls give {"i1", "i2"}, and a call without arguments still adds an entry.
  static std::vector<std::string> calls(const JsonValue& d, const std::string& method) {
    std::vector<std::string> found;
    for (const JsonValue& call : d.find("host")->find("calls")->items()) {
      if (call.find("method")->asString() != method) continue;
      const auto& args = call.find("args")->items();
      found.push_back(args.empty() ? "" : args[0].isString() ? args[0].asString() : "");
    }
    return found;
  }
  // Finds the first node whose frame or label equals the text, or null when there is none. The
  // pointer leads into the dump and lives no longer than it does.
  static const JsonValue* node(const JsonValue& d, const std::string& frameOrLabel) {
    for (const JsonValue& n : d.find("nodes")->items()) {
      const JsonValue* frame = n.find("frame");
      const JsonValue* label = n.find("label");
      if ((frame && frame->isString() && frame->asString() == frameOrLabel) ||
          (label && label->isString() && label->asString() == frameOrLabel))
        return &n;
    }
    return nullptr;
  }

  // The base class's dir_ is built before this member and destroyed after it, so the server has
  // its directory throughout. One server spans all the runs of a test, which is why served() adds
  // up across them.
  gt_testing::AvatarServer avatars_{dir_.path()};
};

TEST_F(SocialScenario, TheSocialButtonLogsInAndTheFriendCountComes) {
  // The delayed login answer must fall between two dumps: 0.2 s after the tap the overlay is still
  // expected, and 1 s later it must be gone.
  host(R"({"login": {"result": "success", "after": 30}, "friends": {"game": [)" + gameFriend("g1", "Ann Lee", 40) +
       "]}}");
  ProgramRun r = play(std::string("wait-seconds 7\ndump before.json\ntap-frame ") + kSocialButton +
                      "\nwait-seconds 0.2\ndump asking.json\nwait-seconds 1\ndump after.json\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(social(dump("before.json")).find("loggedIn")->asBool());
  JsonValue asking = dump("asking.json");
  EXPECT_TRUE(asking.find("ui")->find("popups")->find("loading")->asBool()) << "the overlay while the host asks";
  JsonValue after = dump("after.json");
  EXPECT_TRUE(social(after).find("loggedIn")->asBool());
  EXPECT_EQ(social(after).find("totalFriends")->asInteger(), 1);
  EXPECT_FALSE(after.find("ui")->find("popups")->find("loading")->asBool());
  EXPECT_EQ(calls(after, "loginFacebook").size(), 1u);
}

TEST_F(SocialScenario, FriendsPicturesAreFetchedOnceAndReadFromTheirFilesOnTheNextVisit) {
  host(R"({"loggedIn": true, "friends": {"game": [)" + gameFriend("g1", "Ann Lee", 900) + "," +
       gameFriend("g2", "Ben", 2500) + "," + gameFriend("g3", "Cleo Ray", 15) + "]}}");
  // The pictures come over a real loopback connection, in wall time, while the headless frames
  // run far faster: half a minute of frames leaves room for a loaded machine.
  const std::string script = "wait-seconds 30\ndump menu.json\n";
  ProgramRun first = play(script);
  ASSERT_EQ(first.status, 0) << first.err;
  JsonValue menu = dump("menu.json");
  const auto& friends = social(menu).find("friends")->items();
  ASSERT_EQ(friends.size(), 3u);
  // The configuration lists the scores as 900, 2500, 15, so g2 comes first only if the program
  // sorts them.
  EXPECT_EQ(friends[0].find("id")->asString(), "g2") << "best first";
  for (const JsonValue& f : friends) EXPECT_EQ(f.find("picture")->asString(), "loaded") << f.find("id")->asString();
  EXPECT_GE(social(menu).find("downloads")->find("started")->asInteger(), 3);
  // The server's count runs on through the second visit, so this is the baseline that visit is
  // compared with.
  const int servedFirst = avatars_.served();
  EXPECT_GE(servedFirst, 3);

  ProgramRun second = play(script);
  ASSERT_EQ(second.status, 0) << second.err;
  JsonValue again = dump("menu.json");
  for (const JsonValue& f : social(again).find("friends")->items()) EXPECT_EQ(f.find("picture")->asString(), "loaded");
  EXPECT_EQ(social(again).find("downloads")->find("started")->asInteger(), 0) << "the second visit downloads nothing";
  // The server's side of the same claim: no request reached it, whatever the program reports about
  // its own downloads.
  EXPECT_EQ(avatars_.served(), servedFirst);
}

TEST_F(SocialScenario, TwoFriendsAreInvitedFromTheInvitationList) {
  host(R"({"loggedIn": true, "friends": {"invitable": [)" + invitableFriend("i1", "Olle") + "," +
       invitableFriend("i2", "Rosa Marin") + "]}}");
  // Where "Select All" and Invite are, from a first look at the open list.
  ProgramRun look = play(std::string("wait-seconds 7\ntap-frame ") + kSocialButton + "\nwait-seconds 2\ndump list.json\n");
  ASSERT_EQ(look.status, 0) << look.err;
  JsonValue list = dump("list.json");
  EXPECT_EQ(list.find("ui")->find("popups")->find("currentName")->asString(), "POPUP_INVITE_FRIENDS");
  ASSERT_EQ(social(list).find("friends")->items().size(), 2u);
  const JsonValue* selectAll = node(list, "Select All");
  const JsonValue* invite = node(list, "Invite");
  // Must stop the test here, because centre() dereferences both pointers.
  ASSERT_TRUE(selectAll && invite) << "the list's buttons are on screen";
  // Turns a node's rectangle into the "x y" that the tap command takes: 100, 40, 60, 20 gives 130
  // and 50, printed with six decimals.
  auto centre = [](const JsonValue* n) {
    const auto& rect = n->find("rect")->items();  // x, y, width, height
    const double x = rect[0].asNumber() + rect[2].asNumber() / 2;
    const double y = rect[1].asNumber() + rect[3].asNumber() / 2;
    return std::to_string(x) + " " + std::to_string(y);
  };
  // The program starts afresh and repeats the first run's steps with the same seed and host, so
  // the list opens where it did before and the measured positions still hold.
  ProgramRun r = play(std::string("wait-seconds 7\ntap-frame ") + kSocialButton + "\nwait-seconds 2\ntap " +
                      centre(selectAll) + "\nwait 2\ntap " + centre(invite) + "\nwait-seconds 1\ndump invited.json\n");
  ASSERT_EQ(r.status, 0) << r.err;
  JsonValue invited = dump("invited.json");
  // Each friend's id is handed over by a call of its own, then a single inviteFriends call sends
  // them together.
  EXPECT_EQ(calls(invited, "collectUserID"), (std::vector<std::string>{"i1", "i2"}));
  EXPECT_EQ(calls(invited, "inviteFriends").size(), 1u);
  EXPECT_EQ(invited.find("ui")->find("popups")->find("currentName")->asString(), "") << "the list closed";
}

TEST_F(SocialScenario, OfflineTheSocialButtonShowsTheNetworkErrorNote) {
  // The login is set to succeed if asked, so the absence of a loginFacebook call below shows that
  // being offline stopped it.
  host(R"({"login": {"result": "success"}})", false);
  ProgramRun r = play(std::string("wait-seconds 7\ntap-frame ") + kSocialButton + "\nwait-seconds 1\ndump offline.json\n");
  ASSERT_EQ(r.status, 0) << r.err;
  JsonValue offline = dump("offline.json");
  EXPECT_FALSE(offline.find("network")->find("deviceNetwork")->asBool());
  EXPECT_TRUE(calls(offline, "loginFacebook").empty());
  const std::string opened = offline.find("ui")->find("popups")->find("currentName")->asString();
  // Either outcome passes: the note is the current popup, or the program's error output says that
  // this type has no popup.
  EXPECT_TRUE(opened == "POPUP_NETWORK_ERROR" || r.err.find("POPUP_NETWORK_ERROR has no popup") != std::string::npos)
      << "the note is asked for by its type";
}

TEST_F(SocialScenario, ALostGameWithFriendsAheadShowsTheRowAndShares) {
  host(R"({"loggedIn": true, "shareCloseAfter": 30, "friends": {"game": [)" + gameFriend("g1", "Ann Lee", 9000) + "," +
       gameFriend("g2", "Ben", 5000) + "," + gameFriend("g3", "Cleo", 1) + "]}}");
  // A separate run of the program writes the store, so it has to finish before play() starts the
  // game that reads it.
  ASSERT_EQ(run({"store", "set", "GAME PLAY SESSION COUNT", "int", "0"}).status, 0);  // past the guided game
  // Untouched, the old man loses his first stage; the result popup is up within a minute.
  ProgramRun r = play(std::string("wait-seconds 7\ntap-frame ") + kPlayFrame + "\nwait-seconds 60\n"
                      "dump result.json\ntap-frame " + kPlusButton + "\nwait-seconds 1.5\ndump scores.json\n" +
                      "tap-frame " + kGreenButtonFrame + "\nwait-seconds 1.5\ntap-frame " + kShareButton +
                      "\nwait 2\ndump sharing.json\nwait-seconds 1\ndump shared.json\n");
  ASSERT_EQ(r.status, 0) << r.err;
  JsonValue result = dump("result.json");
  ASSERT_EQ(result.find("ui")->find("popups")->find("currentName")->asString(), "POPUP_GAME_RESULT");
  EXPECT_NE(node(result, kPlusButton), nullptr) << "the friends row ends in its +";
  EXPECT_EQ(node(result, "Invite Friends"), nullptr);
  JsonValue scores = dump("scores.json");
  EXPECT_EQ(scores.find("ui")->find("popups")->find("currentName")->asString(), "POPUP_FRIENDS_SCORES");
  EXPECT_EQ(social(scores).find("friends")->items().size(), 3u);
  EXPECT_NE(node(scores, "Ann"), nullptr) << "the board shows the first friend by first name";
  JsonValue sharing = dump("sharing.json");
  ASSERT_EQ(calls(sharing, "sendShare").size(), 1u);
  // rfind with position 0 tests for a prefix, leaving the rest of the message free. The size check
  // above must be an ASSERT, since this line reads element 0.
  EXPECT_EQ(calls(sharing, "sendShare")[0].rfind("Hey friends! try beating my score ", 0), 0u);
  EXPECT_TRUE(social(sharing).find("shareOpened")->asBool());
  JsonValue shared = dump("shared.json");
  EXPECT_FALSE(social(shared).find("shareOpened")->asBool()) << "the dimming went with the sheet";
}

}  // namespace
}  // namespace host::testing

namespace host::testing {
namespace {

// Unlike the social fixture, play() here takes the whole host configuration, and it pins the clock
// so that planned dates can be compared as text.
class NoticeScenario : public ProgramTest {
protected:
  JsonValue dump(const std::string& name) {
    JsonParseResult parsed = parseJson(readFile(path(name)));
    EXPECT_TRUE(parsed.ok()) << name << ": " << parsed.error;
    return parsed.value;
  }
  ProgramRun play(const std::string& hostConfig, const std::string& script) {
    writeFile(path("host.json"), hostConfig);
    writeFile(path("s.txt"), script);
    return run({"--headless", "--seed", "3", "--clock", "2027-01-06T09:00:00", "--host-config", "host.json",
                "--script", "s.txt"});
  }
};

TEST_F(NoticeScenario, AFirstLaunchPlansTheFridayAndComeBackNoticesForWhenThePlayerHasLeft) {
  ProgramRun r = play("{}", "wait-seconds 8\ndump launched.json\n");
  ASSERT_EQ(r.status, 0) << r.err;
  JsonValue launched = dump("launched.json");
  // Keyed by tag, so two notices with one tag would collapse into one entry and the size below
  // counts distinct tags.
  std::map<long long, std::string> fireAt;
  for (const JsonValue& notice : launched.find("notices")->items())
    fireAt[notice.find("tag")->asInteger()] = notice.find("fireAt")->asString();
  ASSERT_EQ(fireAt.size(), 2u) << "no weekend gun before a first game, no boosters before the lesson";
  // The pinned clock starts on Wednesday 6 January 2027, which makes the coming Friday the 8th.
  EXPECT_EQ(fireAt[4], "2027-01-08T17:00:00Z") << "the coming Friday at 17:00";
  // Only the date and hour are compared, 13 characters, because the launch moment lies some
  // seconds after 09:00:00.
  EXPECT_EQ(fireAt[1].substr(0, 13), "2027-01-08T09") << "48 h after the launch";
}

TEST_F(NoticeScenario, ALaunchFromTheWeekendGunNoticeHandsThatGunToTheFirstGame) {
  // Puts the player past the first sessions before the launch under test; the value has to be in
  // the store when play() starts.
  ProgramRun set = run({"store", "set", "GAME PLAY SESSION COUNT", "int", "3"});
  ASSERT_EQ(set.status, 0) << set.err;
  // The host answers the question about the opening notice with 105 first and 0 after that, so the
  // tag is reported once.
  ProgramRun r = play(R"({"methods": {"checkIfAppOpenedThroughPushNotification": {"sequence": [105, 0]}}})",
                      "wait-seconds 7\ntap-frame TMorl_MenuToGameTransition_PlayButton_NormalState\n"
                      "wait-seconds 9\ndump game.json\n");
  ASSERT_EQ(r.status, 0) << r.err;
  JsonValue game = dump("game.json");
  const JsonValue* gun = game.find("economy")->find("gun");
  EXPECT_EQ(gun->find("equipped")->asInteger(), 5) << "the Pepper Gun of tag 105";
  // The stored flag must be down again by the time the game runs, or a later game could hand out
  // the gun once more.
  EXPECT_FALSE(game.find("store")->find("Game Opened by Push Notification")->find("value")->asBool()) << "paid once";
}

}  // namespace
}  // namespace host::testing
