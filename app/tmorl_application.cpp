#include "app/tmorl_application.h"

#include "app/demo_scene.h"
#include "app/qvortalis_scene.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "framework/qvortalis_popup_maker.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_user_default.h"
#include "game/play/tmorl_field_display_hooks.h"
#include "game/popups/tmorl_popup_factory.h"
#include "game/tmorl_game_manager.h"
#include "game/zombies/tmorl_zombie_control_layer.h"

namespace {

constexpr double kFrameInterval = 1.0 / 60.0;
constexpr engine::Size kDesignResolution{1024, 768};

}  // namespace

TMorlApplication::~TMorlApplication() {
  if (firstScene_ == FirstScene::Game) shutDownGame();
  engine::AudioEngine::destroyInstance();
}

QvortalisScene* TMorlApplication::startGame(TMorlGameManagerServices& services) {
  TMorlGameManager::setServices(&services);
  setPopupMaker(&makeGamePopup);
  // The play field asks its zombie layer for every stage; it must know it before it is built.
  installZombieLayerHooks();
  installFieldDisplayHooks();
  QvortalisScene* baseScene = QvortalisScene::getBaseScene();
  if (!baseScene) return nullptr;
  // The game manager joins the base scene now, so the screen metrics and the stored values are
  // in place before the sheets load.
  TMorlGameManager::getInstance();
  baseScene->initDisplayScene();
  return baseScene;
}

void TMorlApplication::shutDownGame() {
  // The manager takes the sound manager with it, which stops its sounds; the director releases
  // the base scene itself when it goes.
  TMorlGameManager::destroyInstance();
  TMorlGameManager::setServices(nullptr);
  // The popup manager keeps a reference to itself besides the base scene's.
  QvortalisPopupManager::destroyInstance();
  QvortalisScene::destroyInstance();
  QvortalisUserDefault::destroyInstance();
  uninstallFieldDisplayHooks();
  uninstallZombieLayerHooks();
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
  if (firstScene_ == FirstScene::Demo) {
    engine::Scene* scene = demo::createDemoScene();
    if (!scene) return false;
    director->runWithScene(scene);
    return true;
  }
  return launchGame();
}

bool TMorlApplication::launchGame() {
  QvortalisScene* baseScene = startGame(services_);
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
