/*
 * Checks path resolution, whole-file reads, the writable folder and removal through the FileUtils
 * singleton, then the two free functions that choose the resource root and the default data
 * folder. The fixture destroys the singleton before and after each of its tests, so a root or
 * writable path set in one cannot reach the next. The free functions take the environment's values
 * as arguments, so their tests change no real variable, though the resource root test still needs
 * real folders because its answer depends on which ones exist.
 */
#include "engine/files/file_utils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "engine/engine_fixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileUtilsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure here skips the test body, so no test builds paths on an empty folder name,
    // which would put them at the filesystem root.
    ASSERT_FALSE(dir_.empty());
    FileUtils::destroyInstance();
    files_ = FileUtils::getInstance();
  }
  void TearDown() override { FileUtils::destroyInstance(); }
  void write(const std::string& path, const std::string& bytes) {
    // An ofstream does not create missing folders; without this the open would fail silently and
    // the test would read a file that was never written.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  testing::TempDir folder_;
  // Must stay below folder_: members are initialised in declaration order, and this one calls
  // folder_.path().
  const std::string& dir_ = folder_.path();
  FileUtils* files_ = nullptr;
};

TEST_F(FileUtilsTest, RelativeNamesResolveUnderTheResourceRootAndAbsoluteOnesStay) {
  files_->setResourceRoot(dir_);  // no trailing separator: one is added
  EXPECT_EQ(files_->getResourceRoot(), dir_ + "/");
  EXPECT_EQ(files_->fullPathForFilename("res/fonts/edo.ttf"), dir_ + "/res/fonts/edo.ttf");
  EXPECT_EQ(files_->fullPathForFilename("/etc/hostname"), "/etc/hostname");
  EXPECT_TRUE(files_->isAbsolutePath("/a"));
  EXPECT_FALSE(files_->isAbsolutePath("res/a"));
  EXPECT_FALSE(files_->isAbsolutePath(""));
}

TEST_F(FileUtilsTest, ReadsWholeFilesByteForByteAndAnswersEmptyForMissingOnes) {
  files_->setResourceRoot(dir_);
  // The explicit length keeps what follows the NUL: 4 + 1 + 4 + 1 + 1 = 11 bytes. Built from the
  // literal alone, the string would stop at "head". Index 4 is then the NUL and the last byte
  // 0xff, which is what the checks on data look at.
  std::string bytes("head\0tail\n\xff", 11);
  write(dir_ + "/res/plist/a.plist", bytes);
  EXPECT_TRUE(files_->isFileExist("res/plist/a.plist"));
  EXPECT_TRUE(files_->isFileExist(dir_ + "/res/plist/a.plist"));
  EXPECT_FALSE(files_->isFileExist("res/plist"));  // a folder is not a file
  EXPECT_FALSE(files_->isFileExist("res/plist/missing.plist"));
  EXPECT_EQ(files_->getStringFromFile("res/plist/a.plist"), bytes);
  std::vector<std::uint8_t> data = files_->getDataFromFile("res/plist/a.plist");
  ASSERT_EQ(data.size(), bytes.size());
  EXPECT_EQ(data[4], 0);
  EXPECT_EQ(data.back(), 0xff);
  EXPECT_EQ(files_->getStringFromFile("res/plist/missing.plist"), "");
  EXPECT_TRUE(files_->getDataFromFile("").empty());
}

