#pragma once
// A scratch data folder per test, a virtual clock, a capture of the log, and a clean bridge and
// director afterwards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace host::testing {

class DesktopHostFixture : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  std::string path(const std::string& name) const { return dir_ / name; }
  static std::string readFile(const std::string& path);
  static std::vector<std::string> readLines(const std::string& path);
  // Log lines so far that contain `text`.
  static std::size_t logCount(const std::string& text);

  gt_testing::TempDir dir_;
};

}  // namespace host::testing
