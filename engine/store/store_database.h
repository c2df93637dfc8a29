#pragma once
// The SQLite side of the user-default store: the table's shape, its creation, reading every entry
// out of a file (also out of a damaged one, as far as its pages can be read) and copying a whole
// store to another file. user_default.cpp decides when each is used.

#include <string>
#include <vector>

#include "engine/store/user_default.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::storedb {

// True for the result codes that mean the file's bytes are damaged (not that the disk refused).
bool isDamage(int resultCode);
// Runs statements that need no parameters; the result code of the last one.
int execute(sqlite3* db, const char* sql);
// The first column of the first row of a query (PRAGMA reads); false when it fails.
bool queryText(sqlite3* db, const char* sql, std::string& value);
std::string columnText(sqlite3_stmt* statement, int column);
UserDefault::Type typeFromName(const unsigned char* name);

// What a freshly opened file holds.
enum class Contents { Empty, Ours, OtherShape, SomethingElse, Unreadable };
Contents inspect(sqlite3* db);
// Creates the table and marks the file as ours, in one transaction: a crash leaves the file empty
// or complete.
int createSchema(sqlite3* db);

// Every entry of the table that can be read. A damaged page ends a scan; the table is scanned
// from both ends so entries past a bad page are found too. Sorted by key, each key once.
std::vector<UserDefault::Entry> readableEntries(sqlite3* db);
// The same for a file, opened read-only (as immutable when even that fails: a read-only folder
// with no shared-memory index). Empty when nothing can be read.
std::vector<UserDefault::Entry> readableEntries(const std::string& path);

// Copies the whole store to `target` (through a temporary file renamed over it, so the target is
// always a complete copy). No sync: it is a spare copy, checked before it is ever used.
bool copyStore(sqlite3* db, const std::string& target);

}  // namespace engine::storedb
