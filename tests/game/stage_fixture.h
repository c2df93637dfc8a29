#pragma once
// A stage for the tests of what the game shows and plays on its field: the progress stage (own
// store, virtual clock, a director running a scene that stands in for the base scene, the game's
// manager on demand) with a recording audio player in place of the device, and the means the
// field fixtures build on: sheets loaded from the generated resources (GT_RESOURCES), a physics
// world on the scene, frames by the second and the manager's screen measures.
//
// Header only, so the fixtures of several test folders can share it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "engine/files/file_utils.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/physics/physics_world.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "game/gun_sheets.h"
#include "game/progress_fixture.h"
#include "support/recording_sound_player.h"

namespace gt_testing {

class StageTest : public ProgressTest {
protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    ProgressTest::SetUp();
    QVortalisSoundManager::setSoundPlayer(&sounds_);
  }
  void TearDown() override {
    ProgressTest::TearDown();  // the game's manager goes first: it may still ask for sounds
    QVortalisSoundManager::setSoundPlayer(nullptr);
  }

  // Resource names resolve in the generated resources from now on; then each sheet is loaded.
  // A missing resource folder or sheet is a fatal failure (wrap the call in
  // ASSERT_NO_FATAL_FAILURE to stop there).
  void loadSheets(std::initializer_list<const char*> sheets) {
    const char* resources = std::getenv("GT_RESOURCES");
    ASSERT_NE(resources, nullptr) << "the tests read the generated sheets from GT_RESOURCES";
    engine::FileUtils::getInstance()->setResourceRoot(resources);
    for (const char* sheet : sheets)
      ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
  }
  // The sheet of every gun (after loadSheets, which sets the resource root).
  void loadGunSheets() {
    for (int gun = GUN_DRUNKARD; gun <= GUN_ULTIMATE; ++gun)
      ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(getGunSheetPath(gun))) << gun;
  }
  // A physics world on the scene, without gravity: the field is seen from above.
  engine::PhysicsWorld* addPhysicsWorld() {
    engine::PhysicsWorld* world = engine::PhysicsWorld::createFor(scene());
    world->setGravity({0, 0});
    return world;
  }

  // Frames of `dt` until `seconds` have passed (rounded up to whole frames).
  void runFor(float seconds, float dt = kFrame) { frames(static_cast<int>(std::ceil(seconds / dt - 1e-4f)), dt); }
  engine::Size visibleSize() const { return TMorlGameManager::getInstance()->getVisibleSize(); }
  // The point at fractions (fx, fy) of the visible screen.
  engine::Vec2 screen(float fx, float fy) const { return TMorlGameManager::getInstance()->getScreenPosition(fx, fy); }

  RecordingSoundPlayer sounds_;
};

}  // namespace gt_testing
