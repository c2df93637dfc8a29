#pragma once
// A disk that misbehaves on cue, for the store's tests: a file layer for SQLite over the real one,
// installed as SQLite's default while the object lives, so every store opened meanwhile writes
// through it. It counts writes and syncs, can refuse every write (a full disk: SQLITE_FULL, or a
// failing one) and can kill the process just before its n-th write (a crash in the middle of a
// commit, at any point of one). One at a time.

#include <atomic>

struct sqlite3_vfs;

namespace gt_testing {

class FaultyDisk {
public:
  FaultyDisk();
  ~FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  // Every write, truncation and sync from now on fails with `resultCode` (an SQLite I/O code).
  void refuseWrites(int resultCode);
  void acceptWrites();
  // The process dies (SIGKILL, nothing closed or flushed) instead of making its `n`-th write,
  // counting from now.
  void killAtWrite(long n);

  long writes() const { return writes_; }
  long syncs() const { return syncs_; }

  // Counters shared with the file layer (it runs on the store's threads too).
  static std::atomic<long> writes_;
  static std::atomic<long> syncs_;
  static std::atomic<int> refusal_;
  static std::atomic<long> killAt_;

private:
  sqlite3_vfs* previous_ = nullptr;
};

}  // namespace gt_testing
