// Drawn frames of each screen of the game on the CPU: SDL's software renderer at 1024 x 768 on
// one core, the renderer the headless runs and a window without an accelerated one use.
//
// Each screen is brought about as the fixed-seed screenshots bring it (the game launched
// headless with nobody playing, host/driver/autoplay_session.h; the times of a stage count from
// the end of the launch, where `--field` starts it): the main menu 10 s after the first frame
// (seed 1); the play field of stage 1 9 s in (seed 1, started as `--field 1` starts it);
// the game-over transition, the green fog closing in over the lost game with the result popup
// flying in, 46.98 s in (the same game, nobody shooting); the result popup 3 s later; the
// busiest stage, stage 30 16.5 s in (seed 9, the power-up lessons marked as played, as the
// screen-looks test takes it). Not timed: getting there. Then the screen's frame is drawn again
// and again without the game moving on: each iteration is one whole frame's drawing, from the
// clear through the tree walk and every soft and baked layer to the present. The first drawing
// of a screen (which makes the baked pictures) is not timed; a stage's ground is baked once per
// stage, so that is the common case.
//
// Target: 8.3 ms a frame (half a 60 Hz frame) for every screen.
//
// Also here: the launch to the first drawn frame (target 150 ms) and the cost of one screenshot.
// With GT_SCREENS_BENCH_SHOTS=FOLDER each screen's first drawing is also saved there (menu.png,
// field.png, ...), to see what was measured.
//
//   cmake --build build --target gt_screens_bench gt_resources
//   GT_RESOURCES=$PWD/build/resources SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
//     taskset -c 3 build/benchmarks/gt_screens_bench   (one line)

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sdl_renderer.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/scene.h"
#include "engine/store/user_default.h"
#include "game/play/tmorl_field_scenario.h"
#include "game/tmorl_game_manager.h"
#include "host/driver/autoplay_session.h"
#include "host/driver/driver.h"

namespace {

constexpr long long kLaunchFrames = 600;

struct Screen {
  const char* name;      // of the saved picture
  std::uint64_t seed;
  int stage;             // 0: no game, the main menu
  double seconds;        // from the stage's start, or from the first frame for the menu
  bool lessonsPlayed;    // the power-up lessons marked as played
};

void silentLog(const std::string&) {}

void drawOnce(engine::HeadlessPlatform& platform) {
  engine::Renderer* renderer = platform.beginDraw();
  if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->visit(*renderer, engine::DrawContext{});
  platform.endDraw();
}

// Plays the session on to `screen`; false when the game did not get there.
bool reach(host::AutoplaySession& session, const Screen& screen) {
  host::Driver& driver = session.driver();
  while (!TMorlGameManager::getInstance()->getGameLaunched()) {
    if (session.loop().getFrameCount() >= kLaunchFrames || !driver.step()) return false;
  }
  if (screen.lessonsPlayed) {
    for (const char* lesson : {"Played Tutorial for Shock Wave Powerup", "Played Tutorial for Thunder Powerup",
                               "Played Tutorial for Nuke Powerup"})
      engine::UserDefault::getInstance()->setBoolForKey(lesson, true);
  }
  if (screen.stage > 0 && !startFieldScenario(screen.stage)) return false;
  const auto start = screen.stage > 0 ? session.loop().getFrameCount() : 0;
  const auto frames = start + static_cast<unsigned long long>(screen.seconds * 60 + 0.5);
  while (session.loop().getFrameCount() < frames) {
    if (!driver.step()) return false;
  }
  return true;
}

void drawScreen(benchmark::State& state, Screen screen) {
  engine::setLogSink(&silentLog);
  host::AutoplaySession session(screen.seed, "gt-screens-bench", host::AutoplaySession::Player::Caller);
  if (!session.ok() || !reach(session, screen)) {
    state.SkipWithError(session.ok() ? "the screen was not reached" : session.error().c_str());
    return;
  }
  engine::HeadlessPlatform& platform = session.platform();
  drawOnce(platform);
  if (const char* folder = std::getenv("GT_SCREENS_BENCH_SHOTS")) {
    const engine::Size size = platform.renderer()->getOutputSize();
    if (auto image = platform.renderer()->readPixels(SDL_Rect{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)}))
      engine::saveImageFile(*image, std::string(folder) + "/" + screen.name + ".png", false);
  }
  platform.renderer()->resetStats();
  for (auto _ : state) drawOnce(platform);
  const auto& stats = platform.renderer()->getStats();
  state.counters["batches"] = static_cast<double>(stats.batches) / static_cast<double>(state.iterations());
  state.counters["cpuDraws"] = static_cast<double>(stats.cpuDraws) / static_cast<double>(state.iterations());
  state.counters["targetMs"] = 8.3;
  state.SetLabel("frame " + std::to_string(session.loop().getFrameCount()));
}

// From nothing to the first drawn frame: the session's set-up (SDL, the host, the game's
// application and its launch, the base scene with its splash) and the first frame, drawn (the
// one that adds the launch sheets, whose decoding started with the base scene). Each iteration
// is a fresh session; its taking down is not timed.
void launchToFirstDrawnFrame(benchmark::State& state) {
  engine::setLogSink(&silentLog);
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    auto session = std::make_unique<host::AutoplaySession>(1, "gt-screens-bench", host::AutoplaySession::Player::Caller);
    if (!session->ok()) {
      state.SkipWithError(session->error().c_str());
      return;
    }
    session->driver().input().requestDraw();
    session->driver().step();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (!session->loop().lastFrameWasDrawn()) {
      state.SkipWithError("the first frame was not drawn");
      return;
    }
    session.reset();
  }
  state.counters["targetMs"] = 150;
}

// A whole-frame screenshot of the play field as --screenshots takes it: the frame drawn, read
// back and saved as an RGB PNG (host/driver/screenshot.cpp), into a temporary folder.
void screenshotOfThePlayField(benchmark::State& state) {
  engine::setLogSink(&silentLog);
  host::AutoplaySession session(1, "gt-screens-bench", host::AutoplaySession::Player::Caller);
  if (!session.ok() || !reach(session, Screen{"field", 1, 1, 9.0, false})) {
    state.SkipWithError("the play field was not reached");
    return;
  }
  const std::string path = std::filesystem::temp_directory_path() / "gt-screens-bench-shot.png";
  engine::HeadlessPlatform& platform = session.platform();
  for (auto _ : state) {
    drawOnce(platform);
    const engine::Size size = platform.renderer()->getOutputSize();
    auto image = platform.renderer()->readPixels(SDL_Rect{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)});
    if (!image || !engine::saveImageFile(*image, path, /*keepAlpha=*/false)) {
      state.SkipWithError("the screenshot was not saved");
      return;
    }
  }
  state.counters["fileKiB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
  std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(launchToFirstDrawnFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(screenshotOfThePlayField)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawScreen, mainMenu, Screen{"menu", 1, 0, 10.0, false})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawScreen, playField, Screen{"field", 1, 1, 9.0, false})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawScreen, gameOverTransition, Screen{"gameover", 1, 1, 46.98, false})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawScreen, resultPopup, Screen{"result", 1, 1, 49.98, false})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawScreen, busiestStage, Screen{"busy", 9, 30, 16.5, true})->Unit(benchmark::kMillisecond);
