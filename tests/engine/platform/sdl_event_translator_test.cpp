/*
 * Feeds hand-made SDL events to the translator and compares the listener calls that come out,
 * written as short text lines. Events go in as batches, each closed by endOfBatch, because changes
 * between background and foreground are settled per batch and not per event. The translator keeps
 * held touches and the causes of being in the background from one batch to the next, so later
 * feeds in a test depend on earlier ones.
 */
#include "engine/platform/sdl_event_translator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Records what the translator reports, one line per call.
class Recorder : public PlatformListener {
public:
  // The order of the lines matters as much as their content, because the tests compare the whole
  // list.
  std::vector<std::string> calls;
  void touchBegan(int id, Vec2 p) override { add("began", id, p); }
  void touchMoved(int id, Vec2 p) override { add("moved", id, p); }
  void touchEnded(int id, Vec2 p) override { add("ended", id, p); }
  void touchCancelled(int id) override { calls.push_back("cancelled " + std::to_string(id)); }
  void keyPressed(PlatformKey k) override { calls.push_back(std::string("press ") + name(k)); }
  void keyReleased(PlatformKey k) override { calls.push_back(std::string("release ") + name(k)); }
  void enteredBackground() override { calls.push_back("background"); }
  void enteredForeground() override { calls.push_back("foreground"); }
  void frameResized(Size) override { calls.push_back("resized"); }
  void quitRequested() override { calls.push_back("quit"); }

private:
  // Any key other than Back is written as "backspace", so a further PlatformKey value would need
  // its own text here.
  static const char* name(PlatformKey k) { return k == PlatformKey::Back ? "back" : "backspace"; }
  void add(const char* what, int id, Vec2 p) {
    // Coordinates are cut to whole numbers, which keeps the expected lines free of float digits.
    calls.push_back(std::string(what) + " " + std::to_string(id) + " " +
                    std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
  }
};

// The default for which stands for an ordinary mouse; tests pass SDL_TOUCH_MOUSEID to imitate the
// mouse events SDL makes out of touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse events
// above, so tests that use fingers set a frame size first.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.repeat = repeat;
  return e;
}

SDL_Event window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

class TranslatorTest : public ::testing::Test {
protected:
  // One poll's worth of events.
  void feed(const std::vector<SDL_Event>& events) {
    for (const auto& e : events) translator.translate(e, recorder);
    // Without this call a change to the background or back would not be reported.
    translator.endOfBatch(recorder);
  }
  SdlEventTranslator translator;
  Recorder recorder;
};

TEST_F(TranslatorTest, TheLeftMouseButtonIsTouchZeroAndMovesCountOnlyWhileHeld) {
  // The first and last motions fall outside the press and vanish. The right button neither starts
  // a touch nor disturbs the one in progress, so three lines remain from six events.
  feed({mouseMotion(5, 5), mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), mouseMotion(30, 40),
        mouseButton(SDL_MOUSEBUTTONDOWN, 31, 41, 0, SDL_BUTTON_RIGHT),
        mouseButton(SDL_MOUSEBUTTONUP, 50, 60), mouseMotion(70, 80)});
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"began 0 10,20", "moved 0 30,40", "ended 0 50,60"}));
}

TEST_F(TranslatorTest, FingersGetTheirOwnIdsAndTheirSynthesisedMouseEventsAreIgnored) {
  translator.setFrameSize({1000, 500});
  // Finger 77 becomes touch 1 and finger 88 touch 2, leaving 0 to the mouse. With a frame of 1000
  // by 500, the position 0.1, 0.2 lands on 100,100. The final release belongs to finger 42, which
  // never went down, and reports nothing.
  feed({finger(SDL_FINGERDOWN, 77, 0.1f, 0.2f), mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID),
        finger(SDL_FINGERDOWN, 88, 0.5f, 0.5f), finger(SDL_FINGERMOTION, 77, 0.2f, 0.2f),
        finger(SDL_FINGERUP, 77, 0.3f, 0.2f),
        finger(SDL_FINGERDOWN, 99, 0.9f, 0.9f),  // takes the free id 1 again
        mouseButton(SDL_MOUSEBUTTONUP, 100, 100, SDL_TOUCH_MOUSEID), finger(SDL_FINGERUP, 42, 0, 0)});
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"began 1 100,100", "began 2 500,250", "moved 1 200,100",
                                                     "ended 1 300,100", "began 1 900,450"}));
  // Finger 88 is still down as touch 2 and finger 99 as touch 1.
  EXPECT_EQ(translator.heldTouchCount(), 2u);
}

