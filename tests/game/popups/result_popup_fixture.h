#pragma once
// A stage for the result popup's tests: the game's state with its manager, the base scene
// running (the popup manager, the HUD and the screen capture live in it), the UI sheet loaded
// from the generated resources and a recording audio player (the shared stage,
// game/stage_fixture.h).
//
// `endGame` plants the progress a player had before a game (rank, gift rank, games played, best
// kill count, shock-wave lesson) and ends a game with `kills` as the progress manager does.
// `showResult` then shows the popup through the popup manager and plays the frames until it has
// landed, so the show starts with the next frame.

#include <memory>

#include "engine/gfx/sdl_renderer.h"
#include "game/popups/tmorl_game_result_popup.h"
#include "game/stage_fixture.h"

class QvortalisScene;
class QvortalisPopupManager;

namespace gt_testing {

// What the player had before the game and what the game ended with.
struct GameEnd {
  int rankBefore = 1;
  int kills = 30;
  int bestBefore = 1000;  // the best kill count before the game (above kills: no new best)
  int giftOpenRank = 1;
  int gamesPlayed = 1;    // counting the game just ended
  bool shockWaveLessonPlayed = true;
};

class ResultPopupTest : public StageTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // Plants the progress, makes the game manager and ends a game as the progress manager does.
  void endGame(const GameEnd& game);
  // The popup shown by the popup manager, landed.
  TMorlGameResultPopup* showResult();
  // One frame drawn by an offscreen renderer (the screen capture is served after a drawn frame).
  void drawFrame();
  // A tap (down and up) at a point of the popup's own space.
  void tapPopupAt(engine::Vec2 popupPoint);
  // A tap in the middle of a node (world point of its centre).
  void tapNode(engine::Node* node);
  // Waits out the unlock-gun overlay's 2 s and taps it away.
  void dismissUnlockOverlay();

  QvortalisPopupManager* popups() const;
  TMorlGameResultPopup* popup() const;
  QvortalisScene* base() const { return base_; }

private:
  QvortalisScene* base_ = nullptr;
  std::unique_ptr<engine::SdlRenderer> renderer_;
  int nextTouch_ = 1;
};

}  // namespace gt_testing
