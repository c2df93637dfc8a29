/*
 * Plays the launch sequence as a chain in which each stage's last action calls the next: logo fall
 * to dust, zoom to menu request, then fade and removal. playLogoAnimation() starts two chains side
 * by side, one on the logo and one on the layer, and the layer's wait is long enough for the
 * logo's shake and dust to finish before the zoom moves the same layer. init() must have built the
 * logo before any of this runs.
 */
#include "app/tmorl_splash_animaiton.h"

#include "app/qvortalis_scene.h"
#include "engine/actions/action_instant.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/turn_scale_actions.h"
#include "engine/platform/random.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_shake.h"
#include "game/tmorl_game_manager.h"

namespace {

// The dust puffs: start and end in fractions of the logo's size.
struct Puff {
  // Fractions below 0 or above 1 lie outside the logo, so a puff that starts just inside an edge
  // ends beyond it.
  engine::Vec2 start, end;
};
constexpr Puff kPuffs[] = {
    {{0.05f, 0.1f}, {-0.4f, -0.4f}}, {{0.05f, 0.5f}, {-0.4f, 0.5f}}, {{0.05f, 0.9f}, {-0.4f, 1.4f}},
    {{0.95f, 0.1f}, {1.4f, -0.4f}},  {{0.95f, 0.5f}, {1.4f, 0.5f}},  {{0.95f, 0.9f}, {1.4f, 1.4f}},
};

}  // namespace

TMorlSplashAnimaiton* TMorlSplashAnimaiton::getSplash() {
  auto* splash = new TMorlSplashAnimaiton();
  if (!splash->init()) {
    splash->release();
    return nullptr;
  }
  splash->autorelease();
  return splash;
}

// The size is set before the three add calls because they lay their parts out from it. Cascading
// opacity lets the closing fade of the layer reach the picture, the logo and the black borders.
bool TMorlSplashAnimaiton::init() {
  TMorlGameManager* manager = TMorlGameManager::getInstance();
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(manager->getVisibleSize());
  setPosition(manager->getCenterScreen());
  setCascadeOpacityEnabled(true);
  addSplashImgage();
  addSideLayer();
  addTitle();
  return true;
}

// The fit is by height only: a picture 1536 high in a view 768 high is scaled by 0.5, whatever its
// width. Any strip left at the sides shows the black block from addSideLayer().
void TMorlSplashAnimaiton::addSplashImgage() {
  engine::Size size = getContentSize();
  engine::Sprite* image = engine::Sprite::create(kSplashImageFile);
  image->setPosition(size.width * 0.5f, size.height * 0.5f);
  float imageHeight = image->getContentSize().height;
  // A missing image (logged by the engine) leaves an empty sprite: no scale to fit.
  image->setScale(imageHeight > 0 ? size.height / imageHeight : 1.0f);
  addChild(image);
}

void TMorlSplashAnimaiton::addSideLayer() {
  float w = getContentSize().width;
  float h = getContentSize().height;
  struct Side {
    float x, y, width, height;
  };
  // Left, right, top, bottom and a block behind the whole picture: black past every edge however
  // far the layer is zoomed.
  const Side sides[] = {
      {-w / 2, 0, w / 2, h}, {w, 0, w / 2, h}, {-w / 2, h, 2 * w, h / 2}, {-w / 2, -h / 2, 2 * w, h / 2},
      {-w / 2, -h / 2, 2 * w, 2 * h},
  };
  // For a 1024 x 768 view the left side covers x from -512 to 0, and the last block spans x from
  // -512 to 1536 and y from -384 to 1152. Order -1 keeps them all behind the picture.
  for (const Side& side : sides) {
    engine::LayerColor* black = engine::LayerColor::create({0, 0, 0, 255}, side.width, side.height);
    black->setPosition(side.x, side.y);
    addChild(black, -1);
  }
}

void TMorlSplashAnimaiton::addTitle() {
  logo_ = engine::Sprite::createWithSpriteFrameName(kLogoFrame);
  logo_->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
  logo_->setVisible(false);
  addChild(logo_, 1);
}

