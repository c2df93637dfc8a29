/*
 * Writes values through the store's typed setters and reads them back through its getters, each
 * test working on a file in its own temporary folder. Persistence is checked by opening a second
 * store on the same path, either while the first is still open, after it is gone, or after a child
 * process ended without closing it. Other tests put garbage, a foreign database, an empty file or
 * an unusable folder at that path before the store opens. They then check which files lie beside
 * it and how many log lines were written.
 */
#include "engine/store/user_default.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <string>

#include "store_fixture.h"

namespace engine {
namespace {

using testing::StoreTest;
using testing::writeFile;
using UserDefaultTest = StoreTest;

// Keys that a careless file format would mangle.
const char* const kAwkwardKeys[] = {
    "Zombie Killed Count of ", "Zombie Killed Count of", "Current Game/App Version", "PLAYER RANK",
    "player rank",             " leading space",          "quote \" and ' and ;--",   "new\nline",
    "",                        "ünïcødé ✓",
};

// Runs `body` in a child process that ends without closing anything, as a killed game would.
template <class Body>
void runInChildProcess(Body body) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    body();
    // Ends the child here, or it would go on to run the rest of the test as a second copy. Unlike
    // exit, _exit runs no static destructors or atexit handlers, and the fixture's objects are not
    // destroyed in the child either.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A failed expectation inside the body is recorded only in the child's memory. The parent
  // notices just a crash or a non-zero exit status, so what the body wrote has to be checked after
  // this call.
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(UserDefaultTest, MissingKeysGiveZeroValuesOrTheGivenDefault) {
  UserDefault store(pathInFolder("store.sqlite"));
  EXPECT_FALSE(store.getBoolForKey("absent"));
  EXPECT_EQ(store.getIntegerForKey("absent"), 0);
  EXPECT_EQ(store.getFloatForKey("absent"), 0.0f);
  EXPECT_EQ(store.getDoubleForKey("absent"), 0.0);
  EXPECT_EQ(store.getStringForKey("absent"), "");
  EXPECT_TRUE(store.getBoolForKey("absent", true));
  EXPECT_EQ(store.getIntegerForKey("absent", -1), -1);
  EXPECT_EQ(store.getFloatForKey("absent", 0.7f), 0.7f);
  EXPECT_EQ(store.getDoubleForKey("absent", 2.5), 2.5);
  EXPECT_EQ(store.getStringForKey("absent", "1>5>10>"), "1>5>10>");
  EXPECT_FALSE(store.hasKey("absent"));
  // Reading with a default must not store that default, so after ten reads there is still no
  // entry.
  EXPECT_TRUE(store.entries().empty());
  EXPECT_TRUE(store.isPersistent());
  EXPECT_TRUE(logLines().empty());
}

TEST_F(UserDefaultTest, EveryWriteSurvivesAChildProcessThatNeverClosedTheStore) {
  const std::string path = pathInFolder("data/store/user_default.sqlite");
  runInChildProcess([&] {
    // A store on the stack would be destroyed when the lambda returns, before _exit, and would get
    // its chance to close.
    auto* store = new UserDefault(path);  // deliberately never closed
    store->setBoolForKey("Sound On", true);
    store->setIntegerForKey("Coins", 100);
    store->setIntegerForKey("Coins", -1);  // replaced at once
    store->setFloatForKey("Music Volume", 0.7f);
    // Has more digits than a float can hold, so a detour through float would show up in the exact
    // comparison below.
    store->setDoubleForKey("Play Time", 1234.5678901234);
    store->setStringForKey("Checkpoints", "1>5>10>");
    int n = 0;
    // Each key gets its own number, so two keys treated as one would betray themselves: "PLAYER
    // RANK" is written as 4 and "player rank" as 5, and ignoring case would make the first read
    // back as 5.
    for (const char* key : kAwkwardKeys) store->setIntegerForKey(key, ++n);
  });

  UserDefault store(path);
  EXPECT_TRUE(store.getBoolForKey("Sound On"));
  EXPECT_EQ(store.getIntegerForKey("Coins"), -1);
  EXPECT_EQ(store.getFloatForKey("Music Volume"), 0.7f);
  EXPECT_EQ(store.getDoubleForKey("Play Time"), 1234.5678901234);
  EXPECT_EQ(store.getStringForKey("Checkpoints"), "1>5>10>");
  int n = 0;
  for (const char* key : kAwkwardKeys) EXPECT_EQ(store.getIntegerForKey(key), ++n) << '"' << key << '"';
  // Two trailing spaces, while the stored keys have one and none: lookups must not trim or pad.
  EXPECT_FALSE(store.hasKey("Zombie Killed Count of  "));
  EXPECT_TRUE(logLines().empty());
}

TEST_F(UserDefaultTest, EntriesListEveryKeyWithItsTextAndLastWrittenType) {
  UserDefault store(pathInFolder("store.sqlite"));
  store.setStringForKey("b", "text");
  store.setIntegerForKey("a", 7);
  store.setBoolForKey("c", false);
  store.setFloatForKey("d", 0.5f);
  store.setDoubleForKey("B", -2.25);
  store.setIntegerForKey("b", 3);  // the type follows the last write

  const auto entries = store.entries();
  ASSERT_EQ(entries.size(), 5u);
  // Six writes leave five entries, in byte order of the keys and not in order of writing: "B"
  // (0x42) comes before "a" (0x61).
  const std::pair<const char*, std::pair<UserDefault::Type, const char*>> expected[] = {
      {"B", {UserDefault::Type::Double, "-2.25"}}, {"a", {UserDefault::Type::Integer, "7"}},
      {"b", {UserDefault::Type::Integer, "3"}},    {"c", {UserDefault::Type::Bool, "false"}},
      {"d", {UserDefault::Type::Float, "0.5"}},
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].key, expected[i].first);
    EXPECT_EQ(entries[i].type, expected[i].second.first) << entries[i].key;
    EXPECT_EQ(entries[i].text, expected[i].second.second) << entries[i].key;
  }
  EXPECT_STREQ(UserDefault::typeName(entries[0].type), "double");
}

