/*
 * Parses JSON text into a tree of JsonValue, or gives the first error with its line and column.
 * JsonParser reads the text from front to back: parseValue picks a routine by the next character,
 * and the object and array routines call it again for their contents. They share one reading
 * position, and advance() keeps line and column in step with it. A routine that fails stores its
 * error through fail() and returns false, which its callers pass up to run().
 */
#include "host/test/json_reader.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace host {

namespace {
// The outermost object or array is level 1, so 64 nested arrays parse and the 65th '[' fails. This
// bounds the recursion, and with it the stack used.
constexpr int kMaxDepth = 64;

struct ParseError {
  int line;
  int column;
  std::string message;
};
}  // namespace

// Recursive descent over the text; the first error stops the parse.
class JsonParser {
public:
  // Only a view is kept, so the text must outlive the parser.
  explicit JsonParser(std::string_view text) : text_(text) {}

  JsonParseResult run() {
    JsonParseResult result;
    skipSpace();
    if (!parseValue(result.value, 0)) return failed();
    skipSpace();
    // One value is the whole document: "1 2" fails at the 2, while trailing white space is fine.
    if (!atEnd()) {
      fail("unexpected text after the JSON value");
      return failed();
    }
    return result;
  }

private:
  // Starts from a new result, so a half-built value never reaches the caller. error_ must be set:
  // the false that leads here comes from fail().
  JsonParseResult failed() const {
    JsonParseResult result;
    result.error = "line " + std::to_string(error_->line) + ", column " + std::to_string(error_->column) + ": " +
                   error_->message;
    return result;
  }

  bool fail(std::string message) {
    // Keeps the first error, the one nearest the cause, and the position at the time of the call.
    if (!error_) error_ = ParseError{line_, column_, std::move(message)};
    return false;
  }

