// The game manager's factories: frame animations, labels, clones, visibility and subtree pause.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/actions/animation.h"
#include "engine/files/file_utils.h"
#include "engine/gfx/image.h"
#include "engine/gfx/placeholder_frames.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/texture_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "game_manager_fixture.h"

namespace {

using FactoriesTest = gt_testing::GameManagerTest;

// Each call makes a new 2 by 2 texture, so frames built on it are separate objects and can be told
// apart by pointer.
engine::Texture* tinyTexture() { return engine::Texture::createWithImage(engine::Image(2, 2)); }

// Puts one frame per name into the frame cache and gives them back in the same order.
std::vector<engine::SpriteFrame*> cacheFrames(const std::vector<std::string>& names) {
  std::vector<engine::SpriteFrame*> frames;
  for (const std::string& name : names) {
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(tinyTexture());
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    frames.push_back(frame);
  }
  return frames;
}

// Gives the animation's frames in playing order as plain pointers, so that a test can compare them
// with the result of cacheFrames in one step.
std::vector<engine::SpriteFrame*> framesOf(engine::Animate* animate) {
  std::vector<engine::SpriteFrame*> frames;
  for (const auto& frame : animate->getAnimation()->getFrames()) frames.push_back(frame.get());
  return frames;
}

// Appends each ending as given, which leaves the choice between "1" and "01" to the test.
std::vector<std::string> numbered(const std::string& prefix, const std::vector<std::string>& endings) {
  std::vector<std::string> names;
  for (const std::string& ending : endings) names.push_back(prefix + ending);
  return names;
}

TEST_F(FactoriesTest, TheReviveCountdownPlaysEightFramesOverTenSeconds) {
  auto* manager = startManager();
  auto frames = cacheFrames(numbered("Brindlex_LoadingScreen_Timer_", {"1", "2", "3", "4", "5", "6", "7", "8"}));
  // Number 9 lies past the count of 8, and "01" is the padded spelling of a number asked for
  // without padding. Picking up either would break the frame comparison below.
  cacheFrames({"Brindlex_LoadingScreen_Timer_9", "Brindlex_LoadingScreen_Timer_01"});  // never asked for

  engine::Animate* countdown = manager->getSpriteAnimation("Brindlex_LoadingScreen_Timer_", 8, 1.25, false);
  EXPECT_EQ(framesOf(countdown), frames);
  // 8 frames of 1.25 seconds each make 10 seconds.
  EXPECT_FLOAT_EQ(countdown->getDuration(), 10.0f);
  EXPECT_FLOAT_EQ(countdown->getAnimation()->getDelayPerUnit(), 1.25f);
  EXPECT_FALSE(countdown->getAnimation()->getRestoreOriginalFrame());
}

// Both spellings of 1 to 9 are cached side by side, so the padding flag alone decides which set is
// found. In both lists the frame with number n sits at index n - 1.
TEST_F(FactoriesTest, PaddingGivesNumbersUpToNineOneLeadingZero) {
  auto* manager = startManager();
  auto padded = cacheFrames(numbered("Fx_", {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}));
  auto plain = cacheFrames(numbered("Fx_", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}));

  // The form with a first and a last number includes both ends, and the form with only a count
  // starts at 1, so both give the same twelve frames.
  EXPECT_EQ(framesOf(manager->getSpriteAnimation("Fx_", 1, 12, 0.1f, true)), padded);
  EXPECT_EQ(framesOf(manager->getSpriteAnimation("Fx_", 12, 0.1f, true)), padded);
  EXPECT_EQ(framesOf(manager->getSpriteAnimation("Fx_", 3, 5, 0.1f, false)),
            (std::vector<engine::SpriteFrame*>{plain[2], plain[3], plain[4]}));
  // This range crosses the change in width: 08 and 09 get the zero, 10 and 11 already have two
  // digits and stay as they are.
  EXPECT_EQ(framesOf(manager->getSpriteAnimation("Fx_", 8, 11, 0.1f, true)),
            (std::vector<engine::SpriteFrame*>{padded[7], padded[8], padded[9], padded[10]}));
  // A range that runs backwards has no frames.
  EXPECT_TRUE(framesOf(manager->getSpriteAnimation("Fx_", 5, 3, 0.1f, false)).empty());
}

