#pragma once
// Helpers for the tests of every engine module: a fresh temporary folder, files written in one
// go, and a capture of the engine log (engine/base/log.h) for as long as the capture object lives.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/base/log.h"

namespace engine::testing {

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempDir {
public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gt-test-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // `name` inside the folder (nothing is created).
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  // Empty when no folder could be made.
  const std::string& path() const { return path_; }

private:
  std::string path_;
};

// Replaces the file at `path` by exactly `bytes`.
inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Collects every log line written while it lives (one capture at a time).
class LogCapture {
public:
  LogCapture() {
    lines().clear();
    setLogSink([](const std::string& line) { lines().push_back(line); });
  }
  ~LogCapture() { setLogSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& get() const { return lines(); }
  void clear() { lines().clear(); }

private:
  static std::vector<std::string>& lines() {
    static std::vector<std::string> captured;
    return captured;
  }
};

}  // namespace engine::testing
