// The window's own keys, on SDL's dummy video driver: F11 and Alt+Enter switch full screen on and
// off without the game hearing them, auto-repeat does not switch again, other keys reach the game.
#include "engine/platform/sdl_window_platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/director.h"

namespace engine {
namespace {

// Turns the key callbacks into strings in order of arrival, so a test can compare a whole sequence
// at once. Any key other than Back is written as backspace.
class KeyRecorder : public PlatformListener {
public:
  std::vector<std::string> calls;
  void touchBegan(int, Vec2) override {}
  void touchMoved(int, Vec2) override {}
  void touchEnded(int, Vec2) override {}
  void touchCancelled(int) override {}
  void keyPressed(PlatformKey k) override { calls.push_back(k == PlatformKey::Back ? "press back" : "press backspace"); }
  void keyReleased(PlatformKey k) override { calls.push_back(k == PlatformKey::Back ? "release back" : "release backspace"); }
  void enteredBackground() override {}
  void enteredForeground() override {}
  void frameResized(Size) override {}
  void quitRequested() override {}
};

// Queues a made-up key event. SDL copies it into the queue, so the local may go out of scope;
// nothing reaches the window until pollEvents runs.
void pushKey(Uint32 type, SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  SDL_PushEvent(&e);
}

class SdlWindowPlatformTest : public ::testing::Test {
protected:
  void TearDown() override {
    // The window goes first, while the director still exists.
    window.reset();
    Director::destroyInstance();
  }
  std::unique_ptr<SdlWindowPlatform> window = std::make_unique<SdlWindowPlatform>(Size{640, 480}, false);
};

TEST_F(SdlWindowPlatformTest, FullScreenKeysSwitchTheWindowAndNeverReachTheGame) {
  ASSERT_TRUE(window->createView("test"));
  KeyRecorder game;
  // The steps form a chain: each starts from the state the last one left. F11 turns full screen
  // on, its repeat and release change nothing, and the next press turns it off.
  struct Step {
    Uint32 type;
    SDL_Keycode code;
    Uint16 mod;
    Uint8 repeat;
    bool fullscreenAfter;
  };
  const Step steps[] = {
      {SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 0, true},
      {SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 1, true},  // held: auto-repeat does not switch back
      {SDL_KEYUP, SDLK_F11, KMOD_NONE, 0, true},
      {SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 0, false},
      {SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, 0, true},
      {SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE, 0, true},  // Enter alone is no window key
      {SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT, 0, false},
  };
  for (const Step& step : steps) {
    pushKey(step.type, step.code, step.mod, step.repeat);
    // Polling after every single event ties each change of state to the key that caused it.
    window->pollEvents(game);
    EXPECT_EQ(window->isFullscreen(), step.fullscreenAfter) << SDL_GetKeyName(step.code);
  }
  EXPECT_TRUE(game.calls.empty());
  EXPECT_EQ(window->getWindowedSize(), (Size{640, 480})) << "full screen does not change the size to come back to";

  // Press, repeat and release wait in the queue together and are handled by one poll, which must
  // pass on two calls in order.
  pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  pushKey(SDL_KEYDOWN, SDLK_ESCAPE, KMOD_NONE, 1);
  pushKey(SDL_KEYUP, SDLK_ESCAPE);
  window->pollEvents(game);
  EXPECT_EQ(game.calls, (std::vector<std::string>{"press back", "release back"}))
      << "a held Escape is one press: auto-repeat never counts as a second Back";
}

}  // namespace
}  // namespace engine
