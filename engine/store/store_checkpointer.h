#pragma once
// Moves the store's write-ahead log into the database file away from the main thread.
//
// The store commits into its write-ahead log without a sync (durable across a crash of the game;
// the log is synced only when it is copied into the file). That copy, the checkpoint, is the one
// step that waits for the disk, so it runs here, on a thread of its own with its own connection,
// when the log has grown past a threshold. It never blocks the game's commits.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class StoreCheckpointer {
public:
  explicit StoreCheckpointer(std::string filePath);
  // Waits for a checkpoint under way.
  ~StoreCheckpointer();
  StoreCheckpointer(const StoreCheckpointer&) = delete;
  StoreCheckpointer& operator=(const StoreCheckpointer&) = delete;

  // Asks for a checkpoint soon; returns at once.
  void request();
  // Checkpoints done so far (tests).
  int completed() const;

private:
  void run();

  std::string filePath_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool stopping_ = false;
  int completed_ = 0;
  std::thread thread_;
};

}  // namespace engine
