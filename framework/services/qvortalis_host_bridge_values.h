#pragma once
// The values that cross the host bridge, and the signatures that describe them.
//
// Between the game and the host side only three kinds of value travel: 32-bit integers, booleans
// and UTF-8 strings. A host method answers one of them or nothing. Every host method is named
// with a signature in the host platform's notation, which lists the parameter kinds between
// parentheses and the answer kind after them:
//
//   I  an int      Z  a bool      Ljava/lang/String;  a string      V  nothing (answers only)
//
//   "()V"                      no arguments, no answer
//   "()Ljava/lang/String;"     no arguments, answers a string
//   "(Ljava/lang/String;II)V"  a string and two ints, no answer
//
// `parseHostSignature` reads that notation; the bridge uses it to check that a call passes the
// arguments its method expects and asks for the answer it gives.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One argument of a host method or a native entry point.
using QvortalisHostArgument = std::variant<bool, int, std::string>;
using QvortalisHostArguments = std::vector<QvortalisHostArgument>;
// A host method's answer: nothing (std::monostate) for "V" methods, else a bool, an int or a string.
using QvortalisHostAnswer = std::variant<std::monostate, bool, int, std::string>;

enum class QvortalisHostKind { Void, Bool, Int, String };

struct QvortalisHostSignature {
  std::vector<QvortalisHostKind> parameters;  // never Void
  QvortalisHostKind answer = QvortalisHostKind::Void;
};

// Empty when `signature` is not of the notation above (unknown letters, a "V" parameter, text
// after the answer, a missing parenthesis).
std::optional<QvortalisHostSignature> parseHostSignature(std::string_view signature);

// "void", "bool", "int", "string": for messages.
const char* hostKindName(QvortalisHostKind kind);
QvortalisHostKind hostArgumentKind(const QvortalisHostArgument& argument);
QvortalisHostKind hostAnswerKind(const QvortalisHostAnswer& answer);

// The argument at `index` when it is of that kind; otherwise false, 0 or "". Receivers of native
// entry points read their (already checked) arguments with these.
bool hostArgumentBool(const QvortalisHostArguments& arguments, std::size_t index);
int hostArgumentInt(const QvortalisHostArguments& arguments, std::size_t index);
std::string hostArgumentString(const QvortalisHostArguments& arguments, std::size_t index);

// The value as text for logs and dumps: true/false, decimal, or the string itself.
std::string hostArgumentText(const QvortalisHostArgument& argument);
