#pragma once
// The host bridge, library side: how the game calls the app's host side.
//
// The host side is outside the game library. It offers static methods on three classes, which the
// game names by role only; we call them
//
//   "HostActivity"    the app's activity: launch view, version, ads, social, share, mail, notices
//   "HostAnalytics"   the analytics class
//   "HostConnection"  the connection class (is the device online)
//
// A method is known by its class, its name and its signature (qvortalis_host_bridge_values.h has
// the notation), e.g. ("HostActivity", "getAppVersion", "()Ljava/lang/String;"). Every method the
// game calls is listed in `QvortalisHostMethods` below; a game service calls one with the typed
// helper that fits its answer:
//
//   std::string version = QvortalisHostBridge::callString(QvortalisHostMethods::getAppVersion);
//   QvortalisHostBridge::callVoid(QvortalisHostMethods::pushNotificationOnWeekends, text, 3600, 102);
//
// Arguments are ints, bools and strings (string literals and std::string included); anything else
// does not compile. A method that the host did not register is skipped: nothing is called and the
// caller takes false, 0 or "" (one log line per method). A call whose arguments or answer kind do
// not match the signature is a programming error: it is skipped the same way, with its own line.
//
// The host fills the registry (methods and settings) before the engine starts and then seals it.
// From then on it is read-only, so any thread may call without a lock: the game calls from the
// main thread, except `connectLeaderboard`, which runs on a background thread, and the host's
// methods must be safe for that. A registration after sealing is refused and logged. Before the
// seal only the thread that fills the registry may use it.
//
// `sendEmail(address, subject)` is an instance method of the activity on the phone, which the
// game would call on an activity object that it never constructed. Calling into unconstructed
// memory is not something we do: on our hosts it is a static method like all the others.
//
// Settings: a few values that belong to the host's configuration rather than to the library
// (the analytics service keys, later addresses) are string settings of the registry, filled and
// sealed with the methods. A missing setting reads "".
//
// The other direction, the host calling the game, is qvortalis_host_bridge_entries.h.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/services/qvortalis_host_bridge_values.h"

inline constexpr std::string_view kHostActivityClass = "HostActivity";
inline constexpr std::string_view kHostAnalyticsClass = "HostAnalytics";
inline constexpr std::string_view kHostConnectionClass = "HostConnection";

// A host method's identity.
struct QvortalisHostMethodKey {
  std::string_view hostClass;
  std::string_view name;
  std::string_view signature;
};

// "HostActivity.getAppVersion:()Ljava/lang/String;": the key as one text (registry, logs, dumps).
std::string hostMethodKeyText(const QvortalisHostMethodKey& key);

