// The world reports contacts in the same order, and its bodies end up in the same places, in every
// run of the same scene, wherever its objects happen to lie in memory: Chipmunk keeps touching
// pairs in a cache ordered by shape addresses, and the world must not let that order through.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/director.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

using Code = PhysicsContact::EventCode;

constexpr int kSpokes = 12;

std::string spokeName(int i) { return "spoke" + std::to_string(10 + i); }  // sorts as made

// A hub with kSpokes spokes round it, made one after another. Each spoke touches the hub only, and
// nothing pushes anything, so every report is about one hub-spoke pair.
class WheelTest : public PhysicsTest {
protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    hub_ = place("hub", circle(1, 2, 0), {200, 200});
    for (int i = 0; i < kSpokes; ++i) {
      const float angle = 6.2831853f * static_cast<float>((i * 5) % kSpokes) / kSpokes;  // not round in turn
      place(spokeName(i), circle(2, 1, 0), Vec2(200, 200) + Vec2(std::cos(angle), std::sin(angle)) * 18);
    }
    frames(1);
  }

  // The spokes named by the reports of `code`, in the order they came.
  std::vector<std::string> spokesReported(Code code) const {
    std::vector<std::string> names;
    for (const ContactEvent& e : events_) {
      if (e.code == code) names.push_back(e.second);  // "hub" sorts first
    }
    return names;
  }

  static std::vector<std::string> spokesAsMade() {
    std::vector<std::string> names;
    for (int i = 0; i < kSpokes; ++i) names.push_back(spokeName(i));
    return names;
  }

  Node* hub_ = nullptr;
};

// The two ways a pair ends: found by a step (the hub moved away), or at once (the hub left).
enum class Parting { HubMovedAway, HubLeftTheScene };
class WheelPartingTest : public WheelTest, public ::testing::WithParamInterface<Parting> {};

TEST_P(WheelPartingTest, EndsComeInTheOrderTheShapesWereMade) {
  clearEvents();
  if (GetParam() == Parting::HubMovedAway) {
    hub_->setPosition(900, 900);
    frames(1);
  } else {
    hub_->removeFromParent();
  }
  EXPECT_EQ(spokesReported(Code::Separate), spokesAsMade());
  EXPECT_FALSE(deadNodeReported_);
}

INSTANTIATE_TEST_SUITE_P(BothWays, WheelPartingTest,
                         ::testing::Values(Parting::HubMovedAway, Parting::HubLeftTheScene),
                         [](const ::testing::TestParamInfo<Parting>& parting) {
                           return parting.param == Parting::HubMovedAway ? "HubMovedAway" : "HubLeftTheScene";
                         });

// --- a fixed outcome -------------------------------------------------------------------------------

constexpr int kBalls = 24;
constexpr int kSceneFrames = 600;

// FNV-1a over the bit patterns of the balls' final positions.
std::uint64_t hashPositions(const std::vector<Node*>& balls) {
  std::uint64_t hash = 14695981039346656037ull;
  auto mix = [&hash](float value) {
    std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i, bits >>= 8) hash = (hash ^ (bits & 0xFF)) * 1099511628211ull;
  };
  for (const Node* ball : balls) {
    mix(ball->getPosition().x);
    mix(ball->getPosition().y);
  }
  return hash;
}

// Balls thrown about in a walled yard for ten seconds. Every end of a contact speeds up or slows
// down the ball named second by a factor that depends on how many ends came before it, so the
// outcome depends on the order of the reports as much as on the solver. `ballast` blocks of
// memory are taken between the objects as they are made, which moves them to other addresses.
std::uint64_t runYard(int ballast) {
  std::vector<std::unique_ptr<char[]>> blocks;
  auto takeMemory = [&](int i) {
    for (int k = 0; k < ballast; ++k) blocks.push_back(std::make_unique<char[]>(static_cast<std::size_t>(24 + 40 * ((i + k) % 7))));
  };
  Director* director = Director::getInstance();
  Scene* scene = Scene::create();
  PhysicsWorld* world = PhysicsWorld::createFor(scene);
  world->setGravity({0, 0});

  struct Wall {
    Vec2 centre;
    Size size;
  };
  for (const Wall& wall : {Wall{{200, -10}, {440, 20}}, Wall{{200, 410}, {440, 20}}, Wall{{-10, 200}, {20, 440}},
                           Wall{{410, 200}, {20, 440}}}) {
    takeMemory(0);
    PhysicsBody* body = PhysicsBody::createBox(wall.size, {1, 1, 0});
    body->setMass(kPhysicsInfinity);
    Node* node = Node::create();
    node->setPosition(wall.centre);
    node->setPhysicsBody(body);
    scene->addChild(node);
  }
  std::vector<Node*> balls;
  for (int i = 0; i < kBalls; ++i) {
    takeMemory(i);
    PhysicsBody* body = PhysicsBody::createCircle(9 + static_cast<float>(i % 4), {1, 1, 0});
    body->setRotationEnable(false);
    body->setVelocity({37.0f * static_cast<float>((i * 7) % 11 - 5), 23.0f * static_cast<float>((i * 5) % 13 - 6)});
    Node* node = Node::create();
    node->setName("ball");
    node->setPosition(40 + 64 * static_cast<float>(i % 6), 40 + 80 * static_cast<float>(i / 6));
    node->setPhysicsBody(body);
    scene->addChild(node);
    balls.push_back(node);
  }

  int ends = 0;
  auto* listener = EventListenerPhysicsContact::create();
  listener->onContactSeparate = [&ends](const PhysicsContact& contact) {
    Node* node = contact.getNodeB();
    const float factor = 0.9f + 0.05f * static_cast<float>(ends++ % 5);
    if (node && node->getName() == "ball") node->getPhysicsBody()->setVelocity(node->getPhysicsBody()->getVelocity() * factor);
  };
  Node* owner = Node::create();
  scene->addChild(owner);
  world->addContactListener(listener, owner);

  director->runWithScene(scene);
  director->runFrame(0, nullptr);
  for (int i = 0; i < kSceneFrames; ++i) director->runFrame(1.0f / 60, nullptr);
  EXPECT_GT(ends, 100) << "the balls met too seldom to test the order of their reports";
  const std::uint64_t hash = hashPositions(balls);
  Director::destroyInstance();
  return hash;
}

TEST(PhysicsOutcome, AScriptedYardEndsWithTheSameBodyPositionsWhereverItsObjectsLie) {
  // Worked out once; it changes only when the solver or the world's order of reports does.
  constexpr std::uint64_t kExpected = 9303630342805732146ull;
  for (int ballast : {0, 1, 3}) {
    EXPECT_EQ(runYard(ballast), kExpected) << "with " << ballast << " blocks taken between the objects";
  }
}

}  // namespace
}  // namespace engine::testing
