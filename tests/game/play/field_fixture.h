#pragma once
// A stage for the play-field tests of the play layer, its backgrounds, themes and fog: the
// game's state with its manager, a physics world on the scene (which stands in for the base
// scene), the sheets of the play field loaded from the generated resources, and a recording
// audio player in place of the device.

#include <string>
#include <vector>

#include "engine/physics/physics_world.h"
#include "framework/services/sound_player.h"
#include "game/progress_fixture.h"

namespace gt_testing {

// The file of every effect played, in order.
class FieldSoundRecorder : public QvortalisSoundPlayer {
public:
  void playBackgroundMusic(const std::string&, bool) override {}
  void stopBackgroundMusic() override {}
  void pauseBackgroundMusic() override {}
  void resumeBackgroundMusic() override {}
  void preloadBackgroundMusic(const std::string&) override {}
  void setBackgroundMusicVolume(float) override {}
  EffectId playEffect(const std::string& file) override;
  void stopEffect(EffectId) override {}
  void pauseAllEffects() override {}
  void resumeAllEffects() override {}
  void stopAllEffects() override {}
  void preloadEffect(const std::string&) override {}
  void setEffectsVolume(float) override {}
  void shutdown() override {}

  // How often "res/sound/" + name + ".mp3" was played.
  int count(const std::string& name) const;
  // How many played files start with "res/sound/" + prefix.
  int countStartingWith(const std::string& prefix) const;
  std::vector<std::string> played;
};

class FieldTest : public ProgressTest {
protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override;
  void TearDown() override;

  // Frames of `dt` until `seconds` have passed (rounded up to whole frames).
  void runFor(float seconds, float dt = kFrame);
  engine::Size visibleSize() const;
  engine::Vec2 screen(float fx, float fy) const;

  engine::PhysicsWorld* world_ = nullptr;
  FieldSoundRecorder sounds_;
};

}  // namespace gt_testing
