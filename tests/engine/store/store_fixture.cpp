/*
 * Checks a path on disk, reporting a failed lookup as absent instead of throwing.
 */
#include "store_fixture.h"

#include <filesystem>

namespace engine::testing {

bool StoreTest::fileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace engine::testing