TEST_F(TranslatorTest, BackKeysWithoutRepeat) {
  // Escape and the Android back key both map to Back, and the repeated press is dropped. The
  // backspace release is reported even though no press came before it, and the letter key gives
  // nothing.
  feed({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE, 1), key(SDL_KEYUP, SDLK_ESCAPE),
        key(SDL_KEYDOWN, SDLK_AC_BACK), key(SDL_KEYUP, SDLK_AC_BACK), key(SDL_KEYUP, SDLK_BACKSPACE),
        key(SDL_KEYUP, SDLK_a)});
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"press back", "release back", "press back",
                                                     "release back", "release backspace"}));
}

TEST_F(TranslatorTest, BackgroundCancelsHeldTouchesAndEndsOnlyWhenEveryCauseIsGone) {
  translator.setFrameSize({100, 100});
  feed({mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f)});
  // Two causes arrive in one batch but give a single "background", and the touches held at that
  // moment are cancelled before it.
  feed({window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED)});
  EXPECT_TRUE(translator.isInBackground());
  // Restoring the window removes just one of the two causes. The press is swallowed, so its
  // release has no touch to end and is silent as well.
  feed({mouseButton(SDL_MOUSEBUTTONDOWN, 2, 2),  // nothing begins in the background
        mouseButton(SDL_MOUSEBUTTONUP, 2, 2), window(SDL_WINDOWEVENT_RESTORED)});
  EXPECT_TRUE(translator.isInBackground()) << "still without the focus";
  feed({window(SDL_WINDOWEVENT_FOCUS_GAINED)});
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"began 0 1,1", "began 1 50,50", "cancelled 0",
                                                     "cancelled 1", "background", "foreground"}));
  EXPECT_FALSE(translator.isInBackground());
  EXPECT_EQ(translator.heldTouchCount(), 0u);
}

TEST_F(TranslatorTest, HiddenWindowAndMobileEventsAreBackgroundToo) {
  SDL_Event willBackground{};
  willBackground.type = SDL_APP_WILLENTERBACKGROUND;
  SDL_Event didForeground{};
  didForeground.type = SDL_APP_DIDENTERFOREGROUND;
  // Each change gets its own batch, because hiding and showing inside one batch would cancel out
  // and report nothing.
  feed({window(SDL_WINDOWEVENT_HIDDEN)});
  feed({window(SDL_WINDOWEVENT_SHOWN)});
  feed({willBackground});
  feed({didForeground});
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"background", "foreground", "background", "foreground"}));
}

TEST_F(TranslatorTest, AWindowHiddenAndShownWithinOnePollNeverLeftTheForeground) {
  // What X11 sends while it maps a new window.
  feed({window(SDL_WINDOWEVENT_SHOWN), window(SDL_WINDOWEVENT_HIDDEN), window(SDL_WINDOWEVENT_SHOWN),
        window(SDL_WINDOWEVENT_FOCUS_GAINED)});
  EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(TranslatorTest, HighDpiScalesMouseUnitsToPixelsAndClosingQuits) {
  // With two pixels per window unit, the click at 10,10 is reported at 20,20.
  translator.setPixelsPerWindowUnit(2);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  feed({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), quit});
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"began 0 20,20", "quit"}));
}

}  // namespace
}  // namespace engine
