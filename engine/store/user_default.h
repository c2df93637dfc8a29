#pragma once
// The user-default store: the game's small persistent key-value table (coins, ranks, settings,
// counters). Keys are arbitrary strings compared exactly: spaces, '/', capitals and trailing spaces
// all count ("Current Game/App Version", "Zombie Killed Count of "). Values are bool, int, float,
// double or string.
//
// Every value is kept as text with a tag naming the type it was last written as, and parsed on
// read, so reading another type than was written is defined:
//   - bool is written "true" / "false"; numbers in shortest round-trip decimal ("0.7", "-1").
//   - getBool: "true" or a number other than 0 -> true; "false" or 0 -> false.
//   - getInteger: an integer text as is; a decimal is truncated toward zero and clamped to int;
//     "true" / "false" -> 1 / 0.
//   - getFloat / getDouble: any number text; "true" / "false" -> 1 / 0.
//   - getString: the stored text itself.
//   A missing key, or text that does not parse as the asked type, gives the default (false, 0,
//   0.0, "" when none is passed).
//
// Every set is written through and committed before it returns: callers never batch or flush.
// The table lives in an SQLite database in WAL mode. A database that cannot be opened or is
// damaged (not a database, corrupt pages, a schema of something else) is moved aside as
// "<file>.corrupt-<n>" with one log line, and a fresh empty store takes its place; if even that
// fails the store keeps its values in memory for this run. The game never stops for its store.
//
// Main thread only. `getInstance` opens <data dir>/store/user_default.sqlite, where the data
// directory is the one given to `setDataDirectory`, else the file layer's writable path (which the
// program's --data-dir sets). Tests construct stores on explicit files.

#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class UserDefault {
public:
  // The type a value was last written as.
  enum class Type { Bool, Integer, Float, Double, String };

  struct Entry {
    std::string key;
    Type type;
    std::string text;  // the stored text, e.g. "true", "-1", "0.7", "1>5>10>"
  };

  static UserDefault* getInstance();
  // Closes the shared store (every write is already on disk); the next getInstance reopens it.
  static void destroyInstance();
  // Data directory of the shared store; takes effect at the next getInstance after a destroy.
  // An empty path goes back to the file layer's writable path.
  static void setDataDirectory(const std::string& directory);
  // The store file for a data directory: <directory>/store/user_default.sqlite.
  static std::string storePathFor(const std::string& directory);

  // Opens (creating folders and file as needed) the store at `filePath`.
  explicit UserDefault(const std::string& filePath);
  ~UserDefault();
  UserDefault(const UserDefault&) = delete;
  UserDefault& operator=(const UserDefault&) = delete;

  bool getBoolForKey(const std::string& key, bool defaultValue = false);
  int getIntegerForKey(const std::string& key, int defaultValue = 0);
  float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
  double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
  std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

  void setBoolForKey(const std::string& key, bool value);
  void setIntegerForKey(const std::string& key, int value);
  void setFloatForKey(const std::string& key, float value);
  void setDoubleForKey(const std::string& key, double value);
  void setStringForKey(const std::string& key, const std::string& value);

  // True when the key holds a value of any type (first-run defaults are written only for keys
  // that are absent, so a damaged store keeps what survived).
  bool hasKey(const std::string& key);
  // Every key with its text and type, sorted by key bytes (store dumps, diagnostics).
  std::vector<Entry> entries();

  const std::string& filePath() const { return filePath_; }
  // False after a failed recovery: the values then live in memory only, for this run.
  bool isPersistent() const { return persistent_; }

  // "bool", "int", "float", "double", "string".
  static const char* typeName(Type type);

private:
  struct Statements;

  bool readText(const std::string& key, std::string& text);
  void write(const std::string& key, Type type, const std::string& text);
  // Opens filePath_; false with `reason` when the file is unusable.
  bool open(std::string& reason);
  void close();
  // Moves the damaged file aside and starts over; memory-only when that fails too.
  void recover(const std::string& reason);
  bool openInMemory();

  std::string filePath_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> statements_;
  bool persistent_ = true;
};

}  // namespace engine
