/*
 * Turns the JSON text of a test host configuration into a TestHostConfig, or into one error
 * message naming the place. parseTestHostConfig parses the text and hands the root to
 * Reader::read, which walks the members and passes each section to its own method. Those methods
 * write straight into the configuration as they go and return false at the first bad value;
 * callers pass that false up at once, so reading stops there. Unknown members are errors in every
 * object with a fixed set of members, and a failed read leaves no half-filled configuration
 * behind.
 */
#include "host/test/test_host_config.h"

#include <climits>

#include "framework/services/qvortalis_host_bridge.h"
#include "host/test/json_reader.h"

namespace host {
namespace {

// The bound for every frame count, those of the social script included. It fits an int, so the
// cast in frames() loses nothing.
constexpr long long kMaxVideoFrames = 1000000;

// Collects the first error with the place it refers to.
struct Reader {
  // A reference, not a copy: the string given as the source name must outlive the reader.
  const std::string& source;
  std::string error;

  // Returns false in every case, so a check can report and leave in one statement. Only the first
  // message is kept; a later one, from a caller that failed in turn, would name a less exact
  // place.
  bool fail(const JsonValue& at, const std::string& message) {
    if (error.empty()) error = source + ": " + at.positionText() + ": " + message;
    return false;
  }
  bool expect(const JsonValue& value, JsonValue::Type type, const std::string& what) {
    if (value.type() == type) return true;
    return fail(value, what + " must be " + JsonValue::typeName(type) + ", not " + JsonValue::typeName(value.type()));
  }

  // Appends `value` as an answer of `kind`; false (with the error) when it is not one.
  bool answer(const JsonValue& value, const std::string& method, QvortalisHostKind kind,
              std::vector<QvortalisHostAnswer>& out) {
    // A case that breaks has found a value of the wrong JSON type and falls to the shared message
    // below the switch. The other cases return by themselves, with a message of their own where
    // the type is right but the value is not.
    switch (kind) {
      case QvortalisHostKind::Bool:
        if (!value.isBool()) break;
        out.emplace_back(value.asBool());
        return true;
      case QvortalisHostKind::Int:
        if (!value.isNumber()) break;
        // The range is checked before the cast to int, which could otherwise change the number:
        // 2147483647 is taken, 2147483648 is an error. isInteger() comes first, so a fraction is
        // refused before its integer value is asked for.
        if (!value.isInteger() || value.asInteger() < INT_MIN || value.asInteger() > INT_MAX) {
          return fail(value, method + " answers a 32-bit integer; this number is not one");
        }
        out.emplace_back(static_cast<int>(value.asInteger()));
        return true;
      case QvortalisHostKind::String:
        if (!value.isString()) break;
        out.emplace_back(value.asString());
        return true;
      case QvortalisHostKind::Void:
        return fail(value, method + " answers nothing, so it takes no answer");
    }
    std::string article = kind == QvortalisHostKind::Int ? "an " : "a ";
    return fail(value, method + " answers " + article + hostKindName(kind) + ", not " + JsonValue::typeName(value.type()));
  }

