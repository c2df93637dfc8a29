/*
 * Builds indented JSON by appending to one string, while a stack of levels remembers for each open
 * container whether it is still empty and whether a key awaits its value. Every value or begin
 * call first passes through beforeValue, which settles the comma and line break, so the writers
 * append only their own text. Inside an object, key does that work and beforeValue merely clears
 * the pending key. Closing the outermost container ends the text with a line break.
 */
#include "engine/platform/json_writer.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

// Indents by the current stack depth, so callers push or pop first: with two containers open the
// new line starts with four spaces.
void JsonWriter::newline() {
  out_.push_back('\n');
  out_.append(stack_.size() * 2, ' ');
}

void JsonWriter::beforeValue() {
  if (stack_.empty()) {
    assert(!wroteRoot_ && "a JSON text has one root value");
    wroteRoot_ = true;
    return;
  }
  Level& level = stack_.back();
  if (level.kind == Container::Object) {
    assert(level.keyPending && "a member needs a key first");
    level.keyPending = false;
    return;
  }
  if (!level.empty) out_.push_back(',');
  level.empty = false;
  newline();
}

JsonWriter& JsonWriter::key(std::string_view name) {
  assert(!stack_.empty() && stack_.back().kind == Container::Object && !stack_.back().keyPending);
  Level& level = stack_.back();
  if (!level.empty) out_.push_back(',');
  level.empty = false;
  level.keyPending = true;
  newline();
  out_ += quote(name);
  out_ += ": ";
  return *this;
}

JsonWriter& JsonWriter::beginObject() {
  beforeValue();
  out_.push_back('{');
  // Pushed only after beforeValue, which must act on the parent's level and not on the new one.
  stack_.push_back({Container::Object});
  return *this;
}

JsonWriter& JsonWriter::beginArray() {
  beforeValue();
  out_.push_back('[');
  stack_.push_back({Container::Array});
  return *this;
}

JsonWriter& JsonWriter::endObject() {
  assert(!stack_.empty() && stack_.back().kind == Container::Object && !stack_.back().keyPending);
  // Copied before the pop destroys the level. An empty container skips the line break and closes
  // as {} on one line; otherwise the pop comes first, so that the brace lines up with the line
  // that opened the object.
  bool empty = stack_.back().empty;
  stack_.pop_back();
  if (!empty) newline();
  out_.push_back('}');
  if (stack_.empty()) out_.push_back('\n');
  return *this;
}

JsonWriter& JsonWriter::endArray() {
  assert(!stack_.empty() && stack_.back().kind == Container::Array);
  bool empty = stack_.back().empty;
  stack_.pop_back();
  if (!empty) newline();
  out_.push_back(']');
  if (stack_.empty()) out_.push_back('\n');
  return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
  beforeValue();
  out_ += quote(text);
  return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
  beforeValue();
  out_ += flag ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::value(long long number) {
  beforeValue();
  out_ += std::to_string(number);
  return *this;
}

JsonWriter& JsonWriter::value(unsigned long long number) {
  beforeValue();
  out_ += std::to_string(number);
  return *this;
}

JsonWriter& JsonWriter::value(double number) {
  beforeValue();
  out_ += formatNumber(number);
  return *this;
}

namespace {

// Works in the number's own type because the shortest text depends on it: the float 0.1 gives
// "0.1", but widened to double it would give "0.10000000149011612".
template <class Number>
std::string shortestText(Number number) {
  if (!std::isfinite(number)) return "null";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  // to_chars writes no terminating zero, so the end comes from result.ptr.
  return std::string(buffer, result.ptr);
}

}  // namespace

JsonWriter& JsonWriter::exactValue(double number) {
  beforeValue();
  out_ += shortestText(number);
  return *this;
}

JsonWriter& JsonWriter::exactValue(float number) {
  beforeValue();
  out_ += shortestText(number);
  return *this;
}

JsonWriter& JsonWriter::null() {
  beforeValue();
  out_ += "null";
  return *this;
}

std::string JsonWriter::formatNumber(double number) {
  if (!std::isfinite(number)) return "null";
  char buffer[400];  // %f of the largest double has 309 digits before the point
  // Six decimals are always printed, so the stripping below stops at the point at the latest and
  // cannot eat whole digits: 120.000000 ends as 120, and 0.700000 as 0.7.
  int length = std::snprintf(buffer, sizeof buffer, "%.6f", number);
  // Drop trailing zeros after the point, and the point when nothing is left after it.
  while (length > 0 && buffer[length - 1] == '0') --length;
  if (length > 0 && buffer[length - 1] == '.') --length;
  std::string_view text(buffer, static_cast<std::size_t>(length));
  // Tiny negative numbers end up here as well as -0.0: -0.0000001 prints as -0.000000 and is
  // stripped to -0.
  if (text == "-0") return "0";
  return std::string(text);
}

std::string JsonWriter::quote(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.push_back('"');
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative without the cast and be
        // escaped as control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
  return out;
}

}  // namespace engine
