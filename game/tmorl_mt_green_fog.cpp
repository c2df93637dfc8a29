/*
 * Draws a full-screen fog layer that opens and closes by scaling as the game moves between menu,
 * play and popup. init() builds the holders for fog, overlay, streaks and eyes once; the looks
 * then animate them, each starting with beginLook() to clear what the previous one left running.
 * Two loops keep themselves going: a flash schedules the next flash, and an eye's action sequence
 * ends by calling changeEyesPosition(), which starts the next sequence. The eyes share eyeAngle_,
 * and the single layer is reached through a file-level pointer that its destructor clears.
 */
#include "game/tmorl_mt_green_fog.h"

#include "engine/actions/action_instant.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/turn_scale_actions.h"
#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_math.h"
#include "game/tmorl_game_manager.h"

namespace {

// Not an owning reference: the layer lives as long as its parent keeps it, and the destructor
// resets this, so a later getFogLayer() builds a new one.
TMorlMTGreenFog* instance = nullptr;

// Mirror images of the bottom-left quadrant: (scale x, scale y, z-order).
struct Mirror {
  float x, y;
  int z;
};
// The original picture is the (1, 1) quadrant; these flip it left to right, top to bottom, and
// both ways. addUI multiplies the signs by 1.2, giving (-1.2, 1.2) for the first.
constexpr Mirror kMirrors[] = {{-1, 1, -1}, {1, -1, 0}, {-1, -1, 0}};

}  // namespace

TMorlMTGreenFog* TMorlMTGreenFog::getFogLayer() {
  if (!instance) {
    auto* fog = new TMorlMTGreenFog();
    instance = fog;
    if (!fog->init()) {
      // This drops the only reference, and the destructor it runs sets instance back to null, so
      // the next call tries again.
      fog->release();
      return nullptr;
    }
    fog->autorelease();
  }
  return instance;
}

TMorlMTGreenFog* TMorlMTGreenFog::existingFogLayer() { return instance; }

TMorlMTGreenFog::~TMorlMTGreenFog() {
  if (instance == this) instance = nullptr;
}

bool TMorlMTGreenFog::init() {
  TMorlGameManager* manager = TMorlGameManager::getInstance();
  setAnchorPoint({0.5f, 0.5f});
  // Must precede the holders: makeHolder and addUI take their size and centre from the content
  // size.
  setContentSize(manager->getVisibleSize());
  setPosition(manager->getCenterScreen());
  // A haze over the whole screen, blended with the field's own fog and shadow.
  setComposition(Composition::Soft);

  fog_ = makeHolder(kFogZOrder);
  addUI(fog_, engine::Sprite::create(kFogQuadrantFile));

  overlay_ = makeHolder(kOverlayZOrder);
  overlay_->setCascadeOpacityEnabled(true);
  addUI(overlay_, engine::Sprite::createWithSpriteFrameName(kOverlayFrame));
  overlay_->setOpacity(0);
  scheduleFlash();

  streaks_ = makeHolder(kStreaksZOrder);
  streaks_->setVisible(false);
  streaks_->setCascadeOpacityEnabled(true);
  streaks_->setOpacity(kStreaksOpacity);
  addUIStreaks();

  eyes_ = engine::Node::create();
  eyes_->setContentSize(getContentSize());
  eyes_->setCascadeOpacityEnabled(true);
  addChild(eyes_, kEyesZOrder);

  // The turning runs on the holders, not on the layer, so stopAllActions() in beginLook leaves it
  // alone. One full turn takes 36 s.
  for (engine::Node* turning : {fog_, overlay_})
    turning->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, kRotationPerSecond)));
  return true;
}

engine::Node* TMorlMTGreenFog::makeHolder(int zOrder) {
  engine::Node* holder = engine::Node::create();
  holder->setAnchorPoint({0.5f, 0.5f});
  holder->setContentSize(getContentSize());
  holder->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
  addChild(holder, zOrder);
  return holder;
}

