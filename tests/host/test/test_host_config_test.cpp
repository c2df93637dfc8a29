/*
 * Checks how a JSON text becomes the test host's configuration, with no file read: each test hands
 * parseTestHostConfig a literal and a name that serves to label errors. The result carries either
 * a filled config or an error text, so the tests ask ok() before they look at the config. Two
 * tests pin down accepted input, including what left-out members default to. The last runs a table
 * of refused inputs and compares whole messages, so rewording an error in the parser means
 * changing the table too.
 */
#include "host/test/test_host_config.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(TestHostConfig, ReadsAnswersUnregisteredMethodsAndSettings) {
  ParsedTestHostConfig parsed = parseTestHostConfig(R"({
    "methods": {
      "getAppVersion": {"return": "2.0"},
      "checkIfAppOpenedThroughPushNotification": {"return": -2147483648},
      "checkForLoggedIn": {"sequence": [false, true]},
      "showLeaderboard": {}
    },
    "unregistered": ["connectLeaderboard", "sendEmail"],
    "settings": {"analyticsKey1": "k"}
  })", "host.json");
  // Fatal on purpose: after a failed parse the at() calls below would throw on missing keys and
  // hide the parser's message.
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  const TestHostConfig& config = parsed.config;
  EXPECT_EQ(config.answers.at("getAppVersion"), (std::vector<QvortalisHostAnswer>{std::string("2.0")}));
  // -2147483648 is the lowest 32-bit value and must still be accepted; the refusal table holds
  // 2147483648, one above the highest.
  EXPECT_EQ(config.answers.at("checkIfAppOpenedThroughPushNotification"), (std::vector<QvortalisHostAnswer>{INT32_MIN}));
  EXPECT_EQ(config.answers.at("checkForLoggedIn"), (std::vector<QvortalisHostAnswer>{false, true}));
  // An empty script still makes an entry, since at() throws for a missing key: the method is
  // listed, with no answers.
  EXPECT_TRUE(config.answers.at("showLeaderboard").empty());
  EXPECT_EQ(config.unregistered, (std::set<std::string>{"connectLeaderboard", "sendEmail"}));
  EXPECT_EQ(config.settings, (std::map<std::string, std::string>{{"analyticsKey1", "k"}}));

  ParsedTestHostConfig empty = parseTestHostConfig("{}", "empty.json");
  ASSERT_TRUE(empty.ok()) << empty.error;
  EXPECT_TRUE(empty.config.answers.empty());
}

TEST(TestHostConfig, ReadsTheScriptedVideos) {
  ParsedTestHostConfig parsed = parseTestHostConfig(R"({
    "video": {"readyAfter": 60, "requests": [
      {"startAfter": 30, "closeAfter": 300, "watched": true},
      {"closeAfter": 0},
      {"closeOnAbandon": false}
    ]}
  })", "host.json");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  const TestHostConfig& config = parsed.config;
  EXPECT_EQ(config.videoReadyAfter, 60);
  // Fatal, because the lines below index the vector and would read past its end if a request were
  // dropped.
  ASSERT_EQ(config.videoRequests.size(), 3u);
  EXPECT_EQ(config.videoRequests[0].startAfter, 30);
  EXPECT_EQ(config.videoRequests[0].closeAfter, 300);
  EXPECT_TRUE(config.videoRequests[0].watched);
  // The second request sets closeAfter alone, so its other members show the defaults: startAfter
  // tests false, watched is false and closeOnAbandon is true. Its explicit closeAfter of 0 is kept
  // as a real value.
  EXPECT_FALSE(config.videoRequests[1].startAfter);
  EXPECT_EQ(config.videoRequests[1].closeAfter, 0);
  EXPECT_FALSE(config.videoRequests[1].watched);
  EXPECT_TRUE(config.videoRequests[1].closeOnAbandon);
  EXPECT_FALSE(config.videoRequests[2].closeOnAbandon);
}

// One refused input and the complete message expected for it, position included.
struct BadConfig {
  const char* text;
  const char* error;
};