TEST_F(FileUtilsTest, WritablePathIsCreatedPrivateAndEndsWithASeparator) {
  // Neither "deep" nor "data" exists yet, so the whole chain has to be made, not just the last
  // folder.
  std::string data = dir_ + "/deep/data";
  EXPECT_TRUE(files_->setWritablePath(data));
  EXPECT_EQ(files_->getWritablePath(), data + "/");
  struct stat info {};
  ASSERT_EQ(stat(data.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  // The mask drops the file type bits that st_mode also carries; 0700 leaves access to the owner
  // only.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(FileUtilsTest, WritablePathThatCannotBeMadeIsReportedButKept) {
  // A regular file as the parent makes creation fail for every user, whereas a folder without
  // write permission would not stop root.
  write(dir_ + "/plainfile", "x");
  EXPECT_FALSE(files_->setWritablePath(dir_ + "/plainfile/sub"));
  EXPECT_EQ(files_->getWritablePath(), dir_ + "/plainfile/sub/");
}

TEST_F(FileUtilsTest, RemoveFileDeletesOnceAndReportsAMissingFile) {
  std::string path = dir_ + "/ResultScreenShot.png";
  write(path, "png");
  EXPECT_TRUE(files_->removeFile(path));
  EXPECT_FALSE(fs::exists(path));
  EXPECT_FALSE(files_->removeFile(path));
}

TEST(ResourceRootChoice, FollowsOptionThenEnvironmentThenInstalledThenBuildTree) {
  testing::TempDir folder;
  const std::string& base = folder.path();
  ASSERT_FALSE(base.empty());
  std::string exeDir = base + "/prefix/bin";
  std::string installed = base + "/prefix/share/gravetally/resources";
  std::string buildTree = base + "/build/resources";
  fs::create_directories(exeDir);
  fs::create_directories(buildTree);

  // This test creates neither /opt/res nor /env/res, yet both are returned: an explicit choice
  // wins without the folder having to be there.
  EXPECT_EQ(chooseResourceRoot("/opt/res", std::string("/env/res"), exeDir, buildTree), "/opt/res/");
  EXPECT_EQ(chooseResourceRoot("", std::string("/env/res"), exeDir, buildTree), "/env/res/");
  EXPECT_EQ(chooseResourceRoot("", std::string(""), exeDir, buildTree), buildTree + "/")
      << "an empty GT_RESOURCES counts as unset";
  EXPECT_EQ(chooseResourceRoot("", std::nullopt, exeDir, buildTree), buildTree + "/");
  // The installed folder is held back until here, so the same arguments that just gave the build
  // tree now give the installed one, found from exeDir as ../share.
  fs::create_directories(installed);
  EXPECT_EQ(chooseResourceRoot("", std::nullopt, exeDir, buildTree), installed + "/");
  // With no executable folder there is no installed candidate, and the build tree named here does
  // not exist, so nothing is left to choose.
  EXPECT_EQ(chooseResourceRoot("", std::nullopt, "", base + "/nowhere"), "");
}

TEST(DefaultDataDirectory, FollowsTheXdgRuleThenThePasswordDatabase) {
  // nullopt stands for unset and "" for set but empty; the rows show that both fall through to the
  // next source. The second row also checks that a trailing slash is not doubled.
  struct Case {
    std::optional<std::string> xdg, home, passwordHome;
    const char* directory;
  };
  const std::optional<std::string> none;
  const Case cases[] = {
      {"/x/data", "/home/p", "/home/q", "/x/data/gravetally/"},
      {"/x/data/", "/home/p", none, "/x/data/gravetally/"},
      {none, "/home/p", "/home/q", "/home/p/.local/share/gravetally/"},
      {"", "/home/p", none, "/home/p/.local/share/gravetally/"},
      {"relative", "/home/p", none, "/home/p/.local/share/gravetally/"},  // a relative XDG_DATA_HOME is ignored
      {none, none, "/home/q", "/home/q/.local/share/gravetally/"},        // HOME unset
      {none, "", "/home/q", "/home/q/.local/share/gravetally/"},
      {none, none, none, ""},                                             // nowhere sound: the caller refuses
      {none, none, "", ""},
      {none, none, "relative", ""},
  };
  for (const Case& c : cases) {
    // The placeholder lets a failure message tell an unset value from an empty one.
    EXPECT_EQ(defaultDataDirectory(c.xdg, c.home, c.passwordHome), c.directory)
        << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)") << " " << c.passwordHome.value_or("(unset)");
  }
}

}  // namespace
}  // namespace engine