void TMorlMTGreenFog::addUI(engine::Node* holder, engine::Sprite* sprite) {
  engine::Vec2 centre{getContentSize().width * 0.5f, getContentSize().height * 0.5f};
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(centre);
  sprite->setScale(kQuadrantScale);
  holder->addChild(sprite, -1);
  TMorlGameManager* manager = TMorlGameManager::getInstance();
  for (const Mirror& mirror : kMirrors) {
    // Only position and scale are set on the copy; the corner anchor (0, 0) has to come over from
    // the sprite, because a negative scale mirrors about the anchor and so swings the copy into
    // another quadrant.
    engine::Node* copy = manager->cloneNodeWithChild(sprite);
    copy->setPosition(centre);
    copy->setScale(mirror.x * kQuadrantScale, mirror.y * kQuadrantScale);
    holder->addChild(copy, mirror.z);
  }
}

void TMorlMTGreenFog::addUIStreaks() {
  engine::Vec2 centre{getContentSize().width * 0.5f, getContentSize().height * 0.5f};
  engine::Sprite* streak = engine::Sprite::createWithSpriteFrameName(kStreaksFrame);
  streak->setAnchorPoint({0, 0});
  streak->setPosition(centre);
  streak->setScale(1.0f);
  streaks_->addChild(streak, -1);
  TMorlGameManager* manager = TMorlGameManager::getInstance();
  for (const Mirror& mirror : kMirrors) {
    engine::Node* copy = manager->cloneNodeWithChild(streak);
    copy->setPosition(centre);
    copy->setScale(mirror.x, mirror.y);
    streaks_->addChild(copy, mirror.z);
  }
}

// --- flashes --------------------------------------------------------------------------------------

void TMorlMTGreenFog::scheduleFlash() {
  float delay = (static_cast<float>(engine::randomUnit()) + 0.3f) * 5.0f;
  scheduleOnce([this](float dt) { playFlashEffect(dt); }, kFlashKey, delay);
}

void TMorlMTGreenFog::playFlashEffect(float) {
  // Drops a flash still waiting when this is called directly, so only one chain of flashes runs.
  unschedule(kFlashKey);
  overlay_->runAction(engine::Sequence::create({engine::FadeIn::create(0.1f), engine::FadeOut::create(0.1f)}));
  scheduleFlash();
}

// --- looks ----------------------------------------------------------------------------------------

void TMorlMTGreenFog::beginLook(bool stopActions) {
  setVisible(true);
  // Also drops a pending addEyes() from an unfinished menu look, which would otherwise put eyes in
  // after play has begun.
  if (stopActions) stopAllActions();
  unscheduleAllCallbacks();
  // The streaks are a node of their own, untouched by the stop above; a leftover Hide would blank
  // them in the middle of the new look.
  streaks_->stopAllActions();
}

void TMorlMTGreenFog::playAnimaitonForMainMenu(float t) {
  beginLook(false);
  streaks_->setVisible(false);
  runAction(engine::Sequence::create({
      engine::ScaleTo::create(t, kMenuScale),
      engine::CallFunc::create([this] { addEyes(); }),
  }));
}

void TMorlMTGreenFog::playAnimaitonForMainMenuInGame(float t) {
  beginLook(true);
  streaks_->setVisible(true);
  // The streaks sit inside the layer, so the scales multiply: they start at 3.0 x 2.0 = 6.0 times
  // their size.
  streaks_->setScale(kStreaksWideScale);
  setScale(kOpenScale);
  streaks_->runAction(engine::Sequence::create({engine::ScaleTo::create(0.6f * t, 1.0f), engine::Hide::create()}));
  runAction(engine::Sequence::create({
      engine::ScaleTo::create(t, kMenuScale),
      engine::CallFunc::create([this] { addEyes(); }),
  }));
  QVortalisSoundManager::getInstance()->playZoomOutGameSFX();
}

