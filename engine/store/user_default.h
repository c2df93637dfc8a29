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
// Every set is committed before it returns, unless it is part of a `Transaction`, whose writes
// are committed together when the outermost one ends: keys that belong together (the first-run
// values with their marker, the three keys of the play time) reach the disk all or none. The
// table lives in an SQLite database in WAL mode at synchronous=NORMAL: a commit is durable across
// a crash of the game at once and costs no wait for the disk; the log is copied into the file
// (the one step that syncs) by a thread of its own (store_checkpointer.h).
//
// What the store does when the disk is not kind:
//   - Damaged file (not a database, corrupt pages, a schema of something else): it is moved aside
//     as "<file>.corrupt-<n>" and a fresh store is filled with every entry still readable from
//     it, over the entries of the previous generation "<file>.previous" (a copy made at every
//     clean start), all in one transaction and with one log line saying what was kept.
//   - Empty file beside a previous generation: filled from it, with one log line.
//   - Read-only file or folder, or a store that cannot be opened for writing (a full disk at
//     start-up): its values are read and the run plays with them in memory; nothing is moved or
//     written; one log line.
//   - A write that fails (a full disk in play): the values stay in memory (reads see them) and
//     every later write tries them again; one log line when failures begin, one when writes work
//     again. Nothing is moved aside.
//   - Nowhere to keep a store at all: the values live in memory for the run; one log line.
// The game never stops for its store.
//
// Main thread only. `getInstance` opens <data dir>/store/user_default.sqlite, where the data
// directory is the one given to `setDataDirectory`, else the file layer's writable path (which the
// program's --data-dir sets). Tests construct stores on explicit files.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreCheckpointer;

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
  // Writes that are committed together when the outermost transaction ends (also when writes
  // from several places nest).
  class Transaction {
  public:
    explicit Transaction(UserDefault& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

  private:
    UserDefault& store_;
  };

  // Closes the shared store (every write is already committed); the next getInstance reopens it.
  static void destroyInstance();
  // Data directory of the shared store; takes effect at the next getInstance after a destroy.
  // An empty path goes back to the file layer's writable path.
  static void setDataDirectory(const std::string& directory);
  // The store file for a data directory: <directory>/store/user_default.sqlite.
  static std::string storePathFor(const std::string& directory);

  // Opens (creating folders and file as needed) the store at `filePath`.
  explicit UserDefault(const std::string& filePath);
  // The spare copy of a store file, made at each clean start: "<file>.previous".
  static std::string previousGenerationPath(const std::string& filePath);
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
  // False when the store cannot be written this run (read-only, unusable): the values then live
  // in memory only.
  bool isPersistent() const { return writable_; }
  // Values written but not yet on disk (the disk refused them; they are tried again).
  std::size_t unsavedCount() const { return unsaved_.size(); }

  // "bool", "int", "float", "double", "string".
  static const char* typeName(Type type);

private:
  struct Statements;
  struct Value {
    Type type;
    std::string text;
  };

  bool readText(const std::string& key, std::string& text);
  void write(const std::string& key, Type type, const std::string& text);
  // Commits every unsaved value in one transaction; keeps them when the disk refuses.
  void commitUnsaved();
  // Opens filePath_ for writing; false with `reason` (and `damaged` when the bytes are at fault).
  // `created` is set when the file was empty and the table has just been made.
  bool open(std::string& reason, bool& damaged, bool* created = nullptr);
  // A store found empty beside a previous generation (a file emptied by a crash of the disk).
  void startFromPreviousGeneration();
  void close();
  // A damaged file: moved aside, its readable entries and the previous generation kept.
  void recover(const std::string& reason);
  void recoverFromDamage(const std::string& reason);
  // A file that cannot be written: its values are played in memory.
  void keepInMemory(const std::string& reason);
  void keepPreviousGeneration();
  static int onCommit(void* store, sqlite3* db, const char* name, int pages);

  std::string filePath_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> statements_;
  std::unique_ptr<StoreCheckpointer> checkpointer_;
  std::map<std::string, Value> unsaved_;
  bool writable_ = false;
  bool failing_ = false;     // in a stretch of refused writes
  bool recovering_ = false;  // a second damage while recovering keeps the values in memory
  int transactionDepth_ = 0;
};

}  // namespace engine
