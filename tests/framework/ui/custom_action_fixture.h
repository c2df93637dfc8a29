#pragma once
// A stage for the toolkit's own timed actions: a fresh director running an empty scene, nodes
// placed in it, frames of a chosen length run through the director (action step, then the
// end-of-frame pool), and the seeded random source set to a known seed. Frame lengths are
// powers of two so that elapsed time, and with it every progress t, is exact.

#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace gt_testing {

class CustomActionTest : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 16;  // seconds
  static constexpr unsigned kSeed = 11;

  void SetUp() override;
  void TearDown() override;

  // A node of the running scene at `position`; the scene keeps it.
  engine::Node* makeNode(engine::Vec2 position = {});
  void frame(float dt = kFrame);
  void frames(int count, float dt = kFrame);

private:
  engine::Scene* scene_ = nullptr;
};

// The point at `degrees` (counter-clockwise from +x) on the circle of `radius` around `centre`.
engine::Vec2 pointAt(engine::Vec2 centre, float radius, float degrees);

}  // namespace gt_testing
