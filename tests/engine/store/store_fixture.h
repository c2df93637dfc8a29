#pragma once
// Helpers for the store tests: a fresh folder per test and a capture of the engine log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {

class StoreTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // A path inside this test's own folder (nothing is created).
  std::string pathInFolder(const std::string& name) const { return folder_ + "/" + name; }
  const std::string& folder() const { return folder_; }
  // Log lines written since the test began.
  const std::vector<std::string>& logLines() const;

  static void writeFile(const std::string& path, const std::string& bytes);
  static bool fileExists(const std::string& path);

private:
  std::string folder_;
};

}  // namespace engine::testing
