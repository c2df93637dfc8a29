/*
 * Keeps typed settings as text in an SQLite table, with the map `unsaved_` in front of it. A write
 * goes into the map first and leaves it only after a successful COMMIT; reads look in the map
 * before the table, so a refused write costs no value while the run lasts. `open` sets up the
 * connection, statements and checkpointer together and `close` drops them together. Damage leads
 * to `recover`, which moves the file aside and starts a fresh one, while other opening failures
 * lead to `keepInMemory`, after which the map is the whole store.
 */
#include "engine/store/user_default.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/base/log.h"
#include "engine/files/file_utils.h"
#include "engine/store/store_checkpointer.h"
#include "engine/store/store_database.h"
#include "engine/store/value_text.h"

namespace engine {
namespace {

using storedb::columnText;
using storedb::execute;
using storedb::isDamage;
using storedb::queryText;

// The write-ahead log is copied into the file once it holds this many pages (about 1 MB).
constexpr int kCheckpointPages = 256;

std::unique_ptr<UserDefault>& sharedStore() {
  static std::unique_ptr<UserDefault> store;
  return store;
}
std::string& dataDirectoryOverride() {
  static std::string directory;
  return directory;
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so `text` need not outlive the call. The
  // explicit size keeps zero bytes inside it.
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

// The statements belong to one connection and must be destroyed before it is closed:
// `sqlite3_close` refuses while any is unfinalized.
struct UserDefault::Statements {
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* all = nullptr;

  bool prepare(sqlite3* db) {
    const unsigned flags = SQLITE_PREPARE_PERSISTENT;
    return sqlite3_prepare_v3(db, "SELECT value FROM user_default WHERE key = ?1", -1, flags, &select, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db,
                              "INSERT INTO user_default (key, type, value) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                              -1, flags, &upsert, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db, "SELECT key, type, value FROM user_default ORDER BY key", -1, flags, &all, nullptr) == SQLITE_OK;
  }
  // Finalizing null does nothing, so this also cleans up after a `prepare` that stopped halfway.
  ~Statements() {
    sqlite3_finalize(select);
    sqlite3_finalize(upsert);
    sqlite3_finalize(all);
  }
};

// --- shared instance ---------------------------------------------------------------------------

UserDefault* UserDefault::getInstance() {
  // The directory is looked up only when the store is made. A later `setDataDirectory` has no
  // effect until `destroyInstance` has run and the next call here builds a new store.
  auto& store = sharedStore();
  if (!store) {
    const std::string& directory = dataDirectoryOverride();
    store = std::make_unique<UserDefault>(
        storePathFor(directory.empty() ? FileUtils::getInstance()->getWritablePath() : directory));
  }
  return store.get();
}

void UserDefault::destroyInstance() { sharedStore().reset(); }

// An empty string goes back to the writable path of `FileUtils`.
void UserDefault::setDataDirectory(const std::string& directory) { dataDirectoryOverride() = directory; }

std::string UserDefault::storePathFor(const std::string& directory) {
  return (std::filesystem::path(directory) / "store" / "user_default.sqlite").string();
}

std::string UserDefault::previousGenerationPath(const std::string& filePath) { return filePath + ".previous"; }

UserDefault::Transaction::Transaction(UserDefault& store) : store_(store) { ++store_.transactionDepth_; }

// Only the outermost transaction commits: with two nested, the inner end takes the depth from 2 to
// 1 and writes nothing, the outer one reaches 0 and writes everything at once.
UserDefault::Transaction::~Transaction() {
  if (--store_.transactionDepth_ == 0) store_.commitUnsaved();
}

// --- opening and recovery ------------------------------------------------------------------------

UserDefault::UserDefault(const std::string& filePath) : filePath_(filePath) {
  std::string reason;
  bool damaged = false;
  bool created = false;
  if (open(reason, damaged, &created)) {
    // The refill must come before the copy, since the copy replaces the very generation the refill
    // reads. The damaged branch makes no copy, so that generation stays as it was.
    if (created) startFromPreviousGeneration();
    keepPreviousGeneration();
  } else if (damaged) {
    recover(reason);
  } else {
    keepInMemory(reason);
  }
}

UserDefault::~UserDefault() {
  // A last try for values that an earlier commit could not write. The log line is limited to a
  // writable store because a run kept in memory was already reported when it began.
  commitUnsaved();
  if (!unsaved_.empty() && writable_) {
    log("UserDefault: store %s: %zu values could not be written before the end of the run", filePath_.c_str(),
        unsaved_.size());
  }
  close();
}

// Returns true with everything ready for use, or false with everything closed and `reason` and
// `damaged` filled in. `created` may be null and is only set to true, when the table was made in
// this call.
bool UserDefault::open(std::string& reason, bool& damaged, bool* created) {
  auto fail = [&](std::string why, bool isDamaged) {
    reason = std::move(why);
    damaged = isDamaged;
    close();
    return false;
  };
  // The message lives in the connection. It is copied into `why`, and the error code is read,
  // before `fail` closes that connection.
  auto failWithError = [&]() { return fail(sqlite3_errmsg(db_), isDamage(sqlite3_extended_errcode(db_))); };
  close();
  const std::filesystem::path path(filePath_);
  std::error_code error;
  if (path.has_parent_path() && !std::filesystem::exists(path.parent_path(), error)) {
    std::filesystem::create_directories(path.parent_path(), error);
    // Only a directory made just now is restricted to its owner; an existing one keeps its
    // permissions.
    if (!error) std::filesystem::permissions(path.parent_path(), std::filesystem::perms::owner_all, error);
  }

  const int rc = sqlite3_open_v2(filePath_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc), isDamage(rc));
  // SQLite falls back to a read-only connection when the file is write-protected, so a successful
  // open does not prove that writes will work. This is not damage: the file stays in place and its
  // values are used from memory.
  if (sqlite3_db_readonly(db_, "main") == 1) return fail("the file is read-only", false);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 2000);

  // The store is small: a full page check at start-up is cheap and catches torn or damaged files.
  std::string value;
  if (!queryText(db_, "PRAGMA quick_check", value)) return failWithError();
  if (value != "ok") {
    for (char& c : value) if (c == '\n') c = ' ';  // one log line
    return fail("damaged pages: " + value, true);
  }
  if (!queryText(db_, "PRAGMA journal_mode=WAL", value)) return failWithError();
  if (value != "wal") return fail("no write-ahead log can be made beside it", false);
  // The log is copied into the file by the checkpoint thread, and cut back to 1 MB when it starts
  // over.
  if (execute(db_, "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0; PRAGMA journal_size_limit=1048576") !=
      SQLITE_OK) {
    return failWithError();
  }

  // A file of another shape or another program counts as damaged, so that `recover` moves it aside
  // whole and nothing is written into it.
  switch (storedb::inspect(db_)) {
    case storedb::Contents::Ours: break;
    case storedb::Contents::Empty:
      if (storedb::createSchema(db_) != SQLITE_OK) return failWithError();
      if (created) *created = true;
      break;
    case storedb::Contents::OtherShape: return fail("its table of values has another shape", true);
    case storedb::Contents::SomethingElse: return fail("it is a database of something else", true);
    case storedb::Contents::Unreadable: return failWithError();
  }

  // Preparing needs the table to exist, so it follows the schema step.
  statements_ = std::make_unique<Statements>();
  if (!statements_->prepare(db_)) return failWithError();
  sqlite3_wal_hook(db_, &UserDefault::onCommit, this);
  checkpointer_ = std::make_unique<StoreCheckpointer>(filePath_);
  writable_ = true;
  return true;
}

// Runs inside the commit, with `pages` the length of the log: 255 asks for nothing, 256 wakes the
// checkpoint thread. The result becomes that of the commit, so it stays SQLITE_OK.
int UserDefault::onCommit(void* store, sqlite3*, const char*, int pages) {
  if (pages >= kCheckpointPages) static_cast<UserDefault*>(store)->checkpointer_->request();
  return SQLITE_OK;
}

// The order matters: the checkpointer's thread is joined first, then the statements are finalized,
// and only then can the connection close. Calling it on a closed store does nothing.
void UserDefault::close() {
  checkpointer_.reset();
  statements_.reset();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  writable_ = false;
}

// A copy that cannot be made is not reported: the disk that refused it refuses the first write
// too, and that is reported.
void UserDefault::keepPreviousGeneration() { storedb::copyStore(db_, previousGenerationPath(filePath_)); }

void UserDefault::startFromPreviousGeneration() {
  std::vector<Entry> previous = storedb::readableEntries(previousGenerationPath(filePath_));
  if (previous.empty()) return;
  // The entries take the normal write path, so if the commit is refused they are still served from
  // `unsaved_`.
  for (Entry& entry : previous) unsaved_[entry.key] = {entry.type, std::move(entry.text)};
  log("UserDefault: store %s was empty: started it again from the %zu entries of its previous generation",
      filePath_.c_str(), previous.size());
  commitUnsaved();
}

void UserDefault::recover(const std::string& reason) {
  // The commit at the end of a recovery can meet damage again and come back here. The flag sends
  // that second round to memory instead of recovering without end.
  if (recovering_) {
    keepInMemory(reason);
    return;
  }
  recovering_ = true;
  recoverFromDamage(reason);
  recovering_ = false;
}

// Everything readable is collected before the file is moved. Later sources overwrite earlier ones:
// a key with 1 in the previous generation, 2 in the damaged file and 3 in `unsaved_` ends up as 3.
void UserDefault::recoverFromDamage(const std::string& reason) {
  close();
  // What survives, oldest first: the previous generation, the readable entries of the damaged
  // file, then the values of this run not yet written.
  std::map<std::string, Value> kept;
  const std::vector<Entry> salvaged = storedb::readableEntries(filePath_);
  std::size_t fromPrevious = 0;
  for (Entry& entry : storedb::readableEntries(previousGenerationPath(filePath_))) {
    kept[entry.key] = {entry.type, std::move(entry.text)};
    ++fromPrevious;
  }
  for (const Entry& entry : salvaged) {
    // Leaves only the keys that the previous generation alone supplied: 5 entries there and 4
    // salvaged, 3 of them shared, gives 2. Salvaged keys are unique, so none is subtracted twice.
    if (kept.count(entry.key)) --fromPrevious;
    kept[entry.key] = {entry.type, entry.text};
  }
  for (auto& [key, value] : unsaved_) kept[key] = std::move(value);
  unsaved_ = std::move(kept);

  namespace fs = std::filesystem;
  std::error_code error;
  fs::path aside;
  for (int n = 1;; ++n) {
    aside = fs::path(filePath_ + ".corrupt-" + std::to_string(n));
    // `symlink_status` does not follow links, so a dangling link also counts as a taken name. With
    // -1 and -2 present, -3 is used.
    if (!fs::exists(fs::symlink_status(aside, error))) break;
  }
  fs::rename(filePath_, aside, error);
  if (error) {
    log("UserDefault: store %s is damaged (%s) and cannot be moved aside (%s): playing with %zu values kept in "
        "memory for this run",
        filePath_.c_str(), reason.c_str(), error.message().c_str(), unsaved_.size());
    // The store stays closed here, so `writable_` is false and later writes only collect in
    // `unsaved_`.
    return;
  }
  // The write-ahead log belongs to the damaged file: keep it beside it, never replay it into the
  // fresh store. The shared-memory index is rebuilt from the log and can go.
  fs::rename(filePath_ + "-wal", aside.string() + "-wal", error);
  fs::remove(filePath_ + "-shm", error);

  std::string secondReason;
  bool damagedAgain = false;
  // `created` is not asked for, because the previous generation is already merged into `unsaved_`.
  if (!open(secondReason, damagedAgain)) {
    log("UserDefault: store %s is damaged (%s), moved to %s, and no fresh store can be made (%s): playing with %zu "
        "values kept in memory for this run",
        filePath_.c_str(), reason.c_str(), aside.c_str(), secondReason.c_str(), unsaved_.size());
    return;
  }
  log("UserDefault: store %s is damaged (%s): moved it to %s and started a fresh store with the %zu entries still "
      "readable in it and %zu more from its previous generation",
      filePath_.c_str(), reason.c_str(), aside.c_str(), salvaged.size(), fromPrevious);
  commitUnsaved();
}

void UserDefault::keepInMemory(const std::string& reason) {
  // Clears `writable_` and `statements_`, which turns commits into no-ops and makes reads stop at
  // `unsaved_`.
  close();
  std::error_code error;
  if (!std::filesystem::exists(filePath_, error)) {
    log("UserDefault: no store can be kept at %s (%s): keeping values in memory for this run", filePath_.c_str(),
        reason.c_str());
    return;
  }
  std::map<std::string, Value> kept;
  for (Entry& entry : storedb::readableEntries(filePath_)) kept[entry.key] = {entry.type, std::move(entry.text)};
  // Values of this run are newer than those in the file, so they go in last.
  for (auto& [key, value] : unsaved_) kept[key] = std::move(value);
  unsaved_ = std::move(kept);
  log("UserDefault: store %s cannot be written (%s): playing with its %zu values in memory; nothing is written to "
      "it this run",
      filePath_.c_str(), reason.c_str(), unsaved_.size());
}

// --- reads and writes ----------------------------------------------------------------------------

bool UserDefault::readText(const std::string& key, std::string& text) {
  if (auto it = unsaved_.find(key); it != unsaved_.end()) {
    text = it->second.text;
    return true;
  }
  if (!statements_) return false;
  sqlite3_stmt* select = statements_->select;
  bindText(select, 1, key);
  const int rc = sqlite3_step(select);
  const bool found = rc == SQLITE_ROW;
  if (found) text = columnText(select, 0);
  // A statement left on its row would keep a read transaction open and hold back the checkpoint.
  // `text` is already a copy by now.
  sqlite3_reset(select);
  sqlite3_clear_bindings(select);
  if (!isDamage(rc)) return found;
  recover(sqlite3_errstr(rc));
  if (auto it = unsaved_.find(key); it != unsaved_.end()) {
    text = it->second.text;
    return true;
  }
  return false;
}

void UserDefault::write(const std::string& key, Type type, const std::string& text) {
  // A second write of a key before the commit replaces the first, so only the last value reaches
  // the table.
  unsaved_[key] = {type, text};
  if (transactionDepth_ == 0) commitUnsaved();
}

void UserDefault::commitUnsaved() {
  // Also guards `statements_` and `db_`, which are null when the store is not writable.
  if (!writable_ || unsaved_.empty()) return;
  // Takes the write lock up front, waiting up to the 2000 ms busy timeout, so a competing writer
  // shows up before any row is touched.
  int rc = execute(db_, "BEGIN IMMEDIATE");
  sqlite3_stmt* upsert = statements_->upsert;
  for (auto it = unsaved_.begin(); rc == SQLITE_OK && it != unsaved_.end(); ++it) {
    bindText(upsert, 1, it->first);
    // SQLITE_STATIC is enough because `typeName` returns string literals.
    sqlite3_bind_text(upsert, 2, typeName(it->second.type), -1, SQLITE_STATIC);
    bindText(upsert, 3, it->second.text);
    rc = sqlite3_step(upsert);
    // A finished upsert reports SQLITE_DONE; the loop and the COMMIT below go on only with
    // SQLITE_OK.
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
  }
  if (rc == SQLITE_OK) rc = execute(db_, "COMMIT");
  if (rc == SQLITE_OK) {
    unsaved_.clear();
    if (failing_) log("UserDefault: store %s takes writes again: the values kept in memory are written", filePath_.c_str());
    failing_ = false;
    return;
  }
  // Some errors make SQLite roll back by itself; a second ROLLBACK would then fail, hence the
  // check.
  if (!sqlite3_get_autocommit(db_)) execute(db_, "ROLLBACK");
  if (isDamage(rc)) {
    // Damage found while running: start over; the values go into the fresh store.
    recover(sqlite3_errstr(rc));
    // `recover` has closed the connection and freed the statements, so `upsert` must not be used
    // after it.
    return;
  }
  // One line for a run of failures; the flag is cleared, with a line of its own, by the next
  // commit that succeeds.
  if (!failing_) {
    log("UserDefault: store %s refuses writes (%s): keeping %zu values in memory and trying again at every write",
        filePath_.c_str(), sqlite3_errstr(rc), unsaved_.size());
  }
  failing_ = true;
}

// The default stands in for a missing key and also for text that does not parse. The stored type
// is not consulted, here or in the other getters.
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
  // Returns the raw text, so a key written as a number gives its formatted digits.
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
  std::map<std::string, Value> merged;
  if (statements_) {
    sqlite3_stmt* all = statements_->all;
    int rc;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
      // Rows land in a map, which gives the result its key order.
      merged[columnText(all, 0)] = {storedb::typeFromName(sqlite3_column_text(all, 1)), columnText(all, 2)};
    }
    sqlite3_reset(all);
    if (isDamage(rc)) {
      recover(sqlite3_errstr(rc));
      // `merged` is dropped and the read starts over, since `recover` has replaced the statements
      // and `all` is no longer valid.
      return entries();
    }
  }
  // Values still waiting for a commit override their rows.
  for (const auto& [key, value] : unsaved_) merged[key] = value;
  std::vector<Entry> result;
  result.reserve(merged.size());
  for (auto& [key, value] : merged) result.push_back({key, value.type, std::move(value.text)});
  return result;
}

// These words are stored in the `type` column and must match `storedb::typeFromName`, which reads
// any word it does not know as String.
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
