/*
 * Draws a storm cloud from sprites and moves it wholly with scene actions. getThunderCloud places
 * the puffs and glows and starts the come-in, but leaves adding the node to a parent and calling
 * playLightingAnimation to its caller. That second call queues the bolts and the closing fade as
 * separate actions on the cloud, so they run side by side. Puffs, glows and bolts are all
 * children, so the cloud's scale and opacity carry over to them.
 */
#include "game/play/tmorl_thunder_cloud.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_game_play_context.h"

using namespace tmorl_play;
using Qvortalis::QvortalisCircle;
using Qvortalis::QvortalisMath;

namespace {

constexpr float kPuffScale = 2;
constexpr float kRingFactor = 0.85f;
constexpr int kOuterStep = 30;  // degrees
constexpr int kInnerStep = 50;
constexpr float kStartScale = 3;
constexpr float kEndScale = 1.2f;
constexpr float kComeInTime = 0.5f;  // s
constexpr std::uint8_t kCloudOpacity = 102;
constexpr std::uint8_t kGlowBright = 204;
constexpr std::uint8_t kGlowDim = 51;
constexpr float kBoltScale = 1.5f;
constexpr int kBoltFrames = 7;
constexpr float kBoltDelay = 0.06f;
constexpr float kMaxBoltWait = 0.8f;  // s

float unit() { return QvortalisMath::rangeRandf(0, 1); }

float radiusOfCloud() { return TMorlThunderCloud::kRadiusFactor * gameManager().getVisibleSize().width; }

engine::Vec2 roundCentre(float radius, float angle) {
  return QvortalisMath::pointAtAngle(QvortalisCircle(radius, gameManager().getCenterScreen()), angle);
}

}  // namespace

TMorlThunderCloud* TMorlThunderCloud::getThunderCloud() {
  TMorlThunderCloud* cloud = autoreleased(new TMorlThunderCloud());
  cloud->setCascadeOpacityEnabled(true);
  cloud->addCloud();
  cloud->addLighting();
  cloud->setScale(kStartScale);
  cloud->runAction(engine::Spawn::create({engine::ScaleTo::create(kComeInTime, kEndScale),
                                          engine::FadeTo::create(kComeInTime, kCloudOpacity)}));
  sound().playBoosterThunderCloudSFX();
  return cloud;
}

void TMorlThunderCloud::addCloud() {
  const float r = radiusOfCloud();
  // Places count puffs, step degrees apart. Twelve steps of 30 close the outer ring exactly; eight
  // of 50 end at 350, so the last inner puff sits 10 degrees from the first. A missing frame ends
  // only the ring being built.
  auto ring = [this](float radius, int step, int count) {
    for (int i = 0; i < count; ++i) {
      const int angle = i * step;
      engine::Sprite* puff = engine::Sprite::createWithSpriteFrameName("ThunderCloud");
      if (!puff) return;
      puff->setPosition(roundCentre(radius, static_cast<float>(angle)));
      puff->setRotation(static_cast<float>(-angle));
      puff->setScale(kPuffScale);
      addChild(puff);
    }
  };
  ring(kRingFactor * r, kOuterStep, kOuterPuffs);
  ring(kRingFactor * 0.5f * r, kInnerStep, kInnerPuffs);
}

void TMorlThunderCloud::addLighting() {
  const float r = radiusOfCloud();
  addLightingSprite(1, 0.5f * r, 45);
  addLightingSprite(2, 0.6f * r, 200);
  addLightingSprite(3, 0.65f * r, 120);
  addLightingSprite(4, 0.5f * r, 300);
  // Radius 0 puts this glow on the screen centre, whatever the angle.
  addLightingSprite(5, 0, 0);
}

void TMorlThunderCloud::addLightingSprite(int index, float radius, int angle) {
  engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName("Thunder_Cloud_Lighting_" + std::to_string(index));
  if (!glow) return;
  glow->setPosition(roundCentre(radius, static_cast<float>(angle)));
  glow->setScale(kPuffScale);
  addChild(glow, 1);
  // Each glow draws its own rise and fall times, 0.4 to 0.7 s, so the five drift out of step.
  const float up = 0.4f + 0.3f * unit();
  const float down = 0.4f + 0.3f * unit();
  glow->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::FadeTo::create(up, kGlowBright), engine::FadeTo::create(down, kGlowDim)})));
}

void TMorlThunderCloud::playLightingAnimation(float duration) {
  const float r = radiusOfCloud();
  const int a0 = QvortalisMath::rangeRandi(0, 359);
  // Whole-number bounds for the integer draw below: a visible width of 1000 gives r = 400 and
  // radii from 120 to 320.
  const int inner = static_cast<int>(std::trunc(0.3f * r));
  const int outer = static_cast<int>(std::trunc(0.8f * r));
  // The point is captured by value because the bolt is made after this method has returned.
  auto boltAfterWait = [this](engine::Vec2 point) {
    runAction(engine::Sequence::create({engine::DelayTime::create(kMaxBoltWait * unit()),
                                        engine::CallFunc::create([this, point] { addLightingEffect(point); })}));
  };
  for (int i = 0; i < kBoltsRound; ++i) {
    const float radius = static_cast<float>(QvortalisMath::rangeRandi(inner, outer));
    // The tenth bolt falls at a0 + 270, which leaves a gap of 90 degrees before the first. The
    // angle is not wrapped: a0 = 350 runs up to 620.
    boltAfterWait(roundCentre(radius, static_cast<float>(a0 + i * 30)));
  }
  for (int i = 0; i < kBoltsElsewhere; ++i) {
    float x = QvortalisMath::rangeRandf(0.1f, 0.4f);
    if (QvortalisMath::rangeRandi(0, 1) == 1) x = QvortalisMath::rangeRandf(0.9f, 0.8f);
    boltAfterWait(gameManager().getScreenPosition(x, 0.2f + 0.6f * unit()));
  }
  sound().playBoosterThunderStrikeSFX();
  // The removal comes last in the sequence, so the node stays for duration plus the 0.4 s fade.
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(duration), engine::FadeOut::create(kFadeOut), engine::RemoveSelf::create()}));
}

void TMorlThunderCloud::addLightingEffect(engine::Vec2 point) {
  engine::Sprite* bolt = engine::Sprite::createWithSpriteFrameName("Thunder_Lighting_1");
  if (!bolt) return;
  bolt->setPosition(point);
  bolt->setScale(kBoltScale);
  // Above the glows at 1 and the puffs. Once the cloud has settled at scale 1.2, a bolt shows at
  // 1.5 x 1.2 = 1.8.
  addChild(bolt, 2);
  // Each bolt removes itself after its frames, about 7 x 0.06 = 0.42 s, so finished bolts do not
  // pile up on the cloud.
  bolt->runAction(engine::Sequence::create(
      {gameManager().getSpriteAnimation("Thunder_Lighting_", kBoltFrames, kBoltDelay, false), engine::RemoveSelf::create()}));
}
