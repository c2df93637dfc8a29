// Node geometry: the transform formula, parent chains, conversions and bounding boxes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "scene_fixture.h"

namespace engine {
namespace {

using testing::SceneTest;

// Each test builds nodes, places them with the setters, and compares where a point lands with
// numbers worked out by hand, to within 0.001 per axis. Geometry mostly travels as plain setup
// values that one helper writes onto a node, so a case is a row of numbers. Some tests read a lone
// node's own transform; others link nodes under a parent or the fixture's scene and go through the
// world-space conversions. Two properties are checked without fixed numbers: conversions undo each
// other, and a node changed step by step matches one set up afresh.
void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Filled by position in braces throughout the tests, so the field order matters. A row that stops
// after the size describes an unscaled, unturned node whose anchor counts.
struct NodeSetup {
  Vec2 position;
  Vec2 anchor;
  Size size;
  Vec2 scale{1, 1};
  float skewX = 0;  // degrees clockwise
  float skewY = 0;
  bool ignoreAnchor = false;
};

// Writes every field, defaults included, so a node can be given a second setup without keeping any
// turn or scale from the first.
void apply(Node* node, const NodeSetup& s) {
  node->setPosition(s.position);
  node->setAnchorPoint(s.anchor);
  node->setContentSize(s.size);
  node->setScale(s.scale.x, s.scale.y);
  node->setRotationSkewX(s.skewX);
  node->setRotationSkewY(s.skewY);
  node->setIgnoreAnchorPointForPosition(s.ignoreAnchor);
}

struct TransformCase {
  const char* name;
  NodeSetup setup;
  Vec2 point;     // content space
  Vec2 expected;  // parent space
};

class NodeTransformTest : public SceneTest {};

TEST_F(NodeTransformTest, ContentPointsLandWhereTheFormulaSays) {
  // Unless the anchor is ignored, the expected point is position + turn(scale * (point - anchor *
  // size)). For the case where scale pivots, the anchor point is (50, 25), so (0, 0) lies (-50,
  // -25) from it, doubles to (-100, -50) and lands at (100, 50). An ignored anchor still serves as
  // the pivot, but its offset is added back: (512, 384) + 0.2 * (-512, -384) gives (409.6, 307.2).
  const std::vector<TransformCase> cases = {
      {"plain node: content origin at the position", {{10, 20}, {0, 0}, {100, 50}}, {0, 0}, {10, 20}},
      {"plain node: far corner", {{10, 20}, {0, 0}, {100, 50}}, {100, 50}, {110, 70}},
      {"centred anchor lies on the position", {{200, 100}, {0.5f, 0.5f}, {100, 50}}, {50, 25}, {200, 100}},
      {"centred anchor: corner", {{200, 100}, {0.5f, 0.5f}, {100, 50}}, {0, 0}, {150, 75}},
      {"scale pivots around the anchor", {{200, 100}, {0.5f, 0.5f}, {100, 50}, {2, 2}}, {0, 0}, {100, 50}},
      {"negative x scale mirrors around the anchor", {{200, 100}, {0.5f, 0.5f}, {100, 50}, {-1, 1}}, {0, 0},
       {250, 75}},
      {"negative y scale mirrors around the anchor", {{200, 100}, {0.5f, 0.5f}, {100, 50}, {1, -1.2f}}, {0, 0},
       {150, 130}},
      {"non-uniform scale", {{200, 100}, {0.5f, 0.5f}, {100, 50}, {2, 0.5f}}, {100, 50}, {300, 112.5f}},
      {"rotation 90 clockwise turns x onto -y", {{0, 0}, {0, 0}, {10, 10}, {1, 1}, 90, 90}, {1, 0}, {0, -1}},
      {"rotation 90 clockwise turns y onto x", {{0, 0}, {0, 0}, {10, 10}, {1, 1}, 90, 90}, {0, 1}, {1, 0}},
      {"skew Y 180 alone flips horizontally", {{100, 100}, {0.5f, 0.5f}, {10, 10}, {1, 1}, 0, 180}, {0, 0},
       {105, 95}},
      {"skew Y 180 keeps the y axis", {{100, 100}, {0.5f, 0.5f}, {10, 10}, {1, 1}, 0, 180}, {5, 10}, {100, 105}},
      {"skew X alone turns the y axis only", {{0, 0}, {0, 0}, {10, 10}, {1, 1}, 90, 0}, {1, 1}, {2, 0}},
      {"rotation with non-uniform scale", {{0, 0}, {0, 0}, {10, 10}, {2, 1}, 30, 30}, {1, 1},
       {1.7320508f + 0.5f, -1 + 0.8660254f}},
      {"ignored anchor: unscaled corner at the position", {{30, 40}, {0.5f, 0.5f}, {1024, 768}, {1, 1}, 0, 0, true},
       {0, 0}, {30, 40}},
      {"ignored anchor: a scaled layer keeps its centre", {{0, 0}, {0.5f, 0.5f}, {1024, 768}, {0.2f, 0.2f}, 0, 0, true},
       {512, 384}, {512, 384}},
      {"ignored anchor: a scaled layer shrinks towards its centre",
       {{0, 0}, {0.5f, 0.5f}, {1024, 768}, {0.2f, 0.2f}, 0, 0, true}, {0, 0}, {409.6f, 307.2f}},
      {"ignored anchor: rotation pivots around the anchor",
       {{0, 0}, {0.5f, 0.5f}, {100, 100}, {1, 1}, 90, 90, true}, {100, 50}, {50, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new node for each case keeps one row's settings out of the next; no parent is needed to
    // read this transform.
    RefPtr<Node> node(Node::create());
    apply(node.get(), c.setup);
    expectNear(node->getNodeToParentTransform().apply(c.point), c.expected);
  }
}

TEST_F(NodeTransformTest, WorldPointsComposeThroughTheParentChain) {
  Node* parent = Node::create();
  parent->setPosition(100, 100);
  parent->setScale(2);
  Node* child = Node::create();
  child->setPosition(10, 0);
  child->setRotation(90);
  Node* grandchild = Node::create();
  grandchild->setPosition(0, 5);
  // The scene itself maps points unchanged, so the world numbers below come from these three nodes
  // alone.
  scene->addChild(parent);
  parent->addChild(child);
  child->addChild(grandchild);

  // (1, 0) turns clockwise to (0, -1), moves to (10, -1) in the parent, then doubles and shifts by
  // 100 to (120, 98).
  expectNear(child->convertToWorldSpace({1, 0}), {120, 98});
  // (0, 5) in the child's space is 5 along its y axis, turned onto +x, then doubled.
  expectNear(grandchild->convertToWorldSpace({0, 0}), {130, 100});
  expectNear(grandchild->convertToNodeSpace({130, 100}), {0, 0});
}

TEST_F(NodeTransformTest, WorldSpaceUnderAScaledLayerMatchesItsContent) {
  // The play field: a window-sized layer at scale 0.8, a sprite-like child at its centre.
  Node* layer = Node::create();
  // The layer's centre stays at (512, 384) whatever its scale, so only the child's distance from
  // it shrinks: 100 * 0.8 = 80.
  apply(layer, {{0, 0}, {0.5f, 0.5f}, {1024, 768}, {0.8f, 0.8f}, 0, 0, true});
  Node* child = Node::create();
  child->setPosition(512 + 100, 384);
  scene->addChild(layer);
  layer->addChild(child);
  expectNear(child->convertToWorldSpace({0, 0}), {512 + 80, 384});
}

TEST_F(NodeTransformTest, ConversionsAreExactInverses) {
  // Every setup has non-zero scales and axes that are not parallel; otherwise its transform would
  // have no inverse. Mirroring, unequal skews and an ignored anchor are all among them, and each
  // setup serves both as parent and as child.
  const std::vector<NodeSetup> setups = {
      {{10, 20}, {0, 0}, {100, 50}},
      {{-40, 300}, {0.5f, 0.5f}, {64, 32}, {-1.2f, 1.2f}, 33, 33},
      {{5, 5}, {0.25f, 0.75f}, {10, 90}, {0.3f, 0.5f}, 0, 180},
      {{0, 0}, {0.5f, 0.5f}, {1024, 768}, {0.2f, 0.2f}, -15, 20, true},
  };
  const std::vector<Vec2> points = {{0, 0}, {1, 2}, {-30, 47.5f}, {512, 384}};
  for (const auto& outer : setups) {
    for (const auto& inner : setups) {
      // The parent stays outside the scene, so it is the root here and its parent space is world
      // space.
      RefPtr<Node> parent(Node::create());
      Node* child = Node::create();
      apply(parent.get(), outer);
      apply(child, inner);
      parent->addChild(child);
      for (Vec2 p : points) {
        Vec2 world = child->convertToWorldSpace(p);
        Vec2 back = child->convertToNodeSpace(world);
        // Two nested scales of 0.2 make 0.04, so the way back magnifies rounding errors about 25
        // times; hence a wider tolerance than in the other tests.
        EXPECT_NEAR(back.x, p.x, 2e-2f);
        EXPECT_NEAR(back.y, p.y, 2e-2f);
        Vec2 backAR = child->convertToNodeSpaceAR(child->convertToWorldSpaceAR(p));
        EXPECT_NEAR(backAR.x, p.x, 2e-2f);
        EXPECT_NEAR(backAR.y, p.y, 2e-2f);
      }
    }
  }
}

TEST_F(NodeTransformTest, AnchorRelativeFormsMeasureFromTheAnchor) {
  Node* node = Node::create();
  apply(node, {{200, 100}, {0.5f, 0.5f}, {100, 50}});
  scene->addChild(node);
  expectNear(node->convertToWorldSpaceAR({0, 0}), {200, 100});
  // The anchor sits at (200, 100), so (210, 95) is (10, -5) from it. Measured from the content
  // origin, the anchor's own (50, 25) is added, which gives (60, 20) below.
  expectNear(node->convertToNodeSpaceAR({210, 95}), {10, -5});
  expectNear(node->convertToNodeSpace({210, 95}), {60, 20});
}

TEST_F(NodeTransformTest, BoundingBoxIsTheAxisAlignedBoxInTheParent) {
  RefPtr<Node> node(Node::create());
  // A quarter turn swaps the sides: the 100 x 50 box becomes 50 wide and 100 high, still centred
  // on the origin.
  apply(node.get(), {{0, 0}, {0.5f, 0.5f}, {100, 50}, {1, 1}, 90, 90});
  Rect box = node->getBoundingBox();
  EXPECT_NEAR(box.minX(), -25, 1e-3f);
  EXPECT_NEAR(box.minY(), -50, 1e-3f);
  EXPECT_NEAR(box.size.width, 50, 1e-3f);
  EXPECT_NEAR(box.size.height, 100, 1e-3f);

  // Scale -2 sends the 20 wide content left from x = 10 to x = -30, yet the box must report its
  // lower edge and a positive width of 40.
  apply(node.get(), {{10, 10}, {0, 0}, {20, 10}, {-2, 1}});
  EXPECT_EQ(node->getBoundingBox(), Rect(-30, 10, 40, 10));
}

// The transform is cached in two parts (rotation and scale; the rest). Whatever order the setters
// come in, with reads in between, the result is that of a node set up fresh.
TEST_F(NodeTransformTest, TheCachedTransformFollowsEveryChange) {
  using Change = void (*)(Node*);
  struct Step {
    const char* name;
    Change change;
  };
  // Setters that touch the rotation and scale part alternate with those that touch the rest, so
  // each part gets changed while the other is already cached.
  const std::vector<Step> steps = {
      {"move", [](Node* n) { n->setPosition(40, -12); }},
      {"turn", [](Node* n) { n->setRotation(33); }},
      {"move again", [](Node* n) { n->setPositionX(7); }},
      {"scale", [](Node* n) { n->setScale(-1.5f, 0.5f); }},
      {"skew y", [](Node* n) { n->setRotationSkewY(-70); }},
      {"anchor", [](Node* n) { n->setAnchorPoint({0.25f, 1}); }},
      {"size", [](Node* n) { n->setContentSize({30, 18}); }},
      {"skew x", [](Node* n) { n->setRotationSkewX(120); }},
      {"scale x", [](Node* n) { n->setScaleX(2); }},
      {"ignore anchor", [](Node* n) { n->setIgnoreAnchorPointForPosition(true); }},
      {"scale y", [](Node* n) { n->setScaleY(-3); }},
      {"move last", [](Node* n) { n->setPositionY(99); }},
  };
  RefPtr<Node> cached(Node::create());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(steps[i].name);
    steps[i].change(cached.get());
    RefPtr<Node> fresh(Node::create());
    // The fresh node replays all changes so far and is read only afterwards, while the cached one
    // was read after each step. A setter that failed to mark its part as outdated would make the
    // two differ.
    for (std::size_t j = 0; j <= i; ++j) steps[j].change(fresh.get());
    // Three points that are not on one line fix an affine transform completely, so agreement here
    // means the whole transforms agree.
    for (Vec2 p : {Vec2{0, 0}, Vec2{10, 4}, Vec2{-3, 25}})
      expectNear(cached->getNodeToParentTransform().apply(p), fresh->getNodeToParentTransform().apply(p));
  }
}

TEST_F(NodeTransformTest, RotationReadsSkewXAndSetsBoth) {
  RefPtr<Node> node(Node::create());
  node->setRotation(30);
  EXPECT_EQ(node->getRotationSkewX(), 30);
  EXPECT_EQ(node->getRotationSkewY(), 30);
  // Changing skew Y alone leaves the reported rotation at 30, because the getter looks at skew X.
  node->setRotationSkewY(180);
  EXPECT_EQ(node->getRotation(), 30);
}

TEST_F(NodeTransformTest, DefaultsOfNodesScenesAndLayers) {
  RefPtr<Node> node(Node::create());
  EXPECT_EQ(node->getAnchorPoint(), Vec2(0, 0));
  EXPECT_EQ(node->getContentSize(), Size(0, 0));
  EXPECT_FALSE(node->isIgnoreAnchorPointForPosition());
  EXPECT_EQ(scene->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(scene->getContentSize(), Size(1024, 768));
  EXPECT_TRUE(scene->isIgnoreAnchorPointForPosition());
  // Scene space is world space.
  expectNear(scene->convertToWorldSpace({12, 34}), {12, 34});
}

}  // namespace
}  // namespace engine
