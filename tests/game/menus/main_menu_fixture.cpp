#include "main_menu_fixture.h"

#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/qvortalis_scene.h"
#include "app/tmorl_application.h"
#include "engine/app/director.h"
#include "engine/app/engine_singletons.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/files/file_utils.h"
#include "engine/store/user_default.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_host_bridge.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "game/tmorl_game_manager.h"
#include "game/zombies/tmorl_zombie_control_layer.h"

namespace gt_testing {
namespace {

void silentLog(const std::string&) {}
// From the first frame until the menu stands ready: loadUI 0.5 s, the splash 4.0 s, the buttons
// 1.3 s, the late services 0.1 s after them, and a margin.
constexpr double kLaunchSeconds = 6.5;

}  // namespace

void MainMenuTest::SetUp() {
  engine::setLogSink(&silentLog);
  auto clock = std::make_unique<engine::VirtualClock>(engine::kDefaultVirtualClockStart);
  clock_ = clock.get();
  engine::setClock(std::move(clock));
  ASSERT_FALSE(folder_.path().empty());
  engine::UserDefault::destroyInstance();
  engine::UserDefault::setDataDirectory(folder_.path());
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const char* resources = std::getenv("GT_RESOURCES");
  ASSERT_NE(resources, nullptr) << "the tests read the generated sheets from GT_RESOURCES";
  files->setResourceRoot(resources);
  ASSERT_TRUE(files->setWritablePath(folder_.path()));
  engine::AudioEngine::setDefaultBackend(engine::AudioEngine::Backend::Silent);
  QVortalisSoundManager::setSoundPlayer(&sound);
  QvortalisHostBridge::registerMethod(QvortalisHostMethods::addEventAnalytics,
                                      [this](const QvortalisHostArguments& arguments) -> QvortalisHostAnswer {
                                        events_.push_back(std::get<std::string>(arguments.at(0)));
                                        return {};
                                      });
}

void MainMenuTest::TearDown() {
  stop();
  QVortalisSoundManager::setSoundPlayer(nullptr);
  QvortalisHostBridge::uninstall();
  engine::UserDefault::setDataDirectory("");
  engine::FileUtils::destroyInstance();
  engine::setClock(nullptr);
  engine::setLogSink(nullptr);
}

void MainMenuTest::start() {
  // The application's launch, without its window.
  engine::Director* director = engine::Director::getInstance();
  director->setDesignResolutionSize({1024, 768});
  QvortalisScene* base = TMorlApplication::startGame(services_, seams_);
  ASSERT_NE(base, nullptr);
  director->runWithScene(base);
  director->runFrame(0, nullptr);
  running_ = true;
}

void MainMenuTest::stop() {
  if (!running_) return;
  running_ = false;
  // The application's end, then the engine's own.
  TMorlApplication::shutDownGame(seams_);
  engine::destroyEngineSingletons();
}

void MainMenuTest::launchToMenu() {
  start();
  seconds(kLaunchSeconds);
}

void MainMenuTest::restart() {
  stop();
  launchToMenu();
}

void MainMenuTest::frames(int count) {
  for (int i = 0; i < count; ++i) {
    clock_->advance(kFrame);
    engine::Director::getInstance()->runFrame(kFrame, nullptr);
  }
}

void MainMenuTest::seconds(double duration) { frames(static_cast<int>(std::lround(duration * 60.0))); }

void MainMenuTest::wallClockPasses(double duration) { clock_->advance(duration); }

std::int64_t MainMenuTest::now() const { return clock_->wallSeconds(); }

QvortalisMainMenuScene* MainMenuTest::menu() const {
  QvortalisScene* base = QvortalisScene::existingBaseScene();
  return base ? dynamic_cast<QvortalisMainMenuScene*>(base->getCurrentScene()) : nullptr;
}

int MainMenuTest::storedStartTime() const {
  return QvortalisUserDefault::getInstance()->getIntForKey(QvortalisStoredKeys::kFreeCoinBackgroundStartTime);
}

int MainMenuTest::storedRemaining() const {
  return QvortalisUserDefault::getInstance()->getIntForKey(QvortalisStoredKeys::kFreeCoinRemainingTime);
}

void MainMenuTest::plantCountdown(int remainingSeconds) {
  QvortalisUserDefault* stored = QvortalisUserDefault::getInstance();
  stored->setIntForKey(static_cast<int>(now()), QvortalisStoredKeys::kFreeCoinBackgroundStartTime);
  stored->setIntForKey(remainingSeconds, QvortalisStoredKeys::kFreeCoinRemainingTime);
}

}  // namespace gt_testing
