/*
 * Builds a stage's ground and track sprites and works out from the track where the player stands.
 * The first addTheme call creates both sprites; later calls keep them and swap only their frames
 * and the ground's tint. The track's scale therefore survives a change of theme, and the standing
 * point is worked out again only through changePlayerPosition, which both changesFor methods call
 * after scaling the track.
 */
#include "game/play/tmorl_theme.h"

#include "engine/gfx/sprite_frame.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/platform/random.h"
#include "engine/scene/sprite.h"

namespace {

constexpr int kGroundZOrder = 1;
constexpr int kTrackZOrder = 2;

engine::Size frameSize(const char* name) {
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameOrPlaceholder(name);
  // Without a frame the size is zero, which drops the height terms from the standing point.
  return frame ? frame->getOriginalSize() : engine::Size{};
}

}  // namespace

TMorlGameTheme* TMorlGameTheme::getTheme() {
  auto* theme = new TMorlGameTheme();
  theme->autorelease();
  return theme;
}

TMorlGameTheme::TMorlGameTheme() {
  setAnchorPoint({0.5f, 0.5f});
  setCascadeOpacityEnabled(true);
  // The ground and the track change only between stages: drawn from a picture of them.
  setComposition(Composition::Baked);
  // Has to come before changesForNormal, which scales the track sprite that this call creates.
  setRandomTheme();
  playerFrameSize_ = frameSize(kPlayerFrame);
  changesForNormal();
}

void TMorlGameTheme::addTheme(enumThemeType type) {
  themeType_ = type;
  const char* ground = getThemeGroundFrame(type);
  const char* track = getThemeTrackFrame(type);
  if (!groundSprite_) {
    groundSprite_ = engine::Sprite::createWithSpriteFrameName(ground);
    engine::Size size = groundSprite_->getContentSize();
    // Set once from the first ground frame; later themes keep this size, and with it the centre.
    setContentSize({size.width * kContentScale, size.height * kContentScale});
    engine::Vec2 centre{getContentSize().width * 0.5f, getContentSize().height * 0.5f};
    groundSprite_->setPosition(centre);
    groundSprite_->setRotation(kGroundRotation);
    addChild(groundSprite_, kGroundZOrder);
    groundSprite_->setScale(kGroundScale);
    trackSprite_ = engine::Sprite::createWithSpriteFrameName(track);
    trackSprite_->setPosition(centre);
    addChild(trackSprite_, kTrackZOrder);
  } else {
    groundSprite_->setSpriteFrame(ground);
    trackSprite_->setSpriteFrame(track);
  }
  setRandomBGColor();
}

void TMorlGameTheme::setRandomTheme() { addTheme(themeTypeFromRandom(engine::random32())); }

void TMorlGameTheme::setNextTheme() { addTheme(getNextThemeType(themeType_)); }

void TMorlGameTheme::setRandomBGColor() {
  int r = static_cast<int>(engine::random32() % (kThemeTintCount + 1));
  changeColor(getThemeTint(themeType_, r));
}

void TMorlGameTheme::changeColor(const engine::Color3B& colour) { groundSprite_->setColor(colour); }

void TMorlGameTheme::changesForNormal() {
  trackSprite_->setScale(kNormalTrackScale);
  changePlayerPosition();
}

void TMorlGameTheme::changesForShield() {
  trackSprite_->setScale(kShieldTrackScale);
  changePlayerPosition();
}

float TMorlGameTheme::getTrackRadius() const {
  // The content size leaves out the sprite's own scale, hence the factor: a 360-point track gives
  // 0.5 x 360 x 1.4 = 252, or 324 at the shield's 1.8.
  return 0.5f * trackSprite_->getContentSize().width * trackSprite_->getScaleX();
}

void TMorlGameTheme::changePlayerPosition() {
  float radius = getTrackRadius();
  float cx = getContentSize().width * 0.5f;
  float cy = getContentSize().height * 0.5f;
  float h = playerFrameSize_.height;
  // The x offset grows with the track: 0.7125 x 252 = 179.55 normally and 0.7125 x 324 = 230.85
  // with the shield, each less 0.15 h.
  defaultPlayerPosition_ = {cx + 0.475f * 1.5f * radius - 0.15f * h, cy + 0.03f * h};
}
