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
//     "settings": {"analyticsKey1": "test-key"}
//   }
//
// Every host method the game calls (QvortalisHostMethods) is registered and logged. Without an
// entry in "methods" it answers false, 0 or "". "return" is its fixed answer; "sequence" answers
// the values in turn, and the last one again once they are used up. "unregistered" lists methods
// the host leaves out, so the game skips them. "settings" are the host's string settings. Every
// member is optional.
//
// The reader is strict: unknown members, unknown method names, a method both answered and
// unregistered, an answer of the wrong kind for the method's signature (an int outside the
// 32-bit range included), or an answer for a method that answers nothing are errors, which name
// the place: "<source>: line 4, column 40: getAppVersion answers a string, not a number".

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/qvortalis_host_bridge_values.h"

namespace host {

struct TestHostConfig {
  // Method name -> the answers in turn (one: fixed; empty: the default answer).
  std::map<std::string, std::vector<QvortalisHostAnswer>> answers;
  std::set<std::string> unregistered;
  std::map<std::string, std::string> settings;
};

struct ParsedTestHostConfig {
  TestHostConfig config;
  std::string error;  // empty when the configuration is good
  bool ok() const { return error.empty(); }
};

// `sourceName` (the file name) starts every error message.
ParsedTestHostConfig parseTestHostConfig(std::string_view text, const std::string& sourceName);

}  // namespace host
