#pragma once
// `gravetally store dump` and `gravetally store set`: the user-default store from the command
// line, for tests and for people preparing a saved game.
//
// dump prints one JSON object on `out`: every stored key (sorted by key bytes) maps to
// {"type": "bool"|"int"|"float"|"double"|"string", "value": <typed value>}. Floats and doubles
// keep every digit. set writes one key with the given type; a TYPE other than the five names or a
// VALUE that is not of that type (bool: true or false; int: a whole number that fits 32 bits;
// float/double: a finite decimal number) is refused with a message on `err` and status 2.

#include <iosfwd>
#include <string>

namespace engine {
class JsonWriter;
class UserDefault;
}  // namespace engine

namespace host {

// Writes the store's entries as one JSON object (the dump's "store" section uses it too).
void writeStoreEntries(engine::JsonWriter& writer, engine::UserDefault& store);

// The data directory's store (<dir>/store/user_default.sqlite), created when missing.
int runStoreDump(const std::string& dataDirectory, std::ostream& out, std::ostream& err);
int runStoreSet(const std::string& dataDirectory, const std::string& key, const std::string& type,
                const std::string& value, std::ostream& err);

}  // namespace host
