// Whole-game frames: the game launched headless, as `gravetally --headless --autoplay` launches
// it, with the autoplay bot playing.
//
// BM_PlayFrame: one undrawn frame of real play, i.e. one Driver::step(): the bot's look at the
// screen and its touches, then the frame loop's frame (events, director frame: actions, updates,
// physics, the game's logic, the end-of-frame pool) and the virtual clock's advance. Every
// repetition is a fresh launch (its own empty data folder, seed 1), whose launch and first seconds
// of play are set-up, not timed; then kTimedFrames frames are timed as that many iterations (with
// today's bot, whose games last about 23 000 frames, the first game's play). Counters: the
// games the bot finished in it, the share of its frames with a game running, and the frames the
// game drew for itself (the result popup's capture) with their mean time and the others'.
// BM_PlayFrameDrawn: the same, every frame drawn into the headless software renderer
// (1024 x 768): the cost of a real frame on the CPU renderer; over the same stretch and, for
// repetitions (the long one takes minutes), over its first kDrawnFrames.
// BM_PlayMemory: one run of kMemoryFrames frames (10 minutes of game time) from the launch,
// undrawn; counters give the peak resident memory (VmHWM) after 1, 2 and 10 minutes and the
// resident memory at the end, so a growth with the games played shows as a difference (the
// first game ends after the first minute, so its result popup is in the 2-minute peak). The
// peak is reset (clear_refs) before the launch; run it alone (--benchmark_filter=PlayMemory) so
// no earlier benchmark shaped the heap.
// "items" are frames, so items per second = frames per second.
//
//   cmake --build build --target gt_play_bench gt_resources
//   GT_RESOURCES=$PWD/build/resources SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/benchmarks/gt_play_bench

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include "engine/base/log.h"
#include "engine/platform/frame_loop.h"
#include "game/tmorl_game_manager.h"
#include "host/driver/autoplay_session.h"
#include "host/driver/driver.h"

namespace {

constexpr long long kLaunchFrames = 600;      // the launch takes about 420 frames to the main menu
constexpr long long kFirstGameFrames = 600;   // at most, from the launch to the bot's first game
constexpr int kSettleFrames = 180;            // 3 s of the first game before the timing starts
constexpr int kTimedFrames = 9000;            // 150 s of game time: the first game's play
constexpr int kDrawnFrames = 1200;            // the first 20 s of that stretch, for drawn repetitions
constexpr long long kMemoryFrames = 36'000;   // 10 minutes of game time
constexpr long long kOneMinute = 3'600;

void silentLog(const std::string&) {}

// Silences the log from the moment it is made (before the launch).
struct SilentLog {
  SilentLog() { engine::setLogSink(&silentLog); }
};

// The game running headless with the bot (host/driver/autoplay_session.h), seed 1, in a data
// folder of its own that goes with it.
class PlaySession {
public:
  PlaySession() : session_(1, "gt-play-bench") {
    if (!session_.ok()) error_ = session_.error();
  }

  // Empty when the game is running.
  const std::string& error() const { return error_; }

  // The launch, the bot's tap on Play and kSettleFrames of its first game.
  bool startFirstGame() {
    if (!stepUntil([] { return TMorlGameManager::getInstance()->getGameLaunched(); }, kLaunchFrames)) {
      error_ = "the game did not finish its launch";
      return false;
    }
    if (!stepUntil([] { return gameRunning(); }, kFirstGameFrames)) {
      error_ = "the bot did not start a game";
      return false;
    }
    for (int i = 0; i < kSettleFrames; ++i) {
      if (!step()) return false;
    }
    return true;
  }

  // One frame with the bot's input; false (with the reason) when the run ended.
  bool step() {
    if (session_.driver().step()) return true;
    error_ = "the game ended";
    return false;
  }
  void requestDraw() { session_.driver().input().requestDraw(); }
  bool lastFrameWasDrawn() { return session_.loop().lastFrameWasDrawn(); }
  int gamesPlayed() const { return session_.gamesPlayed(); }
  long long frameCount() { return static_cast<long long>(session_.loop().getFrameCount()); }

