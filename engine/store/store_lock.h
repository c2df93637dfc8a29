#pragma once
// One game at a time on a data directory.
//
// Two games writing one store would each keep their own values in memory and write them over the
// other's: coins and launches would be lost. So a run that writes the store first takes an
// advisory lock on the file "store/user_default.lock" beside it and holds it until it ends; a
// second run on the same data directory finds the lock held and refuses to start. The lock is the
// kernel's (flock): it goes with the process, however it ends, so a crash never leaves it behind.

#include <string>

namespace engine {

class StoreLock {
public:
  StoreLock() = default;
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  // Takes the lock of the data directory `directory`; false with `error` when another process
  // holds it (or the lock file cannot be made).
  bool acquire(const std::string& directory, std::string& error);
  // The lock file of a data directory.
  static std::string lockPathFor(const std::string& directory);
  // True when another process holds it.
  bool heldElsewhere() const { return heldElsewhere_; }

private:
  int descriptor_ = -1;
  bool heldElsewhere_ = false;
};

}  // namespace engine
