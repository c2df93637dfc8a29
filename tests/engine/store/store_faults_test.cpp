// The store on a disk that refuses writes, and on a process killed in the middle of a commit.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>
#include <string>

#include "engine/store/user_default.h"
#include "store_fixture.h"
#include "support/faulty_disk.h"

namespace engine {
namespace {

using testing::StoreTest;
using gt_testing::FaultyDisk;

// Runs `body` in a child that the disk kills at its `n`-th write from the start of `body`; true
// when the child was killed (false when `body` ended first).
template <class Body>
bool killedAtWrite(long n, Body body) {
  const pid_t child = fork();
  if (child == 0) {
    FaultyDisk disk;
    disk.killAtWrite(n);
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

constexpr int kTogetherKeys = 60;

void writeGroup(UserDefault& store, int value) {
  UserDefault::Transaction together(store);
  for (int i = 0; i < kTogetherKeys; ++i) store.setIntegerForKey("key " + std::to_string(i), value);
  store.setStringForKey("filler " + std::to_string(value), std::string(3000, 'f'));  // spans pages
}

// Kills at every write of a store's creation and of two groups of writes: each time the store
// opens undamaged with each group whole or absent, and never older than what was committed.
TEST_F(StoreTest, AKillAtAnyWriteLeavesEveryGroupWholeOrAbsent) {
  const std::string path = pathInFolder("store/user_default.sqlite");
  int killPoints = 0;
  for (long n = 1;; ++n) {
    std::filesystem::remove_all(pathInFolder("store"));
    const bool killed = killedAtWrite(n, [&] {
      UserDefault store(path);
      writeGroup(store, 1);
      writeGroup(store, 2);
    });
    UserDefault store(path);
    EXPECT_TRUE(store.isPersistent());
    EXPECT_FALSE(fileExists(path + ".corrupt-1")) << "killed at write " << n;
    const int first = store.getIntegerForKey("key 0");
    for (int i = 1; i < kTogetherKeys; ++i) {
      ASSERT_EQ(store.getIntegerForKey("key " + std::to_string(i)), first) << "killed at write " << n;
    }
    if (!killed) {
      EXPECT_EQ(first, 2);
      break;
    }
    ++killPoints;
    ASSERT_LT(n, 500) << "the writes never end";
  }
  EXPECT_GT(killPoints, 6);
  EXPECT_TRUE(logLines().empty());
  std::cout << "store creation and two groups of writes: " << killPoints << " kill points\n";
}

TEST_F(StoreTest, AFullDiskInPlayKeepsTheValuesAndTriesThemAgain) {
  const std::string path = pathInFolder("store/user_default.sqlite");
  FaultyDisk disk;
  UserDefault store(path);
  store.setIntegerForKey("HUD_GOLD", 100);
  disk.refuseWrites(SQLITE_FULL);
  for (int coins = 101; coins <= 400; ++coins) store.setIntegerForKey("HUD_GOLD", coins);
  EXPECT_EQ(store.getIntegerForKey("HUD_GOLD"), 400);
  EXPECT_EQ(store.unsavedCount(), 1u);
  EXPECT_EQ(logLines().size(), 1u);  // one line for the whole stretch

  disk.acceptWrites();
  store.setIntegerForKey("PLAYER RANK", 3);
  EXPECT_EQ(store.unsavedCount(), 0u);
  EXPECT_EQ(logLines().size(), 2u);  // ... and one when writes work again
  EXPECT_FALSE(fileExists(path + ".corrupt-1"));
  EXPECT_EQ(UserDefault(path).getIntegerForKey("HUD_GOLD"), 400);
}

TEST_F(StoreTest, ACommitWaitsForNoDiskSync) {
  const std::string path = pathInFolder("store/user_default.sqlite");
  FaultyDisk disk;
  UserDefault store(path);
  const long syncsAtOpen = disk.syncs();
  for (int coins = 0; coins < 100; ++coins) store.setIntegerForKey("HUD_GOLD", coins);
  EXPECT_EQ(disk.syncs(), syncsAtOpen);
}

// The store's commits go into its write-ahead log; the log's pages reach the file itself through
// the store's own checkpoint thread while the store stays open.
TEST_F(StoreTest, TheLogIsCopiedIntoTheFileWhileTheGameRuns) {
  const std::string path = pathInFolder("store/user_default.sqlite");
  UserDefault store(path);
  for (int i = 0; i < 400; ++i) store.setStringForKey("key " + std::to_string(i), std::string(500, 'x'));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::filesystem::file_size(path) < 150'000 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GE(std::filesystem::file_size(path), 150'000u) << "400 values of 500 bytes are in the file";
  // Once copied, the log starts over at the next commit and is cut back: it does not grow for ever.
  for (int i = 0; std::filesystem::file_size(path + "-wal") > 1'100'000 && std::chrono::steady_clock::now() < deadline;
       ++i) {
    store.setIntegerForKey("HUD_GOLD", i);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_LE(std::filesystem::file_size(path + "-wal"), 1'100'000u);
}

}  // namespace
}  // namespace engine
