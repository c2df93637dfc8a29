// The damaged-store corpus: a player's store, kept through one clean start (so it has a previous
// generation), then spoilt in each way a disk, a crash or a person can spoil it. Each case says
// what must survive the next start, and every case must give a store that opens, takes writes and
// says in one log line what happened.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

#include "engine/store/user_default.h"
#include "store_fixture.h"
#include "support/faulty_disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::StoreTest;
using testing::writeFile;

// The player's values that a damage must not lose, and enough filler to fill several pages.
constexpr int kCoins = 5000;
constexpr int kRank = 5;
constexpr const char* kCheckPoints = "1>5>";
constexpr int kFillerKeys = 300;

void writePlayersStore(const std::string& path) {
  UserDefault store(path);
  UserDefault::Transaction together(store);
  store.setIntegerForKey("HUD_GOLD", kCoins);
  store.setIntegerForKey("PLAYER RANK", kRank);
  store.setStringForKey("Maxinum Check Point Purchased", kCheckPoints);
  for (int i = 0; i < kFillerKeys; ++i) store.setStringForKey("filler " + std::to_string(i), std::string(100, 'x'));
}

void runSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

void truncateBy(const std::string& path, std::uintmax_t bytes) { fs::resize_file(path, fs::file_size(path) - bytes); }

// What the next start must show.
enum class Survives {
  Everything,     // the player's values, read from the file itself
  FromPrevious,   // the player's values, from the previous generation
  Nothing,        // a fresh store (the file was never ours)
};

struct DamageCase {
  const char* name;
  std::function<void(const std::string& path)> damage;
  Survives survives;
  bool movedAside;
  bool persistent;  // the run's writes reach the disk
  bool logged = true;  // one log line says what happened
};

void PrintTo(const DamageCase& row, std::ostream* out) { *out << row.name; }

// A store that cannot be written (read-only file or folder) must be tried as a user without the
// power to ignore permissions: when the tests run as root, the start runs in a child process
// that has become "nobody".
bool runsAsRoot() { return geteuid() == 0; }

class DamagedStoreCorpusTest : public StoreTest, public ::testing::WithParamInterface<DamageCase> {};

// What a start of the store shows, in a form that crosses a process boundary.
struct Observed {
  int coins = 0;
  int rank = 0;
  std::string checkPoints;
  bool persistent = false;
  int written = 0;  // a value written in this run, read back in it
  std::size_t logLines = 0;
};

Observed startOnce(const std::string& path, std::size_t logLinesBefore, const std::vector<std::string>& log) {
  Observed seen;
  UserDefault store(path);
  seen.coins = store.getIntegerForKey("HUD_GOLD");
  seen.rank = store.getIntegerForKey("PLAYER RANK");
  seen.checkPoints = store.getStringForKey("Maxinum Check Point Purchased");
  seen.persistent = store.isPersistent();
  store.setIntegerForKey("Written In This Run", 77);
  seen.written = store.getIntegerForKey("Written In This Run");
  seen.logLines = log.size() - logLinesBefore;
  return seen;
}

// startOnce in a child that has dropped root; the child's log lines count as they are written.
Observed startAsUnprivileged(const std::string& folder, const std::string& path) {
  for (const auto& item : fs::recursive_directory_iterator(folder)) chown(item.path().c_str(), 65534, 65534);
  chown(folder.c_str(), 65534, 65534);
  int pipeEnds[2];
  EXPECT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    static std::vector<std::string> lines;
    setLogSink([](const std::string& line) { lines.push_back(line); });
    Observed seen = startOnce(path, 0, lines);
    const std::string text = std::to_string(seen.coins) + " " + std::to_string(seen.rank) + " " +
                             std::to_string(seen.persistent) + " " + std::to_string(seen.written) + " " +
                             std::to_string(seen.logLines) + " " + seen.checkPoints + "\n";
    if (write(pipeEnds[1], text.data(), text.size()) < 0) _exit(4);
    _exit(0);
  }
  close(pipeEnds[1]);
  std::string text;
  char buffer[256];
  ssize_t n;
  while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  Observed seen;
  int persistent = 0;
  char checkPoints[64] = {};
  std::sscanf(text.c_str(), "%d %d %d %d %zu %63s", &seen.coins, &seen.rank, &persistent, &seen.written,
              &seen.logLines, checkPoints);
  seen.persistent = persistent != 0;
  seen.checkPoints = checkPoints;
  return seen;
}

