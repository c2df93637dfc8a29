/*
 * Builds and tears down the running scene in which probes record their collision callbacks. Each
 * probe writes through a raw pointer into the log vector owned by the fixture, so the tests can
 * check both the order and the number of calls.
 */
#include "collision_fixture.h"

#include <algorithm>

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/physics/physics_body.h"

namespace gt_testing {

namespace {
void silentLog(const std::string&) {}
}  // namespace

CollisionProbe* CollisionProbe::create(const std::string& name, CallLog* log) {
  auto* probe = new CollisionProbe(log);
  probe->autorelease();
  probe->setName(name);
  return probe;
}

// A probe "a" told of a begin with "b" appends "a.begin(b)"; a null partner is written as "null".
void CollisionProbe::note(const char* call, engine::Node* other) {
  log_->push_back(getName() + "." + call + "(" + (other ? other->getName() : "null") + ")");
}

// While onBegin is set, acceptsBegin is ignored. Logging first keeps this entry ahead of those the
// callback causes.
bool CollisionProbe::contactBegin(engine::Node* other) {
  note("begin", other);
  return onBegin ? onBegin(other) : acceptsBegin;
}

void CollisionProbe::contactEnd(engine::Node* other) { note("end", other); }

bool CollisionProbe::contactPreSolve(engine::Node* other, const engine::PhysicsContact&) {
  note("preSolve", other);
  return acceptsPreSolve;
}

void CollisionProbe::contactPostSolve(engine::Node* other, const engine::PhysicsContact&) {
  note("postSolve", other);
}

void CollisionTest::SetUp() {
  engine::setLogSink(&silentLog);
  scene_ = engine::Scene::create();
  world_ = engine::PhysicsWorld::createFor(scene_);
  world_->setGravity({0, 0});
  manager_ = TMorlCollisionManager::getInstance();
  scene_->addChild(manager_);
  engine::Director::getInstance()->runWithScene(scene_);
  frames(1, 0);  // the first frame after a start has dt 0
}

// The silent sink is removed last, so messages logged during the teardown stay suppressed too.
void CollisionTest::TearDown() {
  engine::Director::destroyInstance();
  engine::AutoreleasePool::current().drain();
  engine::setLogSink(nullptr);
}

void CollisionTest::frames(int count, float dt) {
  for (int i = 0; i < count; ++i) engine::Director::getInstance()->runFrame(dt, nullptr);
}

// Masks, mass and rotation are set before the probe joins the scene, so no step runs with a
// half-configured body.
CollisionProbe* CollisionTest::place(const std::string& name, const TMorlPhysicsMasks& masks, engine::Vec2 position,
                                     float mass, float radius) {
  CollisionProbe* probe = CollisionProbe::create(name, &log_);
  probe->setPosition(position);
  engine::PhysicsBody* body = engine::PhysicsBody::createCircle(radius, {1, 0, 1});
  masks.applyTo(body);
  body->setMass(mass);
  body->setRotationEnable(false);
  probe->setPhysicsBody(body);
  scene_->addChild(probe);
  return probe;
}

// Matches whole entries only: "a.begin(b)" does not count "b.begin(a)".
int CollisionTest::count(const std::string& entry) const {
  return static_cast<int>(std::count(log_.begin(), log_.end(), entry));
}

}  // namespace gt_testing
