/*
 * Runs the whole game inside a test. SetUp points process-wide engine settings at a temporary
 * folder, silent audio and a recording player; a launch then builds host, platform, application
 * and frame loop in that order. The stepping, touch and clock helpers work on that run, so they
 * need a launch first. shutDown takes the run apart, and TearDown resets settings afterwards.
 */
#include "support/game/launched_game.h"

#include <cmath>
#include <cstdlib>

#include "engine/app/director.h"
#include "engine/app/engine_singletons.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/events/event_dispatcher.h"
#include "engine/files/file_utils.h"
#include "engine/platform/clock.h"
#include "engine/store/user_default.h"
#include "framework/services/qvortalis_sound_manager.h"

namespace gt_testing {
namespace {

void silentLog(const std::string&) {}

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

void LaunchedGameTest::SetUp() {
  engine::setLogSink(&silentLog);
  ASSERT_FALSE(folder_.path().empty());
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const char* resources = std::getenv("GT_RESOURCES");
  ASSERT_NE(resources, nullptr) << "the tests read the generated sheets from GT_RESOURCES";
  files->setResourceRoot(resources);
  ASSERT_TRUE(files->setWritablePath(folder_.path()));
  // An instance left from earlier goes first, so none is alive when the data directory changes.
  engine::UserDefault::destroyInstance();
  engine::UserDefault::setDataDirectory(folder_.path());
  engine::AudioEngine::setDefaultBackend(engine::AudioEngine::Backend::Silent);
  QVortalisSoundManager::setSoundPlayer(&sound);
}

void LaunchedGameTest::TearDown() {
  // The run ends while its sound player and data directory are still set; after a test that never
  // launched, this does nothing.
  shutDown();
  QVortalisSoundManager::setSoundPlayer(nullptr);
  engine::UserDefault::setDataDirectory("");
  engine::FileUtils::destroyInstance();
  engine::setLogSink(nullptr);
}

void LaunchedGameTest::launch(const host::TestHostConfig& config, engine::Size frame) {
  launchAt(config, frame, engine::kDefaultVirtualClockStart * 1000);
}

void LaunchedGameTest::launchAt(const host::TestHostConfig& config, engine::Size frame,
                                std::int64_t wallMilliseconds) {
  std::string error;
  host_ = host::installTestHost(config, &error);
  ASSERT_TRUE(host_) << error;
  // Whole seconds go to the platform and the rest to its clock: 12345 ms becomes 12 s plus 0.345
  // s, so a relaunch keeps the fraction.
  platform_ = std::make_unique<engine::HeadlessPlatform>(frame, wallMilliseconds / 1000);
  platform_->clock().advance(static_cast<double>(wallMilliseconds % 1000) / 1000.0);
  application_ = std::make_unique<TMorlApplication>();
  loop_ = std::make_unique<engine::FrameLoop>(*platform_, *application_);
  ASSERT_TRUE(loop_->launch());
}

void LaunchedGameTest::launchAndBuildUI(const host::TestHostConfig& config) {
  launch(config);
  frames(kFramesToMenu);
}

void LaunchedGameTest::shutDown() {
  if (!loop_) return;
  // The program's order: the loop, the application (the game's singletons), the host, then the
  // engine's own.
  loop_.reset();
  application_.reset();
  host_.reset();
  engine::destroyEngineSingletons();
  platform_.reset();
  // The virtual clock went with the platform, so the engine must not go on using it.
  engine::setClock(nullptr);
}

void LaunchedGameTest::relaunch(const host::TestHostConfig& config, engine::Size frame) {
  // Read before shutDown(), which takes the clock away.
  std::int64_t wallMilliseconds = engine::currentClock().wallMilliseconds();
  shutDown();
  launchAt(config, frame, wallMilliseconds);
}

void LaunchedGameTest::frames(int count) {
  for (int i = 0; i < count; ++i) loop_->step();
}

// Rounds to the nearest frame: 0.51 s is 30.6 frames, so 31 are run.
void LaunchedGameTest::seconds(double duration) { frames(static_cast<int>(std::lround(duration * 60.0))); }

// Checks before each frame, so a condition already true costs none, and once more after the last.
// The limit is cut to whole frames: 0.51 s allows 30.
bool LaunchedGameTest::runUntil(const std::function<bool()>& done, double limit) {
  const int most = static_cast<int>(limit * 60);
  for (int i = 0; i < most; ++i) {
    if (done()) return true;
    loop_->step();
  }
  return done();
}

void LaunchedGameTest::wallClockPasses(double duration) { platform_->clock().advance(duration); }

std::int64_t LaunchedGameTest::now() const { return engine::currentClock().wallSeconds(); }

void LaunchedGameTest::touchDown(engine::Vec2 point) { dispatcher()->touchesBegan(0, point); }
void LaunchedGameTest::touchMove(engine::Vec2 point) { dispatcher()->touchesMoved(0, point); }
void LaunchedGameTest::touchUp(engine::Vec2 point) { dispatcher()->touchesEnded(0, point); }

void LaunchedGameTest::tap(engine::Node* node) {
  // A node's position is in its parent's space, so the node must have a parent. No frame runs
  // between the two touches.
  const engine::Vec2 centre = node->getParent()->convertToWorldSpace(node->getPosition());
  touchDown(centre);
  touchUp(centre);
}

std::vector<std::string> LaunchedGameTest::analyticsEvents() const {
  std::vector<std::string> events;
  // Reads the installed host, so collect the events before shutDown() releases it.
  for (const host::TestHostCall& call : host_->callsOf("addEventAnalytics"))
    events.push_back(std::get<std::string>(call.arguments.at(0)));
  return events;
}

host::TestHostConfig LaunchedGameTest::openedByNotice(int tag) {
  host::TestHostConfig config;
  config.answers["checkIfAppOpenedThroughPushNotification"] = {QvortalisHostAnswer(tag)};
  return config;
}

}  // namespace gt_testing
