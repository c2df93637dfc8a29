#include "engine/store/store_checkpointer.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

StoreCheckpointer::StoreCheckpointer(std::string filePath) : filePath_(std::move(filePath)) {}

StoreCheckpointer::~StoreCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void StoreCheckpointer::request() {
  {
    std::lock_guard lock(mutex_);
    requested_ = true;
    // The thread starts with the first request: most runs never need one.
    if (!thread_.joinable()) thread_ = std::thread(&StoreCheckpointer::run, this);
  }
  wake_.notify_one();
}

int StoreCheckpointer::completed() const {
  std::lock_guard lock(mutex_);
  return completed_;
}

void StoreCheckpointer::run() {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(filePath_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    // A connection learns that the file is in WAL mode at its first read; until then a
    // checkpoint does nothing.
    sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
  }
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return requested_ || stopping_; });
    if (stopping_) break;
    requested_ = false;
    lock.unlock();
    // Passive: copies what no reader still needs and never waits for the game's connection.
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
    ++completed_;
  }
  lock.unlock();
  sqlite3_close(db);
}

}  // namespace engine
