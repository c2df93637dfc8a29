/*
 * Keeps values as text rows of one SQLite table and replaces the database when it is unusable. The
 * constructor runs open; if that fails, recover moves the file aside, opens once more and falls
 * back to a database in memory. Getters pass through readText, setters format their value and pass
 * through write. A corruption code met by a read, a write or a listing also leads to recover, so
 * db_ and statements_ may be different objects after such a call. While statements_ is null, reads
 * find nothing and writes do nothing.
 */
#include "engine/store/user_default.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/base/log.h"
#include "engine/files/file_utils.h"
#include "engine/store/value_text.h"

namespace engine {
namespace {

// Marks a database as ours (PRAGMA application_id): "GTud".
constexpr int kApplicationId = 0x47547564;
constexpr int kSchemaVersion = 1;

constexpr const char* kCreateTable =
    "CREATE TABLE user_default (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
    "value TEXT NOT NULL) WITHOUT ROWID";

std::unique_ptr<UserDefault>& sharedStore() {
  static std::unique_ptr<UserDefault> store;
  return store;
}
std::string& dataDirectoryOverride() {
  static std::string directory;
  return directory;
}

// With extended result codes on, the low byte still holds the primary code: SQLITE_CORRUPT_INDEX
// is 779, and 779 & 0xff is 11, SQLITE_CORRUPT. Locks, full disks and I/O errors are not damage
// and must not cost the user the file.
bool isDamage(int resultCode) {
  const int primary = resultCode & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

UserDefault::Type typeFromName(const unsigned char* name) {
  const std::string text = name ? reinterpret_cast<const char*>(name) : "";
  if (text == "bool") return UserDefault::Type::Bool;
  if (text == "int") return UserDefault::Type::Integer;
  if (text == "float") return UserDefault::Type::Float;
  if (text == "double") return UserDefault::Type::Double;
  return UserDefault::Type::String;
}

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* bytes = sqlite3_column_text(statement, column);
  // Asked after sqlite3_column_text, since that call may convert the value and change its length.
  // The explicit length keeps zero bytes inside a value.
  const int length = sqlite3_column_bytes(statement, column);
  return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length)) : std::string();
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string need not outlive the
  // call. An empty string still has a non-null data(), so it is bound as empty text and not as
  // NULL, which the table forbids.
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Runs a statement that needs no parameters; the result code of the last step.
int execute(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The first column of the first row of a query (PRAGMA reads); false when it fails.
bool pragmaText(sqlite3* db, const char* sql, std::string& value) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
  const bool ok = sqlite3_step(statement) == SQLITE_ROW;
  if (ok) value = columnText(statement, 0);
  sqlite3_finalize(statement);
  return ok;
}

// True when the table has exactly the columns key, type, value.
bool hasOurColumns(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(user_default)", -1, &statement, nullptr) != SQLITE_OK) return false;
  // Column 1 of table_info is the name. A missing table gives no rows, so names stays empty and
  // the answer is false; another column order fails too.
  std::string names;
  while (sqlite3_step(statement) == SQLITE_ROW) names += columnText(statement, 1) + ",";
  sqlite3_finalize(statement);
  return names == "key,type,value,";
}

}  // namespace

struct UserDefault::Statements {
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* all = nullptr;

