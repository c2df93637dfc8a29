/*
 * Holds a non-blocking exclusive `flock` on a file inside the data directory for as long as the
 * object keeps its descriptor open. `acquire` must succeed before the store is written, and the
 * object must outlive that use.
 */
#include "engine/store/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

StoreLock::~StoreLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::string StoreLock::lockPathFor(const std::string& directory) {
  return (std::filesystem::path(directory) / "store" / "user_default.lock").string();
}

bool StoreLock::acquire(const std::string& directory, std::string& error) {
  const std::string path = lockPathFor(directory);
  std::error_code ignored;
  // A failure here is not checked, because the `open` below then fails and reports it.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  // Close-on-exec keeps a started program from inheriting the descriptor, which would hold the
  // lock after this process ends.
  const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) {
    error = "cannot make the lock file " + path + ": " + std::strerror(errno);
    return false;
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    heldElsewhere_ = errno == EWOULDBLOCK;
    error = heldElsewhere_ ? "another Gravetally is running on the data directory " + directory +
                                 " (it holds " + path + "); quit it first, or give this one another --data-dir"
                           : "cannot lock " + path + ": " + std::strerror(errno);
    close(descriptor);
    return false;
  }
  // An earlier lock is let go only once the new one is held.
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = descriptor;
  return true;
}

}  // namespace engine
