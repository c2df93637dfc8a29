// Physics: what our layer costs on top of Chipmunk.
//
// A closed 640 x 640 box (four kinematic walls) holds 300 circles of radius 8 that fly about
// with elastic bounces, so every frame has a steady crop of contacts (a few dozen). The same
// bodies, from the same seed, exist twice:
//  - through our layer: nodes under a layer node in a running scene, each with a PhysicsBody
//    (category/contact-test/collision all set so every pair is reported), one contact listener
//    with all four callbacks counting; one frame = PhysicsWorld::update(1/60 s), i.e. node->body
//    sync, the step with routing and callbacks, the after-step queue and body->node sync;
//  - bare: a cpSpace with the same bodies and shapes and Chipmunk's default handler; one frame
//    = cpSpaceStep(1/60 s).
// BM_LayerOverBareRatio interleaves the two, frame for frame, and reports both times and their
// ratio as counters (target: ratio <= 1.5). Set-up and 30 warm-up frames are not timed.
//
//   cmake --build build --target gt_physics_bench && build/benchmarks/gt_physics_bench

#include <benchmark/benchmark.h>
#include <chipmunk/chipmunk.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "engine/app/director.h"
#include "engine/base/ref.h"
#include "engine/physics/chipmunk_space.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace {

using engine::Vec2;

constexpr int kBodies = 300;
constexpr float kRadius = 8;
constexpr float kBox = 640;
constexpr float kWall = 40;
constexpr float kDt = 1.0f / 60;

struct Start {
  Vec2 position, velocity;
};

std::vector<Start> starts() {
  std::mt19937 random(2024);
  std::uniform_real_distribution<float> place(kRadius, kBox - kRadius);
  std::uniform_real_distribution<float> speed(-120, 120);
  std::vector<Start> out;
  for (int i = 0; i < kBodies; ++i) out.push_back({{place(random), place(random)}, {speed(random), speed(random)}});
  return out;
}

// Walls as (centre, size).
struct Wall {
  Vec2 center;
  engine::Size size;
};
const Wall kWalls[] = {{{kBox / 2, -kWall / 2}, {kBox + 2 * kWall, kWall}},
                       {{kBox / 2, kBox + kWall / 2}, {kBox + 2 * kWall, kWall}},
                       {{-kWall / 2, kBox / 2}, {kWall, kBox}},
                       {{kBox + kWall / 2, kBox / 2}, {kWall, kBox}}};

class OurLayer {
public:
  OurLayer() {
    engine::Director* director = engine::Director::getInstance();
    scene_ = engine::Scene::create();
    world_ = engine::PhysicsWorld::createFor(scene_);
    world_->setGravity({0, 0});
    engine::Node* layer = engine::Node::create();
    scene_->addChild(layer);
    const engine::PhysicsMaterial bouncy{1, 1, 0};
    for (const Start& s : starts()) {
      engine::Node* node = engine::Node::create();
      node->setPosition(s.position);
      auto* body = engine::PhysicsBody::createCircle(kRadius, bouncy);
      body->setRotationEnable(false);
      body->setBitmasks(1, 1, 1);
      body->setVelocity(s.velocity);
      node->setPhysicsBody(body);
      layer->addChild(node);
    }
    for (const Wall& w : kWalls) {
      engine::Node* node = engine::Node::create();
      node->setPosition(w.center);
      auto* body = engine::PhysicsBody::createBox(w.size, bouncy);
      body->setMass(engine::kPhysicsInfinity);
      body->setBitmasks(1, 1, 1);
      node->setPhysicsBody(body);
      layer->addChild(node);
    }
    auto* listener = engine::EventListenerPhysicsContact::create();
    listener->onContactBegin = [this](const engine::PhysicsContact&) { return ++reports_, true; };
    listener->onContactPreSolve = [this](const engine::PhysicsContact&) { return ++reports_, true; };
    listener->onContactPostSolve = [this](const engine::PhysicsContact&) { ++reports_; };
    listener->onContactSeparate = [this](const engine::PhysicsContact&) { ++reports_; };
    world_->addContactListener(listener, layer);
    director->runWithScene(scene_);
    engine::AutoreleasePool::current().drain();
  }
  ~OurLayer() { engine::Director::destroyInstance(); }
  void frame() { world_->update(kDt); }
  long reports() const { return reports_; }

private:
  engine::Scene* scene_;
  engine::PhysicsWorld* world_;
  long reports_ = 0;
};