TEST_F(FactoriesTest, TheReverseFormRunsFromLastToFirst) {
  auto* manager = startManager();
  auto padded = cacheFrames(numbered("Rv_", {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"}));
  std::vector<engine::SpriteFrame*> backwards(padded.rbegin(), padded.rend());
  EXPECT_EQ(framesOf(manager->getReverseSpriteAnimation("Rv_", 10, 0.05f, true)), backwards);
  // The bounds are still given low to high, as in the forward form; only the playing order turns
  // round, to 10, 9, 8.
  EXPECT_EQ(framesOf(manager->getReverseSpriteAnimation("Rv_", 8, 10, 0.05f, true)),
            (std::vector<engine::SpriteFrame*>{padded[9], padded[8], padded[7]}));
  // Ten frames of 0.05 seconds: reversing does not change the length.
  EXPECT_FLOAT_EQ(manager->getReverseSpriteAnimation("Rv_", 10, 0.05f, true)->getDuration(), 0.5f);
}

// Covers the three places a frame can come from, one for each number: the cache, a loose image
// file, and the placeholder.
TEST_F(FactoriesTest, AFrameMissingFromTheCacheComesFromItsImageFileOrIsAPlaceholder) {
  auto* manager = startManager();
  std::string oldRoot = engine::FileUtils::getInstance()->getResourceRoot();
  // File lookups go to the test's own folder from here on, so the previous root is kept to be put
  // back at the end.
  engine::FileUtils::getInstance()->setResourceRoot(folder());
  ASSERT_TRUE(engine::saveImageFile(engine::Image(3, 5), folder() + "/Loose_2.png"));
  auto cached = cacheFrames({"Loose_1"});

  // Frame 2 is only a file; frame 3 exists nowhere and shows as a placeholder, so the animation
  // keeps its length.
  auto frames = framesOf(manager->getSpriteAnimation("Loose_", 3, 0.2f, false));
  // Stops the test if the count is wrong, because the checks below index all three frames.
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0], cached[0]);
  // The 3 by 5 size identifies the file's image, as cached test frames are 2 by 2.
  EXPECT_EQ(frames[1]->getOriginalSize(), (engine::Size{3, 5}));
  EXPECT_TRUE(engine::PlaceholderFrames::isPlaceholder(frames[2]));

  // Drops the textures loaded during this test, so that an image from the temporary folder does
  // not stay cached for later tests.
  engine::TextureCache::destroyInstance();
  engine::FileUtils::getInstance()->setResourceRoot(oldRoot);
}

TEST_F(FactoriesTest, LabelsAreCentredInTheirColourAndFontFolder) {
  auto* manager = startManager();
  // The colour is read as red, green, blue from the high byte down: 0x12A4FE gives 0x12, 0xA4 and
  // 0xFE. The number carries no alpha, so the label is fully opaque.
  engine::Label* hex = manager->getLabel("Stage 5", "Boogaloo-Regular.otf", 28, 0x12A4FEu);
  EXPECT_EQ(hex->getString(), "Stage 5");
  EXPECT_EQ(hex->getFontFile(), "res/fonts/Boogaloo-Regular.otf");
  EXPECT_FLOAT_EQ(hex->getFontSize(), 28);
  EXPECT_EQ(hex->getTextColor(), (engine::Color4B{0x12, 0xA4, 0xFE, 255}));
  EXPECT_EQ(hex->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(hex->getHorizontalAlignment(), engine::TextHAlignment::Center);

  // The form without a font name takes a colour with alpha, and the 40 must come through unchanged
  // instead of becoming 255.
  engine::Label* system = manager->getLabel("Loading", 30, engine::Color4B{10, 20, 30, 40});
  EXPECT_EQ(system->getFontFile(), "");
  EXPECT_EQ(system->getTextColor(), (engine::Color4B{10, 20, 30, 40}));
  EXPECT_EQ(system->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));

  EXPECT_EQ(manager->getColorByHex(0xFF8000u), (engine::Color3B{255, 128, 0}));
  // The measured size must equal that of a real label with the same text, including the spaces at
  // both ends. The 0u is only a colour, which the size does not depend on.
  EXPECT_EQ(manager->getSizeOfString("   You have gained  ", "edo.ttf", 40),
            manager->getLabel("   You have gained  ", "edo.ttf", 40, 0u)->getContentSize());
}

// Every property gets a value unlike its default, and paired values differ from each other, so a
// property left out or an x and y swapped shows up in the checks on the copy.
TEST_F(FactoriesTest, ClonesCopyLookAndPlacementButNotChildren) {
  auto* manager = startManager();
  engine::SpriteFrame* frame = cacheFrames({"Clone_Me"})[0];
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
  sprite->setColor({1, 2, 3});
  sprite->setFlippedX(true);
  sprite->setRotationSkewX(10);
  sprite->setRotationSkewY(20);
  // A negative scale mirrors the sprite just as a flip does, but the two are separate properties.
  // The copy must keep the sign here and leave its flipped-y flag false.
  sprite->setScale(1.5f, -2);
  sprite->setPosition(30, 40);
  // Set by hand to differ from the 2 by 2 frame, so a copy that took its size from the frame alone
  // would fail.
  sprite->setContentSize({50, 60});
  sprite->setAnchorPoint({0.2f, 0.8f});
  sprite->setLocalZOrder(7);
  sprite->setTag(77);
  sprite->setOpacity(120);
  sprite->setCascadeColorEnabled(true);
  sprite->setCascadeOpacityEnabled(true);
  sprite->addChild(engine::Node::create());

  // The cast shows that the clone is a sprite too and not a bare node carrying the same placement.
  auto* copy = dynamic_cast<engine::Sprite*>(manager->cloneNode(sprite));
  ASSERT_NE(copy, nullptr);
  // Compared by pointer: the copy shares the frame and the texture with the original and does not
  // duplicate them.
  EXPECT_EQ(copy->getSpriteFrame(), frame);
  EXPECT_EQ(copy->getTexture(), sprite->getTexture());
  EXPECT_EQ(copy->getColor(), (engine::Color3B{1, 2, 3}));
  EXPECT_TRUE(copy->isFlippedX());
  EXPECT_FALSE(copy->isFlippedY());
  EXPECT_FLOAT_EQ(copy->getRotationSkewX(), 10);
  EXPECT_FLOAT_EQ(copy->getRotationSkewY(), 20);
  EXPECT_FLOAT_EQ(copy->getScaleX(), 1.5f);
  EXPECT_FLOAT_EQ(copy->getScaleY(), -2);
  EXPECT_EQ(copy->getPosition(), (engine::Vec2{30, 40}));
  EXPECT_EQ(copy->getContentSize(), (engine::Size{50, 60}));
  EXPECT_EQ(copy->getAnchorPoint(), (engine::Vec2{0.2f, 0.8f}));
  EXPECT_EQ(copy->getLocalZOrder(), 7);
  EXPECT_EQ(copy->getTag(), 77);
  EXPECT_EQ(copy->getOpacity(), 120);
  EXPECT_TRUE(copy->isCascadeColorEnabled());
  EXPECT_TRUE(copy->isCascadeOpacityEnabled());
  EXPECT_EQ(copy->getChildrenCount(), 0u);

  // The kind of node is kept for layers as well, while a plain node must come back as neither a
  // sprite nor a layer.
  EXPECT_NE(dynamic_cast<engine::Layer*>(manager->cloneNode(engine::Layer::create())), nullptr);
  engine::Node* plain = manager->cloneNode(engine::Node::create());
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(plain), nullptr);
  EXPECT_EQ(dynamic_cast<engine::Layer*>(plain), nullptr);
}

