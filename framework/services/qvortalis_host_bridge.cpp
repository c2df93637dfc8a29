/*
 * Keeps the host's functions and settings in one registry and routes the game's calls through it.
 * The host registers entries and then seals the registry; from then on both register functions
 * refuse, while lookups and calls only read the maps. A call has to fit its own signature, find a
 * registered function and get an answer of the expected kind. If any of these fails, the caller
 * receives an empty answer, which the typed helpers turn into a default.
 */
#include "framework/services/qvortalis_host_bridge.h"

#include <atomic>
#include <map>
#include <optional>

#include "engine/base/log.h"

namespace {

// Written only before the seal (one thread), read by any thread after it. Methods are keyed by
// hostMethodKeyText, which holds the signature, so a call finds only a method of its own signature.
struct Registry {
  // The transparent comparator std::less<> lets find take a string_view without building a
  // temporary string, as getSetting does.
  std::map<std::string, QvortalisHostFunction, std::less<>> methods;
  std::map<std::string, std::string, std::less<>> settings;
  std::atomic<bool> sealed{false};
};

Registry& registry() {
  // A function-local static is built on first use, so registration does not depend on the order in
  // which other globals are initialised.
  static Registry instance;
  return instance;
}

bool argumentsFit(const std::vector<QvortalisHostKind>& parameters, const QvortalisHostArguments& arguments) {
  // Comparing the sizes first keeps the index below valid for both lists.
  if (parameters.size() != arguments.size()) return false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (hostArgumentKind(arguments[i]) != parameters[i]) return false;
  }
  return true;
}

}  // namespace

std::string hostMethodKeyText(const QvortalisHostMethodKey& key) {
  std::string text;
  // The extra 2 is for the "." and ":" separators.
  text.reserve(key.hostClass.size() + key.name.size() + key.signature.size() + 2);
  text.append(key.hostClass).append(".").append(key.name).append(":").append(key.signature);
  return text;
}

// A linear search by name alone is enough because no two classes share a method name.
const QvortalisHostMethodKey* QvortalisHostMethods::find(std::string_view name) {
  for (const QvortalisHostMethodKey& key : all) {
    if (key.name == name) return &key;
  }
  return nullptr;
}

bool QvortalisHostBridge::registerMethod(const QvortalisHostMethodKey& key, QvortalisHostFunction function) {
  std::string text = hostMethodKeyText(key);
  Registry& r = registry();
  if (r.sealed.load()) {
    engine::log("host bridge: %s registered after start-up: refused", text.c_str());
    return false;
  }
  if (!parseHostSignature(key.signature)) {
    engine::log("host bridge: %s has a malformed signature: refused", text.c_str());
    return false;
  }
  if (!function) {
    engine::log("host bridge: %s registered without a function: refused", text.c_str());
    return false;
  }
  // Assigning through operator[] makes a later registration of the same key replace the earlier
  // one.
  r.methods[text] = std::move(function);
  return true;
}

bool QvortalisHostBridge::registerSetting(std::string_view name, std::string value) {
  Registry& r = registry();
  if (r.sealed.load()) {
    // A string_view need not end in a null character, so the length is passed along with the
    // pointer.
    engine::log("host bridge: setting \"%.*s\" given after start-up: refused", static_cast<int>(name.size()), name.data());
    return false;
  }
  r.settings[std::string(name)] = std::move(value);
  return true;
}

void QvortalisHostBridge::seal() { registry().sealed.store(true); }

bool QvortalisHostBridge::isSealed() { return registry().sealed.load(); }

void QvortalisHostBridge::uninstall() {
  Registry& r = registry();
  r.methods.clear();
  r.settings.clear();
  r.sealed.store(false);
}

bool QvortalisHostBridge::hasMethod(const QvortalisHostMethodKey& key) {
  const Registry& r = registry();
  return r.methods.find(hostMethodKeyText(key)) != r.methods.end();
}

std::string QvortalisHostBridge::getSetting(std::string_view name) {
  const Registry& r = registry();
  auto found = r.settings.find(name);
  return found == r.settings.end() ? std::string() : found->second;
}

QvortalisHostAnswer QvortalisHostBridge::call(const QvortalisHostMethodKey& key, QvortalisHostKind answerKind,
                                              const QvortalisHostArguments& arguments) {
  std::string text = hostMethodKeyText(key);
  std::optional<QvortalisHostSignature> signature = parseHostSignature(key.signature);
  // This check comes before the lookup, so a wrong call is reported as a mismatch even if the host
  // lacks the method. For addScore, the string "120" fits, but the int 120 is skipped.
  if (!signature || signature->answer != answerKind || !argumentsFit(signature->parameters, arguments)) {
    // The log key joins the kind of problem and the method, so a method can still report a
    // different problem later.
    engine::logOnce("host-call-mismatch " + text, "host bridge: call of %s with %zu arguments for a %s answer does not fit its signature: skipped",
                    text.c_str(), arguments.size(), hostKindName(answerKind));
    return {};
  }
  const Registry& r = registry();
  auto found = r.methods.find(text);
  if (found == r.methods.end()) {
    engine::logOnce("host-method-missing " + text, "host bridge: %s is not available: skipped", text.c_str());
    return {};
  }
  QvortalisHostAnswer answer = found->second(arguments);
  // A registered function can return any alternative of the answer type, so its kind is checked
  // before the caller sees it.
  if (hostAnswerKind(answer) != answerKind) {
    engine::logOnce("host-answer-mismatch " + text, "host bridge: %s answered a %s instead of a %s: ignored",
                    text.c_str(), hostKindName(hostAnswerKind(answer)), hostKindName(answerKind));
    return {};
  }
  return answer;
}
