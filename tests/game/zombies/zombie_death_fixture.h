#pragma once
// A stage for the corpse and intro-zombie tests: the game's state with its manager, a physics
// world on the scene (which stands in for the base scene), the zombie and gun sheets loaded
// from the generated resources, and a recording audio player in place of the device (the shared
// stage, game/stage_fixture.h): the corpses and the menu's zombies make no sound of their own,
// and the zombie layer's sounds are not what these tests look at.

#include <string>

#include "engine/physics/physics_world.h"
#include "game/stage_fixture.h"

namespace gt_testing {

class CorpseStageTest : public StageTest {
protected:
  void SetUp() override;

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
  engine::Vec2 centre() const { return screen(0.5f, 0.5f); }
  // The name of the frame `sprite` shows ("" for none).
  static std::string frameName(const engine::Node* sprite);

  engine::PhysicsWorld* world_ = nullptr;
};

}  // namespace gt_testing
