#pragma once
// The state dump: what the headless driver's `dump FILE.json` writes, built from named sections.
//
// Each module that has state worth checking from a script registers a section under a name of
// its own ("nodes", "physics", "store", later "game" ...). A dump is one JSON object: the
// driver's own members first (frame number, game time), then every registered section in name
// order, each written by its provider as exactly one JSON value. Registering a name again
// replaces the provider; a module that goes away unregisters its section.

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/json_writer.h"

namespace engine {

// Writes one JSON value (usually an object or an array) describing the module's state.
using DumpSection = std::function<void(JsonWriter& writer)>;

void registerDumpSection(const std::string& name, DumpSection writer);
void unregisterDumpSection(const std::string& name);
std::vector<std::string> dumpSectionNames();  // sorted
// Writes every section as a member ("name": value) of the object the writer is inside.
void writeDumpSections(JsonWriter& writer);

}  // namespace engine
