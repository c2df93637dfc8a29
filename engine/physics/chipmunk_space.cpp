#include "engine/physics/chipmunk_space.h"

#include <chipmunk/chipmunk.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace engine::physics_detail {

cpSpace* newQuietSpace() {
  static bool greeted = false;
  if (greeted) return cpSpaceNew();
  greeted = true;

  // Whatever the program has buffered must reach the real output first; the banner is then
  // flushed into /dev/null before the descriptor comes back.
  std::fflush(stdout);
  int saved = dup(STDOUT_FILENO);
  int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  bool redirected = saved >= 0 && sink >= 0 && dup2(sink, STDOUT_FILENO) >= 0;
  if (sink >= 0) close(sink);

  cpSpace* space = cpSpaceNew();

  std::fflush(stdout);
  if (redirected) dup2(saved, STDOUT_FILENO);
  if (saved >= 0) close(saved);
  return space;
}

}  // namespace engine::physics_detail
