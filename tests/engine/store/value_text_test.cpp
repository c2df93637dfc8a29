/*
 * Checks the text form that stored values take, in two directions. First, numbers turned into text
 * by format and parsed back as the same type must be unchanged. Then a table of texts is read as
 * bool, integer, double and float, each row giving the expected value, or nullopt where that type
 * has no reading.
 */
#include "engine/store/value_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>

namespace engine::valuetext {
namespace {

TEST(ValueTextTest, NumbersReadBackExactlyAsWritten) {
  for (float value : {0.7f, -0.0f, 1.0f / 3.0f, 3.4028235e38f, 1.17549435e-38f, 123456.789f}) {
    EXPECT_EQ(parseFloat(format(value)), value) << format(value);
  }
  // 0.1 + 0.2 needs 17 digits, 0.30000000000000004; a shorter text would read back as another
  // number.
  for (double value : {0.7, 0.1 + 0.2, -1.0 / 3.0, 1.7976931348623157e308, 5e-324}) {
    EXPECT_EQ(parseDouble(format(value)), value) << format(value);
  }
  for (int value : {0, -1, 42, INT_MIN, INT_MAX}) EXPECT_EQ(parseInteger(format(value)), value);
  EXPECT_EQ(format(0.7f), "0.7");  // shortest text, not the float's full binary expansion
  EXPECT_EQ(format(true), "true");
  EXPECT_EQ(format(false), "false");
}

struct Reading {
  const char* text;
  std::optional<bool> asBool;
  // Fractions are cut toward zero, so -2.9 gives -2, and values outside the int range stop at its
  // ends: 1e+30 gives INT_MAX.
  std::optional<int> asInteger;
  std::optional<double> asDouble;
};

// Text as another type wrote it -> what each typed read makes of it (nullopt: the caller's default).
const Reading kReadings[] = {
    {"true", true, 1, 1.0},
    {"false", false, 0, 0.0},
    {"0", false, 0, 0.0},
    {"-1", true, -1, -1.0},
    {"2.9", true, 2, 2.9},
    {"-2.9", true, -2, -2.9},
    {"0.0", false, 0, 0.0},
    {"1e+30", true, INT_MAX, 1e30},
    {"-99999999999", true, INT_MIN, -99999999999.0},
    {"", std::nullopt, std::nullopt, std::nullopt},
    {"1>5>10>", std::nullopt, std::nullopt, std::nullopt},
    {"12abc", std::nullopt, std::nullopt, std::nullopt},
    {" 5", std::nullopt, std::nullopt, std::nullopt},
    {"TRUE", std::nullopt, std::nullopt, std::nullopt},
    {"nan", true, std::nullopt, std::nullopt},  // checked separately for the double below
};

TEST(ValueTextTest, TextWrittenAsOneTypeReadsAsAnother) {
  for (const Reading& row : kReadings) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(parseBool(row.text), row.asBool);
    EXPECT_EQ(parseInteger(row.text), row.asInteger);
    // NaN is unequal even to itself, so comparing it with an expected value would always fail;
    // continue skips those comparisons.
    if (std::string(row.text) == "nan") {
      ASSERT_TRUE(parseDouble(row.text).has_value());
      EXPECT_TRUE(std::isnan(*parseDouble(row.text)));
      continue;
    }
    EXPECT_EQ(parseDouble(row.text), row.asDouble);
    if (row.asDouble) {
      EXPECT_EQ(parseFloat(row.text), static_cast<float>(*row.asDouble));
    } else {
      EXPECT_EQ(parseFloat(row.text), std::nullopt);
    }
  }
}

}  // namespace
}  // namespace engine::valuetext
