#pragma once
// Helpers for the tests of every engine module: a fresh temporary folder (support/temp_dir.h),
// files written in one go, and a capture of the engine log (engine/base/log.h) for as long as the
// capture object lives.

#include <fstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "support/temp_dir.h"

namespace engine::testing {

using gt_testing::TempDir;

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
