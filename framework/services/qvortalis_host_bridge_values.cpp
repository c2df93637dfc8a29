/*
 * Parses signatures with a small left-to-right reader and inspects the variants that hold
 * arguments and answers. parseHostSignature calls takeKind once per parameter and once for the
 * answer, each call shortening the same view. The functions keep no state, so they can be called
 * from any thread.
 */
#include "framework/services/qvortalis_host_bridge_values.h"

namespace {

constexpr std::string_view kStringCode = "Ljava/lang/String;";

// Reads one kind code at the front of `text` and removes it; empty on an unknown code.
std::optional<QvortalisHostKind> takeKind(std::string_view& text) {
  // An empty view must be caught first, because front() on it is undefined. This is also how "()"
  // with no answer kind is rejected.
  if (text.empty()) return std::nullopt;
  switch (text.front()) {
    case 'I': text.remove_prefix(1); return QvortalisHostKind::Int;
    case 'Z': text.remove_prefix(1); return QvortalisHostKind::Bool;
    case 'V': text.remove_prefix(1); return QvortalisHostKind::Void;
    case 'L':
      // Only this one class is accepted, and the whole code must match. substr clips at the end of
      // the text, so a cut-off code compares unequal instead of reading past the end.
      if (text.substr(0, kStringCode.size()) != kStringCode) return std::nullopt;
      text.remove_prefix(kStringCode.size());
      return QvortalisHostKind::String;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<QvortalisHostSignature> parseHostSignature(std::string_view signature) {
  if (signature.empty() || signature.front() != '(') return std::nullopt;
  signature.remove_prefix(1);
  QvortalisHostSignature parsed;
  // Each pass removes at least one character or returns, so the loop ends. "(ZI)V" gives Bool,
  // then Int, stops at ')' and leaves "V" for the answer.
  while (!signature.empty() && signature.front() != ')') {
    std::optional<QvortalisHostKind> kind = takeKind(signature);
    if (!kind || *kind == QvortalisHostKind::Void) return std::nullopt;
    parsed.parameters.push_back(*kind);
  }
  if (signature.empty()) return std::nullopt;  // no ')'
  signature.remove_prefix(1);
  std::optional<QvortalisHostKind> answer = takeKind(signature);
  // Anything left after the answer makes the whole signature invalid, as in "()VI".
  if (!answer || !signature.empty()) return std::nullopt;
  parsed.answer = *answer;
  return parsed;
}

const char* hostKindName(QvortalisHostKind kind) {
  switch (kind) {
    case QvortalisHostKind::Void: return "void";
    case QvortalisHostKind::Bool: return "bool";
    case QvortalisHostKind::Int: return "int";
    case QvortalisHostKind::String: return "string";
  }
  // Reached only by a value outside the enum. Without a default case, a compiler can warn when a
  // new kind lacks a name.
  return "?";
}

QvortalisHostKind hostArgumentKind(const QvortalisHostArgument& argument) {
  if (std::holds_alternative<bool>(argument)) return QvortalisHostKind::Bool;
  if (std::holds_alternative<int>(argument)) return QvortalisHostKind::Int;
  // String is the one alternative left. A new type in the variant needs its own test above, or it
  // would be reported as a string.
  return QvortalisHostKind::String;
}

QvortalisHostKind hostAnswerKind(const QvortalisHostAnswer& answer) {
  if (std::holds_alternative<bool>(answer)) return QvortalisHostKind::Bool;
  if (std::holds_alternative<int>(answer)) return QvortalisHostKind::Int;
  if (std::holds_alternative<std::string>(answer)) return QvortalisHostKind::String;
  return QvortalisHostKind::Void;
}

bool hostArgumentBool(const QvortalisHostArguments& arguments, std::size_t index) {
  // The index is tested before the element is touched, and get_if gives null for another kind, so
  // neither case throws. An int 1 read as a bool therefore gives false, not true.
  const bool* value = index < arguments.size() ? std::get_if<bool>(&arguments[index]) : nullptr;
  return value ? *value : false;
}

int hostArgumentInt(const QvortalisHostArguments& arguments, std::size_t index) {
  const int* value = index < arguments.size() ? std::get_if<int>(&arguments[index]) : nullptr;
  return value ? *value : 0;
}

std::string hostArgumentString(const QvortalisHostArguments& arguments, std::size_t index) {
  const std::string* value = index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
  return value ? *value : std::string();
}

std::string hostArgumentText(const QvortalisHostArgument& argument) {
  if (const bool* flag = std::get_if<bool>(&argument)) return *flag ? "true" : "false";
  if (const int* number = std::get_if<int>(&argument)) return std::to_string(*number);
  return std::get<std::string>(argument);
}
