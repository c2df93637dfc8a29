/*
 * Runs the whole application inside a test, without a device. SetUp() prepares the engine's shared
 * services, launch() builds the host, platform, application and frame loop, and frames() drives
 * them. shutDown() takes a run apart, and TearDown() does so before it resets the shared services.
 */
#include "launch_fixture.h"

#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/app/engine_singletons.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/files/file_utils.h"
#include "engine/platform/clock.h"
#include "framework/services/qvortalis_sound_manager.h"

namespace gt_testing {
namespace {

void silentLog(const std::string&) {}

}  // namespace

void LaunchTest::SetUp() {
  engine::setLogSink(&silentLog);
  ASSERT_FALSE(folder_.path().empty());
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const char* resources = std::getenv("GT_RESOURCES");
  files->setResourceRoot(resources ? resources : "");
  ASSERT_TRUE(files->setWritablePath(folder_.path()));
  engine::AudioEngine::setDefaultBackend(engine::AudioEngine::Backend::Silent);
  QVortalisSoundManager::setSoundPlayer(&sound);
}

void LaunchTest::TearDown() {
  // Comes first because the game may still use the sound player and the files while it ends.
  shutDown();
  QVortalisSoundManager::setSoundPlayer(nullptr);
  engine::FileUtils::destroyInstance();
  engine::setLogSink(nullptr);
}

void LaunchTest::launch(const host::TestHostConfig& config, engine::Size frame) {
  std::string error;
  // A second launch needs shutDown() before it: host_ would still hold the installed host here,
  // and only one can be installed.
  host_ = host::installTestHost(config, &error);
  ASSERT_TRUE(host_) << error;
  platform_ = std::make_unique<engine::HeadlessPlatform>(frame, engine::kDefaultVirtualClockStart);
  application_ = std::make_unique<TMorlApplication>();
  loop_ = std::make_unique<engine::FrameLoop>(*platform_, *application_);
  ASSERT_TRUE(loop_->launch());
}

void LaunchTest::launchAndBuildUI(const host::TestHostConfig& config) {
  launch(config);
  // 415 frames, 40 + 240 + 135, or about 6.9 seconds of game time.
  frames(kFramesToMenu);
}

void LaunchTest::shutDown() {
  // Makes a second call harmless, as when a test has ended the run itself and TearDown() follows.
  // The loop refers to the platform and the application, so it goes before both.
  if (!loop_) return;
  // The program's order: the loop, the application (the game's singletons), the host, then the
  // engine's own.
  loop_.reset();
  application_.reset();
  host_.reset();
  engine::destroyEngineSingletons();
  platform_.reset();
  engine::setClock(nullptr);
}

void LaunchTest::frames(int count) {
  for (int i = 0; i < count; ++i) loop_->step();
}

// Rounds to the nearest frame: 1.3 seconds are 78 frames, even if the product comes out slightly
// below.
void LaunchTest::seconds(double duration) { frames(static_cast<int>(std::lround(duration * 60.0))); }

// Reads the host's log, so it must be called before shutDown() destroys the host.
std::vector<std::string> LaunchTest::analyticsEvents() const {
  std::vector<std::string> events;
  for (const host::TestHostCall& call : host_->callsOf("addEventAnalytics"))
    events.push_back(std::get<std::string>(call.arguments.at(0)));
  return events;
}

host::TestHostConfig LaunchTest::openedByNotice(int tag) {
  host::TestHostConfig config;
  // One answer in the list is a fixed one, given however often the game asks. Set directly, it
  // does not pass the parser's check of kinds.
  config.answers["checkIfAppOpenedThroughPushNotification"] = {QvortalisHostAnswer(tag)};
  return config;
}

}  // namespace gt_testing