void TMorlMTGreenFog::playAnimationForGamePlay(float t) {
  beginLook(true);
  eyes_->removeAllChildren();
  streaks_->setVisible(true);
  // No start scale is set, so the streaks grow from the one they have. With t = 0.6 they hide
  // after 0.36 s, before the layer does at 0.6 s.
  streaks_->runAction(
      engine::Sequence::create({engine::ScaleTo::create(0.6f * t, kStreaksWideScale), engine::Hide::create()}));
  runAction(engine::Sequence::create({engine::ScaleTo::create(t, kOpenScale), engine::Hide::create()}));
  QVortalisSoundManager::getInstance()->playZoomInGameSFX();
}

void TMorlMTGreenFog::playAnimationForPopup(float t) {
  beginLook(true);
  streaks_->setVisible(false);
  setScale(kOpenScale);
  runAction(engine::ScaleTo::create(t, kPopupScale));
}

// --- eyes -----------------------------------------------------------------------------------------

void TMorlMTGreenFog::addEyes() {
  streaks_->setVisible(false);
  eyes_->setOpacity(kEyesOpacity);
  // Even nine eyes span at most 8 x 39 = 312 degrees, so a new set does not lap itself on the
  // ring.
  int count = static_cast<int>(engine::random32() & 3u) + 6;
  eyeAngle_ = static_cast<float>(engine::random32() % 360u);
  for (int i = 0; i < count; ++i) {
    engine::Sprite* eye = engine::Sprite::createWithSpriteFrameName(static_cast<float>(engine::randomUnit()) > 0.5f ? kEyeFrame1 : kEyeFrame2);
    eyes_->addChild(eye);
    placeEye(eye);
    eye->setScale(0.7f);
    eye->runAction(engine::Sequence::create({
        makeBlink(),
        engine::FadeOut::create(0.5f),
        engine::CallFunc::create([this, eye] { changeEyesPosition(eye); }),
    }));
    advanceEyeAngle();
  }
}

void TMorlMTGreenFog::changeEyesPosition(engine::Sprite* eye) {
  advanceEyeAngle();
  placeEye(eye);
  // Built anew each round instead of repeated, so that place and number of blinks change. A round
  // lasts 5.1 to 9.3 s: 0.4 in, 3 to 6 blinks of 1.4 each, 0.5 out.
  eye->runAction(engine::Sequence::create({
      engine::FadeIn::create(0.4f),
      makeBlink(),
      engine::FadeOut::create(0.5f),
      engine::CallFunc::create([this, eye] { changeEyesPosition(eye); }),
  }));
}

void TMorlMTGreenFog::advanceEyeAngle() {
  int grown = static_cast<int>(eyeAngle_) + 30 + static_cast<int>(engine::random32() % 10u);
  // From 350, a step of 35 gives 385, which wraps to 25.
  eyeAngle_ = static_cast<float>(Qvortalis::QvortalisMath::absoluteAngle(grown));
}

void TMorlMTGreenFog::placeEye(engine::Sprite* eye) {
  engine::Size size = getContentSize();
  float radius = size.width * (0.15f * static_cast<float>(engine::randomUnit()) + 0.1f);
  Qvortalis::QvortalisCircle ring(radius, {size.width * 0.5f, size.height * 0.5f});
  eye->setPosition(Qvortalis::QvortalisMath::pointOnCircle(ring, eyeAngle_));
  // Ring angle 0 gives rotation 90, 90 gives 0 and 180 gives -90, so the eye turns along with its
  // place on the ring.
  eye->setRotation(90 - eyeAngle_);
}

engine::FiniteTimeAction* TMorlMTGreenFog::makeBlink() {
  unsigned times = (engine::random32() & 3u) + 3;
  return engine::Repeat::create(
      engine::Sequence::create({engine::FadeTo::create(0.7f, 12), engine::FadeTo::create(0.7f, kEyesOpacity)}),
      times);
}