  // Checks the name against the bridge's method table first, because the kind of answer allowed
  // comes from that method's signature. A misspelt name is therefore an error here and not an
  // entry that no call would ever use.
  bool method(const std::string& name, const JsonValue& script, TestHostConfig& config) {
    const QvortalisHostMethodKey* key = QvortalisHostMethods::find(name);
    if (!key) return fail(script, "unknown host method \"" + name + "\"");
    if (!expect(script, JsonValue::Type::Object, "the script of " + name)) return false;
    // The parsed signature is used without a check, so every signature in the method table must be
    // one that parseHostSignature accepts.
    QvortalisHostKind kind = parseHostSignature(key->signature)->answer;
    // Creates the entry even when the script is {}. Its list then stays empty, which means the
    // default answer, and the method still counts as answered when read() compares it with
    // "unregistered".
    std::vector<QvortalisHostAnswer>& answers = config.answers[name];
    for (const auto& [member, value] : script.members()) {
      if (member == "return") {
        answers.clear();
        if (!answer(value, name, kind, answers)) return false;
      } else if (member == "sequence") {
        if (!expect(value, JsonValue::Type::Array, "the sequence of " + name)) return false;
        // An empty list already stands for the default answer, so an empty sequence is refused
        // instead of quietly turning into that.
        if (value.items().empty()) return fail(value, "the sequence of " + name + " is empty");
        answers.clear();
        // Each item must have the kind the signature asks for. For a method answering a boolean,
        // [false, true] becomes two answers in that order, while [false, 1] fails at the position
        // of the 1.
        for (const JsonValue& item : value.items()) {
          if (!answer(item, name, kind, answers)) return false;
        }
      } else {
        return fail(value, "unknown member \"" + member + "\" in the script of " + name + " (use \"return\" or \"sequence\")");
      }
    }
    // Checked after the loop because the two members may come in either order. Within the loop the
    // later one would simply replace the answers of the earlier.
    if (script.find("return") && script.find("sequence")) {
      return fail(script, name + " has both \"return\" and \"sequence\"");
    }
    return true;
  }

  // A frame count of a video script into `out`.
  bool frames(const JsonValue& value, const std::string& what, std::optional<int>& out) {
    // The type test must stay first, since the range tests read the value as an integer. Both ends
    // are allowed: 0 and 1000000 pass, -1 and 1000001 do not.
    if (!value.isInteger() || value.asInteger() < 0 || value.asInteger() > kMaxVideoFrames)
      return fail(value, what + " must be a frame count from 0 to " + std::to_string(kMaxVideoFrames));
    out = static_cast<int>(value.asInteger());
    return true;
  }

  // Members that are left out keep the defaults of TestHostVideoRequest. An absent "startAfter"
  // stays empty, which differs from 0: empty means the video never starts, 0 sets no wait.
  bool videoRequest(const JsonValue& script, TestHostVideoRequest& request) {
    if (!expect(script, JsonValue::Type::Object, "a video request")) return false;
    for (const auto& [member, value] : script.members()) {
      if (member == "startAfter" || member == "closeAfter") {
        if (!frames(value, "\"" + member + "\"", member == "startAfter" ? request.startAfter : request.closeAfter))
          return false;
      } else if (member == "watched" || member == "closeOnAbandon") {
        if (!expect(value, JsonValue::Type::Bool, "\"" + member + "\"")) return false;
        (member == "watched" ? request.watched : request.closeOnAbandon) = value.asBool();
      } else {
        return fail(value, "unknown member \"" + member +
                               "\" in a video request (use \"startAfter\", \"closeAfter\", \"watched\" or \"closeOnAbandon\")");
      }
    }
    return true;
  }

  bool video(const JsonValue& script, TestHostConfig& config) {
    if (!expect(script, JsonValue::Type::Object, "\"video\"")) return false;
    for (const auto& [member, value] : script.members()) {
      if (member == "readyAfter") {
        if (!frames(value, "\"readyAfter\"", config.videoReadyAfter)) return false;
      } else if (member == "requests") {
        if (!expect(value, JsonValue::Type::Array, "\"requests\"")) return false;
        for (const JsonValue& item : value.items()) {
          // The request is added first and filled in place, so {} still adds one with all defaults
          // and keeps its turn in the order. An item that fails stays in the list half read, until
          // parseTestHostConfig drops the whole configuration.
          if (!videoRequest(item, config.videoRequests.emplace_back())) return false;
        }
      } else {
        return fail(value, "unknown member \"" + member + "\" in \"video\" (use \"readyAfter\" or \"requests\")");
      }
    }
    return true;
  }

