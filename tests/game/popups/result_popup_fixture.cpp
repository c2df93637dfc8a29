/*
 * Builds the running game around the result popup and drives it as a player would. SetUp puts the
 * base scene on the director and fills the global popup maker and game addresses, which TearDown
 * empties again. A test calls endGame first, then showResult, and then taps or runs frames. The
 * tap helpers send their touches through the director's dispatcher in world coordinates, so they
 * take the same path as real input.
 */
#include "result_popup_fixture.h"

#include "app/qvortalis_scene.h"
#include "engine/app/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/files/file_utils.h"
#include "engine/gfx/sdl_renderer.h"
#include "engine/platform/random.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/qvortalis_popup_maker.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_progress_types.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_social_manager.h"
#include "game/popups/tmorl_popup_factory.h"
#include "game/tmorl_game_settings.h"

namespace gt_testing {

void ResultPopupTest::SetUp() {
  StageTest::SetUp();
  // A fixed seed makes the engine's random draws repeat from run to run.
  engine::setRandomSeed(20261223);
  // A failed ASSERT inside loadSheets only leaves loadSheets; the wrapper makes SetUp stop as
  // well.
  ASSERT_NO_FATAL_FAILURE(loadSheets({"res/plist/UI/GameUI1.plist"}));
  ASSERT_TRUE(engine::FileUtils::getInstance()->setWritablePath(folder()));
  base_ = QvortalisScene::getBaseScene();
  ASSERT_NE(base_, nullptr);
  engine::Director::getInstance()->runWithScene(base_);
  // As the application at launch: the game's popups by type, and its addresses for sharing.
  setPopupMaker(&makeGamePopup);
  QVortalisSocialManager::setGameAddresses(TMorlGameSettings::storePageAddress(), TMorlGameSettings::supportMailAddress());
}

// The maker and the addresses are global and would reach the next test if they stayed. The popup
// manager is destroyed before the base scene it lives in, and base_ must not be used after that.
void ResultPopupTest::TearDown() {
  setPopupMaker(nullptr);
  QVortalisSocialManager::setGameAddresses({}, {});
  QvortalisPopupManager::destroyInstance();
  QvortalisScene::destroyInstance();
  StageTest::TearDown();
  renderer_.reset();
}

// The progress is stored before gameManager() is asked for here, and the kill count is set before
// handleGameFailed(), which ends the game with it. With rankBefore 1 and 60 kills the player ends
// at rank 3.
void ResultPopupTest::endGame(const GameEnd& game) {
  namespace keys = QvortalisStoredKeys;
  QvortalisUserDefault* stored = QvortalisUserDefault::getInstance();
  stored->setIntForKey(game.rankBefore, keys::kPlayerRank);
  stored->setIntForKey(game.giftOpenRank, keys::kGiftCollectedRank);
  stored->setIntForKey(game.gamesPlayed, keys::kGamePlaySessionCount);
  stored->setBoolForKey(game.shockWaveLessonPlayed, keys::kPlayedShockWaveTutorial);
  stored->setIntForKey(game.bestBefore, getBestProgressKey(PROGRESS_ZOMBIE_KILLED));
  TMorlGameManager* manager = gameManager();
  // The HUD joins the base scene as the launch adds it: the purse is where coins fly to.
  base_->addChild(QvortalisHUDManager::getHUD(), 10);
  manager->setCurrentProgressValue(PROGRESS_ZOMBIE_KILLED, game.kills);
  manager->handleGameFailed();
}

// The loop gives up after 120 frames, so a popup that never lands fails the check instead of
// hanging the test. The result is null if another popup is on show, which is why callers assert
// it.
TMorlGameResultPopup* ResultPopupTest::showResult() {
  popups()->showPopup(POPUP_GAME_RESULT);
  // Landed: the backdrop passes touches to the popup from then on.
  for (int i = 0; i < 120 && !popups()->isBackdropRouting(); ++i) frame(kFrame);
  EXPECT_TRUE(popups()->isBackdropRouting());
  return popup();
}

// The renderer is made at the first call, in the size of the director's frame, and kept for later
// ones.
void ResultPopupTest::drawFrame() {
  if (!renderer_) {
    engine::Size pixels = engine::Director::getInstance()->getFrameSize();
    renderer_ = engine::SdlRenderer::createOffscreen(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  }
  engine::Director::getInstance()->runFrame(kFrame, renderer_.get());
}

// Needs the result popup on show. Down and up share one id, and the counter gives the next tap a
// new one; no frame runs between the two.
void ResultPopupTest::tapPopupAt(engine::Vec2 popupPoint) {
  engine::Vec2 world = popup()->convertToWorldSpace(popupPoint);
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  int id = nextTouch_++;
  dispatcher->touchesBegan(id, world);
  dispatcher->touchesEnded(id, world);
}

void ResultPopupTest::dismissUnlockOverlay() {
  // The extra frame puts the tap past the guard time and not on its edge.
  runFor(TMorlGameResultPopup::kUnlockGuardTime + kFrame);
  engine::Vec2 centre = gameManager()->getCenterScreen();
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  int id = nextTouch_++;
  dispatcher->touchesBegan(id, centre);
  dispatcher->touchesEnded(id, centre);
}

void ResultPopupTest::tapNode(engine::Node* node) {
  // Half the content size is the centre in the node's own space; the conversion then accounts for
  // where its parents place it.
  engine::Vec2 world = node->convertToWorldSpace(
      {node->getContentSize().width * 0.5f, node->getContentSize().height * 0.5f});
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  int id = nextTouch_++;
  dispatcher->touchesBegan(id, world);
  dispatcher->touchesEnded(id, world);
}

QvortalisPopupManager* ResultPopupTest::popups() const { return QvortalisPopupManager::getInstance(); }

TMorlGameResultPopup* ResultPopupTest::popup() const {
  // Null both when nothing is on show and when the current popup is of another type.
  return dynamic_cast<TMorlGameResultPopup*>(popups()->getCurrentPopup());
}

}  // namespace gt_testing
