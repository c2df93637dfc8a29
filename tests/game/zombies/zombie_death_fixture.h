#pragma once
// A stage for the corpse and intro-zombie tests: the game's state with its manager, a physics
// world on the scene (which stands in for the base scene), the zombie and gun sheets loaded
// from the generated resources, and a silent audio player in place of the device.

#include <string>

#include "engine/physics/physics_world.h"
#include "framework/services/sound_player.h"
#include "game/progress_fixture.h"

namespace gt_testing {

// Plays nothing and remembers nothing: the corpses and the menu's zombies make no sound of their
// own, and the zombie layer's sounds are not what these tests look at.
class CorpseSilentPlayer : public QvortalisSoundPlayer {
public:
  void playBackgroundMusic(const std::string&, bool) override {}
  void stopBackgroundMusic() override {}
  void pauseBackgroundMusic() override {}
  void resumeBackgroundMusic() override {}
  void preloadBackgroundMusic(const std::string&) override {}
  void setBackgroundMusicVolume(float) override {}
  EffectId playEffect(const std::string&) override { return 1; }
  void stopEffect(EffectId) override {}
  void pauseAllEffects() override {}
  void resumeAllEffects() override {}
  void stopAllEffects() override {}
  void preloadEffect(const std::string&) override {}
  void setEffectsVolume(float) override {}
  void shutdown() override {}
};

class CorpseStageTest : public ProgressTest {
protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override;
  void TearDown() override;

  // Frames of `dt` until `seconds` have passed (rounded up to whole frames).
  void runFor(float seconds, float dt = kFrame);
  // Frames of `dt` until `done` holds, at most `seconds`; the seconds it took, or a negative value.
  template <class F>
  float secondsUntil(F done, float seconds, float dt = kFrame) {
    float t = 0;
    for (; t <= seconds + dt / 2; t += dt) {
      if (done()) return t;
      frame(dt);
    }
    return done() ? t : -1.0f;
  }
  engine::Size visibleSize() const;
  engine::Vec2 screen(float fx, float fy) const;
  engine::Vec2 centre() const { return screen(0.5f, 0.5f); }
  // The name of the frame `sprite` shows ("" for none).
  static std::string frameName(const engine::Node* sprite);

  engine::PhysicsWorld* world_ = nullptr;
  CorpseSilentPlayer sounds_;
};

}  // namespace gt_testing
