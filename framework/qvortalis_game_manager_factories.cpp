// The game manager's factories: labels, text measures, frame animations, clones and the pause of
// whole subtrees.

#include <string>
#include <vector>

#include "engine/actions/animation.h"
#include "engine/files/file_utils.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_game_manager.h"

namespace {

const std::string kFontFolder = "res/fonts/";

// Applies the look that both font paths share, so system-font and file-font labels differ only in
// how they are made. The middle anchor means a position given to the label later is the centre of
// its text, whatever the length.
engine::Label* centred(engine::Label* label, const std::string& text, const engine::Color4B& color) {
  label->setString(text);
  label->setHorizontalAlignment(engine::TextHAlignment::Center);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setTextColor(color);
  return label;
}

// Builds a frame name from the prefix and a number. With pad set, only a single digit gets a
// leading zero: 7 gives "07", while 12 stays "12" and a negative number is left as it is.
std::string frameName(const std::string& prefix, int number, bool pad) {
  std::string digits = std::to_string(number);
  if (pad && number >= 0 && number <= 9) digits = "0" + digits;
  return prefix + digits;
}

// The cached frame of that name, else the picture of the image file name + ".png" (a placeholder
// when neither exists, so the animation keeps its length and shows what is missing).
engine::SpriteFrame* frameFor(const std::string& name) {
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
  if (engine::SpriteFrame* frame = cache->getSpriteFrameByName(name)) return frame;
  if (engine::FileUtils::getInstance()->isFileExist(name + ".png"))
    return engine::Sprite::create(name + ".png")->getSpriteFrame();
  return cache->getSpriteFrameOrPlaceholder(name);
}

// Turns the numbers into frames in the order given, so the caller's list alone decides the
// direction of play. Every number yields one frame, because frameFor falls back to a placeholder.
engine::Animate* animate(const std::string& prefix, const std::vector<int>& numbers, float delay,
                         bool pad) {
  std::vector<engine::SpriteFrame*> frames;
  frames.reserve(numbers.size());
  for (int number : numbers) frames.push_back(frameFor(frameName(prefix, number, pad)));
  return engine::Animate::create(engine::Animation::create(frames, delay));
}

std::vector<int> ascending(int first, int last) {
  std::vector<int> numbers;
  // The counter is wider than int so that the loop ends even when last is the largest int, where
  // an int counter would overflow on the final increment. If last is below first, the list stays
  // empty.
  for (long long n = first; n <= last; ++n) numbers.push_back(static_cast<int>(n));
  return numbers;
}

}  // namespace

engine::Label* QvortalisGameManager::getLabel(const std::string& text, float size,
                                              const engine::Color4B& color) const {
  return centred(engine::Label::createWithSystemFont(text, size), text, color);
}

engine::Label* QvortalisGameManager::getLabel(const std::string& text, const std::string& fontFile,
                                              float size, const engine::Color4B& color) const {
  return centred(engine::Label::create(text, kFontFolder + fontFile, size), text, color);
}

engine::Label* QvortalisGameManager::getLabel(const std::string& text, const std::string& fontFile,
                                              float size, unsigned hexColor) const {
  // The hex value supplies only red, green and blue, so the alpha is fixed at 255 and the label is
  // opaque.
  engine::Color3B rgb = getColorByHex(hexColor);
  return getLabel(text, fontFile, size, engine::Color4B{rgb.r, rgb.g, rgb.b, 255});
}

engine::Color3B QvortalisGameManager::getColorByHex(unsigned hexColor) const {
  return engine::Color3B::fromHex(hexColor);
}

engine::Size QvortalisGameManager::getSizeOfString(const std::string& text,
                                                   const std::string& fontFile, float size) const {
  // Uses the same font folder as getLabel, so fontFile is a bare file name here too and the size
  // measured belongs to the font that the label would use.
  return engine::Label::measure(text, kFontFolder + fontFile, size);
}

engine::Animate* QvortalisGameManager::getSpriteAnimation(const std::string& prefix, int first,
                                                          int last, float delay, bool pad) const {
  return animate(prefix, ascending(first, last), delay, pad);
}

engine::Animate* QvortalisGameManager::getSpriteAnimation(const std::string& prefix, int count,
                                                          float delay, bool pad) const {
  // Frame numbers start at 1, not 0: a count of 3 plays frames 1, 2 and 3, and a count of 0 gives
  // an empty list.
  return getSpriteAnimation(prefix, 1, count, delay, pad);
}

