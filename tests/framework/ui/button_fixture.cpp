/*
 * Adds the generated UI sheet to the touch stage, so tests can build buttons from real frames, and
 * turns a node's local size into the world points where the finger goes.
 */
#include "button_fixture.h"

#include <cstdlib>

#include "engine/files/file_utils.h"
#include "engine/gfx/font_cache.h"
#include "engine/gfx/sprite_frame_cache.h"

namespace gt_testing {

void ButtonTest::SetUp() {
  TouchTest::SetUp();
  const char* resources = std::getenv("GT_RESOURCES");
  ASSERT_NE(resources, nullptr) << "the tests read the generated sheets from GT_RESOURCES";
  // Kept before the root is replaced, so TearDown can put it back for later tests.
  previousRoot_ = engine::FileUtils::getInstance()->getResourceRoot();
  engine::FileUtils::getInstance()->setResourceRoot(resources);
  ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/plist/UI/GameUI1.plist"));
}

void ButtonTest::TearDown() {
  TouchTest::TearDown();
  engine::FileUtils::getInstance()->setResourceRoot(previousRoot_);
  engine::FontCache::destroyInstance();
}

engine::SpriteFrame* ButtonTest::frame(const std::string& name) {
  return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

engine::Vec2 ButtonTest::centre(engine::Node* node) {
  return node->convertToWorldSpace({node->getContentSize().width / 2, node->getContentSize().height / 2});
}

engine::Vec2 ButtonTest::outside(engine::Node* node) {
  // A node 100 by 40 gives local (210, 20), which is 110 past its right edge at mid height.
  return node->convertToWorldSpace({node->getContentSize().width * 2 + 10, node->getContentSize().height / 2});
}

}  // namespace gt_testing