TEST_F(FactoriesTest, DeepClonesKeepTheChildrenInOrder) {
  auto* manager = startManager();
  engine::Node* root = engine::Node::create();
  // The tags are out of numeric order on purpose: a copy that sorted or reversed the children
  // would not give 3, 1, 2.
  for (int tag : {3, 1, 2}) {
    engine::Node* child = engine::Node::create();
    child->setTag(tag);
    // A sprite one level further down shows that the deep clone goes on below the direct children
    // and keeps their kind.
    child->addChild(engine::Sprite::create());
    root->addChild(child);
  }
  engine::Node* copy = manager->cloneNodeWithChild(root);
  std::vector<int> tags;
  for (engine::Node* child : copy->getChildren()) {
    tags.push_back(child->getTag());
    ASSERT_EQ(child->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(child->getChildren()[0]), nullptr);
  }
  EXPECT_EQ(tags, (std::vector<int>{3, 1, 2}));
}

TEST_F(FactoriesTest, VisibilityOfTheAncestorsDecides) {
  auto* manager = startManager();
  engine::Node* grandParent = engine::Node::create();
  engine::Node* parent = engine::Node::create();
  engine::Node* node = engine::Node::create();
  grandParent->addChild(parent);
  parent->addChild(node);
  node->setVisible(false);  // the node's own flag does not count
  EXPECT_TRUE(manager->hasVisibleParents(node));
  // The parent in between stays visible, so the answer has to come from walking the whole chain
  // upwards.
  grandParent->setVisible(false);
  EXPECT_FALSE(manager->hasVisibleParents(node));
  // The topmost node is hidden itself but has no ancestors, so nothing above it can make the
  // answer false.
  EXPECT_TRUE(manager->hasVisibleParents(grandParent));
}

// The subtree hangs in the running scene so that its timers fire. Each of the three nodes has a
// timer that ticks once a frame, so one frame adds 3 to the shared count if all run and nothing if
// all are paused.
TEST_F(FactoriesTest, PausingASubtreeStopsEveryTimerInIt) {
  auto* manager = startManager();
  engine::Node* parent = engine::Node::create();
  engine::Node* child = engine::Node::create();
  engine::Node* grandChild = engine::Node::create();
  scene()->addChild(parent);
  parent->addChild(child);
  child->addChild(grandChild);
  int ticks = 0;
  for (engine::Node* node : {parent, child, grandChild})
    node->schedule([&ticks](float) { ++ticks; }, "tick");

  frame(0.1f);
  EXPECT_EQ(ticks, 3);
  manager->pauseNodeWithChildren(parent);
  frame(0.1f);
  EXPECT_EQ(ticks, 3);
  // The deepest node is checked by its own flag, since the pause has to reach past the direct
  // children.
  EXPECT_TRUE(grandChild->isPaused());
  manager->resumeNodeWithChildren(parent);
  frame(0.1f);
  // Only the frame after the resume adds its 3 ticks; the frame spent paused is not made up for,
  // which would have given 9.
  EXPECT_EQ(ticks, 6);
}

}  // namespace
