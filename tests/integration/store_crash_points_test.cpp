// The store across a crash at each of its commit points: the program, run in a child process, is
// killed just before its n-th write to the disk, for every n, during a first launch and during a
// played run. After each kill the store must open undamaged, hold either no first-run values or
// all of them, and hold nothing older than what the kill before it left (the runs are seeded, so
// each kill point comes later in the same run).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/store/user_default.h"
#include "host/program.h"
#include "support/faulty_disk.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The values a crash must never take back.
struct Progress {
  bool firstRunDone = false;
  int launches = 0;
  int appLaunches = 0;
  int rank = 0;
  int highestStage = 0;
  long long playSeconds = 0;
  double barrelBreaks = 0;
  std::size_t checkPoints = 0;

  bool atLeast(const Progress& before) const {
    return firstRunDone >= before.firstRunDone && launches >= before.launches && appLaunches >= before.appLaunches &&
           rank >= before.rank && highestStage >= before.highestStage && playSeconds >= before.playSeconds &&
           barrelBreaks >= before.barrelBreaks && checkPoints >= before.checkPoints;
  }
};

const char* const kFirstRunKeys[] = {"Can play sound for Game", "HUD_GOLD", "HUD_NUKE_POWERUP", "PLAYER RANK",
                                     "GAME PLAY SESSION COUNT", "Zombie Killed Count of Rubgy",
                                     "Push Notification Friday"};

class StoreCrashPointTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_FALSE(folder_.path().empty()); }
  std::string dataDirectory() const { return folder_ / "data"; }
  std::string storePath() const { return engine::UserDefault::storePathFor(dataDirectory()); }

  // Runs the program with `arguments` in a child; the disk kills it before its `killAt`-th write
  // (0: never). True when it was killed.
  bool runKilledAt(const std::vector<std::string>& arguments, long killAt) {
    const pid_t child = fork();
    if (child == 0) {
      gt_testing::FaultyDisk disk;
      if (killAt > 0) disk.killAtWrite(killAt);
      engine::setLogSink([](const std::string&) {});
      std::vector<std::string> words = {"gravetally", "--headless", "--data-dir", dataDirectory(), "--seed", "7"};
      words.insert(words.end(), arguments.begin(), arguments.end());
      std::vector<char*> argv;
      for (std::string& word : words) argv.push_back(word.data());
      argv.push_back(nullptr);
      _exit(host::runProgram(static_cast<int>(words.size()), argv.data()));
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run failed: " << status;
    return false;
  }

  // Opens the store as the next launch would and reads what it holds.
  Progress inspect(long killAt) {
    Progress seen;
    engine::UserDefault store(storePath());
    EXPECT_TRUE(store.isPersistent()) << "killed at write " << killAt;
    EXPECT_FALSE(fs::exists(storePath() + ".corrupt-1")) << "killed at write " << killAt;
    seen.firstRunDone = store.getBoolForKey("User Defalut Has Key Values");
    for (const char* key : kFirstRunKeys) {
      EXPECT_EQ(store.hasKey(key), seen.firstRunDone) << key << ", killed at write " << killAt;
    }
    seen.launches = store.getIntegerForKey("GAME PLAY LAUNCH COUNT");
    seen.appLaunches = store.getIntegerForKey("App Launch Count");
    seen.rank = store.getIntegerForKey("PLAYER RANK");
    seen.highestStage = store.getIntegerForKey("Highest Stage");
    seen.playSeconds = 3600LL * store.getIntegerForKey("Hour Time") + 60LL * store.getIntegerForKey("Minute Time") +
                       store.getIntegerForKey("Seconds Time");
    EXPECT_LT(store.getIntegerForKey("Minute Time"), 60);
    EXPECT_LT(store.getIntegerForKey("Seconds Time"), 60);
    seen.barrelBreaks = store.getDoubleForKey("Number of Times Barrel Break");
    seen.checkPoints = store.getStringForKey("Maxinum Check Point Purchased").size();
    return seen;
  }

  // Kills `arguments` at every write, each time over a copy of the store as `prepare` leaves
  // it; the number of kill points.
  int killAtEveryWrite(const std::vector<std::string>& arguments, const std::function<void()>& prepare) {
    Progress before;
    int points = 0;
    for (long n = 1;; ++n) {
      prepare();
      const bool killed = runKilledAt(arguments, n);
      Progress seen = inspect(n);
      EXPECT_TRUE(seen.atLeast(before)) << "went backwards at write " << n;
      before = seen;
      if (!killed) break;
      ++points;
      if (n > 2000) {
        ADD_FAILURE() << "the run never ends";
        break;
      }
    }
    return points;
  }

  gt_testing::TempDir folder_;
};

// The frames of a launch past the store's first writes and the main menu's free-coin count.
const std::vector<std::string> kFirstLaunch = {"--frames", "60"};
// A short played game: the bot plays stage 5 until it has cleared it or fallen.
const std::vector<std::string> kPlayedRun = {"--field", "5", "--autoplay", "--frames", "2400"};

TEST_F(StoreCrashPointTest, AFirstLaunchKilledAtAnyWriteLeavesNoDefaultsOrAll) {
  const int points = killAtEveryWrite(kFirstLaunch, [&] { fs::remove_all(dataDirectory()); });
  EXPECT_GT(points, 3);
  std::cout << "first launch: " << points << " kill points\n";
}

TEST_F(StoreCrashPointTest, APlayedRunKilledAtAnyWriteNeverGoesBackwards) {
  // The store as a player has it after one launch, kept aside and put back before every run.
  ASSERT_FALSE(runKilledAt(kFirstLaunch, 0));
  const std::string kept = folder_ / "kept";
  fs::copy(dataDirectory(), kept, fs::copy_options::recursive);
  const int points = killAtEveryWrite(kPlayedRun, [&] {
    fs::remove_all(dataDirectory());
    fs::copy(kept, dataDirectory(), fs::copy_options::recursive);
  });
  EXPECT_GT(points, 3);
  std::cout << "played run: " << points << " kill points\n";
}

}  // namespace
