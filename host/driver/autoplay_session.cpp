/*
 * Builds a whole game run in stages and stops at the first stage that fails, leaving the reason in
 * `error_`, the one thing ok() looks at. Each later stage uses the earlier ones: the frame loop is
 * made from the platform and the application, the driver from the loop. After a failure the
 * remaining pointers stay null, so a caller has to check ok() before it uses driver(), loop() or
 * platform(). The destructor copes with a half-built session, since resetting a null pointer does
 * nothing.
 */
#include "host/driver/autoplay_session.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "app/tmorl_application.h"
#include "engine/app/engine_singletons.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/files/file_utils.h"
#include "engine/platform/clock.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/random.h"
#include "host/desktop/desktop_host.h"
#include "host/driver/autoplay.h"
#include "host/driver/driver.h"

namespace host {

AutoplaySession::AutoplaySession(std::uint64_t seed, const std::string& folderPrefix, Player player) {
  std::string pattern = (std::filesystem::temp_directory_path() / (folderPrefix + "-XXXXXX")).string();
  // mkdtemp replaces the X's inside `pattern` itself. `folder_` is set only once that has worked,
  // so the destructor has nothing to remove after a failure here.
  if (!mkdtemp(pattern.data())) {
    error_ = "cannot make a data folder";
    return;
  }
  folder_ = pattern;
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const char* resources = std::getenv("GT_RESOURCES");
  files->setResourceRoot(resources ? resources : "");
  if (!files->setWritablePath(folder_)) {
    error_ = "cannot use the data folder " + folder_;
    return;
  }
  engine::setRandomSeed(seed);
  engine::AudioEngine::setDefaultBackend(engine::AudioEngine::Backend::Silent);
  host_ = installDesktopHost(DesktopHostOptions{}, &error_);
  if (!host_) {
    if (error_.empty()) error_ = "the desktop host could not be set up";
    return;
  }
  // ok() reads nothing but `error_`, so no text from a successful host set-up may remain in it.
  error_.clear();
  platform_ = std::make_unique<engine::HeadlessPlatform>(engine::Size{1024, 768}, engine::kDefaultVirtualClockStart);
  application_ = std::make_unique<TMorlApplication>(TMorlApplication::FirstScene::Game);
  loop_ = std::make_unique<engine::FrameLoop>(*platform_, *application_);
  if (!loop_->launch()) {
    error_ = "the game could not start";
    return;
  }
  DriverSettings settings;
  settings.autoplay = player == Player::Bot;
  driver_ = std::make_unique<Driver>(*loop_, std::move(settings));
}

AutoplaySession::~AutoplaySession() {
  driver_.reset();
  loop_.reset();
  application_.reset();
  host_.reset();
  engine::destroyEngineSingletons();
  engine::FileUtils::destroyInstance();
  platform_.reset();
  engine::setClock(nullptr);
  engine::setLogSink(nullptr);
  if (!folder_.empty()) {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

int AutoplaySession::gamesPlayed() const {
  const Autoplay* bot = driver_ ? driver_->autoplay() : nullptr;
  return bot ? bot->gamesPlayed() : 0;
}

}  // namespace host
