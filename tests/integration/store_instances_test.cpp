// Where the program keeps its data, and one program at a time on it.

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/store/store_lock.h"
#include "program_fixture.h"

namespace host::testing {
namespace {

TEST_F(ProgramTest, ASecondRunOnTheSameDataDirectoryRefusesWithExit2) {
  ASSERT_EQ(run({"--headless", "--frames", "1"}).status, 0);
  {
    engine::StoreLock firstRun;  // this process plays the part of a game already running
    std::string error;
    ASSERT_TRUE(firstRun.acquire(path("data"), error)) << error;
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--headless", "--frames", "1"},
          std::vector<std::string>{"store", "set", "HUD_GOLD", "int", "5"}}) {
      ProgramRun second = run(arguments);
      EXPECT_EQ(second.status, 2) << arguments[0];
      EXPECT_NE(second.err.find("another Gravetally is running on the data directory"), std::string::npos)
          << second.err;
    }
    // Reading the store changes nothing, so it may run beside a game.
    EXPECT_EQ(run({"store", "dump"}).status, 0);
  }
  EXPECT_EQ(run({"--headless", "--frames", "1"}).status, 0) << "the lock goes with the run that held it";
}

TEST_F(ProgramTest, WithoutHomeTheDataGoesUnderThePasswordDatabasesHomeNotTheWorkingFolder) {
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  const std::string expected = std::string(user->pw_dir) + "/.local/share/gravetally";
  // A store dump only reads, so the test leaves the user's own data alone.
  ProgramRun dump = runGravetally({"store", "dump"}, dir_.path(), {"HOME=", "XDG_DATA_HOME="});
  EXPECT_TRUE(dump.status == 0 || dump.err.find(expected) != std::string::npos) << dump.err;
  EXPECT_FALSE(std::filesystem::exists(path(".local"))) << "nothing under the working folder";
}

}  // namespace
}  // namespace host::testing