  // A game is on the field and not stopped by a popup.
  static bool gameRunning() {
    TMorlGameManager* game = TMorlGameManager::getInstance();
    return game->getGameStarted() && !game->getGamePaused() && !game->getGameFailure();
  }

private:
  template <typename Condition>
  bool stepUntil(Condition done, long long maxFrames) {
    for (long long start = frameCount(); !done();) {
      if (frameCount() - start >= maxFrames || !step()) return false;
    }
    return true;
  }

  SilentLog silent_;  // first, so that the launch is silent too
  host::AutoplaySession session_;
  std::string error_;
};

void playFrames(benchmark::State& state, bool drawn) {
  using Clock = std::chrono::steady_clock;
  PlaySession session;
  if (!session.error().empty() || !session.startFirstGame()) {
    state.SkipWithError(session.error().c_str());
    return;
  }
  const int gamesBefore = session.gamesPlayed();
  const long long firstFrame = session.frameCount();
  long long runningFrames = 0;
  long long drawnFrames = 0;
  // Each frame is also timed alone (two clock reads, well under a microsecond), to tell the
  // frames the game draws for itself (the result popup's screen capture) from the others.
  Clock::duration drawnTime{}, undrawnTime{}, worst{};
  for (auto _ : state) {
    if (drawn) session.requestDraw();
    Clock::time_point start = Clock::now();
    if (!session.step()) {
      state.SkipWithError(session.error().c_str());
      return;
    }
    Clock::duration spent = Clock::now() - start;
    worst = std::max(worst, spent);
    if (session.lastFrameWasDrawn()) {
      ++drawnFrames;
      drawnTime += spent;
    } else {
      undrawnTime += spent;
    }
    // Reads of the game manager's flags: nothing beside a frame.
    runningFrames += PlaySession::gameRunning() ? 1 : 0;
  }
  const auto frames = static_cast<double>(state.iterations());
  auto milliseconds = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  state.counters["from"] = static_cast<double>(firstFrame);
  state.counters["games"] = session.gamesPlayed() - gamesBefore;
  state.counters["playing"] = static_cast<double>(runningFrames) / frames;
  state.counters["drawn"] = static_cast<double>(drawnFrames);
  if (drawnFrames > 0) state.counters["drawnMs"] = milliseconds(drawnTime) / static_cast<double>(drawnFrames);
  if (drawnFrames < state.iterations())
    state.counters["undrawnUs"] = 1000.0 * milliseconds(undrawnTime) / (frames - static_cast<double>(drawnFrames));
  state.counters["worstMs"] = milliseconds(worst);
  state.SetItemsProcessed(state.iterations());
}

void BM_PlayFrame(benchmark::State& state) { playFrames(state, false); }
void BM_PlayFrameDrawn(benchmark::State& state) { playFrames(state, true); }

// A size line of /proc/self/status ("VmHWM", "VmRSS") in MiB, 0 when /proc cannot tell.
double statusMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024.0;
  }
  return 0;
}

// Lowers the peak to the present resident size (Linux's clear_refs "5").
bool resetPeakResident() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

void BM_PlayMemory(benchmark::State& state) {
  for (auto _ : state) {
    const bool reset = resetPeakResident();
    PlaySession session;
    if (!session.error().empty()) {
      state.SkipWithError(session.error().c_str());
      return;
    }
    while (session.frameCount() < kMemoryFrames) {
      if (!session.step()) {
        state.SkipWithError(session.error().c_str());
        return;
      }
      long long frame = session.frameCount();
      if (frame == kOneMinute || frame == 2 * kOneMinute || frame == kMemoryFrames)
        state.counters["peakMiB_" + std::to_string(frame / kOneMinute) + "min"] = statusMiB("VmHWM");
    }
    state.counters["rssMiB_10min"] = statusMiB("VmRSS");
    state.counters["games"] = session.gamesPlayed();
    state.counters["peakReset"] = reset ? 1 : 0;
  }
  state.SetItemsProcessed(state.iterations() * kMemoryFrames);
}

BENCHMARK(BM_PlayFrame)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayFrameDrawn)->Iterations(kDrawnFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayFrameDrawn)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
