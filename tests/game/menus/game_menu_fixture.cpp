#include "game_menu_fixture.h"

#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/notification_center.h"
#include "engine/files/file_utils.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/gfx/texture_cache.h"
#include "engine/platform/clock.h"
#include "engine/store/user_default.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_host_bridge.h"
#include "framework/services/qvortalis_sound_manager.h"

namespace gt_testing {
namespace {

void silentLog(const std::string&) {}

// The launch: splash, main menu and its appearance take a few seconds; a game's entry as long.
constexpr float kLaunchLimit = 15.0f;
constexpr float kEntryLimit = 10.0f;

}  // namespace

void GameMenuTest::SetUp() {
  engine::setLogSink(&silentLog);
  ASSERT_FALSE(folder_.path().empty());
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const char* resources = std::getenv("GT_RESOURCES");
  ASSERT_NE(resources, nullptr) << "the tests read the generated sheets from GT_RESOURCES";
  files->setResourceRoot(resources);
  ASSERT_TRUE(files->setWritablePath(folder_.path()));
  engine::UserDefault::destroyInstance();
  engine::UserDefault::setDataDirectory(folder_.path());
  engine::AudioEngine::setDefaultBackend(engine::AudioEngine::Backend::Silent);
  QVortalisSoundManager::setSoundPlayer(&sounds);
  QvortalisHostBridge::registerMethod(QvortalisHostMethods::addEventAnalytics,
                                      [this](const QvortalisHostArguments& arguments) {
                                        analytics.push_back(std::get<std::string>(arguments.at(0)));
                                        return QvortalisHostAnswer{};
                                      });
  QvortalisHostBridge::seal();
}

void GameMenuTest::TearDown() {
  if (loop_) {
    loop_.reset();
    application_.reset();
  }
  engine::AutoreleasePool::current().drain();
  engine::Director::destroyInstance();
  engine::AutoreleasePool::current().drain();
  engine::NotificationCenter::destroyInstance();
  engine::SpriteFrameCache::destroyInstance();
  engine::TextureCache::destroyInstance();
  engine::AudioEngine::destroyInstance();
  QvortalisUserDefault::destroyInstance();
  engine::UserDefault::destroyInstance();
  engine::UserDefault::setDataDirectory("");
  platform_.reset();
  engine::setClock(nullptr);
  QvortalisHostBridge::uninstall();
  QVortalisSoundManager::setSoundPlayer(nullptr);
  engine::FileUtils::destroyInstance();
  engine::setLogSink(nullptr);
}

void GameMenuTest::launch(const std::function<void()>& beforeLaunch) {
  if (beforeLaunch) {
    beforeLaunch();
    QvortalisUserDefault::destroyInstance();  // the launch opens the store afresh
  }
  platform_ = std::make_unique<engine::HeadlessPlatform>(engine::Size{1024, 768}, engine::kDefaultVirtualClockStart);
  application_ = std::make_unique<TMorlApplication>();
  loop_ = std::make_unique<engine::FrameLoop>(*platform_, *application_);
  ASSERT_TRUE(loop_->launch());
  ASSERT_TRUE(runUntil(
      [&] { return manager().getGameLaunched() && base().getCurrentScreenType() == SCENE_MAIN_MENU; }, kLaunchLimit))
      << "the launch never reached the main menu";
  TMorlFieldSeams::powerups().fill(&powerups);
}

void GameMenuTest::enterGame(int stage, bool lessonsPlayed) {
  QvortalisUserDefault* store = QvortalisUserDefault::getInstance();
  for (const char* lesson : {QvortalisStoredKeys::kPlayedShockWaveTutorial, QvortalisStoredKeys::kPlayedThunderTutorial,
                             QvortalisStoredKeys::kPlayedNukeTutorial})
    store->setBoolForKey(lessonsPlayed, lesson);
  manager().setSelectedCheckPoint(stage);
  manager().handleGameRestart();
  base().loadNextScene(SCENE_GAME_MENU);
  ASSERT_TRUE(runUntil(
      [&] { return menu() && manager().getGameStarted() && !manager().getGamePaused() && field().getPlayer(); },
      kEntryLimit))
      << "the stage never started";
}

QvortalisGameMenuScene* GameMenuTest::menu() const {
  QvortalisScene* scene = QvortalisScene::existingBaseScene();
  return scene ? dynamic_cast<QvortalisGameMenuScene*>(scene->getCurrentScene()) : nullptr;
}

void GameMenuTest::frames(int count) {
  for (int i = 0; i < count; ++i) loop_->step();
}

void GameMenuTest::seconds(float duration) { frames(static_cast<int>(std::ceil(duration * 60.0f - 1e-3f))); }

bool GameMenuTest::runUntil(const std::function<bool()>& done, float limit) {
  const int most = static_cast<int>(limit * 60);
  for (int i = 0; i < most; ++i) {
    if (done()) return true;
    loop_->step();
  }
  return done();
}

void GameMenuTest::touchDown(engine::Vec2 point) {
  engine::Director::getInstance()->getEventDispatcher()->touchesBegan(0, point);
}

void GameMenuTest::touchMove(engine::Vec2 point) {
  engine::Director::getInstance()->getEventDispatcher()->touchesMoved(0, point);
}

void GameMenuTest::touchUp(engine::Vec2 point) {
  engine::Director::getInstance()->getEventDispatcher()->touchesEnded(0, point);
}

void GameMenuTest::tap(engine::Node* node) {
  const engine::Vec2 centre = node->getParent()->convertToWorldSpace(node->getPosition());
  touchDown(centre);
  touchUp(centre);
}

}  // namespace gt_testing
