/*
 * Asks for the size first: when that fails, the default state (size -1) is returned, while a
 * failed time lookup only leaves 0.
 */
#include "engine/files/file_state.h"

#include <filesystem>
#include <system_error>

namespace engine {

FileState fileStateOf(const std::string& fullPath) {
  std::error_code error;
  const auto size = std::filesystem::file_size(fullPath, error);
  if (error) return {};
  const auto changed = std::filesystem::last_write_time(fullPath, error);
  return {static_cast<long long>(size), error ? 0 : static_cast<long long>(changed.time_since_epoch().count())};
}

}  // namespace engine
