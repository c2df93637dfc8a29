#pragma once
// A stage for the play-field tests of the play layer, its backgrounds, themes and fog: the
// game's state with its manager, a physics world on the scene (which stands in for the base
// scene), the sheets of the play field loaded from the generated resources, and a recording
// audio player in place of the device (the shared stage, game/stage_fixture.h).

#include "engine/physics/physics_world.h"
#include "game/stage_fixture.h"

namespace gt_testing {

class FieldTest : public StageTest {
protected:
  void SetUp() override;

  engine::PhysicsWorld* world_ = nullptr;
};

}  // namespace gt_testing