// Position, opacity and scale are set again before the logo is shown, since addTitle() leaves it
// hidden and at its natural size. The fall and its shake end 0.45 s in, well before the 2.8 s wait
// runs out.
void TMorlSplashAnimaiton::playLogoAnimation() {
  engine::Size size = getContentSize();
  logo_->setPosition(size.width * 0.5f, size.height * 0.5f);
  logo_->setOpacity(kLogoStartOpacity);
  logo_->setScale(kLogoStartScale);
  logo_->setVisible(true);
  logo_->runAction(engine::Sequence::create({
      engine::Spawn::create({
          engine::FadeIn::create(kLogoFallTime),
          engine::MoveTo::create(kLogoFallTime, {size.width * 0.5f, size.height * 0.9f}),
          engine::ScaleTo::create(kLogoFallTime, kLogoEndScale),
      }),
      engine::CallFunc::create([this] { playDustAniamtion(); }),
  }));
  QVortalisSoundManager::getInstance()->playLogoAnimationSFX();
  runAction(engine::Sequence::create({
      engine::DelayTime::create(kZoomWait),
      engine::CallFunc::create([this] { playZoomAnimation(); }),
  }));
}

void TMorlSplashAnimaiton::playDustAniamtion() {
  runAction(QvortalisShake::create(0.3f, 10));
  for (const Puff& puff : kPuffs) addDustAniamtion(puff.start, puff.end);
}

// The puff is a child of the logo, so it is placed in the logo's own coordinates and takes on its
// scale: 3.0 to 10.0 here shows as 3.6 to 12.0 with the logo at 1.2. Order -1 puts it behind the
// logo. Fade, growth and move all take 0.4 s, after which the sprite removes itself.
void TMorlSplashAnimaiton::addDustAniamtion(engine::Vec2 start, engine::Vec2 end) {
  engine::Size logo = logo_->getContentSize();
  engine::Sprite* dust = engine::Sprite::createWithSpriteFrameName(kDustFrame);
  dust->setScale(3.0f);
  dust->setOpacity(0);
  dust->setPosition(logo.width * start.x, logo.height * start.y);
  logo_->addChild(dust, -1);
  dust->runAction(engine::Sequence::create({
      engine::Spawn::create({
          engine::Sequence::create({engine::FadeIn::create(0.2f), engine::FadeOut::create(0.2f)}),
          engine::ScaleTo::create(0.4f, 10.0f),
          engine::MoveTo::create(0.4f, {logo.width * end.x, logo.height * end.y}),
      }),
      engine::RemoveSelf::create(),
  }));
}

// Cases 1 and 4 are equal, as are 3 and 5, so the six draws lead to four different places and
// those two come up twice as often. The offset moves the layer, not the view: a positive x brings
// the left part of the picture to the middle.
engine::Vec2 TMorlSplashAnimaiton::getImageOffset(int index) {
  switch (index) {
    case 0: return {0.7f, 0.4f};
    case 1: return {-0.7f, 0.75f};
    case 2: return {0.3f, 0.9f};
    case 3: return {0, -0.5f};
    case 4: return {-0.7f, 0.75f};
    case 5: return {0, -0.5f};
    default: return {0, 0};
  }
}

// The layer scales about its centre, so the picture point that ends mid-screen lies at 0.5 minus
// offset / 3.5. Index 0 gives 0.5 - 0.7 / 3.5 = 0.3 of the width and about 0.39 of the height.
void TMorlSplashAnimaiton::playZoomAnimation() {
  int index = static_cast<int>(engine::random32() % 6u);
  engine::Vec2 offset = getImageOffset(index);
  engine::Size size = getContentSize();
  runAction(engine::Sequence::create({
      engine::DelayTime::create(kZoomDelay),
      engine::Spawn::create({
          engine::MoveBy::create(kZoomTime, {offset.x * size.width, offset.y * size.height}),
          engine::ScaleTo::create(kZoomTime, kZoomScale),
      }),
      engine::CallFunc::create([this] { loadMainMenu(); }),
  }));
  QVortalisSoundManager::getInstance()->playSplashZoomSFX();
}

// The menu is asked for before the fade so that it is already coming in as the splash thins out.
// Removal has to stay last, because it takes the layer off its parent and may destroy it.
void TMorlSplashAnimaiton::loadMainMenu() {
  runAction(engine::Sequence::create({
      engine::DelayTime::create(kMenuDelay),
      // A splash shown without the base scene (tests) only fades and goes.
      engine::CallFunc::create([] {
        if (QvortalisScene* base = QvortalisScene::existingBaseScene()) base->playMenuAppearAnimation();
      }),
      engine::FadeTo::create(kFadeTime, kFadeOpacity),
      engine::RemoveSelf::create(),
  }));
}
