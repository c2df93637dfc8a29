/*
 * Recognises, creates, reads and copies the SQLite file behind the key/type/value store; the
 * functions keep no state and work on the connection or path they are given. `inspect` classifies
 * a freshly opened file, and `createSchema` turns an empty one into what `inspect` then calls
 * `Ours`. Salvage goes from path to connection to two scans that fill one map, where a failed step
 * gives fewer entries instead of an error.
 */
#include "engine/store/store_database.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>

namespace engine::storedb {
namespace {

// Marks a database as ours (PRAGMA application_id): "GTud".
constexpr int kApplicationId = 0x47547564;
constexpr int kSchemaVersion = 1;

// True when the table has exactly the columns key, type, value.
bool hasOurColumns(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(user_default)", -1, &statement, nullptr) != SQLITE_OK) return false;
  // Names are joined in table order, so a reordered, extra or missing column fails the comparison.
  // So does an absent table, which gives no rows and an empty string.
  std::string names;
  while (sqlite3_step(statement) == SQLITE_ROW) names += columnText(statement, 1) + ",";
  sqlite3_finalize(statement);
  return names == "key,type,value,";
}

// Reads rows in one direction until the end or the first unreadable page.
void scan(sqlite3* db, const char* sql, std::map<std::string, UserDefault::Entry>& found) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    if (sqlite3_column_type(statement, 0) != SQLITE_TEXT || sqlite3_column_type(statement, 2) != SQLITE_TEXT) continue;
    UserDefault::Entry entry{columnText(statement, 0), typeFromName(sqlite3_column_text(statement, 1)),
                             columnText(statement, 2)};
    // An entry already found stays, so the second scan adds only the keys the first one did not
    // reach.
    found.try_emplace(entry.key, std::move(entry));
  }
  sqlite3_finalize(statement);
}

}  // namespace

bool isDamage(int resultCode) {
  // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779
  // & 0xff = 11, which is SQLITE_CORRUPT.
  const int primary = resultCode & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

int execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

bool queryText(sqlite3* db, const char* sql, std::string& value) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
  const bool ok = sqlite3_step(statement) == SQLITE_ROW;
  if (ok) value = columnText(statement, 0);
  sqlite3_finalize(statement);
  return ok;
}

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* bytes = sqlite3_column_text(statement, column);
  // Asked after the text, so it counts the bytes of the text form; using it keeps zero bytes
  // inside a value.
  const int length = sqlite3_column_bytes(statement, column);
  return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length)) : std::string();
}

UserDefault::Type typeFromName(const unsigned char* name) {
  const std::string text = name ? reinterpret_cast<const char*>(name) : "";
  if (text == "bool") return UserDefault::Type::Bool;
  if (text == "int") return UserDefault::Type::Integer;
  if (text == "float") return UserDefault::Type::Float;
  if (text == "double") return UserDefault::Type::Double;
  // Covers "string" itself, a null name and any unknown word.
  return UserDefault::Type::String;
}

Contents inspect(sqlite3* db) {
  std::string applicationId, objectCount;
  if (!queryText(db, "PRAGMA application_id", applicationId) ||
      !queryText(db, "SELECT count(*) FROM sqlite_schema", objectCount)) {
    return Contents::Unreadable;
  }
  if (applicationId == std::to_string(kApplicationId)) return hasOurColumns(db) ? Contents::Ours : Contents::OtherShape;
  // A new database has id 0 and no schema objects. Id 0 with tables in it is another program's
  // file, which must not get our table.
  if (applicationId == "0" && objectCount == "0") return Contents::Empty;
  return Contents::SomethingElse;
}

int createSchema(sqlite3* db) {
  const std::string sql = "BEGIN IMMEDIATE; CREATE TABLE user_default (key TEXT PRIMARY KEY NOT NULL, "
                          "type TEXT NOT NULL, value TEXT NOT NULL) WITHOUT ROWID; PRAGMA application_id=" +
                          std::to_string(kApplicationId) + "; PRAGMA user_version=" + std::to_string(kSchemaVersion) +
                          "; COMMIT;";
  const int rc = execute(db, sql.c_str());
  // `execute` stops at the first failing statement, which can leave the transaction open. If BEGIN
  // itself failed, autocommit is still on and there is nothing to roll back.
  if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) execute(db, "ROLLBACK");
  return rc;
}

std::vector<UserDefault::Entry> readableEntries(sqlite3* db) {
  std::map<std::string, UserDefault::Entry> found;
  scan(db, "SELECT key, type, value FROM user_default ORDER BY key", found);
  // With keys a to e and c on a bad page, the first scan may end after a and b; this one then
  // brings e and d.
  scan(db, "SELECT key, type, value FROM user_default ORDER BY key DESC", found);
  std::vector<UserDefault::Entry> entries;
  entries.reserve(found.size());
  for (auto& [key, entry] : found) entries.push_back(std::move(entry));
  return entries;
}

std::vector<UserDefault::Entry> readableEntries(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {};
  for (const std::string& name : {path, "file:" + path + "?immutable=1"}) {
    sqlite3* db = nullptr;
    std::vector<UserDefault::Entry> entries;
    // Whatever the file's header says, a table of keys, types and values that can be read is ours.
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
      entries = readableEntries(db);
    }
    // A failed open can still hand back a connection that must be closed; closing null does
    // nothing.
    sqlite3_close(db);
    if (!entries.empty()) return entries;
  }
  return {};
}

bool copyStore(sqlite3* db, const std::string& target) {
  const std::string temporary = target + ".new";
  // A leftover from an interrupted copy must go first, or the new copy would open it.
  std::remove(temporary.c_str());
  sqlite3* copy = nullptr;
  bool ok = sqlite3_open(temporary.c_str(), &copy) == SQLITE_OK &&
            execute(copy, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF") == SQLITE_OK;
  if (ok) {
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db, "main");
    // -1 copies all pages in one step, so success is SQLITE_DONE, not SQLITE_OK.
    ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    if (sqlite3_backup_finish(backup) != SQLITE_OK) ok = false;
  }
  sqlite3_close(copy);
  std::error_code error;
  if (ok) std::filesystem::rename(temporary, target, error);
  if (!ok || error) std::filesystem::remove(temporary, error);
  return ok && !error;
}

}  // namespace engine::storedb