TEST(TestHostConfig, RefusesBadConfigurationsSayingWhere) {
  // Columns count from 1 and mostly point at the offending value, even when the name before it is
  // what's wrong. In the first case the 2 is the 42nd character; for the unknown getVersion,
  // column 28 is the brace that opens its script, not the name.
  const BadConfig cases[] = {
      {"{\"methods\": {\"getAppVersion\": {\"return\": 2}}}",
       "h.json: line 1, column 42: getAppVersion answers a string, not a number"},
      {"{\"methods\": {\"checkForLoggedIn\": {\"return\": 1}}}",
       "h.json: line 1, column 45: checkForLoggedIn answers a bool, not a number"},
      {"{\"methods\": {\"checkIfAppOpenedThroughPushNotification\": {\"return\": 1.5}}}",
       "h.json: line 1, column 68: checkIfAppOpenedThroughPushNotification answers a 32-bit integer; this number is not one"},
      {"{\"methods\": {\"getNotificationRemainingTime\": {\"return\": 2147483648}}}",
       "h.json: line 1, column 57: getNotificationRemainingTime answers a 32-bit integer; this number is not one"},
      {"{\"methods\": {\"dismissLoader\": {\"return\": 1}}}",
       "h.json: line 1, column 42: dismissLoader answers nothing, so it takes no answer"},
      {"{\"methods\": {\"getVersion\": {\"return\": \"1\"}}}",
       "h.json: line 1, column 28: unknown host method \"getVersion\""},
      {"{\"methods\": {\"getAppVersion\": {\"value\": \"1\"}}}",
       "h.json: line 1, column 41: unknown member \"value\" in the script of getAppVersion (use \"return\" or \"sequence\")"},
      {"{\"methods\": {\"checkForDeclined\": {\"sequence\": []}}}",
       "h.json: line 1, column 47: the sequence of checkForDeclined is empty"},
      {"{\"methods\": {\"checkForDeclined\": {\"sequence\": [true, 0]}}}",
       "h.json: line 1, column 54: checkForDeclined answers a bool, not a number"},
      {"{\"methods\": {\"checkForDeclined\": {\"return\": true, \"sequence\": [true]}}}",
       "h.json: line 1, column 34: checkForDeclined has both \"return\" and \"sequence\""},
      {"{\"methods\": {\"checkForDeclined\": {}}, \"unregistered\": [\"checkForDeclined\"]}",
       "h.json: line 1, column 34: checkForDeclined is both answered and unregistered"},
      {"{\"unregistered\": [\"connectLeaderBoard\"]}",
       "h.json: line 1, column 19: unknown host method \"connectLeaderBoard\""},
      {"{\"unregistered\": \"connectLeaderboard\"}",
       "h.json: line 1, column 18: \"unregistered\" must be an array, not a string"},
      {"{\"settings\": {\"analyticsKey1\": 5}}",
       "h.json: line 1, column 32: the setting \"analyticsKey1\" must be a string, not a number"},
      {"{\"method\": {}}",
       "h.json: line 1, column 12: unknown member \"method\" (use \"methods\", \"unregistered\", \"settings\", \"video\" or \"social\")"},
      {"[]", "h.json: line 1, column 1: the configuration must be an object, not an array"},
      {"{\"video\": {\"requests\": [{\"startAfter\": -1}]}}",
       "h.json: line 1, column 40: \"startAfter\" must be a frame count from 0 to 1000000"},
      {"{\"video\": {\"requests\": [{\"watched\": 1}]}}",
       "h.json: line 1, column 37: \"watched\" must be a bool, not a number"},
      {"{\"video\": {\"ready\": 1}}",
       "h.json: line 1, column 21: unknown member \"ready\" in \"video\" (use \"readyAfter\" or \"requests\")"},
      {"{\"methods\": {\"getAppVersion\": {\"return\": \"2.0\"}},}",
       "h.json: line 1, column 50: expected a member name in double quotes"},
  };
  for (const BadConfig& c : cases) {
    ParsedTestHostConfig parsed = parseTestHostConfig(c.text, "h.json");
    EXPECT_FALSE(parsed.ok()) << c.text;
    // The input is printed on failure because all cases share this line.
    EXPECT_EQ(parsed.error, c.error) << c.text;
    // A refusal must leave no partial answers: in the "both answered and unregistered" case the
    // checkForDeclined script is acceptable by itself, yet must not remain.
    EXPECT_TRUE(parsed.config.answers.empty()) << c.text;
  }
}

}  // namespace
}  // namespace host
