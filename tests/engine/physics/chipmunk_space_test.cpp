// Chipmunk's debug build greets on standard output at the first space it makes; we must not.
// The check needs a process that has made no space yet, so the test runs this program again with
// GT_PHYSICS_GREETING_CHILD set: the child makes its first world before any test runs and exits.

#include "engine/physics/chipmunk_space.h"

#include <chipmunk/chipmunk.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine::testing {
namespace {

const bool kChild = [] {
  if (!std::getenv("GT_PHYSICS_GREETING_CHILD")) return false;
  std::printf("before|");  // still buffered when the space is made: must not be lost
  cpSpace* space = physics_detail::newQuietSpace();
  std::printf("after|");
  cpSpaceFree(space);
  cpSpaceFree(physics_detail::newQuietSpace());
  std::printf("again\n");
  std::fflush(stdout);
  _exit(space ? 0 : 1);
}();

TEST(ChipmunkSpace, TheFirstSpaceLeavesStandardOutputToTheProgram) {
  ASSERT_FALSE(kChild);
  char self[4096];
  ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(length, 0);
  self[length] = '\0';
  std::string command = std::string("GT_PHYSICS_GREETING_CHILD=1 '") + self + "' 2>/dev/null";
  FILE* child = popen(command.c_str(), "r");
  ASSERT_NE(child, nullptr);
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, child)) output += buffer;
  EXPECT_EQ(pclose(child), 0);
  EXPECT_EQ(output, "before|after|again\n");
}

}  // namespace
}  // namespace engine::testing
