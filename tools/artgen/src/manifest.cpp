/*
 * Turns a directory of tab-separated files into one flat list of frames. readManifest gathers and
 * sorts the files, readFile checks each row and expands it, and Params turns the sixth column into
 * a key lookup. A bad row adds a message to the shared errors list and is dropped while reading
 * goes on, so a caller can get frames and errors together.
 */
#include "manifest.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace artgen {

// Splits on whitespace, so a value cannot contain spaces. The first '=' ends the key: a=b=c stores
// b=c under a. A bare word is stored as 1, and a repeated key keeps its last value.
Params::Params(const std::string& text) {
  std::istringstream in(text);
  std::string item;
  while (in >> item) {
    auto eq = item.find('=');
    if (eq == std::string::npos) {
      values_.insert_or_assign(item, std::string(1, '1'));
    } else {
      values_[item.substr(0, eq)] = item.substr(eq + 1);
    }
  }
}

std::string Params::str(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

// The fallback covers only a missing key; text that is not a number gives 0.
double Params::num(const std::string& key, double fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : std::strtod(it->second.c_str(), nullptr);
}

unsigned Params::hex(const std::string& key, unsigned fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback
                             : static_cast<unsigned>(std::strtoul(it->second.c_str(), nullptr, 16));
}

namespace {

// Keeps empty columns so later ones hold their positions: n tabs give n + 1 entries.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> cols;
  std::string::size_type start = 0;
  while (true) {
    auto tab = line.find('\t', start);
    cols.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return cols;
}

bool parseSize(const std::string& s, int& w, int& h) {
  auto x = s.find('x');
  if (x == std::string::npos) return false;
  w = std::atoi(s.substr(0, x).c_str());
  h = std::atoi(s.substr(x + 1).c_str());
  return w > 0 && h > 0;
}

void readFile(const std::filesystem::path& file, std::vector<FrameSpec>& out,
              std::vector<std::string>& errors) {
  std::ifstream in(file);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // With CRLF line ends, the '\r' would otherwise stick to the last column and make blank lines
    // look filled.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    auto where = file.filename().string() + ":" + std::to_string(lineNo) + ": ";
    auto cols = splitTabs(line);
    if (cols.size() < 5) {
      errors.push_back(where + "expected at least 5 tab-separated columns");
      continue;
    }
    FrameSpec base;
    base.sheet = cols[0];
    base.routine = cols[3];
    if (!parseSize(cols[4], base.width, base.height)) {
      errors.push_back(where + "bad size '" + cols[4] + "'");
      continue;
    }
    base.params = Params(cols.size() > 5 ? cols[5] : "");
    if (cols[2] == "-") {
      base.name = cols[1];
      out.push_back(base);
      continue;
    }
    int count = std::atoi(cols[2].c_str());
    if (count <= 0) {
      errors.push_back(where + "bad count '" + cols[2] + "'");
      continue;
    }
    base.count = count;
    // Prefix walk with count 3 gives walk1, walk2 and walk3; each keeps count 3, so loop() yields
    // 0, 1/3 and 2/3.
    for (int i = 1; i <= count; ++i) {
      FrameSpec f = base;
      f.index = i;
      f.name = cols[1] + std::to_string(i);
      out.push_back(f);
    }
  }
}

}  // namespace

std::vector<FrameSpec> readManifest(const std::string& dir, std::vector<std::string>& errors) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() == ".tsv") files.push_back(entry.path());
  }
  if (ec) errors.push_back(dir + ": " + ec.message());
  // Directory iteration order is unspecified, so sorting makes the frame order repeatable.
  std::sort(files.begin(), files.end());
  std::vector<FrameSpec> frames;
  for (const auto& f : files) readFile(f, frames, errors);
  return frames;
}

}  // namespace artgen
