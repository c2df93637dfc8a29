#pragma once
// A scratch folder per test and a clean bridge, director and dump registry afterwards.

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace host::testing {

class HostFixture : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  std::string path(const std::string& name) const { return dir_ / name; }
  void writeFile(const std::string& name, const std::string& text) const;
  static void runFrame();

  gt_testing::TempDir dir_;
};

}  // namespace host::testing