  // For counts that are plain ints with a default of 0 instead of optionals. It applies the same
  // range as frames() and leaves `out` untouched on failure.
  bool frameCount(const JsonValue& value, const std::string& what, int& out) {
    std::optional<int> read;
    if (!frames(value, what, read)) return false;
    out = *read;
    return true;
  }

  // `scored` is true for game friends only. An invitable friend with a "score" falls through to
  // the unknown member error, whose hint then leaves "score" out. No member is required: a missing
  // text stays empty and a missing score stays 0.
  bool friendEntry(const JsonValue& entry, bool scored, TestHostFriend& out) {
    if (!expect(entry, JsonValue::Type::Object, "a friend")) return false;
    for (const auto& [member, value] : entry.members()) {
      if (member == "id" || member == "name" || member == "url") {
        if (!expect(value, JsonValue::Type::String, "\"" + member + "\"")) return false;
        (member == "id" ? out.id : member == "name" ? out.name : out.url) = value.asString();
      } else if (member == "score" && scored) {
        if (!value.isInteger() || value.asInteger() < INT_MIN || value.asInteger() > INT_MAX)
          return fail(value, "\"score\" must be a 32-bit integer");
        out.score = static_cast<int>(value.asInteger());
      } else {
        return fail(value, "unknown member \"" + member + "\" in a friend (use \"id\", \"name\", \"url\"" +
                               (scored ? ", \"score\")" : ")"));
      }
    }
    return true;
  }

  bool friends(const JsonValue& script, TestHostSocialScript& social) {
    if (!expect(script, JsonValue::Type::Object, "\"friends\"")) return false;
    for (const auto& [member, value] : script.members()) {
      if (member == "game" || member == "invitable") {
        if (!expect(value, JsonValue::Type::Array, "\"" + member + "\"")) return false;
        // The member's name picks both the list to fill and, below, whether its entries may carry
        // a score. The entries keep the order of the file, which is the order in which
        // TestHostSocial sends them.
        auto& list = member == "game" ? social.gameFriends : social.invitableFriends;
        for (const JsonValue& item : value.items()) {
          if (!friendEntry(item, member == "game", list.emplace_back())) return false;
        }
      } else if (member == "after") {
        if (!frameCount(value, "\"after\"", social.friendsAfter)) return false;
      } else if (member == "dupIds" || member == "interleave") {
        if (!expect(value, JsonValue::Type::Bool, "\"" + member + "\"")) return false;
        (member == "dupIds" ? social.dupIds : social.interleave) = value.asBool();
      } else {
        return fail(value, "unknown member \"" + member +
                               "\" in \"friends\" (use \"game\", \"invitable\", \"after\", \"dupIds\" or \"interleave\")");
      }
    }
    return true;
  }

  bool login(const JsonValue& script, TestHostSocialScript& social) {
    if (!expect(script, JsonValue::Type::Object, "\"login\"")) return false;
    // Set before the members are read, so "login": {} is a login that succeeds with a delay of 0.
    // Without any "login" the result stays empty, and TestHostSocial then leaves loginFacebook
    // unanswered.
    social.loginResult = "success";
    for (const auto& [member, value] : script.members()) {
      if (member == "result") {
        if (!value.isString() || (value.asString() != "success" && value.asString() != "failed" && value.asString() != "cancel"))
          return fail(value, "\"result\" must be \"success\", \"failed\" or \"cancel\"");
        social.loginResult = value.asString();
      } else if (member == "after") {
        if (!frameCount(value, "\"after\"", social.loginAfter)) return false;
      } else {
        return fail(value, "unknown member \"" + member + "\" in \"login\" (use \"result\" or \"after\")");
      }
    }
    return true;
  }

