// The store's part of a zombie-kill frame, on a folder on disk and on one in memory (tmpfs).
// See README.md.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/user_default.h"

namespace {

// A scratch folder under `parent`, removed afterwards.
class ScratchFolder {
public:
  explicit ScratchFolder(const std::string& parent) {
    std::string pattern = parent + "/gt-store-bench-XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

private:
  std::string path_;
};

// What the store does in a frame where a zombie dies: the purse takes the zombie's coins and the
// kill count of its kind goes up by one (read, add, write), each committed at once.
void killFrame(benchmark::State& state, const std::string& parent) {
  ScratchFolder folder(parent);
  if (folder.path().empty()) {
    state.SkipWithError(("no scratch folder under " + parent).c_str());
    return;
  }
  engine::UserDefault store(engine::UserDefault::storePathFor(folder.path()));
  for (int i = 0; i < 60; ++i) store.setIntegerForKey("key " + std::to_string(i), i);  // a store of the game's size
  int coins = 100;
  for (auto _ : state) {
    store.setIntegerForKey("HUD_GOLD", ++coins);
    const std::string counter = "Zombie Killed Count of Door";
    store.setDoubleForKey(counter, store.getDoubleForKey(counter) + 1.0);
  }
}

void BM_KillFrameStore_Disk(benchmark::State& state) {
  const char* folder = std::getenv("GT_BENCH_DISK_DIR");
  killFrame(state, folder ? folder : "/var/tmp");
}
void BM_KillFrameStore_Tmpfs(benchmark::State& state) {
  const char* folder = std::getenv("GT_BENCH_TMPFS_DIR");
  killFrame(state, folder ? folder : "/dev/shm");
}

BENCHMARK(BM_KillFrameStore_Disk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KillFrameStore_Tmpfs)->Unit(benchmark::kMicrosecond);

}  // namespace