  // Stops at the first statement that fails and leaves the later pointers null, which the
  // destructor can finalize without effect. The upsert replaces the tag together with the text, so
  // a key set as bool and then as int 5 holds "int" and "5".
  bool prepare(sqlite3* db) {
    const unsigned flags = SQLITE_PREPARE_PERSISTENT;
    return sqlite3_prepare_v3(db, "SELECT value FROM user_default WHERE key = ?1", -1, flags, &select, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db,
                              "INSERT INTO user_default (key, type, value) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                              -1, flags, &upsert, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db, "SELECT key, type, value FROM user_default ORDER BY key", -1, flags, &all, nullptr) == SQLITE_OK;
  }
  ~Statements() {
    sqlite3_finalize(select);
    sqlite3_finalize(upsert);
    sqlite3_finalize(all);
  }
};

// --- shared instance ---------------------------------------------------------------------------

UserDefault* UserDefault::getInstance() {
  auto& store = sharedStore();
  if (!store) {
    const std::string& directory = dataDirectoryOverride();
    store = std::make_unique<UserDefault>(
        storePathFor(directory.empty() ? FileUtils::getInstance()->getWritablePath() : directory));
  }
  return store.get();
}

void UserDefault::destroyInstance() { sharedStore().reset(); }

void UserDefault::setDataDirectory(const std::string& directory) { dataDirectoryOverride() = directory; }

std::string UserDefault::storePathFor(const std::string& directory) {
  return (std::filesystem::path(directory) / "store" / "user_default.sqlite").string();
}

// --- opening and recovery ------------------------------------------------------------------------

UserDefault::UserDefault(const std::string& filePath) : filePath_(filePath) {
  std::string reason;
  if (!open(reason)) recover(reason);
}

UserDefault::~UserDefault() { close(); }

bool UserDefault::open(std::string& reason) {
  // Common exit for a failed open. Taking why by value copies the message first, because
  // sqlite3_errmsg points into the handle that close frees.
  auto fail = [&](std::string why) {
    reason = std::move(why);
    close();
    return false;
  };
  const std::filesystem::path path(filePath_);
  std::error_code error;
  if (path.has_parent_path() && !std::filesystem::exists(path.parent_path(), error)) {
    // The error_code overloads keep these calls from throwing. A folder that cannot be made is not
    // reported here: opening the file then fails and gives the reason. Permissions are set only on
    // a folder made just now.
    std::filesystem::create_directories(path.parent_path(), error);
    if (!error) std::filesystem::permissions(path.parent_path(), std::filesystem::perms::owner_all, error);
  }

  const int rc = sqlite3_open_v2(filePath_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands out a handle even when opening fails, and the detailed message is read
  // from it; it is null when memory for it ran out.
  if (rc != SQLITE_OK) return fail(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
  // SQLite falls back to read-only when the file may not be written, and still reports success.
  // This counts as a failure because later sets could not be kept.
  if (sqlite3_db_readonly(db_, "main") == 1) return fail("the file is read-only");
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 2000);

  // The store is small: a full page check at start-up is cheap and catches torn or damaged files.
  std::string value;
  // Opening does not read the file yet, so one that is not a database shows up here as a failed
  // step. Otherwise the first row is "ok" or describes the trouble.
  if (!pragmaText(db_, "PRAGMA quick_check", value)) return fail(sqlite3_errmsg(db_));
  if (value != "ok") {
    for (char& c : value) if (c == '\n') c = ' ';  // one log line
    return fail("damaged pages: " + value);
  }
  // WAL plus a full sync at every commit: each set is on disk before it returns.
  if (!pragmaText(db_, "PRAGMA journal_mode=WAL", value) || execute(db_, "PRAGMA synchronous=FULL") != SQLITE_OK) {
    return fail(sqlite3_errmsg(db_));
  }

  std::string applicationId, objectCount;
  if (!pragmaText(db_, "PRAGMA application_id", applicationId) ||
      !pragmaText(db_, "SELECT count(*) FROM sqlite_schema", objectCount)) {
    return fail(sqlite3_errmsg(db_));
  }
  if (applicationId == std::to_string(kApplicationId)) {
    if (!hasOurColumns(db_)) return fail("its table of values has another shape");
  } else if (applicationId == "0" && objectCount == "0") {
    const std::string create = std::string(kCreateTable) + "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                               "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";";
    if (execute(db_, create.c_str()) != SQLITE_OK) return fail(sqlite3_errmsg(db_));
  } else {
    return fail("it is a database of something else");
  }

  // Comes last because preparing needs the table to exist.
  statements_ = std::make_unique<Statements>();
  if (!statements_->prepare(db_)) return fail(sqlite3_errmsg(db_));
  persistent_ = true;
  return true;
}

void UserDefault::close() {
  // Statements go first: sqlite3_close refuses with SQLITE_BUSY while one is left unfinalized.
  // Nulling db_ makes a second close harmless, and a failed open followed by recover does close
  // twice.
  statements_.reset();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void UserDefault::recover(const std::string& reason) {
  // The file is about to be renamed, so the handle has to go first. This also finalizes the
  // statements: callers reset theirs beforehand and must fetch statements_ anew afterwards.
  close();
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path path(filePath_);
  std::string movedTo;
  // symlink_status looks at the link itself, so a dangling link counts as present and is moved
  // too. With nothing at the path, the second open is tried right away.
  if (fs::exists(fs::symlink_status(path, error))) {
    fs::path aside;
    // Takes the first free number: with .corrupt-1 and .corrupt-2 present the file becomes
    // .corrupt-3. Renaming onto a taken name could replace an earlier copy.
    for (int n = 1;; ++n) {
      aside = fs::path(filePath_ + ".corrupt-" + std::to_string(n));
      if (!fs::exists(fs::symlink_status(aside, error))) break;
    }
    fs::rename(path, aside, error);
    if (error) {
      log("UserDefault: store %s cannot be used (%s) nor moved aside (%s): keeping values in memory for this run",
          filePath_.c_str(), reason.c_str(), error.message().c_str());
      openInMemory();
      return;
    }
    movedTo = aside.string();
    // The write-ahead log belongs to the damaged file: keep it beside it, never replay it into the
    // fresh store. The shared-memory index is rebuilt from the log and can go.
    fs::rename(filePath_ + "-wal", movedTo + "-wal", error);
    fs::remove(filePath_ + "-shm", error);
  }

  std::string secondReason;
  if (open(secondReason)) {
    if (movedTo.empty()) {
      log("UserDefault: store %s could not be opened (%s): started a fresh store", filePath_.c_str(), reason.c_str());
    } else {
      log("UserDefault: store %s is damaged (%s): moved it to %s and started a fresh store", filePath_.c_str(),
          reason.c_str(), movedTo.c_str());
    }
    return;
  }
  log("UserDefault: store %s cannot be opened (%s): keeping values in memory for this run", filePath_.c_str(),
      secondReason.c_str());
  openInMemory();
}

bool UserDefault::openInMemory() {
  // Called with db_ already closed. If even this database fails, statements_ stays null, getters
  // give their defaults and setters drop the value.
  persistent_ = false;
  if (sqlite3_open(":memory:", &db_) == SQLITE_OK && execute(db_, kCreateTable) == SQLITE_OK) {
    statements_ = std::make_unique<Statements>();
    if (statements_->prepare(db_)) return true;
  }
  close();
  return false;
}

// --- reads and writes ----------------------------------------------------------------------------

bool UserDefault::readText(const std::string& key, std::string& text) {
  if (!statements_) return false;
  sqlite3_stmt* select = statements_->select;
  bindText(select, 1, key);
  const int rc = sqlite3_step(select);
  const bool found = rc == SQLITE_ROW;
  if (found) text = columnText(select, 0);
  sqlite3_reset(select);
  sqlite3_clear_bindings(select);
  // Has to come after the last use of select, which recover finalizes. found is false here, so the
  // caller falls back to its default while later calls use the new store.
  if (isDamage(rc)) recover(sqlite3_errstr(rc));
  return found;
}

void UserDefault::write(const std::string& key, Type type, const std::string& text) {
  // One retry at most. A corruption code on the first try replaces the store, and the second round
  // picks up the new statements_; the null test ends the loop when no database could be had.
  for (int attempt = 0; attempt < 2 && statements_; ++attempt) {
    sqlite3_stmt* upsert = statements_->upsert;
    bindText(upsert, 1, key);
    sqlite3_bind_text(upsert, 2, typeName(type), -1, SQLITE_STATIC);
    bindText(upsert, 3, text);
    const int rc = sqlite3_step(upsert);
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    if (rc == SQLITE_DONE) return;
    // A full disk or a lasting lock is no damage: the value is dropped with a log line and the
    // file stays in place.
    if (!isDamage(rc)) {
      log("UserDefault: store %s: writing \"%s\" failed (%s)", filePath_.c_str(), key.c_str(), sqlite3_errstr(rc));
      return;
    }
    // Damage found while running: start over and write the value into the fresh store.
    recover(sqlite3_errstr(rc));
  }
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
  std::string text;
  return readText(key, text) ? valuetext::parseBool(text).value_or(defaultValue) : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
  std::string text;
  return readText(key, text) ? valuetext::parseInteger(text).value_or(defaultValue) : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
  std::string text;
  return readText(key, text) ? valuetext::parseFloat(text).value_or(defaultValue) : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
  std::string text;
  return readText(key, text) ? valuetext::parseDouble(text).value_or(defaultValue) : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
  std::string text;
  return readText(key, text) ? text : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { write(key, Type::Bool, valuetext::format(value)); }
void UserDefault::setIntegerForKey(const std::string& key, int value) {
  write(key, Type::Integer, valuetext::format(value));
}
void UserDefault::setFloatForKey(const std::string& key, float value) {
  write(key, Type::Float, valuetext::format(value));
}
void UserDefault::setDoubleForKey(const std::string& key, double value) {
  write(key, Type::Double, valuetext::format(value));
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value) { write(key, Type::String, value); }

bool UserDefault::hasKey(const std::string& key) {
  std::string text;
  return readText(key, text);
}

std::vector<UserDefault::Entry> UserDefault::entries() {
  std::vector<Entry> result;
  if (!statements_) return result;
  sqlite3_stmt* all = statements_->all;
  int rc;
  while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
    result.push_back({columnText(all, 0), typeFromName(sqlite3_column_text(all, 1)), columnText(all, 2)});
  }
  sqlite3_reset(all);
  if (isDamage(rc)) {
    recover(sqlite3_errstr(rc));
    // The rows read so far came from the database just replaced, so they are not returned as the
    // content of the new one.
    return {};
  }
  return result;
}

// These spellings are stored on disk and read back by typeFromName, so both must change together;
// a tag it does not know is listed as String.
const char* UserDefault::typeName(Type type) {
  switch (type) {
    case Type::Bool: return "bool";
    case Type::Integer: return "int";
    case Type::Float: return "float";
    case Type::Double: return "double";
    case Type::String: return "string";
  }
  return "string";
}

}  // namespace engine
