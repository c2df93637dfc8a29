/*
 * Builds small documents through chained calls and compares the whole text, so indentation, commas
 * and the final newline are all part of the contract. The static helpers for numbers and strings
 * are also checked alone, since they decide how single values look.
 */
#include "engine/platform/json_writer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(JsonWriter, WritesNestedContainersInTheOrderGivenWithStableLayout) {
  JsonWriter w;
  w.beginObject()
      .key("frame").value(120)
      .key("name").value("tap")
      .key("ok").value(true)
      .key("nodes").beginArray()
          .beginObject().key("x").value(0.5).endObject()
          .value(nullptr == nullptr)
      .endArray()
      .key("empty").beginObject().endObject()
      .key("none").beginArray().endArray()
      .key("nothing").null()
  .endObject();
  // The last endObject closed the outermost container, which is what makes the document complete.
  EXPECT_TRUE(w.isComplete());
  EXPECT_EQ(w.str(),
            "{\n"
            "  \"frame\": 120,\n"
            "  \"name\": \"tap\",\n"
            "  \"ok\": true,\n"
            "  \"nodes\": [\n"
            "    {\n"
            "      \"x\": 0.5\n"
            "    },\n"
            "    true\n"
            "  ],\n"
            "  \"empty\": {},\n"
            "  \"none\": [],\n"
            "  \"nothing\": null\n"
            "}\n");
}

TEST(JsonWriter, NumbersHaveOneTextPerValue) {
  struct Case {
    double value;
    const char* text;
  };
  // Values are rounded to six decimals and trailing zeros dropped: 1/3 gives 0.333333, and
  // -0.0000001 rounds to zero and loses its sign. Infinity has no JSON number, so it becomes null.
  const Case cases[] = {{0, "0"}, {-0.0, "0"}, {1, "1"}, {-2.5, "-2.5"}, {0.1, "0.1"},
                        {1.0 / 3.0, "0.333333"}, {-0.0000001, "0"}, {1e15, "1000000000000000"},
                        {0.30000001192092896, "0.3"}, {1.0 / 0.0, "null"}};
  for (const auto& c : cases) EXPECT_EQ(JsonWriter::formatNumber(c.value), c.text) << c.value;
  JsonWriter w;
  // The smallest 64-bit integer is written as a subtraction because 9223372036854775808 does not
  // fit a long long literal. Neither value here would keep its digits if it went through a double.
  w.beginArray().value(-9223372036854775807LL - 1).value(18446744073709551615ULL).endArray();
  EXPECT_EQ(w.str(), "[\n  -9223372036854775808,\n  18446744073709551615\n]\n");

  JsonWriter exact;
  // Here the shortest text that reads back to the same value is wanted, judged by the argument's
  // own type: 0.7f stays 0.7, while the double 0.1 + 0.2 needs 17 digits. The last value is NaN
  // and becomes null.
  exact.beginArray().exactValue(0.7f).exactValue(0.1 + 0.2).exactValue(1e30).exactValue(1e-9f)
      .exactValue(-0.0 / 0.0).endArray();
  EXPECT_EQ(exact.str(), "[\n  0.7,\n  0.30000000000000004,\n  1e+30,\n  1e-09,\n  null\n]\n");
}

TEST(JsonWriter, EscapesQuotesBackslashesAndControlCharactersButKeepsUtf8) {
  EXPECT_EQ(JsonWriter::quote("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(JsonWriter::quote("line\nnext\ttab\r"), "\"line\\nnext\\ttab\\r\"");
  EXPECT_EQ(JsonWriter::quote(std::string("\x01\x1f", 2)), "\"\\u0001\\u001f\"");
  EXPECT_EQ(JsonWriter::quote("Zombie Killed Count of "), "\"Zombie Killed Count of \"");
  EXPECT_EQ(JsonWriter::quote("caf\xc3\xa9 \xe2\x80\x99"), "\"caf\xc3\xa9 \xe2\x80\x99\"");
}

}  // namespace
}  // namespace engine
