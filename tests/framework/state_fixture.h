#pragma once
// A stage for the tests of the game's state: every test gets its own data directory (so its own
// user-default store), a virtual clock, and a fresh director running an empty scene that stands
// in for the base scene. `restartStore` closes the store as a new start of the program would.
// Header-only, so the game tests can share it.

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/events/notification_center.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene.h"
#include "engine/store/user_default.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_host_bridge.h"
#include "support/temp_dir.h"

namespace gt_testing {

inline void silentLog(const std::string&) {}

class GameStateTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::setLogSink(&silentLog);
    engine::setClock(std::make_unique<engine::VirtualClock>(engine::kDefaultVirtualClockStart));
    ASSERT_FALSE(folder_.path().empty());
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setDataDirectory(folder_.path());
    director_ = engine::Director::getInstance();
    scene_ = engine::Scene::create();
    director_->runWithScene(scene_);
    director_->runFrame(0, nullptr);  // the first frame after a start has dt 0
  }

  void TearDown() override {
    QvortalisUserDefault::destroyInstance();
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setDataDirectory("");
    engine::Director::destroyInstance();
    engine::AutoreleasePool::current().drain();
    engine::NotificationCenter::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    QvortalisHostBridge::uninstall();
    engine::setClock(nullptr);
    engine::setLogSink(nullptr);
  }

  // Closes the store as the end of a run does; the next use opens it again.
  void restartStore() {
    QvortalisUserDefault::destroyInstance();
    engine::UserDefault::destroyInstance();
  }
  // The engine's store itself, to plant or inspect raw values.
  engine::UserDefault& rawStore() { return *engine::UserDefault::getInstance(); }
  void frame(float dt) { director_->runFrame(dt, nullptr); }
  void frames(int count, float dt) {
    for (int i = 0; i < count; ++i) frame(dt);
  }
  engine::Scene* scene() const { return scene_; }
  const std::string& folder() const { return folder_.path(); }

private:
  TempDir folder_;
  engine::Director* director_ = nullptr;
  engine::Scene* scene_ = nullptr;
};

}  // namespace gt_testing
