/*
 * Builds a self-running scene out of sprites, repeating actions and one tappable button.
 * createDemoScene() loads the sheet first, places the sprites through addSprite(), and ends by
 * handing the button, face and counter to makeTappable(). That registers the touch listener, whose
 * three callbacks share the tap count and drive the other two nodes.
 */
#include "app/demo_scene.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/app/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener_touch.h"
#include "engine/events/touch.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace demo {
namespace {

using engine::Vec2;

constexpr const char* kFont = "res/fonts/Boogaloo-Regular.otf";

engine::Sprite* addSprite(engine::Node* parent, const char* frame, Vec2 position, int z) {
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
  sprite->setPosition(position);
  parent->addChild(sprite, z);
  return sprite;
}

// The touch is moved into the node's own space, so the test is a plain rectangle from (0, 0) to
// the content size, wherever the node stands.
bool containsTouch(engine::Node* node, engine::Touch* touch) {
  Vec2 local = node->convertToNodeSpace(touch->getLocation());
  engine::Size size = node->getContentSize();
  return engine::Rect(0, 0, size.width, size.height).containsPoint(local);
}

void makeTappable(engine::Sprite* button, engine::Sprite* face, engine::Label* counter) {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  // The callbacks outlive this function, so they hold their own references to the face and the
  // counter. The button is a plain pointer and must outlive the listener.
  engine::RefPtr<engine::Sprite> faceRef(face);
  engine::RefPtr<engine::Label> counterRef(counter);
  // A lambda cannot change an int it captured by value; the shared pointer keeps the count alive
  // and writable between taps.
  auto taps = std::make_shared<int>(0);
  listener->onTouchBegan = [button](engine::Touch* touch) {
    if (!button->isVisible() || !containsTouch(button, touch)) return false;
    button->setSpriteFrame(kButtonPressedFrame);
    return true;
  };
  listener->onTouchEnded = [button, faceRef, counterRef, taps](engine::Touch* touch) {
    // The normal frame comes back before the position test, so a finger that slid off restores the
    // button without counting a tap.
    button->setSpriteFrame(kButtonFrame);
    if (!containsTouch(button, touch)) return;
    ++*taps;
    counterRef->setString("Taps: " + std::to_string(*taps));
    faceRef->runAction(engine::JumpBy::create(0.4f, Vec2{0, 0}, 40, 1));
  };
  listener->onTouchCancelled = [button](engine::Touch*) { button->setSpriteFrame(kButtonFrame); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
}

}  // namespace

engine::Scene* createDemoScene() {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
  engine::Scene* scene = engine::Scene::create();

  scene->addChild(engine::LayerColor::create(engine::Color4B{24, 56, 36, 255}), 0);

  engine::Sprite* logo = addSprite(scene, kLogoFrame, {512, 640}, 1);
  // The pair ends at scale 1.0, where it began, so the repeat has no visible jump.
  logo->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::ScaleTo::create(1.0f, 1.06f), engine::ScaleTo::create(1.0f, 1.0f)})));

  engine::Sprite* face = addSprite(scene, kFaceFrame, {262, 250}, 1);
  // The two moves cancel out: x goes from 262 to 562 and back, without drift over the rounds.
  face->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::MoveBy::create(2.0f, Vec2{300, 0}), engine::MoveBy::create(2.0f, Vec2{-300, 0})})));

  engine::Sprite* coin = addSprite(scene, kCoinFrame, {860, 250}, 1);
  coin->setScale(2.0f);
  coin->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0f, 360)));

  engine::Sprite* button = addSprite(scene, kButtonFrame, {512, 430}, 2);

  engine::Label* title = engine::Label::create("Engine demo: tap the button", kFont, 40);
  title->setPosition(512, 120);
  scene->addChild(title, 3);
  // The counter hangs below the button as its child, so a dump of the button shows the count.
  engine::Label* counter = engine::Label::create("Taps: 0", kFont, 32);
  // Measured in the button's own space: half its width centres the label, and -30 puts it below
  // the bottom edge.
  counter->setPosition(button->getContentSize().width / 2, -30);
  counter->setTextColor(engine::Color4B{255, 220, 120, 255});
  button->addChild(counter);

  makeTappable(button, face, counter);
  return scene;
}

}  // namespace demo