  bool atEnd() const { return position_ >= text_.size(); }
  // Gives '\0' at the end, which matches none of the characters the parser looks for, so most
  // callers need no separate end test.
  char peek() const { return atEnd() ? '\0' : text_[position_]; }
  // Must not be called at the end of the text. Columns count bytes: a two-byte UTF-8 character
  // moves the column by 2.
  void advance() {
    if (text_[position_] == '\n') {
      ++line_;
      column_ = 1;
    } else {
      ++column_;
    }
    ++position_;
  }
  void skipSpace() {
    while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) advance();
  }
  // Moves only on a full match. It does not look at what follows: "truex" reads as true, and the
  // 'x' is then refused by the caller.
  bool consumeWord(std::string_view word) {
    if (text_.substr(position_, word.size()) != word) return false;
    for (std::size_t i = 0; i < word.size(); ++i) advance();
    return true;
  }

  // `value` must be newly made, as it is at each call here: the null branch sets nothing and the
  // false branch only the type. `depth` is the number of objects and arrays already open around
  // it.
  bool parseValue(JsonValue& value, int depth) {
    value.line_ = line_;
    value.column_ = column_;
    if (atEnd()) return fail("expected a value, found the end of the text");
    char c = peek();
    if (c == '{') return parseObject(value, depth + 1);
    if (c == '[') return parseArray(value, depth + 1);
    if (c == '"') {
      value.type_ = JsonValue::Type::String;
      return parseString(value.string_);
    }
    if (c == '-' || (c >= '0' && c <= '9')) return parseNumber(value);
    if (consumeWord("true")) {
      value.type_ = JsonValue::Type::Bool;
      value.bool_ = true;
      return true;
    }
    if (consumeWord("false")) {
      value.type_ = JsonValue::Type::Bool;
      return true;
    }
    if (consumeWord("null")) return true;
    return fail(std::string("expected a value, found '") + c + "'");
  }

  bool parseObject(JsonValue& value, int depth) {
    if (depth > kMaxDepth) return fail("nested deeper than 64 levels");
    value.type_ = JsonValue::Type::Object;
    advance();  // '{'
    skipSpace();
    if (peek() == '}') {
      advance();
      return true;
    }
    while (true) {
      skipSpace();
      if (peek() != '"') return fail("expected a member name in double quotes");
      // Remembered because the whole key has been read by the time a duplicate shows.
      int keyLine = line_;
      int keyColumn = column_;
      std::string key;
      if (!parseString(key)) return false;
      for (const auto& member : value.members_) {
        if (member.first == key) {
          // Moves the reported position back to the start of the repeated key. position_ stays
          // where it is, which does no harm because the parse ends here.
          line_ = keyLine;
          column_ = keyColumn;
          return fail("the key \"" + key + "\" appears twice in this object");
        }
      }
      skipSpace();
      if (peek() != ':') return fail("expected ':' after the member name");
      advance();
      skipSpace();
      JsonValue member;
      if (!parseValue(member, depth)) return false;
      value.members_.emplace_back(std::move(key), std::move(member));
      skipSpace();
      // After a comma the loop insists on another name, so a trailing comma as in {"a":1,} is an
      // error.
      if (peek() == ',') {
        advance();
        continue;
      }
      if (peek() == '}') {
        advance();
        return true;
      }
      return fail("expected ',' or '}' after a member");
    }
  }

  bool parseArray(JsonValue& value, int depth) {
    if (depth > kMaxDepth) return fail("nested deeper than 64 levels");
    value.type_ = JsonValue::Type::Array;
    advance();  // '['
    skipSpace();
    if (peek() == ']') {
      advance();
      return true;
    }
    while (true) {
      skipSpace();
      JsonValue item;
      if (!parseValue(item, depth)) return false;
      value.items_.push_back(std::move(item));
      skipSpace();
      // A trailing comma fails here too: for [1,] parseValue meets the ']' and expects a value.
      if (peek() == ',') {
        advance();
        continue;
      }
      if (peek() == ']') {
        advance();
        return true;
      }
      return fail("expected ',' or ']' after an array item");
    }
  }

  // Checks the JSON grammar by hand first, since from_chars alone would accept forms JSON forbids,
  // such as 01.
  bool parseNumber(JsonValue& value) {
    std::size_t start = position_;
    bool integral = true;
    if (peek() == '-') advance();
    if (peek() == '0') {
      advance();
      if (isDigit(peek())) return fail("a number may not start with 0");
    } else if (isDigit(peek())) {
      while (isDigit(peek())) advance();
    } else {
      return fail("expected a digit");
    }
    if (peek() == '.') {
      integral = false;
      advance();
      if (!isDigit(peek())) return fail("expected a digit after the decimal point");
      while (isDigit(peek())) advance();
    }
    if (peek() == 'e' || peek() == 'E') {
      integral = false;
      advance();
      if (peek() == '+' || peek() == '-') advance();
      if (!isDigit(peek())) return fail("expected a digit in the exponent");
      while (isDigit(peek())) advance();
    }
    std::string_view digits = text_.substr(start, position_ - start);
    value.type_ = JsonValue::Type::Number;
    // The double is filled for every number, integers included; a value such as 1e999 does not fit
    // and is an error.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value.number_).ec != std::errc()) {
      return fail("a number out of range");
    }
    // Only a number written without fraction or exponent can be integral, so 1e3 is not, although
    // it equals 1000. An integer too large for integer_ is no error either: it stays a plain
    // number.
    if (integral) {
      auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), value.integer_);
      value.integral_ = status == std::errc() && end == digits.data() + digits.size();
    }
    return true;
  }

  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  // Reads exactly four digits, most significant first: "00e9" gives 0xE9. Text that ends early
  // gives nullopt, as peek() then returns '\0'.
  std::optional<unsigned> parseHex4() {
    unsigned code = 0;
    for (int i = 0; i < 4; ++i) {
      char c = peek();
      unsigned digit;
      if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
      else return std::nullopt;
      code = code * 16 + digit;
      advance();
    }
    return code;
  }

  // Writes one to four bytes, six bits in each continuation byte. For 0xE9 the top bits give 0xC0
  // | 3 = 0xC3 and the low six give 0x80 | 0x29 = 0xA9.
  static void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  bool parseEscape(std::string& out) {
    advance();  // '\'
    char c = peek();
    switch (c) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '/': out += '/'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        advance();
        std::optional<unsigned> code = parseHex4();
        if (!code) return fail("expected four hex digits after \\u");
        if (*code >= 0xDC00 && *code <= 0xDFFF) return fail("a low surrogate without a high one");
        if (*code >= 0xD800 && *code <= 0xDBFF) {
          if (!consumeWord("\\u")) return fail("a high surrogate without a low one");
          std::optional<unsigned> low = parseHex4();
          if (!low || *low < 0xDC00 || *low > 0xDFFF) return fail("a high surrogate without a low one");
          *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
        }
        appendUtf8(out, *code);
        // Returns here because parseHex4 has already moved past the last digit; the shared
        // advance() below would swallow the next character.
        return true;
      }
      default: return fail("unknown escape in a string");
    }
    advance();
    return true;
  }

  // One UTF-8 encoded character starting at a byte >= 0x80, checked for overlong forms and
  // surrogates.
  bool copyUtf8(std::string& out) {
    auto lead = static_cast<unsigned char>(peek());
    int length;
    unsigned code;
    // The lead byte gives the length and the top bits. 0xC0 and 0xC1 are left out because they
    // could only start overlong two-byte forms, and nothing above 0xF4 can start a valid
    // character.
    if (lead >= 0xC2 && lead <= 0xDF) { length = 2; code = lead & 0x1Fu; }
    else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; code = lead & 0x0Fu; }
    else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; code = lead & 0x07u; }
    else return fail("invalid UTF-8 in a string");
    // Checked before the loop because it indexes text_ directly, without peek()'s end test.
    if (position_ + static_cast<std::size_t>(length) > text_.size()) return fail("invalid UTF-8 in a string");
    for (int i = 1; i < length; ++i) {
      auto next = static_cast<unsigned char>(text_[position_ + static_cast<std::size_t>(i)]);
      if ((next & 0xC0) != 0x80) return fail("invalid UTF-8 in a string");
      code = (code << 6) | (next & 0x3Fu);
    }
    // Works on the decoded value: E2 82 AC gives 0x20AC and passes, while E0 80 80 gives 0, which
    // needs no three bytes, and is refused.
    bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return fail("invalid UTF-8 in a string");
    out.append(text_.substr(position_, static_cast<std::size_t>(length)));
    for (int i = 0; i < length; ++i) advance();
    return true;
  }

  // Must be called on the opening quote. Appends the decoded text to `out` and stops just after
  // the closing quote; it serves both member names and string values.
  bool parseString(std::string& out) {
    advance();  // opening quote
    while (true) {
      if (atEnd()) return fail("a string is not closed");
      auto c = static_cast<unsigned char>(peek());
      if (c == '"') {
        advance();
        return true;
      }
      if (c == '\\') {
        if (!parseEscape(out)) return false;
      } else if (c < 0x20) {
        return fail("a control character in a string (write it as an escape)");
      } else if (c >= 0x80) {
        if (!copyUtf8(out)) return false;
      } else {
        out += static_cast<char>(c);
        advance();
      }
    }
  }

  std::string_view text_;
  std::size_t position_ = 0;
  int line_ = 1;
  int column_ = 1;
  // Empty until the first failure.
  std::optional<ParseError> error_;
};

// Searches in the order of the text; the parser refuses duplicate keys, so the first match is the
// only one. The pointer leads into this value and must not outlive it. Null when the key is
// absent.
const JsonValue* JsonValue::find(std::string_view key) const {
  for (const auto& member : members_) {
    if (member.first == key) return &member.second;
  }
  return nullptr;
}

std::string JsonValue::positionText() const {
  return "line " + std::to_string(line_) + ", column " + std::to_string(column_);
}

// The names carry their article so that they fit straight into a sentence.
const char* JsonValue::typeName(Type type) {
  switch (type) {
    case Type::Null: return "null";
    case Type::Bool: return "a bool";
    case Type::Number: return "a number";
    case Type::String: return "a string";
    case Type::Array: return "an array";
    case Type::Object: return "an object";
  }
  return "?";
}

JsonParseResult parseJson(std::string_view text) { return JsonParser(text).run(); }

}  // namespace host
