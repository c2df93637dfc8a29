// Bodies and their nodes: where shapes lie in the world, how bodies move their nodes, masses.

#include "engine/physics/physics_body.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

using Code = PhysicsContact::EventCode;

constexpr float kTolerance = 1e-3f;

void expectNear(Vec2 actual, Vec2 expected, float tolerance = kTolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// --- an offset circle on a turning, scaled parent ----------------------------------------------

struct OrbitCase {
  float rotation;  // degrees, clockwise
  float scale;
  Vec2 center;     // expected world centre of the circle
};

class Orbit : public PhysicsTest, public ::testing::WithParamInterface<OrbitCase> {};

// The anchor stays at (400, 300) and the circle's centre lies 50 * scale away from it, turned
// clockwise with y pointing up. At 270 degrees and scale 0.5 the offset is 25 and points up, which
// gives (400, 325); at 30 degrees and scale 2 it is 100 long, so the centre moves 86.6 right and
// 50 down.
TEST_P(Orbit, TheOffsetCircleTurnsAndScalesWithItsParent) {
  const OrbitCase& c = GetParam();
  Node* parent = Node::create();
  parent->setPosition(400, 300);
  parent->setRotation(c.rotation);
  parent->setScale(c.scale);
  scene_->addChild(parent);
  auto* body = PhysicsBody::createCircle(10, {}, {50, 0});  // 50 to the right of the anchor
  // With an infinite mass the body is kinematic: it follows its node, so the parent's transform
  // alone decides where the circle lies.
  body->setMass(kPhysicsInfinity);
  Node* node = place("player", body, {0, 0}, parent);
  frames(1);
  PhysicsShape* shape = body->getShapes().at(0);
  expectNear(shape->getWorldCenter(), c.center);
  EXPECT_NEAR(shape->getWorldRadius(), 10 * c.scale, kTolerance);
  EXPECT_EQ(node->getPosition(), Vec2(0, 0)) << "a kinematic body never moves its node";
}

INSTANTIATE_TEST_SUITE_P(RotationsAndScales, Orbit,
                         ::testing::Values(OrbitCase{0, 1, {450, 300}},
                                           OrbitCase{90, 1, {400, 250}},  // clockwise: down
                                           OrbitCase{180, 2, {300, 300}},
                                           OrbitCase{270, 0.5f, {400, 325}},
                                           OrbitCase{30, 2, {400 + 100 * 0.8660254f, 300 - 100 * 0.5f}}));

// Here the node that carries the body turns, not a parent, and the offset swings the circle round
// the node's position. The probe waits 50 points below that position, where the circle arrives
// after 90 degrees.
TEST_F(PhysicsTest, AnOrbitingCircleMeetsWhatLiesOnItsPath) {
  Node* turning = TrackedNode::create("player");
  turning->setPosition(400, 300);
  auto* body = PhysicsBody::createCircle(10, {}, {50, 0});
  body->setMass(kPhysicsInfinity);
  body->setBitmasks(1, 1, 1);
  turning->setPhysicsBody(body);
  scene_->addChild(turning);
  place("probe", circle(1, 1, 1), {400, 250});  // a quarter turn clockwise from the circle
  frames(1);
  EXPECT_EQ(count(Code::Begin, "player", "probe"), 0);
  // Nine steps of 10 degrees sweep the quarter turn. The centres start 70.7 apart and touch below
  // 20, the sum of the radii: with 20 degrees left, at step 7, the distance is 2 * 50 * sin(10°),
  // about 17.4. The whole approach must give a single Begin.
  for (int step = 1; step <= 9; ++step) {
    turning->setRotation(10.0f * static_cast<float>(step));
    frames(1);
  }
  EXPECT_EQ(count(Code::Begin, "player", "probe"), 1);
  EXPECT_EQ(turning->getPosition(), Vec2(400, 300));
}

// --- shapes follow world scale -------------------------------------------------------------------

struct ScaleCase {
  const char* what;
  Vec2 parentScale, nodeScale;
  float parentRotation;
  Size box;        // the shape: a box of this size when width > 0, else a circle of radius 10
  Size bounds;     // expected world bounding box size
};

class WorldScale : public PhysicsTest, public ::testing::WithParamInterface<ScaleCase> {};

// The shape's size is multiplied by the node's scale and the parent's, and then turned. For
// box_turned_quarter, 20 x 10 becomes 40 x 10 under the node's {2, 1}, and the parent's 90 degrees
// make its bounds 10 x 40.
TEST_P(WorldScale, ShapesTakeTheNodesWorldScale) {
  const ScaleCase& c = GetParam();
  Node* parent = Node::create();
  parent->setPosition(500, 400);
  parent->setScale(c.parentScale.x, c.parentScale.y);
  parent->setRotation(c.parentRotation);
  scene_->addChild(parent);
  PhysicsBody* body = c.box.width > 0 ? PhysicsBody::createBox(c.box) : PhysicsBody::createCircle(10);
  Node* node = place("scaled", body, {0, 0}, parent);
  // The node is scaled after it has joined the scene with its body, so the shape has to take up a
  // scale that changes later, not just the one it started with.
  node->setScale(c.nodeScale.x, c.nodeScale.y);
  frames(1);
  Rect bounds = body->getShapes().at(0)->getWorldBounds();
  EXPECT_NEAR(bounds.size.width, c.bounds.width, kTolerance);
  EXPECT_NEAR(bounds.size.height, c.bounds.height, kTolerance);
  // The node sits at its parent's origin and the shape is centred on it, so no scale, mirroring or
  // turn may shift the centre.
  expectNear({bounds.midX(), bounds.midY()}, {500, 400});
}

INSTANTIATE_TEST_SUITE_P(
    Scales, WorldScale,
    ::testing::Values(
        ScaleCase{"box_unscaled", {1, 1}, {1, 1}, 0, {20, 10}, {20, 10}},
        ScaleCase{"box_wave_start", {1, 1}, {0.3f, 0.5f}, 0, {20, 10}, {6, 5}},
        ScaleCase{"box_play_layer_times_node", {0.8f, 0.8f}, {0.5f, 0.5f}, 0, {20, 10}, {8, 4}},
        ScaleCase{"box_mirrored", {1, 1}, {-1, 1}, 0, {20, 10}, {20, 10}},
        ScaleCase{"box_turned_quarter", {1, 1}, {2, 1}, 90, {20, 10}, {10, 40}},
        ScaleCase{"circle_uniform", {0.7f, 0.7f}, {1, 1}, 0, {0, 0}, {14, 14}},
        // Non-uniform: the radius takes the mean of the two axis scales, (0.3 + 0.5) / 2.
        ScaleCase{"circle_non_uniform", {1, 1}, {0.3f, 0.5f}, 0, {0, 0}, {8, 8}}),
    [](const ::testing::TestParamInfo<ScaleCase>& tested) { return std::string(tested.param.what); });

// Both bodies have infinite mass and stand still, so only the change of scale can close the gap.
// At full scale the radii add up to 20, more than the 17 between the centres, and the pair begins
// to touch.
TEST_F(PhysicsTest, HitAreasGrowWithTheNodesScale) {
  Node* lollipop = place("lollipop", circle(1, 1, 1, kPhysicsInfinity), {100, 100});
  lollipop->setScale(0.5f);
  place("zombie", circle(1, 1, 1, kPhysicsInfinity), {117, 100});  // 17 apart: radii 5 + 10 miss
  frames(2);
  EXPECT_EQ(count(Code::Begin, "lollipop", "zombie"), 0);
  lollipop->setScale(1.0f);
  frames(1);
  EXPECT_EQ(count(Code::Begin, "lollipop", "zombie"), 1);
}

// Mirroring turns the corners' order from counter-clockwise to clockwise, and the polygon must
// still collide. The mirrored arrow covers x from 70 to 100 and meets the left circle, which spans
// 70 to 90. Unmirrored it would reach 130 and hit the right circle, which starts at 125, so the
// two counts tell the cases apart.
TEST_F(PhysicsTest, AMirroredPolygonStillTouches) {
  auto* body = PhysicsBody::createPolygon({{0, -5}, {30, 0}, {0, 5}}, {}, {});  // points to +x
  body->setBitmasks(1, 1, 1);
  body->setMass(kPhysicsInfinity);
  Node* arrow = place("arrow", body, {100, 100});
  arrow->setScaleX(-1);  // now points to -x
  place("left", circle(1, 1, 1), {80, 100});
  place("right", circle(1, 1, 1), {135, 100});
  frames(1);
  EXPECT_EQ(count(Code::Begin, "arrow", "left"), 1);
  EXPECT_EQ(count(Code::Begin, "arrow", "right"), 0);
}

// --- several shapes on one body ----------------------------------------------------------------

TEST_F(PhysicsTest, EveryShapeOfABodyTouchesAndTurnsWithIt) {
  // The long sensor: a wedge to the right plus a small circle at the anchor.
  auto* sensor = PhysicsBody::createPolygon({{0, -10}, {100, -40}, {100, 40}, {0, 10}}, {1, 0, 1});
  sensor->addShape(PhysicsShape::createCircle(12, {1, 0, 1}));
  sensor->setBitmasks(0x10, 0x01, 0x01);
  // Contacts cannot turn the sensor, so the node's rotation below is the only turn it makes.
  sensor->setRotationEnable(false);
  Node* node = place("sensor", sensor, {400, 300});
  node->setRotation(90);  // the wedge now points down
  auto zombie = [](float mass) { return circle(0x0F, 0xF1, 0xF1, mass); };
  // The centres are 15 apart, within the 12 + 10 of the two circles, while the turned wedge begins
  // at y = 300, 5 points below this zombie's lower edge.
  place("near", zombie(50), {400, 315});     // only the circle reaches it
  // Down the turned wedge, 80 points from the anchor, its half width is 10 + 30 * 0.8 = 34, so the
  // zombie's centre is well inside. The sensor's small circle ends long before that.
  place("below", zombie(50), {400, 220});    // inside the turned wedge
  place("right", zombie(50), {480, 300});    // where the wedge was before the turn
  frames(1);
  EXPECT_EQ(count(Code::Begin, "sensor", "near"), 1);
  EXPECT_EQ(count(Code::Begin, "sensor", "below"), 1);
  EXPECT_EQ(count(Code::Begin, "sensor", "right"), 0);
  EXPECT_EQ(sensor->getShapes().size(), 2u);
}

// --- the anchor point ---------------------------------------------------------------------------

struct AnchorCase {
  const char* what;
  Vec2 anchor;
  bool ignoreAnchor;  // layers place their corner, not their anchor, at the position
  Vec2 bodyAt;        // expected world position of the body for a node at (100, 100), size (40, 20)
};

class AnchorPoint : public PhysicsTest, public ::testing::WithParamInterface<AnchorCase> {};

// For a layer the position names the corner, so the body lies at position + anchor * size: {0.5,
// 0.5} of 40 x 20 gives (120, 110). When the body moves, that offset has to be taken off again, or
// the node would jump by it on the first frame.
TEST_P(AnchorPoint, TheBodySitsOnTheAnchorPointAndMovesTheNodeFromThere) {
  const AnchorCase& c = GetParam();
  Node* node = TrackedNode::create("node");
  // The node is built by hand because place() gives no size, and without one each anchor would
  // fall on the same point.
  node->setContentSize({40, 20});
  node->setAnchorPoint(c.anchor);
  node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
  node->setPosition(100, 100);
  node->setPhysicsBody(circle(1, 1, 1));
  scene_->addChild(node);
  frames(1);
  expectNear(node->getPhysicsBody()->getPosition(), c.bodyAt);
  node->getPhysicsBody()->setVelocity({60, 0});
  frames(60);
  expectNear(node->getPhysicsBody()->getPosition(), c.bodyAt + Vec2{60, 0}, 0.01f);
  // One second at 60 points per second moves the position by 60 in each case, whether it names the
  // anchor or the corner.
  expectNear(node->getPosition(), {160, 100}, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchorPoint,
    ::testing::Values(AnchorCase{"corner", {0, 0}, false, {100, 100}},
                      AnchorCase{"centre", {0.5f, 0.5f}, false, {100, 100}},
                      AnchorCase{"centre_of_a_layer", {0.5f, 0.5f}, true, {120, 110}},
                      AnchorCase{"right_edge_of_a_layer", {1, 0}, true, {140, 100}}),
    [](const ::testing::TestParamInfo<AnchorCase>& tested) { return std::string(tested.param.what); });

// --- mass and motion ---------------------------------------------------------------------------

TEST_F(PhysicsTest, InfiniteMassBodiesAreNeverPushed) {
  // Two ways to be immovable: an infinite mass, or not dynamic.
  PhysicsBody* barrel = circle(1, 1, 1, kPhysicsInfinity);
  PhysicsBody* player = circle(1, 1, 1);
  // Its mass stays 1; being not dynamic is what has to hold it in place.
  player->setDynamic(false);
  Node* barrelNode = place("barrel", barrel, {100, 100});
  Node* playerNode = place("player", player, {300, 100});
  Node* z1 = place("z1", circle(1, 1, 1, 1000), {130, 100});
  Node* z2 = place("z2", circle(1, 1, 1, 1000), {330, 100});
  // Unhindered, each walker would cover 60 points in the second and end 30 beyond the centre of
  // the body in its way.
  z1->getPhysicsBody()->setVelocity({-60, 0});
  z2->getPhysicsBody()->setVelocity({-60, 0});
  frames(60);
  // The comparison is exact on purpose: an immovable body may not drift even by a rounding error.
  EXPECT_EQ(barrelNode->getPosition(), Vec2(100, 100));
  EXPECT_EQ(playerNode->getPosition(), Vec2(300, 100));
  // The walkers stop against them instead of passing through.
  EXPECT_GT(z1->getPositionX(), 115);
  // The circles touch at 20 points between centres, here x = 320; the limit leaves 5 points for
  // the overlap the solver may allow.
  EXPECT_GT(z2->getPositionX(), 315);
  EXPECT_EQ(barrel->getMass(), kPhysicsInfinity);
}

struct VelocityCase {
  const char* what;
  Vec2 parentScale;
  float parentRotation;
  Vec2 expectedLocal;  // the node's position after one second of (60, 0) world points / s
};

class VelocityInParent : public PhysicsTest, public ::testing::WithParamInterface<VelocityCase> {};

// The world step of 60 points is turned back and divided by the parent's scale to give the local
// move: 60 / 0.8 = 75 for play_layer_scale, and 60 / 0.5 = 120 along y for turned_and_squashed.
// The world end point (260, 200) is therefore the same for all parents.
TEST_P(VelocityInParent, VelocityIsInWorldUnitsAndMovesTheNodeInItsParentsSpace) {
  const VelocityCase& c = GetParam();
  Node* parent = Node::create();
  parent->setPosition(200, 200);
  parent->setScale(c.parentScale.x, c.parentScale.y);
  parent->setRotation(c.parentRotation);
  scene_->addChild(parent);
  Node* node = place("walker", circle(1, 1, 1), {0, 0}, parent);
  node->getPhysicsBody()->setVelocity({60, 0});
  frames(60);
  expectNear(node->getPosition(), c.expectedLocal, 0.01f);
  expectNear(node->convertToWorldSpace({0, 0}), {260, 200}, 0.01f);
  // The velocity is still the one that was set: moving the node in its parent's space must not
  // convert it.
  expectNear(node->getPhysicsBody()->getVelocity(), {60, 0});
}

INSTANTIATE_TEST_SUITE_P(
    Parents, VelocityInParent,
    ::testing::Values(VelocityCase{"plain", {1, 1}, 0, {60, 0}},
                      VelocityCase{"play_layer_scale", {0.8f, 0.8f}, 0, {75, 0}},
                      VelocityCase{"half_scale", {0.5f, 0.5f}, 0, {120, 0}},
                      // Turned a quarter clockwise, the parent's y axis points along world +x.
                      VelocityCase{"turned_and_squashed", {2, 0.5f}, 90, {0, 120}}),
    [](const ::testing::TestParamInfo<VelocityCase>& tested) { return std::string(tested.param.what); });

// The first material value is the density. A 10 x 20 box at 0.5 weighs 100, and a circle without a
// material uses 0.1. A density of 0 would give no mass at all, so 1 takes its place.
TEST(PhysicsBodyMass, DefaultMassIsDensityTimesAreaOrOne) {
  EXPECT_NEAR(PhysicsBody::createBox({10, 20}, {0.5f, 0, 0})->getMass(), 100.0f, 1e-3f);
  EXPECT_NEAR(PhysicsBody::createCircle(10)->getMass(), 0.1f * std::numbers::pi_v<float> * 100, 1e-3f);
  EXPECT_EQ(PhysicsBody::createCircle(10, {0, 0, 0})->getMass(), 1.0f);  // the projectile
  auto* twoPieces = PhysicsBody::createBox({10, 10}, {1, 0, 1});
  // Shapes add up while no mass has been set: 100 * 1 + 100 * 2 = 300.
  twoPieces->addShape(PhysicsShape::createBox({10, 10}, {2, 0, 1}, {20, 0}));
  EXPECT_NEAR(twoPieces->getMass(), 300.0f, 1e-3f);
  twoPieces->setMass(0.2f);
  twoPieces->addShape(PhysicsShape::createCircle(5));
  EXPECT_EQ(twoPieces->getMass(), 0.2f) << "an explicit mass stays";
  // This test runs no director, so it empties the autorelease pool itself.
  AutoreleasePool::current().drain();
}

// addShape returns the shape when it takes it and null when another body already holds it, leaving
// the first owner unchanged. Removing the shape clears its link to the body. The pool is drained
// last because the test holds everything by raw pointers.
TEST(PhysicsBodyShapes, AShapeBelongsToOneBodyOnly) {
  auto* shape = PhysicsShape::createCircle(5);
  auto* first = PhysicsBody::create();
  auto* second = PhysicsBody::create();
  EXPECT_EQ(first->addShape(shape), shape);
  EXPECT_EQ(second->addShape(shape), nullptr);
  EXPECT_EQ(shape->getBody(), first);
  first->removeShape(shape);
  EXPECT_EQ(shape->getBody(), nullptr);
  EXPECT_TRUE(first->getShapes().empty());
  AutoreleasePool::current().drain();
}

// The body forgets its user data both when it passes straight to another node and when its node
// drops it, so a pointer meant for one owner cannot be read through the next.
TEST(PhysicsBodyUserData, APointerLeftForOneNodeNeverReachesAnother) {
  int first = 0;
  RefPtr<Node> one(Node::create()), other(Node::create());
  // This reference keeps the body alive after the last node lets go of it, so its user data can
  // still be read.
  RefPtr<PhysicsBody> body(PhysicsBody::create());
  one->setPhysicsBody(body.get());
  body->setUserData(&first);
  EXPECT_EQ(body->getUserData(), &first);
  other->setPhysicsBody(body.get());  // the body goes over to another node
  EXPECT_EQ(body->getUserData(), nullptr);
  body->setUserData(&first);
  other->setPhysicsBody(nullptr);
  EXPECT_EQ(body->getUserData(), nullptr);
  AutoreleasePool::current().drain();
}

}  // namespace
}  // namespace engine::testing
