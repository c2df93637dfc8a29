/*
 * Parses the sound manifest in one pass and stops at the first fault by throwing. Each data row is
 * split at its tabs, its options become a key-to-text map, and the row is checked before it joins
 * the list. Option values stay text until a lookup asks for a number, so a bad number there
 * surfaces when the option is read, not when the manifest is loaded.
 */
#include "manifest.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace soundgen {

Options Options::parse(const std::string& text) {
  Options options;
  std::istringstream in(text);
  std::string pair;
  while (in >> pair) {
    const auto eq = pair.find('=');
    // Rejects "tone", "=90" and "tone=". The split is at the first '=', so a value may itself
    // contain one.
    if (eq == std::string::npos || eq == 0 || eq + 1 == pair.size()) {
      throw std::runtime_error("option \"" + pair + "\" is not key=value");
    }
    // A repeated key overwrites the earlier value.
    options.values_[pair.substr(0, eq)] = pair.substr(eq + 1);
  }
  return options;
}

double Options::num(const std::string& key, double fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  std::size_t used = 0;
  const double value = std::stod(it->second, &used);
  // stod stops at the first character it cannot use, so "90ms" would pass as 90 without this
  // check.
  if (used != it->second.size()) throw std::runtime_error("option " + key + " is not a number");
  return value;
}

std::string Options::text(const std::string& key, const std::string& fallback) const {
  const auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

std::vector<double> Options::list(const std::string& key) const {
  std::vector<double> values;
  const auto it = values_.find(key);
  if (it == values_.end()) return values;
  std::istringstream in(it->second);
  std::string item;
  while (std::getline(in, item, ',')) values.push_back(std::stod(item));
  return values;
}

namespace {

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const auto tab = line.find('\t', start);
    // Empty fields are kept, so a row with blank options still has six. On the last field the
    // length is larger than what remains, and substr cuts it to the end of the line.
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

}  // namespace

std::vector<ManifestEntry> readManifest(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open manifest " + path);
  std::vector<ManifestEntry> entries;
  std::set<std::string> names;
  std::string line;
  bool headerSeen = false;
  // The count includes skipped lines, so messages give the line number an editor shows.
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    if (!headerSeen) {
      headerSeen = true;
      continue;
    }
    const std::string where = path + ":" + std::to_string(number) + ": ";
    const auto fields = splitTabs(line);
    if (fields.size() != 6) throw std::runtime_error(where + "expected 6 tab-separated fields");
    ManifestEntry entry;
    entry.kind = fields[0];
    entry.name = fields[1];
    entry.recipe = fields[2];
    entry.use = fields[5];
    if (entry.kind != "sound" && entry.kind != "music") throw std::runtime_error(where + "unknown kind " + entry.kind);
    // The name decides the output path, so a duplicate would make two rows write the same file.
    if (!names.insert(entry.name).second) throw std::runtime_error(where + "duplicate name " + entry.name);
    try {
      entry.seconds = std::stod(fields[3]);
      entry.options = Options::parse(fields[4]);
    } catch (const std::exception& e) {
      // Rethrows with the file and line, which neither stod nor Options::parse knows.
      throw std::runtime_error(where + e.what());
    }
    // Written as a negated range so that NaN, which stod accepts, is refused too.
    if (!(entry.seconds > 0.0 && entry.seconds <= 60.0)) throw std::runtime_error(where + "seconds out of range");
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace soundgen