TEST_F(UserDefaultTest, ReadingAnotherTypeThanWrittenIsDefined) {
  UserDefault store(pathInFolder("store.sqlite"));
  store.setBoolForKey("flag", true);
  store.setDoubleForKey("ratio", 2.75);
  store.setStringForKey("list", "1>5>10>");
  EXPECT_EQ(store.getIntegerForKey("flag"), 1);
  EXPECT_EQ(store.getStringForKey("flag"), "true");
  // The fraction is cut off, not rounded: 2.75 gives 2.
  EXPECT_EQ(store.getIntegerForKey("ratio"), 2);
  EXPECT_TRUE(store.getBoolForKey("ratio"));
  EXPECT_EQ(store.getFloatForKey("ratio"), 2.75f);
  EXPECT_EQ(store.getIntegerForKey("list", -1), -1);  // not a number: the default
}

TEST_F(UserDefaultTest, SharedInstanceLivesInTheChosenDataDirectory) {
  UserDefault::setDataDirectory(pathInFolder("data"));
  UserDefault::getInstance()->setIntegerForKey("PLAYER RANK", 5);
  EXPECT_EQ(UserDefault::getInstance()->filePath(), pathInFolder("data/store/user_default.sqlite"));
  // Drops the shared object, so the next getInstance has to open the file again and the 5 read
  // below comes from disk.
  UserDefault::destroyInstance();
  EXPECT_TRUE(fileExists(pathInFolder("data/store/user_default.sqlite")));
  EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("PLAYER RANK"), 5);
  UserDefault::destroyInstance();
  // The directory is static state that outlives this test; left alone, it would still name this
  // test's folder for later users of the shared instance.
  UserDefault::setDataDirectory("");
}

TEST_F(UserDefaultTest, EachDamagedFileGoesAsideUnderANameOfItsOwn) {
  const std::string path = pathInFolder("user_default.sqlite");
  for (int n = 1; n <= 2; ++n) {
    // The second pass overwrites the working store left by the first, which was closed at the end
    // of the loop body. With .corrupt-1 already taken, this file must become .corrupt-2.
    writeFile(path, std::string(5000, 'g'));
    UserDefault store(path);
    store.setIntegerForKey("Coins", n);
    EXPECT_TRUE(fileExists(path + ".corrupt-" + std::to_string(n)));
    EXPECT_EQ(std::filesystem::file_size(path + ".corrupt-" + std::to_string(n)), 5000u);  // kept as it was
  }
  EXPECT_EQ(UserDefault(path).getIntegerForKey("Coins"), 2);
}

TEST_F(UserDefaultTest, UnusableStoreGoesAsideWithTheWritesInItsLog) {
  const std::string path = pathInFolder("user_default.sqlite");
  // Another program's database, killed with its last writes still in the write-ahead log.
  runInChildProcess([&] {
    // The handle is never closed, because closing the last connection would normally copy the log
    // into the database and delete the -wal file that this test needs.
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE scores (points INTEGER); INSERT INTO scores VALUES (1);",
                 nullptr, nullptr, nullptr);
  });
  ASSERT_TRUE(fileExists(path + "-wal"));

  UserDefault store(path);
  // Left in place, the old log would be replayed into the fresh file and spoil it too.
  EXPECT_TRUE(store.isPersistent());
  store.setIntegerForKey("Coins", 5);
  EXPECT_EQ(UserDefault(path).getIntegerForKey("Coins"), 5);

  sqlite3* aside = nullptr;
  // SQLite looks for a log named after the file it opens, so the row is found only if the -wal
  // file was renamed to match.
  ASSERT_EQ(sqlite3_open((path + ".corrupt-1").c_str(), &aside), SQLITE_OK);
  int rows = 0;
  // Called once per result row; returning non-zero would abort the query.
  auto countRow = [](void* count, int, char**, char**) {
    ++*static_cast<int*>(count);
    return 0;
  };
  sqlite3_exec(aside, "SELECT points FROM scores", countRow, &rows, nullptr);
  sqlite3_close(aside);
  EXPECT_EQ(rows, 1);  // the logged write went aside with the file
}

TEST_F(UserDefaultTest, EmptyFileIsAFreshStoreNotDamage) {
  const std::string path = pathInFolder("user_default.sqlite");
  writeFile(path, "");
  UserDefault store(path);
  store.setBoolForKey("User Defalut Has Key Values", true);
  EXPECT_TRUE(store.getBoolForKey("User Defalut Has Key Values"));
  EXPECT_FALSE(fileExists(path + ".corrupt-1"));
  EXPECT_TRUE(logLines().empty());
}

TEST_F(UserDefaultTest, UnusableLocationKeepsValuesInMemoryForTheRun) {
  // A plain file where a parent folder is needed makes creating the path fail whatever the user's
  // permissions, even for root.
  writeFile(pathInFolder("not-a-folder"), "x");
  UserDefault store(pathInFolder("not-a-folder/store/user_default.sqlite"));
  EXPECT_FALSE(store.isPersistent());
  store.setIntegerForKey("Coins", 40);
  EXPECT_EQ(store.getIntegerForKey("Coins"), 40);
  // The failure is reported once for the store; the write and read after it add no further lines.
  EXPECT_EQ(logLines().size(), 1u);
}

}  // namespace
}  // namespace engine
