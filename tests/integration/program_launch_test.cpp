// What the program checks before it shows anything: its resources (a missing or empty folder is
// an error, not a black screen), where an installed copy finds them, the store tool on a data
// directory that is not there, and a bot run that never gets to play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "program_fixture.h"

namespace host::testing {
namespace {

namespace fs = std::filesystem;

using ProgramLaunchTest = ProgramTest;

TEST_F(ProgramLaunchTest, AResourceFolderWithoutTheGameStopsTheLaunch) {
  fs::create_directories(path("empty"));
  fs::create_directories(path("splash-only"));
  writeFile(path("splash-only/SplashImage.png"), "not the game");
  struct Case {
    const char* folder;
    const char* says;
  };
  const Case cases[] = {
      {"nowhere", "does not exist"},
      {"empty", "has no res/plist/BG/GamePlayBG1.plist"},
      {"splash-only", "has no res/plist/BG/GamePlayBG1.plist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    ProgramRun r = run({"--headless", "--frames", "10", "--resources", path(c.folder)});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--resources DIR"), std::string::npos) << "the message says what to do: " << r.err;
  }
}

TEST_F(ProgramLaunchTest, AnInstalledCopyFindsItsResourcesBesideItself) {
  // <prefix>/bin/gravetally with <prefix>/share/gravetally/resources, and no GT_RESOURCES.
  const char* built = std::getenv("GT_RESOURCES");
  ASSERT_NE(built, nullptr);
  std::string resources = built;
  fs::create_directories(path("prefix/bin"));
  fs::create_directories(path("prefix/share/gravetally"));
  fs::copy_file(GT_GRAVETALLY_EXE, path("prefix/bin/gravetally"));
  fs::create_directory_symlink(resources, path("prefix/share/gravetally/resources"));
  unsetenv("GT_RESOURCES");
  writeFile(path("shot.txt"), "wait-seconds 2\nscreenshot splash.png\n");
  ProgramRun r = runProgramAt(path("prefix/bin/gravetally"),
                              {"--headless", "--data-dir", path("data"), "--script", "shot.txt"}, dir_.path());
  setenv("GT_RESOURCES", resources.c_str(), 1);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(path("splash.png")));
}

TEST_F(ProgramLaunchTest, StoreDumpOfAMissingDataDirectorySaysSoAndMakesNothing) {
  ProgramRun r = run({"store", "dump"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("there is no data directory"), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty());
  EXPECT_FALSE(fs::exists(path("data")));
}

TEST_F(ProgramLaunchTest, ABotRunThatNeverGetsIntoAGameFails) {
  // Two seconds: still the splash, the bot has had nothing to play.
  ProgramRun r = run({"--headless", "--autoplay", "--seconds", "2"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("the bot never got to play a game"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace host::testing
