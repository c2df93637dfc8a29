// One director frame without drawing, with a crowd of nodes that all run action chains: the cost
// of the action step (and of the rest of an idle frame around it) at the game's busiest.
// See benchmarks/README.md for the method.

#include <benchmark/benchmark.h>

#include "engine/actions/actions.h"
#include "engine/app/director.h"
#include "engine/base/ref.h"
#include "engine/scene/scene.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;

// The kind of loop the game's moving decorations run: move, turn and fade, for ever.
Action* busyLoop(int i) {
  const float lean = (i % 2 == 0) ? 15.0f : -15.0f;
  return RepeatForever::create(Sequence::create({
      MoveBy::create(0.5f, Vec2{12, 4}),
      Spawn::create({RotateBy::create(0.25f, lean), FadeTo::create(0.25f, 128)}),
      CallFunc::create([] {}),
      MoveBy::create(0.5f, Vec2{-12, -4}),
      Spawn::create({RotateBy::create(0.25f, -lean), FadeTo::create(0.25f, 255)}),
  }));
}

// Builds the scene: `count` nodes, each running the loop, started at different phases so chains
// cross their child boundaries on different frames.
Scene* populate(int count) {
  Director* director = Director::getInstance();
  Scene* scene = Scene::create();
  director->runWithScene(scene);
  for (int i = 0; i < count; ++i) {
    Node* node = Node::create();
    node->setPosition(static_cast<float>(i % 64) * 16, static_cast<float>(i / 64) * 16);
    scene->addChild(node);
    node->runAction(busyLoop(i));
    director->runFrame(kFrame * static_cast<float>(i % 7) / 7, nullptr);
  }
  for (int i = 0; i < 10; ++i) director->runFrame(kFrame, nullptr);  // warm up
  return scene;
}

void BM_DirectorFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  populate(count);
  Director* director = Director::getInstance();
  for (auto _ : state) director->runFrame(kFrame, nullptr);
  state.SetItemsProcessed(state.iterations() * count);
  Director::destroyInstance();
}
BENCHMARK(BM_DirectorFrame)->Arg(2000)->Arg(200)->Unit(benchmark::kMicrosecond);

// The action step alone, for the same crowd: the part of the frame this engine module owns.
void BM_ActionStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  populate(count);
  ActionManager* actions = Director::getInstance()->getActionManager();
  for (auto _ : state) actions->update(kFrame);
  state.SetItemsProcessed(state.iterations() * count);
  Director::destroyInstance();
}
BENCHMARK(BM_ActionStep)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