// Every host method the game calls. Method names are unique across the three classes.
struct QvortalisHostMethods {
  // --- the activity -----------------------------------------------------------------------------
  static constexpr QvortalisHostMethodKey dismissLoader{kHostActivityClass, "dismissLoader", "()V"};
  static constexpr QvortalisHostMethodKey checkIfAppOpenedThroughPushNotification{
      kHostActivityClass, "checkIfAppOpenedThroughPushNotification", "()I"};
  static constexpr QvortalisHostMethodKey getAppVersion{kHostActivityClass, "getAppVersion", "()Ljava/lang/String;"};
  static constexpr QvortalisHostMethodKey connectLeaderboard{kHostActivityClass, "connectLeaderboard", "()V"};
  static constexpr QvortalisHostMethodKey showSuperSonicRewardVideo{kHostActivityClass, "showSuperSonicRewardVideo", "()V"};
  static constexpr QvortalisHostMethodKey closeRewardVideoAdsbyTimer{kHostActivityClass, "closeRewardVideoAdsbyTimer", "()V"};
  static constexpr QvortalisHostMethodKey loginFacebook{kHostActivityClass, "loginFacebook", "()V"};
  static constexpr QvortalisHostMethodKey logOut{kHostActivityClass, "logOut", "()V"};
  static constexpr QvortalisHostMethodKey getTotalFreindCount{kHostActivityClass, "getTotalFreindCount", "()V"};
  static constexpr QvortalisHostMethodKey inviteFriends{kHostActivityClass, "inviteFriends", "()V"};
  static constexpr QvortalisHostMethodKey showLeaderboard{kHostActivityClass, "showLeaderboard", "()V"};
  static constexpr QvortalisHostMethodKey checkForLoggedIn{kHostActivityClass, "checkForLoggedIn", "()Z"};
  static constexpr QvortalisHostMethodKey checkForDeclined{kHostActivityClass, "checkForDeclined", "()Z"};
  static constexpr QvortalisHostMethodKey getInvitableFriendsList{kHostActivityClass, "getInvitableFriendsList", "(I)V"};
  static constexpr QvortalisHostMethodKey getGameFriendsList{kHostActivityClass, "getGameFriendsList", "(I)V"};
  static constexpr QvortalisHostMethodKey updateScore{kHostActivityClass, "updateScore", "(I)V"};
  static constexpr QvortalisHostMethodKey updateLeaderboard{kHostActivityClass, "updateLeaderboard", "(I)V"};
  static constexpr QvortalisHostMethodKey collectUserID{kHostActivityClass, "collectUserID", "(Ljava/lang/String;)V"};
  static constexpr QvortalisHostMethodKey shareMessage{kHostActivityClass, "shareMessage", "(Ljava/lang/String;)V"};
  static constexpr QvortalisHostMethodKey sharePhoto{kHostActivityClass, "sharePhoto", "(Ljava/lang/String;)V"};
  static constexpr QvortalisHostMethodKey sendShare{kHostActivityClass, "sendShare", "(Ljava/lang/String;)V"};
  static constexpr QvortalisHostMethodKey pushNotificationOnWeekends{
      kHostActivityClass, "pushNotificationOnWeekends", "(Ljava/lang/String;II)V"};
  static constexpr QvortalisHostMethodKey pushNotificationTimePeriod{
      kHostActivityClass, "pushNotificationTimePeriod", "(Ljava/lang/String;IIZ)V"};
  static constexpr QvortalisHostMethodKey cancelLocalNotification{kHostActivityClass, "cancelLocalNotification", "(I)V"};
  static constexpr QvortalisHostMethodKey getNotificationRemainingTime{
      kHostActivityClass, "getNotificationRemainingTime", "(I)I"};
  static constexpr QvortalisHostMethodKey checkIfWeekendNotificationAlreadyFired{
      kHostActivityClass, "checkIfWeekendNotificationAlreadyFired", "(II)Z"};
  // (address, subject); static on our hosts, see above.
  static constexpr QvortalisHostMethodKey sendEmail{
      kHostActivityClass, "sendEmail", "(Ljava/lang/String;Ljava/lang/String;)V"};

  // --- the analytics class ----------------------------------------------------------------------
  static constexpr QvortalisHostMethodKey setCustomerId{kHostAnalyticsClass, "setCustomerId", "()V"};
  static constexpr QvortalisHostMethodKey addEventAnalytics{kHostAnalyticsClass, "addEventAnalytics", "(Ljava/lang/String;)V"};
  static constexpr QvortalisHostMethodKey addScore{kHostAnalyticsClass, "addScore", "(Ljava/lang/String;)V"};
  static constexpr QvortalisHostMethodKey addHighestWaveReached{
      kHostAnalyticsClass, "addHighestWaveReached", "(Ljava/lang/String;)V"};
  static constexpr QvortalisHostMethodKey appNextGameLaunched{kHostAnalyticsClass, "appNextGameLaunched", "()V"};

  // --- the connection class ---------------------------------------------------------------------
  static constexpr QvortalisHostMethodKey currentInternetConnectionStatus{
      kHostConnectionClass, "currentInternetConnectionStatus", "()Z"};