  bool social(const JsonValue& script, TestHostConfig& config) {
    if (!expect(script, JsonValue::Type::Object, "\"social\"")) return false;
    // Creating the script is what turns the social network on, so "social": {} is enough to get
    // one with nobody logged in and both friend lists empty.
    TestHostSocialScript& social = config.social.emplace();
    for (const auto& [member, value] : script.members()) {
      if (member == "loggedIn") {
        if (!expect(value, JsonValue::Type::Bool, "\"loggedIn\"")) return false;
        social.loggedIn = value.asBool();
      } else if (member == "login") {
        if (!login(value, social)) return false;
      } else if (member == "friends") {
        if (!friends(value, social)) return false;
      } else if (member == "leaderboardCloseAfter" || member == "shareCloseAfter") {
        auto& out = member == "leaderboardCloseAfter" ? social.leaderboardCloseAfter : social.shareCloseAfter;
        if (!frames(value, "\"" + member + "\"", out)) return false;
      } else {
        return fail(value, "unknown member \"" + member +
                               "\" in \"social\" (use \"loggedIn\", \"login\", \"friends\", \"leaderboardCloseAfter\" or "
                               "\"shareCloseAfter\")");
      }
    }
    return true;
  }

  // Sections may come in any order, and each may be missing. A rule that spans two sections has to
  // wait until all of them have been read.
  bool read(const JsonValue& root, TestHostConfig& config) {
    if (!expect(root, JsonValue::Type::Object, "the configuration")) return false;
    for (const auto& [member, value] : root.members()) {
      if (member == "methods") {
        if (!expect(value, JsonValue::Type::Object, "\"methods\"")) return false;
        for (const auto& [name, script] : value.members()) {
          if (!method(name, script, config)) return false;
        }
      } else if (member == "unregistered") {
        if (!expect(value, JsonValue::Type::Array, "\"unregistered\"")) return false;
        for (const JsonValue& item : value.items()) {
          if (!expect(item, JsonValue::Type::String, "a name in \"unregistered\"")) return false;
          // Checked like the names in "methods", so a typing mistake cannot leave a method
          // registered that the test meant to leave out. Naming a method twice does no harm, as
          // the names go into a set.
          if (!QvortalisHostMethods::find(item.asString())) return fail(item, "unknown host method \"" + item.asString() + "\"");
          config.unregistered.insert(item.asString());
        }
      } else if (member == "settings") {
        if (!expect(value, JsonValue::Type::Object, "\"settings\"")) return false;
        for (const auto& [name, setting] : value.members()) {
          if (!expect(setting, JsonValue::Type::String, "the setting \"" + name + "\"")) return false;
          config.settings[name] = setting.asString();
        }
      } else if (member == "video") {
        if (!video(value, config)) return false;
      } else if (member == "social") {
        if (!social(value, config)) return false;
      } else {
        return fail(value, "unknown member \"" + member +
                               "\" (use \"methods\", \"unregistered\", \"settings\", \"video\" or \"social\")");
      }
    }
    // Runs last because "unregistered" may stand before or after "methods". With
    // "showLeaderboard": {} in the one and "showLeaderboard" in the other it fails too, although
    // the script holds no answer. The error points at the script.
    if (const JsonValue* methods = root.find("methods")) {
      for (const auto& [name, script] : methods->members()) {
        if (config.unregistered.count(name)) return fail(script, name + " is both answered and unregistered");
      }
    }
    return true;
  }
};

}  // namespace

// Syntax errors come from the JSON parser and errors of meaning from the reader; both get the
// source name in front. An empty error is what ok() takes as success.
ParsedTestHostConfig parseTestHostConfig(std::string_view text, const std::string& sourceName) {
  ParsedTestHostConfig parsed;
  JsonParseResult json = parseJson(text);
  if (!json.ok()) {
    parsed.error = sourceName + ": " + json.error;
    return parsed;
  }
  Reader reader{sourceName, {}};
  if (!reader.read(json.value, parsed.config)) {
    // Drops what was read before the error, so a caller never sees part of a configuration.
    parsed.config = {};
    parsed.error = reader.error;
  }
  return parsed;
}

}  // namespace host
