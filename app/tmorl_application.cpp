#include "app/tmorl_application.h"

#include "app/demo_scene.h"
#include "app/qvortalis_scene.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "framework/qvortalis_popup_maker.h"
#include "framework/qvortalis_purchase_ledger.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_user_default.h"
#include "game/play/tmorl_auto_focus_shoot.h"
#include "framework/services/qvortalis_friend_picture_downloads.h"
#include "framework/services/qvortalis_network_manager.h"
#include "game/popups/tmorl_popup_factory.h"
#include "game/tmorl_game_manager.h"

namespace {

constexpr double kFrameInterval = 1.0 / 60.0;
constexpr engine::Size kDesignResolution{1024, 768};

}  // namespace

TMorlApplication::~TMorlApplication() {
  if (firstScene_ == FirstScene::Game) shutDownGame(seams_);
  engine::AudioEngine::destroyInstance();
}

QvortalisScene* TMorlApplication::startGame(TMorlGameManagerServices& services, TMorlGameSeams& seams) {
  // Every module reaches the ones it calls before any of them is made.
  TMorlGameManager::setServices(&services);
  setPopupMaker(&makeGamePopup);
  seams.connect();
  QvortalisScene* baseScene = QvortalisScene::getBaseScene();
  if (!baseScene) return nullptr;
  // The game manager joins the base scene now, so the screen metrics and the stored values are
  // in place before the sheets load.
  TMorlGameManager::getInstance();
  baseScene->initDisplayScene();
  return baseScene;
}

void TMorlApplication::shutDownGame(TMorlGameSeams& seams) {
  // The manager takes the sound manager with it, which stops its sounds; the director releases
  // the base scene itself when it goes.
  TMorlGameManager::destroyInstance();
  TMorlGameManager::setServices(nullptr);
  // The popup manager keeps a reference to itself besides the base scene's.
  QvortalisPopupManager::destroyInstance();
  QvortalisNetworkManager::destroyInstance();
  QvortalisFriendPictureDownloads::reset();
  QvortalisScene::destroyInstance();
  QvortalisUserDefault::destroyInstance();
  // Not a node of the scene: it would keep this run's zombies (and its aim) for the next launch.
  TMorlAutoFocusShoot::destroyAutoFocusShoot();
  QvortalisPurchaseLedger::closeAll();
  seams.disconnect();
  setPopupMaker(nullptr);
}

void TMorlApplication::initSurfaceAttributes() {
  engine::Platform::current()->setSurfaceAttributes(engine::SurfaceAttributes{8, 8, 8, 8, 24, 8});
}

bool TMorlApplication::applicationDidFinishLaunching() {
  engine::Platform* platform = engine::Platform::current();
  if (!platform->hasView() && !platform->createView("TMorl")) return false;
  engine::Director* director = engine::Director::getInstance();
  director->setAnimationInterval(kFrameInterval);
  director->setDesignResolutionSize(kDesignResolution);
  // Every screen is laid out once, in the area visible at launch: a window resized later shows all
  // of it (the HUD, the purse, the popups' edges), and the next launch lays out for the new size.
  director->lockVisibleArea();
  if (firstScene_ == FirstScene::Demo) {
    engine::Scene* scene = demo::createDemoScene();
    if (!scene) return false;
    director->runWithScene(scene);
    return true;
  }
  return launchGame();
}

bool TMorlApplication::launchGame() {
  QvortalisScene* baseScene = startGame(services_, seams_);
  if (!baseScene) return false;
  engine::Director::getInstance()->runWithScene(baseScene);
  return true;
}

void TMorlApplication::applicationDidEnterBackground() {
  engine::Application::applicationDidEnterBackground();
  engine::log("application: entered the background");
  if (firstScene_ != FirstScene::Game) return;
  if (QvortalisScene* baseScene = QvortalisScene::getBaseScene()) baseScene->handleApplicationEnterBackground();
}

void TMorlApplication::applicationWillEnterForeground() {
  engine::Application::applicationWillEnterForeground();
  engine::log("application: back in the foreground");
  if (firstScene_ != FirstScene::Game) return;
  if (QvortalisScene* baseScene = QvortalisScene::getBaseScene()) baseScene->handleApplicationEnterForeground();
}
