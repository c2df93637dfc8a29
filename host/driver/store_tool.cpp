/*
 * Reads and writes the user-default store from the command line, without a running game. A dump
 * walks the stored entries into one JSON object; a set checks the type and the value in full, then
 * opens the store, writes the key and looks for writes that did not reach the disk. Both return
 * the process's exit status: 0 for success, 1 when the store fails, and 2 when a set's arguments
 * are refused.
 */
#include "host/driver/store_tool.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ostream>

#include "engine/platform/json_writer.h"
#include "engine/store/user_default.h"

namespace host {
namespace {

using engine::UserDefault;

// Numbers and bools are read back through the typed getter that matches the entry's type, while a
// string is taken from the entry itself. Floats and doubles go through exactValue so that no
// digits are lost.
void writeEntry(engine::JsonWriter& w, UserDefault& store, const UserDefault::Entry& entry) {
  w.beginObject().key("type").value(UserDefault::typeName(entry.type)).key("value");
  switch (entry.type) {
    case UserDefault::Type::Bool: w.value(store.getBoolForKey(entry.key)); break;
    case UserDefault::Type::Integer: w.value(store.getIntegerForKey(entry.key)); break;
    case UserDefault::Type::Float: w.exactValue(store.getFloatForKey(entry.key)); break;
    case UserDefault::Type::Double: w.exactValue(store.getDoubleForKey(entry.key)); break;
    case UserDefault::Type::String: w.value(entry.text); break;
  }
  w.endObject();
}

// Succeeds only when the whole text is used up, so "12x" fails at the x, and leaves out untouched
// on failure. errno is cleared first because strtol sets it on overflow but never resets it. The
// INT_MIN and INT_MAX checks matter where long has 64 bits: 2147483648 fits there but not in an
// int.
bool parseInt(const std::string& text, int& out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (errno == ERANGE || *end != '\0' || value < INT_MIN || value > INT_MAX) return false;
  out = static_cast<int>(value);
  return true;
}

// Works like parseInt, with one more check: strtod accepts "inf" and "nan", and isfinite turns
// them away.
bool parseReal(const std::string& text, double& out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  if (*end != '\0' || !std::isfinite(value) || errno == ERANGE) return false;
  out = value;
  return true;
}

}  // namespace

void writeStoreEntries(engine::JsonWriter& w, UserDefault& store) {
  w.beginObject();
  for (const auto& entry : store.entries()) {
    w.key(entry.key);
    writeEntry(w, store, entry);
  }
  w.endObject();
}

int runStoreDump(const std::string& dataDirectory, std::ostream& out, std::ostream& err) {
  UserDefault store(UserDefault::storePathFor(dataDirectory));
  // A read-only store is read all the same; one that gave nothing at all cannot be opened.
  if (!store.isPersistent() && store.entries().empty()) {
    err << "store dump: cannot open the store in " << dataDirectory << "\n";
    return 1;
  }
  engine::JsonWriter w;
  writeStoreEntries(w, store);
  out << w.str();
  return 0;
}

// The value is checked before the store is opened, so a refused command leaves the data directory
// as it was.
int runStoreSet(const std::string& dataDirectory, const std::string& key, const std::string& type,
                const std::string& value, std::ostream& err) {
  auto refuse = [&](const std::string& message) {
    err << "store set: " << message << "\n";
    return 2;
  };
  int integer = 0;
  double real = 0;
  if (type == "bool") {
    if (value != "true" && value != "false") return refuse("a bool is true or false, got '" + value + "'");
  } else if (type == "int") {
    if (!parseInt(value, integer)) return refuse("'" + value + "' is not a 32-bit whole number");
  } else if (type == "float" || type == "double") {
    if (!parseReal(value, real)) return refuse("'" + value + "' is not a finite number");
    // The limit is the largest finite float. 1e39 is a fine double but is refused here, and fabs
    // makes the check cover negative values too.
    if (type == "float" && std::fabs(real) > 3.4028234663852886e38) {
      return refuse("'" + value + "' does not fit a float");
    }
  } else if (type != "string") {
    return refuse("unknown type '" + type + "' (bool, int, float, double or string)");
  }

  UserDefault store(UserDefault::storePathFor(dataDirectory));
  // Stricter than the dump, which can still show a store it cannot write.
  if (!store.isPersistent()) {
    err << "store set: cannot open the store in " << dataDirectory << "\n";
    return 1;
  }
  // An unknown type has already been refused above, so the last branch can only be a string.
  if (type == "bool") store.setBoolForKey(key, value == "true");
  else if (type == "int") store.setIntegerForKey(key, integer);
  else if (type == "float") store.setFloatForKey(key, static_cast<float>(real));
  else if (type == "double") store.setDoubleForKey(key, real);
  else store.setStringForKey(key, value);
  // The setters' results are not looked at; a write that failed shows up here as a value still
  // unsaved.
  if (store.unsavedCount() > 0) {
    err << "store set: the disk refused the write to the store in " << dataDirectory << "\n";
    return 1;
  }
  return 0;
}

}  // namespace host
