// The whole game played headless by the autoplay bot, in process, with the game's invariants
// checked after every frame (soak_invariants_fixture.cpp has the list, one line each): several
// seeds, one that plays three whole games (each going home and back), two that go to the
// background and back and get a Back press, in the middle of a game and over the result popup.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "app/qvortalis_scene.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/platform.h"
#include "framework/qvortalis_popup_base.h"
#include "framework/qvortalis_popup_manager.h"
#include "game/tmorl_game_manager.h"
#include "host/driver/driver.h"
#include "soak_invariants_fixture.h"

namespace host::testing {
namespace {

// A case runs until the bot has played `games` whole games (seen their result popups) and then
// kFramesAfterLastGame more, so that the last result popup is left again; it fails when that takes
// more than kMaxFrames. Frames are of 1/60 s; with the bot, which revives every game once with the
// desktop host's video, a game lasts 30000 to 55000 frames from the main menu's Play (more for some
// seeds, and for later games with stronger guns), and the first game of a fresh run opens with the
// guided tutorial; every game goes home once stage 5 is a checkpoint; the frame at
// which each seed's last game ends, run alone, is noted beside it.
constexpr long long kFramesAfterLastGame = 300;
constexpr long long kMaxFrames = 140000;

// A trip to the background and a Back press, given as a person would (two seconds away, the key
// down and up). One press only arms the 2 s quit window: the run goes on.
enum class Trip {
  None,
  InAGame,        // away at frame 1500, in the middle of the first game; Back 3 s after the return
  OverTheResult,  // Back as soon as the first result popup has landed, away 4 frames later
};

struct SoakCase {
  const char* name;
  std::uint64_t seed;
  int games;
  Trip trip = Trip::None;
};

const SoakCase kCases[] = {
    // The second game ends near 90470 on stage 10 (it goes home, and Play starts the third with a
    // rented gun).
    {"TwoGamesEachFromTheMainMenu", 42, 2},
    // The third game ends near 127210, on stage 13.
    {"Seed2", 2, 3},
    // Near 74000.
    {"Seed4", 4, 2},
    // Near 37360: one long game.
    {"Seed7", 7, 1},
    // The first game ends near 36100 after the trip.
    {"BackgroundAndBackInAGame", 42, 1, Trip::InAGame},
    // The second game ends near 82930; the bot goes on from the first result popup after the return.
    {"BackAndBackgroundOverTheResult", 2, 2, Trip::OverTheResult},
};

// Test names and messages show the case's name, not its bytes.
void PrintTo(const SoakCase& c, std::ostream* out) { *out << c.name; }

class Soak : public ::testing::TestWithParam<SoakCase> {};

// When the trip's inputs are due: frames after an anchor frame.
struct TripPlan {
  long long backPress;
  long long background;
  long long foreground;
};

constexpr long long kInAGameAt = 1500;
constexpr TripPlan kInAGame{300, 0, 120};
constexpr TripPlan kOverTheResult{0, 4, 124};

// Gives the trip's input due before frame `anchor + offset`, and checks it did what it should.
void giveTripInputs(const TripPlan& plan, long long offset, Driver& driver) {
  QvortalisScene* scene = QvortalisScene::existingBaseScene();
  if (offset == plan.background) {
    driver.input().enteredBackground();
  } else if (offset == plan.foreground) {
    driver.input().enteredForeground();
  } else if (offset == plan.backPress) {
    driver.input().keyPressed(engine::PlatformKey::Back);
  } else if (offset == plan.backPress + 1) {
    driver.input().keyReleased(engine::PlatformKey::Back);
  } else if (offset == plan.backPress + 2) {
    EXPECT_EQ(scene->getBackButtonClickCount(), 1) << "the Back press armed the quit window";
  }
}

bool resultPopupLanded() {
  QvortalisPopupManager* popups = QvortalisPopupManager::existingInstance();
  QvortalisPopupBase* popup = popups ? popups->getCurrentPopup() : nullptr;
  return popup && popup->getPopupType() == POPUP_GAME_RESULT && popups->getHasPopupAppeared();
}

TEST_P(Soak, EveryFrameKeepsTheGamesInvariants) {
  const SoakCase& c = GetParam();
  SoakRun run(c.seed);
  ASSERT_TRUE(run.ok()) << run.error();
  InvariantChecker checker(run.loop());
  long long frame = 0;
  long long lastGameSeenAt = -1;
  long long tripAnchor = c.trip == Trip::InAGame ? kInAGameAt : -1;
  for (; frame < kMaxFrames; ++frame) {
    if (lastGameSeenAt < 0 && run.gamesPlayed() >= c.games) lastGameSeenAt = frame;
    if (lastGameSeenAt >= 0 && frame >= lastGameSeenAt + kFramesAfterLastGame) break;
    if (c.trip == Trip::OverTheResult && tripAnchor < 0 && run.gamesPlayed() >= 1 && resultPopupLanded())
      tripAnchor = frame;
    if (c.trip == Trip::InAGame && frame == tripAnchor) {
      ASSERT_EQ(QvortalisScene::existingBaseScene()->getCurrentScreenType(), SCENE_GAME_MENU);
      ASSERT_TRUE(TMorlGameManager::getInstance()->getGameStarted()) << "a game is running";
    }
    if (tripAnchor >= 0 && frame >= tripAnchor)
      giveTripInputs(c.trip == Trip::InAGame ? kInAGame : kOverTheResult, frame - tripAnchor, run.driver());
    ASSERT_TRUE(run.driver().step()) << "the run ended at frame " << frame << " (seed " << c.seed << ")\n"
                                     << SoakRun::recentLog();
    std::vector<std::string> broken = checker.check();
    if (!broken.empty()) {
      std::string lines;
      for (const std::string& what : broken) lines += "  " + what + "\n";
      FAIL() << "seed " << c.seed << ", after frame " << frame << " (" << run.gamesPlayed()
             << " games played):\n" << lines << "last log lines:\n" << SoakRun::recentLog();
    }
  }
  ASSERT_GE(run.gamesPlayed(), c.games) << kMaxFrames << " frames, seed " << c.seed << "\n" << SoakRun::recentLog();
  // The checks saw the purse, the play field and popups landing and leaving, not an empty screen.
  const InvariantChecker::Seen& seen = checker.seen();
  EXPECT_EQ(seen.framesChecked, frame);
  EXPECT_GT(seen.purseCompared, frame / 2);
  EXPECT_GT(seen.fieldChecked, frame / 2);
  EXPECT_GT(seen.popupAppeared, 0);
  EXPECT_GT(seen.popupLeaving, 0);
  std::printf("seed %llu: %d games in %lld frames; a popup leaving under the hidden manager for up to %d frames\n",
              static_cast<unsigned long long>(c.seed), run.gamesPlayed(), frame, seen.longestLeave);
}

std::string caseName(const ::testing::TestParamInfo<SoakCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::ValuesIn(kCases), caseName);

// The checker itself: a fault of the kind it is there for, made on purpose through the game's
// own operations while the first result popup is up, is reported within two frames.
struct InjectedFault {
  const char* name;
  void (*inject)();
  const char* report;  // a piece of the line the checker must answer
};

const InjectedFault kFaults[] = {
    // A stale removal of a loading overlay that is not up hides the manager over its popup.
    {"ManagerHiddenOverItsPopup", [] { QvortalisPopupManager::existingInstance()->removeLoadingPopup(); },
     "popup manager hidden over a popup that has appeared"},
    // Coins stored past the purse's refresh.
    {"CoinsStoredWithoutThePurse",
     [] {
       TMorlGameManager* game = TMorlGameManager::getInstance();
       game->setHUDValue(HUD_GOLD, game->getCoins() + 5);
     },
     "purse shows"},
    {"PowerupCountOver99", [] { TMorlGameManager::getInstance()->updatePower(HUD_NUKE_POWERUP, 100); },
     "HUD_NUKE_POWERUP count 100"},
    {"BaseSceneTouchLeftOff", [] { QvortalisScene::existingBaseScene()->setUserInteractionEnable(false); },
     "base scene touch off"},
};

void PrintTo(const InjectedFault& fault, std::ostream* out) { *out << fault.name; }

class SoakChecker : public ::testing::TestWithParam<InjectedFault> {};

TEST_P(SoakChecker, ReportsAFaultMadeOnPurpose) {
  const InjectedFault& fault = GetParam();
  SoakRun run(42);
  ASSERT_TRUE(run.ok()) << run.error();
  InvariantChecker checker(run.loop());
  long long frame = 0;
  for (; frame < kMaxFrames && !resultPopupLanded(); ++frame) {
    ASSERT_TRUE(run.driver().step());
    ASSERT_EQ(checker.check(), std::vector<std::string>{}) << "frame " << frame;
  }
  ASSERT_TRUE(resultPopupLanded()) << "no result popup within " << kMaxFrames << " frames";
  fault.inject();
  std::vector<std::string> reported;
  for (int after = 0; after < 2 && reported.empty(); ++after) {
    ASSERT_TRUE(run.driver().step());
    reported = checker.check();
  }
  ASSERT_FALSE(reported.empty()) << "nothing reported after frame " << frame;
  std::string lines;
  for (const std::string& what : reported) lines += what + "\n";
  EXPECT_NE(lines.find(fault.report), std::string::npos) << lines;
}

std::string faultName(const ::testing::TestParamInfo<InjectedFault>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Faults, SoakChecker, ::testing::ValuesIn(kFaults), faultName);

}  // namespace
}  // namespace host::testing
