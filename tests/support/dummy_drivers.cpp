// Every test program runs without a display or a sound card unless the caller chose a driver:
// SDL's dummy drivers stand in, before any test touches SDL.
#include <cstdlib>

namespace {

const bool kDriversChosen = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

}  // namespace
