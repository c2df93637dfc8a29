/*
 * Pins down what the JSON parser accepts, how it exposes the values and how it words its refusals.
 * One test walks a parsed tree through find, items and the typed accessors, the next compares
 * whole error messages with their positions, and the last fixes the nesting limit. Lines and
 * columns count from 1, so changing the layout of a test text changes the expected numbers.
 */
#include "host/test/json_reader.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(JsonReader, ReadsAWholeDocument) {
  JsonParseResult parsed = parseJson(R"( {
  "methods": {"getAppVersion": {"return": "2.0"}, "n": [0, -12, 1.5, 2e3, 9223372036854775807, 1e400000]},
  "flags": [true, false, null],
  "text": "a\"b\\c\/d\n\u00e9\ud83d\ude00 Gün",
  "empty": {}, "none": []
} )");
  // 1e400000 is out of range: the document above is refused, the rest is read below.
  EXPECT_FALSE(parsed.ok());
  EXPECT_NE(parsed.error.find("out of range"), std::string::npos) << parsed.error;

  // The same document with the last number replaced by 9223372036854775808, one above the largest
  // long long, which still fits a double and so is accepted.
  parsed = parseJson(R"( {
  "methods": {"getAppVersion": {"return": "2.0"}, "n": [0, -12, 1.5, 2e3, 9223372036854775807, 9223372036854775808]},
  "flags": [true, false, null],
  "text": "a\"b\\c\/d\n\u00e9\ud83d\ude00 Gün",
  "empty": {}, "none": []
} )");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  const JsonValue& root = parsed.value;
  ASSERT_TRUE(root.isObject());
  EXPECT_EQ(root.members().size(), 5u);
  EXPECT_EQ(root.members()[0].first, "methods");  // document order is kept

  const JsonValue* version = root.find("methods")->find("getAppVersion")->find("return");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->asString(), "2.0");
  EXPECT_EQ(version->line(), 2);
  // Column 43 is the opening quote of "2.0" on the second line of the raw string, counting its two
  // spaces of indent; reindenting the text would break this.
  EXPECT_EQ(version->column(), 43);

  const std::vector<JsonValue>& numbers = root.find("methods")->find("n")->items();
  // Stops the test here if the count is wrong, since the indexing below needs six items.
  ASSERT_EQ(numbers.size(), 6u);
  EXPECT_TRUE(numbers[0].isInteger());
  EXPECT_EQ(numbers[1].asInteger(), -12);
  EXPECT_FALSE(numbers[2].isInteger());
  EXPECT_DOUBLE_EQ(numbers[2].asNumber(), 1.5);
  EXPECT_FALSE(numbers[3].isInteger());  // an exponent makes it a non-integer for strict readers
  EXPECT_DOUBLE_EQ(numbers[3].asNumber(), 2000);
  EXPECT_EQ(numbers[4].asInteger(), 9223372036854775807LL);
  EXPECT_FALSE(numbers[5].isInteger());  // beyond long long: a number, not an integer
  EXPECT_TRUE(numbers[5].isNumber());

  const std::vector<JsonValue>& flags = root.find("flags")->items();
  EXPECT_TRUE(flags[0].asBool());
  EXPECT_TRUE(flags[1].isBool());
  EXPECT_FALSE(flags[1].asBool());
  EXPECT_TRUE(flags[2].isNull());
  EXPECT_EQ(root.find("text")->asString(), "a\"b\\c/d\n\xC3\xA9\xF0\x9F\x98\x80 G\xC3\xBCn");
  EXPECT_TRUE(root.find("empty")->isObject());
  EXPECT_TRUE(root.find("none")->items().empty());
  EXPECT_EQ(root.find("missing"), nullptr);
}

struct BadCase {
  const char* text;
  const char* error;  // the whole message, position included
};

TEST(JsonReader, NamesThePlaceOfEveryError) {
  // The column is where reading stopped making sense: the second "a" of a duplicate key, one past
  // the end for "1.", but the start of the word for "tru". The last three rows are a two-byte
  // sequence cut short, an overlong form of '/' and a surrogate encoded as UTF-8.
  const BadCase cases[] = {
      {"", "line 1, column 1: expected a value, found the end of the text"},
      {"{\"a\": 1,}", "line 1, column 9: expected a member name in double quotes"},
      {"[1, 2,]", "line 1, column 7: expected a value, found ']'"},
      {"{\"a\" 1}", "line 1, column 6: expected ':' after the member name"},
      {"{\"a\": 1\n \"b\": 2}", "line 2, column 2: expected ',' or '}' after a member"},
      {"[1 2]", "line 1, column 4: expected ',' or ']' after an array item"},
      {"{'a': 1}", "line 1, column 2: expected a member name in double quotes"},
      {"{\"a\": 1, \"a\": 2}", "line 1, column 10: the key \"a\" appears twice in this object"},
      {"// note\n{}", "line 1, column 1: expected a value, found '/'"},
      {"{} {}", "line 1, column 4: unexpected text after the JSON value"},
      {"01", "line 1, column 2: a number may not start with 0"},
      {"-", "line 1, column 2: expected a digit"},
      {"1.", "line 1, column 3: expected a digit after the decimal point"},
      {"1e+", "line 1, column 4: expected a digit in the exponent"},
      {"NaN", "line 1, column 1: expected a value, found 'N'"},
      {"tru", "line 1, column 1: expected a value, found 't'"},
      {"\"abc", "line 1, column 5: a string is not closed"},
      {"\"a\tb\"", "line 1, column 3: a control character in a string (write it as an escape)"},
      {"\"\\x\"", "line 1, column 3: unknown escape in a string"},
      {"\"\\u12G4\"", "line 1, column 6: expected four hex digits after \\u"},
      {"\"\\ud83d\"", "line 1, column 8: a high surrogate without a low one"},
      {"\"\\ude00\"", "line 1, column 8: a low surrogate without a high one"},
      {"\"\xC3\"", "line 1, column 2: invalid UTF-8 in a string"},
      {"\"\xC0\xAF\"", "line 1, column 2: invalid UTF-8 in a string"},
      {"\"\xED\xA0\x80\"", "line 1, column 2: invalid UTF-8 in a string"},
  };
  for (const BadCase& c : cases) {
    JsonParseResult parsed = parseJson(c.text);
    EXPECT_FALSE(parsed.ok()) << c.text;
    // Compares the full text, so rewording a message in the parser means changing its row here.
    EXPECT_EQ(parsed.error, c.error) << c.text;
  }
}

TEST(JsonReader, RefusesDeepNesting) {
  // Exactly 64 open arrays are the deepest accepted input.
  std::string deep(64, '[');
  deep += std::string(64, ']');
  EXPECT_TRUE(parseJson(deep).ok());
  std::string tooDeep(65, '[');
  tooDeep += std::string(65, ']');
  JsonParseResult parsed = parseJson(tooDeep);
  // The 65th '[' is itself the error position, so the limit is applied on opening a level, before
  // the closing brackets are read.
  EXPECT_EQ(parsed.error, "line 1, column 65: nested deeper than 64 levels");
}

}  // namespace
}  // namespace host