engine::Animate* QvortalisGameManager::getReverseSpriteAnimation(const std::string& prefix,
                                                                 int first, int last, float delay,
                                                                 bool pad) const {
  std::vector<int> numbers = ascending(first, last);
  // The range is still passed low to high and only the finished list is turned round: first 1 and
  // last 3 play as 3, 2, 1. Passing first above last gives no frames instead of a reversed run.
  return animate(prefix, std::vector<int>(numbers.rbegin(), numbers.rend()), delay, pad);
}

engine::Animate* QvortalisGameManager::getReverseSpriteAnimation(const std::string& prefix,
                                                                 int count, float delay,
                                                                 bool pad) const {
  return getReverseSpriteAnimation(prefix, 1, count, delay, pad);
}

// Copies one node without its children and without adding the copy to a parent. The class is
// chosen by cast: a sprite stays a sprite, a layer becomes a plain engine::Layer, and any other
// class becomes a plain engine::Node that keeps just the properties set below.
engine::Node* QvortalisGameManager::cloneNode(engine::Node* node) const {
  if (!node) return nullptr;
  engine::Node* copy = nullptr;
  if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
    // The frame carries the texture, so one call copies both.
    engine::Sprite* spriteCopy = engine::Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    // Colour and flips are copied in this branch only, so a tint on a plain node or a layer does
    // not carry over.
    spriteCopy->setColor(sprite->getColor());
    spriteCopy->setFlippedX(sprite->isFlippedX());
    spriteCopy->setFlippedY(sprite->isFlippedY());
    copy = spriteCopy;
  } else if (dynamic_cast<engine::Layer*>(node)) {
    copy = engine::Layer::create();
  } else {
    copy = engine::Node::create();
  }
  copy->setRotationSkewX(node->getRotationSkewX());
  copy->setRotationSkewY(node->getRotationSkewY());
  // The two axes are copied separately, as with the rotation skews above, so an uneven scale
  // survives.
  copy->setScaleX(node->getScaleX());
  copy->setScaleY(node->getScaleY());
  copy->setPosition(node->getPosition());
  copy->setContentSize(node->getContentSize());
  copy->setAnchorPoint(node->getAnchorPoint());
  // cloneNodeWithChild reads this value back from the copy when it adds it to the new parent, so
  // it has to be set here.
  copy->setLocalZOrder(node->getLocalZOrder());
  copy->setTag(node->getTag());
  copy->setOpacity(node->getOpacity());
  copy->setCascadeColorEnabled(node->isCascadeColorEnabled());
  copy->setCascadeOpacityEnabled(node->isCascadeOpacityEnabled());
  return copy;
}

// Clones depth first: each child's subtree is complete before it is attached to its parent's copy.
// The caller receives a root without a parent, or null for a null node.
engine::Node* QvortalisGameManager::cloneNodeWithChild(engine::Node* node) const {
  engine::Node* copy = cloneNode(node);
  if (!copy) return nullptr;
  for (engine::Node* child : node->getChildren()) {
    engine::Node* childCopy = cloneNodeWithChild(child);
    copy->addChild(childCopy, childCopy->getLocalZOrder());
  }
  return copy;
}

// Looks at the ancestors only; the node's own visible flag is not considered. A null node or one
// without a parent gives true.
bool QvortalisGameManager::hasVisibleParents(engine::Node* node) const {
  for (engine::Node* parent = node ? node->getParent() : nullptr; parent; parent = parent->getParent())
    if (!parent->isVisible()) return false;
  return true;
}

void QvortalisGameManager::pauseNodeWithChildren(engine::Node* node) const {
  if (!node) return;
  // Children are paused before their parent, down to the leaves. The walk covers the children
  // present now, so a node added later is not paused by this call.
  for (engine::Node* child : node->getChildren()) pauseNodeWithChildren(child);
  node->pause();
}

void QvortalisGameManager::resumeNodeWithChildren(engine::Node* node) const {
  if (!node) return;
  // Resumes every node in the subtree, including one that had already been paused on its own
  // before pauseNodeWithChildren ran.
  for (engine::Node* child : node->getChildren()) resumeNodeWithChildren(child);
  node->resume();
}
