/*
 * Reads and writes the window's size and full-screen flag as lines of text. Loading fills a copy
 * of the defaults and returns that copy or, at the first bad line, the untouched defaults. Saving
 * writes a second file that then replaces the first.
 */
#include "host/desktop/window_settings.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"

namespace host {
namespace {

// The whole word must be a number within range: "800px" stops at the "p" and fails, and `out`
// keeps its value.
bool readSide(const std::string& word, int& out) {
  int value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return false;
  if (value < WindowSettings::kMinSide || value > WindowSettings::kMaxSide) return false;
  out = value;
  return true;
}

}  // namespace

WindowSettings loadWindowSettings(const std::string& path, const WindowSettings& defaults) {
  std::ifstream in(path);
  if (!in) return defaults;
  WindowSettings read = defaults;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::istringstream words(line);
    std::string key, value, extra;
    if (!(words >> key) || key[0] == '#') continue;
    // Exactly one value is allowed, so "width 800 600" is refused. This holds for unknown keys
    // too, which are skipped only in that form.
    bool ok = static_cast<bool>(words >> value) && !(words >> extra);
    if (ok && key == "width") ok = readSide(value, read.width);
    else if (ok && key == "height") ok = readSide(value, read.height);
    else if (ok && key == "fullscreen") {
      ok = value == "0" || value == "1";
      if (ok) read.fullscreen = value == "1";
    } else if (ok) {
      continue;
    }
    if (!ok) {
      engine::log("gravetally: %s:%d: '%s' is not a window setting; the window opens as it would without it",
                  path.c_str(), number, line.c_str());
      return defaults;
    }
  }
  return read;
}

bool saveWindowSettings(const std::string& path, const WindowSettings& settings) {
  std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << "width " << settings.width << "\nheight " << settings.height << "\nfullscreen "
        << (settings.fullscreen ? 1 : 0) << "\n";
    // Flushed before the test, so a full disk is noticed while the old file is still in place.
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (!error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}

}  // namespace host