class BareChipmunk {
public:
  BareChipmunk() : space_(engine::physics_detail::newQuietSpace()) {
    for (const Start& s : starts()) {
      cpBody* body = cpSpaceAddBody(space_, cpBodyNew(kRadius * kRadius * 3.14159 , INFINITY));
      cpBodySetPosition(body, cpv(s.position.x, s.position.y));
      cpBodySetVelocity(body, cpv(s.velocity.x, s.velocity.y));
      addShape(cpCircleShapeNew(body, kRadius, cpvzero));
      bodies_.push_back(body);
    }
    for (const Wall& w : kWalls) {
      cpBody* body = cpSpaceAddBody(space_, cpBodyNewKinematic());
      cpBodySetPosition(body, cpv(w.center.x, w.center.y));
      addShape(cpBoxShapeNew(body, w.size.width, w.size.height, 0));
      bodies_.push_back(body);
    }
  }
  ~BareChipmunk() {
    for (cpShape* shape : shapes_) {
      cpSpaceRemoveShape(space_, shape);
      cpShapeFree(shape);
    }
    for (cpBody* body : bodies_) {
      cpSpaceRemoveBody(space_, body);
      cpBodyFree(body);
    }
    cpSpaceFree(space_);
  }
  void frame() { cpSpaceStep(space_, kDt); }

private:
  void addShape(cpShape* shape) {
    cpShapeSetElasticity(shape, 1);
    cpShapeSetFriction(shape, 0);
    shapes_.push_back(cpSpaceAddShape(space_, shape));
  }
  cpSpace* space_;
  std::vector<cpBody*> bodies_;
  std::vector<cpShape*> shapes_;
};

void warmUp(OurLayer& ours, BareChipmunk& bare) {
  for (int i = 0; i < 30; ++i) {
    ours.frame();
    bare.frame();
  }
}

void BM_OurLayerFrame(benchmark::State& state) {
  OurLayer ours;
  BareChipmunk bare;
  warmUp(ours, bare);
  long before = ours.reports();
  for (auto _ : state) ours.frame();
  state.counters["reports_per_frame"] =
      benchmark::Counter(static_cast<double>(ours.reports() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OurLayerFrame)->Unit(benchmark::kMicrosecond);

void BM_BareChipmunkStep(benchmark::State& state) {
  OurLayer ours;
  BareChipmunk bare;
  warmUp(ours, bare);
  for (auto _ : state) bare.frame();
}
BENCHMARK(BM_BareChipmunkStep)->Unit(benchmark::kMicrosecond);

void BM_LayerOverBareRatio(benchmark::State& state) {
  OurLayer ours;
  BareChipmunk bare;
  warmUp(ours, bare);
  using Clock = std::chrono::steady_clock;
  Clock::duration oursTime{}, bareTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    ours.frame();
    auto t1 = Clock::now();
    bare.frame();
    auto t2 = Clock::now();
    oursTime += t1 - t0;
    bareTime += t2 - t1;
  }
  double n = static_cast<double>(state.iterations());
  double oursUs = std::chrono::duration<double, std::micro>(oursTime).count() / n;
  double bareUs = std::chrono::duration<double, std::micro>(bareTime).count() / n;
  state.counters["ours_us"] = oursUs;
  state.counters["bare_us"] = bareUs;
  state.counters["ratio"] = oursUs / bareUs;
}
BENCHMARK(BM_LayerOverBareRatio)->Unit(benchmark::kMicrosecond);

}  // namespace
