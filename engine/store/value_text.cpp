/*
 * Turns bools and numbers into text and parses such text back as the type asked for. The parsers
 * try the words "true" and "false" first and then the whole text as a number, answering nullopt
 * when neither fits.
 */
#include "engine/store/value_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace engine::valuetext {
namespace {

template <class T>
std::string formatNumber(T value) {
  // The longest shortest-form double takes 24 characters, so 64 bytes suffice and the error code
  // needs no test.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The whole text must be the number: "12abc" and "" are not numbers.
template <class T>
std::optional<T> parseWhole(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

std::optional<int> boolAsNumber(const std::string& text) {
  if (text == "true") return 1;
  if (text == "false") return 0;
  return std::nullopt;
}

}  // namespace

std::string format(bool value) { return value ? "true" : "false"; }
std::string format(int value) { return formatNumber(value); }
std::string format(float value) { return formatNumber(value); }
std::string format(double value) { return formatNumber(value); }

std::optional<bool> parseBool(const std::string& text) {
  if (auto flag = boolAsNumber(text)) return *flag != 0;
  if (auto number = parseWhole<double>(text)) return *number != 0.0;
  return std::nullopt;
}

std::optional<int> parseInteger(const std::string& text) {
  if (auto flag = boolAsNumber(text)) return *flag;
  // Whole numbers are clamped: "3000000000" gives 2147483647. Text that does not fit a long long,
  // such as "2.9" or a row of twenty nines, goes on to the double path.
  if (auto whole = parseWhole<long long>(text)) {
    if (*whole < INT_MIN) return INT_MIN;
    if (*whole > INT_MAX) return INT_MAX;
    return static_cast<int>(*whole);
  }
  auto number = parseWhole<double>(text);
  if (!number || std::isnan(*number)) return std::nullopt;
  const double truncated = std::trunc(*number);
  // The range is tested before the cast, which would be undefined for a double outside int.
  // Infinities are clamped here as well.
  if (truncated <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (truncated >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(truncated);
}

std::optional<float> parseFloat(const std::string& text) {
  if (auto flag = boolAsNumber(text)) return static_cast<float>(*flag);
  return parseWhole<float>(text);
}

std::optional<double> parseDouble(const std::string& text) {
  if (auto flag = boolAsNumber(text)) return static_cast<double>(*flag);
  return parseWhole<double>(text);
}

}  // namespace engine::valuetext
