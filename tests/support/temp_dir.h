#pragma once
// A fresh folder under the system temp folder for one test's files (a store, captures, a
// recording), removed with everything in it when the object goes. Every test that needs a
// folder of its own holds one of these.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace gt_testing {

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

}  // namespace gt_testing
