#pragma once
// A small, strict JSON reader for the test host's configuration files.
//
// It reads exactly RFC 8259 JSON: one value, surrounded by optional white space; no comments, no
// trailing commas, no single quotes, no NaN. Strings must be valid UTF-8 and may not hold raw
// control characters; \u escapes (surrogate pairs included) become UTF-8. A key may appear only
// once in an object. Nesting deeper than 64 levels is refused.
//
// Errors name the place: "line 3, column 17: expected ',' or '}' after a member". Every value
// keeps the line and column where it starts, so a reader of the tree can point at a bad value
// too (`positionText`).
//
//   JsonParseResult parsed = parseJson(R"({"methods": {"getAppVersion": {"return": "2.0"}}})");
//   if (!parsed.ok()) ... parsed.error ...
//   const JsonValue* methods = parsed.value.find("methods");

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

class JsonValue {
public:
  enum class Type { Null, Bool, Number, String, Array, Object };

  Type type() const { return type_; }
  bool isNull() const { return type_ == Type::Null; }
  bool isBool() const { return type_ == Type::Bool; }
  bool isNumber() const { return type_ == Type::Number; }
  bool isString() const { return type_ == Type::String; }
  bool isArray() const { return type_ == Type::Array; }
  bool isObject() const { return type_ == Type::Object; }
  // A number written without fraction or exponent that fits a long long.
  bool isInteger() const { return type_ == Type::Number && integral_; }

  bool asBool() const { return bool_; }
  double asNumber() const { return number_; }
  long long asInteger() const { return integer_; }
  const std::string& asString() const { return string_; }
  const std::vector<JsonValue>& items() const { return items_; }
  const std::vector<std::pair<std::string, JsonValue>>& members() const { return members_; }
  // The member of that key in an object, or null.
  const JsonValue* find(std::string_view key) const;

  int line() const { return line_; }      // 1-based
  int column() const { return column_; }  // 1-based, in bytes
  // "line L, column C"
  std::string positionText() const;
  // "null", "a bool", "a number", "a string", "an array", "an object": for messages.
  static const char* typeName(Type type);

private:
  friend class JsonParser;
  Type type_ = Type::Null;
  bool bool_ = false;
  bool integral_ = false;
  double number_ = 0;
  long long integer_ = 0;
  std::string string_;
  std::vector<JsonValue> items_;
  std::vector<std::pair<std::string, JsonValue>> members_;
  int line_ = 1;
  int column_ = 1;
};

struct JsonParseResult {
  JsonValue value;
  std::string error;  // empty when the text is good JSON
  bool ok() const { return error.empty(); }
};

JsonParseResult parseJson(std::string_view text);

}  // namespace host
