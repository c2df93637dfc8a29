/*
 * Checks the registry through which the game calls methods supplied by the host. A method is found
 * by class, name and signature together, and the call goes ahead only if the arguments and the
 * requested answer kind fit that signature; otherwise the caller gets an empty string, 0 or false.
 * Registration comes first, seal() then freezes methods and settings, and uninstall() empties the
 * registry and lifts the seal. The fixture's record() registers methods whose calls are collected
 * in calls_, and the closing tests check the method table and the signature parser.
 */
#include "framework/services/qvortalis_host_bridge.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "host_bridge_fixture.h"

namespace {

using bridge_testing::HostBridgeTest;
using M = QvortalisHostMethods;

using QvortalisHostBridgeTest = HostBridgeTest;

TEST_F(QvortalisHostBridgeTest, RegisteredMethodsGetTheirArgumentsAndAnswer) {
  record(M::getAppVersion, std::string("2.0"));
  record(M::checkIfAppOpenedThroughPushNotification, 150);
  record(M::checkIfWeekendNotificationAlreadyFired, true);
  // Void methods are recorded without a canned answer.
  record(M::pushNotificationTimePeriod);
  record(M::addEventAnalytics);

  EXPECT_EQ(QvortalisHostBridge::callString(M::getAppVersion), "2.0");
  EXPECT_EQ(QvortalisHostBridge::callInt(M::checkIfAppOpenedThroughPushNotification), 150);
  // The two ints match the (II) part of the signature and the Z after the bracket is the bool
  // answer.
  EXPECT_TRUE(QvortalisHostBridge::callBool(M::checkIfWeekendNotificationAlreadyFired, 100, 200));
  QvortalisHostBridge::callVoid(M::pushNotificationTimePeriod, std::string("TGIF"), 3600, 4, true);
  // A string literal is a string, not a pointer that could pass for a bool.
  QvortalisHostBridge::callVoid(M::addEventAnalytics, "Game launched");

  // Calls are kept in the order made, so indexes 2 to 4 below are the third to fifth calls; the
  // assert guards those reads.
  ASSERT_EQ(calls_.size(), 5u);
  EXPECT_EQ(calls_[2].key, "HostActivity.checkIfWeekendNotificationAlreadyFired:(II)Z");
  EXPECT_EQ(calls_[2].arguments, (QvortalisHostArguments{100, 200}));
  EXPECT_EQ(calls_[3].arguments, (QvortalisHostArguments{std::string("TGIF"), 3600, 4, true}));
  EXPECT_EQ(calls_[4].key, "HostAnalytics.addEventAnalytics:(Ljava/lang/String;)V");
  EXPECT_EQ(calls_[4].arguments, (QvortalisHostArguments{std::string("Game launched")}));
}

TEST_F(QvortalisHostBridgeTest, MissingMethodsAreSkippedWithTheDefaultAnswer) {
  // Nothing registered at all, then a method of the same name under another signature.
  EXPECT_EQ(QvortalisHostBridge::callString(M::getAppVersion), "");
  // The argument fits here, so the 0 comes only from the method not being registered.
  EXPECT_EQ(QvortalisHostBridge::callInt(M::getNotificationRemainingTime, 1), 0);
  EXPECT_FALSE(QvortalisHostBridge::callBool(M::currentInternetConnectionStatus));
  QvortalisHostBridge::callVoid(M::connectLeaderboard);

  // Differs from M::getAppVersion in the answer kind alone, int instead of string, which is enough
  // to make it a different method.
  QvortalisHostBridge::registerMethod({kHostActivityClass, "getAppVersion", "()I"},
                                      [](const QvortalisHostArguments&) { return QvortalisHostAnswer(7); });
  record({kHostAnalyticsClass, "connectLeaderboard", "()V"});  // right name, wrong class
  EXPECT_EQ(QvortalisHostBridge::callString(M::getAppVersion), "");
  QvortalisHostBridge::callVoid(M::connectLeaderboard);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(QvortalisHostBridgeTest, CallsThatDoNotFitTheSignatureAreNotMade) {
  // The answer is 99 so that a 0 below can only be the default.
  record(M::getNotificationRemainingTime, 99);
  record(M::updateScore);
  EXPECT_EQ(QvortalisHostBridge::callInt(M::getNotificationRemainingTime), 0);           // argument missing
  EXPECT_EQ(QvortalisHostBridge::callInt(M::getNotificationRemainingTime, true), 0);     // bool for an int
  // The argument is right this time, but an int method cannot be asked for a bool.
  EXPECT_FALSE(QvortalisHostBridge::callBool(M::getNotificationRemainingTime, 1));       // wrong answer kind
  QvortalisHostBridge::callVoid(M::updateScore, 1, 2);                                   // one too many
  EXPECT_TRUE(calls_.empty());
  // A fitting call still reaches the method, so the refusals above were not caused by a failed
  // registration.
  EXPECT_EQ(QvortalisHostBridge::callInt(M::getNotificationRemainingTime, 1), 99);
}

TEST_F(QvortalisHostBridgeTest, AnAnswerOfTheWrongKindReadsAsTheDefault) {
  // The signature promises a bool but the function returns the int 1, which must read as false and
  // not be converted to true.
  QvortalisHostBridge::registerMethod(M::checkForLoggedIn,
                                      [](const QvortalisHostArguments&) { return QvortalisHostAnswer(1); });
  QvortalisHostBridge::registerMethod(M::getAppVersion, [](const QvortalisHostArguments&) { return QvortalisHostAnswer(); });
  EXPECT_FALSE(QvortalisHostBridge::callBool(M::checkForLoggedIn));
  EXPECT_EQ(QvortalisHostBridge::callString(M::getAppVersion), "");
}

TEST_F(QvortalisHostBridgeTest, TheSealMakesTheRegistryReadOnly) {
  record(M::getAppVersion, std::string("1.0"));
  ASSERT_TRUE(QvortalisHostBridge::registerSetting("analyticsKey1", "before"));
  QvortalisHostBridge::seal();
  EXPECT_TRUE(QvortalisHostBridge::isSealed());

  // Replacing an existing method and adding a new one, just below, are both refused after the
  // seal.
  EXPECT_FALSE(QvortalisHostBridge::registerMethod(M::getAppVersion, [](const QvortalisHostArguments&) {
    return QvortalisHostAnswer(std::string("replaced"));
  }));
  EXPECT_FALSE(QvortalisHostBridge::registerMethod(M::dismissLoader, [](const QvortalisHostArguments&) {
    return QvortalisHostAnswer();
  }));
  EXPECT_FALSE(QvortalisHostBridge::registerSetting("analyticsKey1", "secret-after"));
  // One line for each refusal: two methods and one setting.
  EXPECT_EQ(log_.count("refused"), 3u);

  EXPECT_EQ(QvortalisHostBridge::callString(M::getAppVersion), "1.0");
  EXPECT_FALSE(QvortalisHostBridge::hasMethod(M::dismissLoader));
  EXPECT_EQ(QvortalisHostBridge::getSetting("analyticsKey1"), "before");
  // A setting's value never reaches the log.
  for (const std::string& line : log_.lines()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;

  // Uninstalling drops the seal together with the contents, so the old method and setting both
  // read as absent.
  QvortalisHostBridge::uninstall();
  EXPECT_FALSE(QvortalisHostBridge::isSealed());
  EXPECT_FALSE(QvortalisHostBridge::hasMethod(M::getAppVersion));
  EXPECT_EQ(QvortalisHostBridge::getSetting("analyticsKey1"), "");
}

TEST_F(QvortalisHostBridgeTest, BadRegistrationsAreRefused) {
  // X is no type letter in the signature notation, so the key is refused even though the function
  // is usable.
  EXPECT_FALSE(QvortalisHostBridge::registerMethod({kHostActivityClass, "broken", "(X)V"},
                                                   [](const QvortalisHostArguments&) { return QvortalisHostAnswer(); }));
  // The key is good here; the empty function is the reason for the refusal.
  EXPECT_FALSE(QvortalisHostBridge::registerMethod(M::dismissLoader, nullptr));
  EXPECT_FALSE(QvortalisHostBridge::hasMethod(M::dismissLoader));
}

TEST_F(QvortalisHostBridgeTest, SealedRegistryAnswersOtherThreads) {
  record(M::connectLeaderboard);
  QvortalisHostBridge::seal();
  // The registry is sealed before the thread starts, and the join below makes the recorded call
  // visible to the check.
  std::thread worker([] { QvortalisHostBridge::callVoid(M::connectLeaderboard); });
  worker.join();
  EXPECT_EQ(calls_.size(), 1u);
}

TEST(QvortalisHostMethods, EveryMethodHasAGoodSignatureAndAUniqueName) {
  std::set<std::string_view> names;
  // Bound by reference because find() is compared by address, which a copy would not share.
  for (const QvortalisHostMethodKey& key : QvortalisHostMethods::all) {
    EXPECT_TRUE(parseHostSignature(key.signature).has_value()) << key.name;
    EXPECT_TRUE(names.insert(key.name).second) << key.name;
    EXPECT_EQ(QvortalisHostMethods::find(key.name), &key);
  }
  // A near miss of sendEmail: a name has to match in full.
  EXPECT_EQ(QvortalisHostMethods::find("sendMail"), nullptr);
  EXPECT_EQ(hostMethodKeyText(QvortalisHostMethods::sendEmail),
            "HostActivity.sendEmail:(Ljava/lang/String;Ljava/lang/String;)V");
}

// One text and its expected reading. When good is false the loop stops after the has_value()
// check, so the last two fields are only placeholders.
struct SignatureCase {
  const char* text;
  bool good;
  std::vector<QvortalisHostKind> parameters;
  QvortalisHostKind answer;
};

TEST(QvortalisHostSignature, ReadsTheHostNotation) {
  using K = QvortalisHostKind;
  // "(Ljava/lang/String;IIZ)V" reads as String, Int, Int, Bool with a Void answer. V is valid only
  // as the answer, a string type needs its closing semicolon, and text left over after the answer
  // makes the whole signature bad.
  const SignatureCase cases[] = {
      {"()V", true, {}, K::Void},
      {"()Z", true, {}, K::Bool},
      {"()Ljava/lang/String;", true, {}, K::String},
      {"(Ljava/lang/String;IIZ)V", true, {K::String, K::Int, K::Int, K::Bool}, K::Void},
      {"(II)I", true, {K::Int, K::Int}, K::Int},
      {"", false, {}, K::Void},
      {"V", false, {}, K::Void},
      {"(V)V", false, {}, K::Void},
      {"(I", false, {}, K::Void},
      {"(I)", false, {}, K::Void},
      {"()VV", false, {}, K::Void},
      {"(Ljava/lang/Object;)V", false, {}, K::Void},
      {"(Ljava/lang/String)V", false, {}, K::Void},
      {"(J)V", false, {}, K::Void},
  };
  for (const SignatureCase& c : cases) {
    std::optional<QvortalisHostSignature> parsed = parseHostSignature(c.text);
    // An assert, because a wrongly empty result must not reach the reads below.
    ASSERT_EQ(parsed.has_value(), c.good) << c.text;
    if (!parsed) continue;
    EXPECT_EQ(parsed->parameters, c.parameters) << c.text;
    EXPECT_EQ(parsed->answer, c.answer) << c.text;
  }
}

}  // namespace