  static constexpr std::array<QvortalisHostMethodKey, 33> all{
      dismissLoader, checkIfAppOpenedThroughPushNotification, getAppVersion, connectLeaderboard,
      showSuperSonicRewardVideo, closeRewardVideoAdsbyTimer, loginFacebook, logOut, getTotalFreindCount,
      inviteFriends, showLeaderboard, checkForLoggedIn, checkForDeclined, getInvitableFriendsList,
      getGameFriendsList, updateScore, updateLeaderboard, collectUserID, shareMessage, sharePhoto, sendShare,
      pushNotificationOnWeekends, pushNotificationTimePeriod, cancelLocalNotification,
      getNotificationRemainingTime, checkIfWeekendNotificationAlreadyFired, sendEmail, setCustomerId,
      addEventAnalytics, addScore, addHighestWaveReached, appNextGameLaunched, currentInternetConnectionStatus};

  // The method of that name, or null.
  static const QvortalisHostMethodKey* find(std::string_view name);
};

// What a host registers for a method: it gets the call's arguments (already checked against the
// signature) and answers a value of the signature's answer kind (std::monostate for "V").
using QvortalisHostFunction = std::function<QvortalisHostAnswer(const QvortalisHostArguments& arguments)>;

class QvortalisHostBridge {
public:
  // --- filling (the host, before the engine starts) ---------------------------------------------
  // False (and a log line) after the seal, for a malformed signature, or an empty function.
  // Registering a key again replaces its function.
  static bool registerMethod(const QvortalisHostMethodKey& key, QvortalisHostFunction function);
  // False (and a log line) after the seal. The value is never logged (it may be a service key).
  static bool registerSetting(std::string_view name, std::string value);
  // Makes the registry read-only.
  static void seal();
  static bool isSealed();
  // Forgets every method and setting and unseals: the host's shut-down, and tests. No call may be
  // running on another thread.
  static void uninstall();

  // --- reading ----------------------------------------------------------------------------------
  static bool hasMethod(const QvortalisHostMethodKey& key);
  static std::string getSetting(std::string_view name);

  // --- calling ----------------------------------------------------------------------------------
  template <class... A>
  static void callVoid(const QvortalisHostMethodKey& key, const A&... arguments) {
    call(key, QvortalisHostKind::Void, {toArgument(arguments)...});
  }
  template <class... A>
  static bool callBool(const QvortalisHostMethodKey& key, const A&... arguments) {
    QvortalisHostAnswer answer = call(key, QvortalisHostKind::Bool, {toArgument(arguments)...});
    const bool* flag = std::get_if<bool>(&answer);
    return flag ? *flag : false;
  }
  template <class... A>
  static int callInt(const QvortalisHostMethodKey& key, const A&... arguments) {
    QvortalisHostAnswer answer = call(key, QvortalisHostKind::Int, {toArgument(arguments)...});
    const int* number = std::get_if<int>(&answer);
    return number ? *number : 0;
  }
  template <class... A>
  static std::string callString(const QvortalisHostMethodKey& key, const A&... arguments) {
    QvortalisHostAnswer answer = call(key, QvortalisHostKind::String, {toArgument(arguments)...});
    std::string* text = std::get_if<std::string>(&answer);
    return text ? std::move(*text) : std::string();
  }

  // The untyped call behind the helpers: the answer when the method is registered, its signature
  // takes `arguments` and answers `answerKind`, and the host answered that kind; else monostate.
  static QvortalisHostAnswer call(const QvortalisHostMethodKey& key, QvortalisHostKind answerKind,
                                  const QvortalisHostArguments& arguments);

private:
  template <class T>
  static QvortalisHostArgument toArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value;
    } else if constexpr (std::is_same_v<T, int>) {
      return value;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(value));
    } else {
      static_assert(sizeof(T) == 0, "host arguments are int, bool or string");
    }
  }
};
