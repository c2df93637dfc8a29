// Launching the game twice in one process: the second launch plays the same game as the first
// with the same seed, so nothing of a launch outlives its teardown.
#include "host/program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace host {
namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the program in this process, on its own data folder, and answers the final dump.
std::string playAndDump(const gt_testing::TempDir& folder) {
  const std::string script = folder.path() + "/s.txt";
  const std::string dump = folder.path() + "/final.json";
  std::ofstream(script) << "wait 6000\ndump " << dump << "\n";
  std::vector<std::string> words = {"gravetally", "--headless", "--seed", "11",     "--autoplay",
                                    "--script",   script,       "--data-dir", folder.path()};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  EXPECT_EQ(runProgram(static_cast<int>(words.size()), argv.data()), 0);
  return readAll(dump);
}

TEST(ProgramRelaunch, ASecondLaunchInOneProcessPlaysTheSameGameByteForByte) {
  gt_testing::TempDir first, second;
  const std::string firstDump = playAndDump(first);
  ASSERT_FALSE(firstDump.empty());
  const std::string secondDump = playAndDump(second);
  EXPECT_TRUE(firstDump == secondDump) << "the dumps differ:\n" << firstDump << "\n---\n" << secondDump;
}

}  // namespace
}  // namespace host
