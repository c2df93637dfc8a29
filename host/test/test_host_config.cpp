#include "host/test/test_host_config.h"

#include <climits>

#include "framework/services/qvortalis_host_bridge.h"
#include "host/test/json_reader.h"

namespace host {
namespace {

constexpr long long kMaxVideoFrames = 1000000;

// Collects the first error with the place it refers to.
struct Reader {
  const std::string& source;
  std::string error;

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
    switch (kind) {
      case QvortalisHostKind::Bool:
        if (!value.isBool()) break;
        out.emplace_back(value.asBool());
        return true;
      case QvortalisHostKind::Int:
        if (!value.isNumber()) break;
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

  bool method(const std::string& name, const JsonValue& script, TestHostConfig& config) {
    const QvortalisHostMethodKey* key = QvortalisHostMethods::find(name);
    if (!key) return fail(script, "unknown host method \"" + name + "\"");
    if (!expect(script, JsonValue::Type::Object, "the script of " + name)) return false;
    QvortalisHostKind kind = parseHostSignature(key->signature)->answer;
    std::vector<QvortalisHostAnswer>& answers = config.answers[name];
    for (const auto& [member, value] : script.members()) {
      if (member == "return") {
        answers.clear();
        if (!answer(value, name, kind, answers)) return false;
      } else if (member == "sequence") {
        if (!expect(value, JsonValue::Type::Array, "the sequence of " + name)) return false;
        if (value.items().empty()) return fail(value, "the sequence of " + name + " is empty");
        answers.clear();
        for (const JsonValue& item : value.items()) {
          if (!answer(item, name, kind, answers)) return false;
        }
      } else {
        return fail(value, "unknown member \"" + member + "\" in the script of " + name + " (use \"return\" or \"sequence\")");
      }
    }
    if (script.find("return") && script.find("sequence")) {
      return fail(script, name + " has both \"return\" and \"sequence\"");
    }
    return true;
  }

  // A frame count of a video script into `out`.
  bool frames(const JsonValue& value, const std::string& what, std::optional<int>& out) {
    if (!value.isInteger() || value.asInteger() < 0 || value.asInteger() > kMaxVideoFrames)
      return fail(value, what + " must be a frame count from 0 to " + std::to_string(kMaxVideoFrames));
    out = static_cast<int>(value.asInteger());
    return true;
  }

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
          if (!videoRequest(item, config.videoRequests.emplace_back())) return false;
        }
      } else {
        return fail(value, "unknown member \"" + member + "\" in \"video\" (use \"readyAfter\" or \"requests\")");
      }
    }
    return true;
  }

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
      } else {
        return fail(value, "unknown member \"" + member + "\" (use \"methods\", \"unregistered\", \"settings\" or \"video\")");
      }
    }
    if (const JsonValue* methods = root.find("methods")) {
      for (const auto& [name, script] : methods->members()) {
        if (config.unregistered.count(name)) return fail(script, name + " is both answered and unregistered");
      }
    }
    return true;
  }
};

}  // namespace

ParsedTestHostConfig parseTestHostConfig(std::string_view text, const std::string& sourceName) {
  ParsedTestHostConfig parsed;
  JsonParseResult json = parseJson(text);
  if (!json.ok()) {
    parsed.error = sourceName + ": " + json.error;
    return parsed;
  }
  Reader reader{sourceName, {}};
  if (!reader.read(json.value, parsed.config)) {
    parsed.config = {};
    parsed.error = reader.error;
  }
  return parsed;
}

}  // namespace host
