#include "engine/platform/state_dump.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, DumpSection>& sections() {
  static std::map<std::string, DumpSection> registry;
  return registry;
}

}  // namespace

void registerDumpSection(const std::string& name, DumpSection writer) {
  sections()[name] = std::move(writer);
}

void unregisterDumpSection(const std::string& name) { sections().erase(name); }

std::vector<std::string> dumpSectionNames() {
  std::vector<std::string> names;
  for (const auto& entry : sections()) names.push_back(entry.first);
  return names;
}

void writeDumpSections(JsonWriter& writer) {
  // A copy, so that a provider may (un)register sections without invalidating the walk.
  auto snapshot = sections();
  for (const auto& [name, write] : snapshot) {
    writer.key(name);
    write(writer);
  }
}

}  // namespace engine
