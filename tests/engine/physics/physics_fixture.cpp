/*
 * Builds the scene in which the physics tests run and turns contact callbacks into a list that
 * they can count. SetUp connects world, listener and director; frames() then drives the director,
 * whose steps call record() through the listener, and count() searches what was recorded. A static
 * set of living nodes lets record() check an address before it uses the node behind it.
 */
#include "physics_fixture.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

// The space's record of pairs is Chipmunk's own: its private header declares this without C linkage.
extern "C" int cpHashSetCount(cpHashSet* set);

#include <algorithm>

#include "engine/app/director.h"
#include "engine/base/ref.h"

namespace engine::testing {

// A local static is made on first use, so the set exists before the first node enters itself.
std::set<const Node*>& TrackedNode::live() {
  static std::set<const Node*> nodes;
  return nodes;
}

TrackedNode* TrackedNode::create(const std::string& name) {
  auto* node = new TrackedNode();
  node->setName(name);
  return autoreleased(node);
}

void PhysicsTest::SetUp() {
  Director* director = Director::getInstance();
  scene_ = Scene::create();
  world_ = PhysicsWorld::createFor(scene_);
  // Without gravity, bodies move only by the velocities and contacts a test sets up.
  world_->setGravity({0, 0});

  auto* listener = EventListenerPhysicsContact::create();
  using Code = PhysicsContact::EventCode;
  // The report is recorded before the test's own callback runs, so it is kept even if that
  // callback removes nodes or refuses the contact. Without a callback the contact is accepted.
  listener->onContactBegin = [this](const PhysicsContact& c) {
    record(Code::Begin, c);
    return onBegin ? onBegin(c) : true;
  };
  listener->onContactPreSolve = [this](const PhysicsContact& c) {
    record(Code::PreSolve, c);
    return onPreSolve ? onPreSolve(c) : true;
  };
  listener->onContactPostSolve = [this](const PhysicsContact& c) { record(Code::PostSolve, c); };
  listener->onContactSeparate = [this](const PhysicsContact& c) {
    record(Code::Separate, c);
    if (onSeparate) onSeparate(c);
  };
  Node* owner = Node::create();
  owner->setName("listener");
  scene_->addChild(owner);
  world_->addContactListener(listener, owner);

  director->runWithScene(scene_);
  director->runFrame(0, nullptr);  // the first frame after a start has dt 0
}

void PhysicsTest::TearDown() { Director::destroyInstance(); }

void PhysicsTest::frames(int count, float dt) {
  for (int i = 0; i < count; ++i) Director::getInstance()->runFrame(dt, nullptr);
}

// The body is attached before the node joins the scene. The returned pointer is borrowed; the
// parent keeps the node.
Node* PhysicsTest::place(const std::string& name, PhysicsBody* body, Vec2 position, Node* parent) {
  Node* node = TrackedNode::create(name);
  node->setPosition(position);
  node->setPhysicsBody(body);
  (parent ? parent : scene_)->addChild(node);
  return node;
}

PhysicsBody* PhysicsTest::circle(std::uint32_t category, std::uint32_t contactTest,
                                 std::uint32_t collision, float mass) {
  PhysicsBody* body = PhysicsBody::createCircle(10, {1, 0, 1});
  body->setBitmasks(category, contactTest, collision);
  // Replaces the mass from density 1, which would be about 314 for radius 10.
  body->setMass(mass);
  body->setRotationEnable(false);
  return body;
}

void PhysicsTest::record(PhysicsContact::EventCode code, const PhysicsContact& contact) {
  Node* a = contact.getNodeA();
  Node* b = contact.getNodeB();
  if ((a && !TrackedNode::isAlive(a)) || (b && !TrackedNode::isAlive(b))) {
    deadNodeReported_ = true;
    return;
  }
  std::string na = a ? a->getName() : "<none>";
  std::string nb = b ? b->getName() : "<none>";
  if (nb < na) std::swap(na, nb);
  events_.push_back({code, na, nb});
}

int PhysicsTest::count(PhysicsContact::EventCode code, const std::string& a,
                       const std::string& b) const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const ContactEvent& e) {
    if (e.code != code) return false;
    if (b.empty()) return e.first == a || e.second == a;
    return (e.first == a && e.second == b) || (e.first == b && e.second == a);
  }));
}

int PhysicsTest::pairsChipmunkHolds() const { return cpHashSetCount(world_->getChipmunkSpace()->cachedArbiters); }

}  // namespace engine::testing
