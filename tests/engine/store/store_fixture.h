#pragma once
// Helpers for the store tests: a fresh folder per test and a capture of the engine log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_fixture.h"

namespace engine::testing {

class StoreTest : public ::testing::Test {
protected:
  // A path inside this test's own folder (nothing is created).
  std::string pathInFolder(const std::string& name) const { return folder_ / name; }
  const std::string& folder() const { return folder_.path(); }
  // Log lines written since the test began.
  const std::vector<std::string>& logLines() const { return log_.get(); }

  static bool fileExists(const std::string& path);

private:
  TempDir folder_;
  LogCapture log_;
};

}  // namespace engine::testing