TEST_P(DamagedStoreCorpusTest, OpensTakesWritesAndKeepsWhatSurvived) {
  const DamageCase& row = GetParam();
  const std::string path = pathInFolder("store/user_default.sqlite");
  writePlayersStore(path);
  { UserDefault cleanStart(path); }  // makes the previous generation
  ASSERT_TRUE(fileExists(UserDefault::previousGenerationPath(path)));
  const std::size_t linesBefore = logLines().size();
  row.damage(path);

  const bool needsNobody = runsAsRoot() && !row.persistent && std::string(row.name).rfind("ReadOnly", 0) == 0;
  Observed seen = needsNobody ? startAsUnprivileged(folder(), path) : startOnce(path, linesBefore, logLines());

  switch (row.survives) {
    case Survives::Everything:
    case Survives::FromPrevious:
      EXPECT_EQ(seen.coins, kCoins);
      EXPECT_EQ(seen.rank, kRank);
      EXPECT_EQ(seen.checkPoints, kCheckPoints);
      break;
    case Survives::Nothing:
      EXPECT_EQ(seen.coins, 0);
      EXPECT_EQ(seen.checkPoints, "");
      break;
  }
  EXPECT_EQ(seen.persistent, row.persistent);
  EXPECT_EQ(seen.written, 77);  // played in memory at least
  EXPECT_EQ(seen.logLines, row.logged ? 1u : 0u);
  EXPECT_EQ(fileExists(path + ".corrupt-1"), row.movedAside);
  chmod(fs::path(path).parent_path().c_str(), 0755);
  chmod(path.c_str(), 0644);

  if (row.persistent) {
    UserDefault next(path);
    EXPECT_EQ(next.getIntegerForKey("Written In This Run"), 77);
    EXPECT_EQ(next.getIntegerForKey("HUD_GOLD"), row.survives == Survives::Nothing ? 0 : kCoins);
  }
}

// A page of the file (1-based) overwritten with junk.
void scribblePage(const std::string& path, int page) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp((page - 1) * 4096 + 8);
  file << std::string(200, 'z');
}

void checkpointAndDropLog(const std::string& path) { runSql(path, "PRAGMA wal_checkpoint(TRUNCATE)"); }

void garbage(const std::string& path) {
  std::string bytes;
  for (int i = 0; i < 10000; ++i) bytes += static_cast<char>((i * 7919) % 251);
  writeFile(path, bytes);
  fs::remove(path + "-wal");
}

const DamageCase kCorpus[] = {
    {"Empty", [](const std::string& p) { writeFile(p, ""); fs::remove(p + "-wal"); }, Survives::FromPrevious, false, true},
    {"TruncatedToItsHeader", [](const std::string& p) { fs::resize_file(p, 50); }, Survives::FromPrevious, true, true},
    {"TruncatedToOnePage", [](const std::string& p) { fs::resize_file(p, 4096); }, Survives::FromPrevious, true, true},
    {"TruncatedByHalf", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) / 2); }, Survives::FromPrevious, true, true},
    {"ShortBy1000Bytes", [](const std::string& p) { truncateBy(p, 1000); }, Survives::FromPrevious, true, true},
    {"Garbage", garbage, Survives::FromPrevious, true, true},
    {"ScribbledFillerPage", [](const std::string& p) { scribblePage(p, 5); }, Survives::Everything, true, true},
    {"ScribbledSchemaPage", [](const std::string& p) { scribblePage(p, 1); }, Survives::FromPrevious, true, true},
    {"ForeignSchema",
     [](const std::string& p) {
       for (const char* suffix : {"", "-wal", "-shm", ".previous"}) fs::remove(p + suffix);
       runSql(p, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('x', 1);");
     },
     Survives::Nothing, true, true},
    {"OtherTableShape", [](const std::string& p) { runSql(p, "ALTER TABLE user_default ADD COLUMN extra TEXT;"); },
     Survives::Everything, true, true},
    {"WrongTypes",
     [](const std::string& p) {
       runSql(p, "UPDATE user_default SET type = 'bool' WHERE key = 'filler 1';"
                 "UPDATE user_default SET value = X'00ff' WHERE key = 'filler 2';"
                 "UPDATE user_default SET type = 'double', value = 'lots' WHERE key = 'filler 3';");
     },
     Survives::Everything, false, true, false},
    {"ReadOnlyFile",
     [](const std::string& p) {
       checkpointAndDropLog(p);
       chmod(p.c_str(), 0444);
     },
     Survives::Everything, false, false},
    {"ReadOnlyFolder",
     [](const std::string& p) {
       checkpointAndDropLog(p);
       chmod(fs::path(p).parent_path().c_str(), 0555);
     },
     Survives::Everything, false, false},
};

INSTANTIATE_TEST_SUITE_P(Corpus, DamagedStoreCorpusTest, ::testing::ValuesIn(kCorpus),
                         [](const ::testing::TestParamInfo<DamageCase>& row) { return std::string(row.param.name); });

TEST_F(StoreTest, AFullDiskAtStartUpMovesNothingAndKeepsTheValues) {
  const std::string path = pathInFolder("store/user_default.sqlite");
  writePlayersStore(path);
  const auto sizeBefore = fs::file_size(path);
  gt_testing::FaultyDisk disk;
  disk.refuseWrites(SQLITE_FULL);
  {
    UserDefault store(path);
    EXPECT_EQ(store.getIntegerForKey("HUD_GOLD"), kCoins);
    store.setIntegerForKey("HUD_GOLD", kCoins + 25);
    EXPECT_EQ(store.getIntegerForKey("HUD_GOLD"), kCoins + 25);  // kept in memory
    store.setIntegerForKey("HUD_GOLD", kCoins + 50);
  }
  EXPECT_FALSE(fileExists(path + ".corrupt-1"));
  EXPECT_EQ(fs::file_size(path), sizeBefore);
  disk.acceptWrites();
  EXPECT_EQ(UserDefault(path).getIntegerForKey("HUD_GOLD"), kCoins);  // the old value, never lost
}

}  // namespace
}  // namespace engine
