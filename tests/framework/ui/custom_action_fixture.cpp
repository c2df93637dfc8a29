/*
 * Starts each timed-action test with a known random seed and an empty running scene, and steps
 * time only through the director, one frame per call.
 */
#include "custom_action_fixture.h"

#include <cmath>
#include <numbers>

#include "engine/app/director.h"
#include "engine/base/ref.h"
#include "engine/platform/random.h"

namespace gt_testing {

void CustomActionTest::SetUp() {
  engine::setRandomSeed(kSeed);
  engine::Director* director = engine::Director::getInstance();
  scene_ = engine::Scene::create();
  director->runWithScene(scene_);
  director->runFrame(0, nullptr);  // the first frame after a start has dt 0
}

void CustomActionTest::TearDown() {
  engine::Director::destroyInstance();
  // Drained once the director is gone, so objects left in the pool by one test do not reach the
  // next.
  engine::AutoreleasePool::current().drain();
  engine::setRandomSeed(1);
}

engine::Node* CustomActionTest::makeNode(engine::Vec2 position) {
  engine::Node* node = engine::Node::create();
  node->setPosition(position);
  scene_->addChild(node);
  return node;
}

void CustomActionTest::frame(float dt) { engine::Director::getInstance()->runFrame(dt, nullptr); }

void CustomActionTest::frames(int count, float dt) {
  for (int i = 0; i < count; ++i) frame(dt);
}

engine::Vec2 pointAt(engine::Vec2 centre, float radius, float degrees) {
  // Degrees become radians in double; radius 100 at 90 degrees around the origin gives (0, 100)
  // within rounding.
  const double a = degrees * std::numbers::pi / 180;
  return {static_cast<float>(centre.x + radius * std::cos(a)), static_cast<float>(centre.y + radius * std::sin(a))};
}

}  // namespace gt_testing
