#pragma once
// A small JSON writer for the state dumps of the headless driver and the store tool.
//
// Output is deterministic: keys come out in the order they are written, numbers with a fixed
// format (integers exactly; other numbers with at most 6 decimals, trailing zeros dropped, -0
// written as 0, NaN and infinities as null; `exactValue` keeps every digit instead). Strings are UTF-8; quotes, backslashes and control
// characters are escaped. The text is indented by two spaces per level so that two dumps compare
// line by line.
//
//   JsonWriter w;
//   w.beginObject().key("frame").value(120).key("nodes").beginArray().endArray().endObject();
//   w.str()  ->  {"frame": 120, "nodes": []} (spread over lines)
//
// Misuse (a value where a key is due, unbalanced ends) is a programming error and asserts.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonWriter {
public:
  JsonWriter& beginObject();
  JsonWriter& endObject();
  JsonWriter& beginArray();
  JsonWriter& endArray();
  // The key of the next member; only inside an object.
  JsonWriter& key(std::string_view name);

  JsonWriter& value(std::string_view text);
  JsonWriter& value(const char* text) { return value(std::string_view(text)); }
  JsonWriter& value(const std::string& text) { return value(std::string_view(text)); }
  JsonWriter& value(bool flag);
  JsonWriter& value(int number) { return value(static_cast<long long>(number)); }
  JsonWriter& value(unsigned number) { return value(static_cast<unsigned long long>(number)); }
  JsonWriter& value(long number) { return value(static_cast<long long>(number)); }
  JsonWriter& value(unsigned long number) { return value(static_cast<unsigned long long>(number)); }
  JsonWriter& value(long long number);
  JsonWriter& value(unsigned long long number);
  JsonWriter& value(double number);
  JsonWriter& value(float number) { return value(static_cast<double>(number)); }
  // The shortest text that reads back as the same number ("0.7", "1e+30"); for stored values,
  // where no digit may be lost. NaN and infinities are null.
  JsonWriter& exactValue(double number);
  JsonWriter& exactValue(float number);
  JsonWriter& null();

  // The text so far; complete once every container is closed.
  const std::string& str() const { return out_; }
  bool isComplete() const { return stack_.empty() && wroteRoot_; }

  // The JSON form of a string, quotes included.
  static std::string quote(std::string_view text);
  // The number format described above.
  static std::string formatNumber(double number);

private:
  enum class Container { Object, Array };
  struct Level {
    Container kind;
    bool empty = true;
    bool keyPending = false;
  };
  void beforeValue();
  void newline();

  std::string out_;
  std::vector<Level> stack_;
  bool wroteRoot_ = false;
};

}  // namespace engine
