#pragma once
// What a test host answers: the scripted configuration, read from JSON.
//
//   {
//     "methods": {
//       "getAppVersion": {"return": "2.0"},
//       "checkIfAppOpenedThroughPushNotification": {"return": 150},
//       "checkForLoggedIn": {"sequence": [false, true]},
//       "showLeaderboard": {}
//     },
//     "unregistered": ["connectLeaderboard"],
//     "settings": {"analyticsKey1": "test-key"},
//     "video": {
//       "readyAfter": 60,
//       "requests": [
//         {"startAfter": 30, "closeAfter": 300, "watched": true},
//         {"startAfter": 30, "closeAfter": 60, "watched": false},
//         {"closeAfter": 0},
//         {},
//         {"closeOnAbandon": false}
//       ]
//     }
//   }
//
// Every host method the game calls (QvortalisHostMethods) is registered and logged. Without an
// entry in "methods" it answers false, 0 or "". "return" is its fixed answer; "sequence" answers
// the values in turn, and the last one again once they are used up. "unregistered" lists methods
// the host leaves out, so the game skips them. "settings" are the host's string settings. Every
// member is optional.
//
// "video" makes the host play rewarded videos by itself (without it, a script reports for the
// host with `host onSuccessRewardVideo` ...). "readyAfter" reports a video ready
// (onCompleteLoadingRewardVideo(true)) that many frames after the host is installed. Each
// showSuperSonicRewardVideo takes the next of "requests" (the last one again once they are used
// up): "startAfter" frames later the start is reported (none: the video never starts);
// "closeAfter" frames after the start (after the request when it never starts) the close is
// reported with "watched" (default false); without "closeAfter" the video never closes by
// itself. closeRewardVideoAdsbyTimer closes the pending video unwatched at the next frame, as a
// host must, unless its request says "closeOnAbandon": false (a host that breaks its word).
// Counts are frames from 0 to 1 000 000.
//
// "social" makes the host play the social network by itself:
//
//   "social": {
//     "loggedIn": false,                      the player's state at the start (default false)
//     "login": {"result": "success", "after": 30},   each loginFacebook answers that many
//                                             frames later: "success" (logged in from then on),
//                                             "failed" (declined from then on) or "cancel"
//     "friends": {
//       "game": [{"id": "f1", "name": "Ann Lee", "url": "http://127.0.0.1:4711/a.png", "score": 250}],
//       "invitable": [{"id": "i1", "name": "Bob", "url": "http://127.0.0.1:4711/b.png"}],
//       "after": 10,                          frames from a list request to its first entry
//       "dupIds": false,                      every entry is sent twice
//       "interleave": false                   each entry of the asked list is followed by one of
//     },                                      the other list (a host that mixes its answers)
//     "leaderboardCloseAfter": 60,            showLeaderboard reports its close that many frames later
//     "shareCloseAfter": 60                   sendShare reports its close that many frames later
//   }
//
// With "social", checkForLoggedIn and checkForDeclined answer the host's state (unless "methods"
// scripts them), getTotalFreindCount reports the count of both lists, the list requests are
// answered one entry a frame and then completed, logOut logs the player out. Without a "login",
// "leaderboardCloseAfter" or "shareCloseAfter", that request is never answered.
//
// The reader is strict: unknown members, unknown method names, a method both answered and
// unregistered, an answer of the wrong kind for the method's signature (an int outside the
// 32-bit range included), or an answer for a method that answers nothing are errors, which name
// the place: "<source>: line 4, column 40: getAppVersion answers a string, not a number".

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/qvortalis_host_bridge_values.h"

namespace host {

// One scripted reaction to a video request (see above).
struct TestHostVideoRequest {
  std::optional<int> startAfter;
  std::optional<int> closeAfter;
  bool watched = false;
  bool closeOnAbandon = true;
};

struct TestHostFriend {
  std::string id;
  std::string name;
  std::string url;
  int score = 0;
};

// The social network a test host plays (see above).
struct TestHostSocialScript {
  bool loggedIn = false;
  std::optional<std::string> loginResult;  // "success", "failed", "cancel"
  int loginAfter = 0;
  std::vector<TestHostFriend> gameFriends;
  std::vector<TestHostFriend> invitableFriends;
  int friendsAfter = 0;
  bool dupIds = false;
  bool interleave = false;
  std::optional<int> leaderboardCloseAfter;
  std::optional<int> shareCloseAfter;
};

struct TestHostConfig {
  // Method name -> the answers in turn (one: fixed; empty: the default answer).
  std::map<std::string, std::vector<QvortalisHostAnswer>> answers;
  std::set<std::string> unregistered;
  std::map<std::string, std::string> settings;
  std::optional<int> videoReadyAfter;
  std::vector<TestHostVideoRequest> videoRequests;
  std::optional<TestHostSocialScript> social;
};

struct ParsedTestHostConfig {
  TestHostConfig config;
  std::string error;  // empty when the configuration is good
  bool ok() const { return error.empty(); }
};

// `sourceName` (the file name) starts every error message.
ParsedTestHostConfig parseTestHostConfig(std::string_view text, const std::string& sourceName);

}  // namespace host
