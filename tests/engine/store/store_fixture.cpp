#include "store_fixture.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"

namespace engine::testing {
namespace {

std::vector<std::string>& capturedLines() {
  static std::vector<std::string> lines;
  return lines;
}
void capture(const std::string& line) { capturedLines().push_back(line); }

}  // namespace

void StoreTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "gt-store-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  folder_ = pattern;
  capturedLines().clear();
  setLogSink(&capture);
}

void StoreTest::TearDown() {
  setLogSink(nullptr);
  std::error_code error;
  std::filesystem::remove_all(folder_, error);
}

const std::vector<std::string>& StoreTest::logLines() const { return capturedLines(); }

void StoreTest::writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool StoreTest::fileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace engine::testing
