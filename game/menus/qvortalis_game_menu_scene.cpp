// The in-game menu's life as a display scene: made, loaded, in and out of the base scene, the
// notice reward and the ambience loop.
#include "game/menus/qvortalis_game_menu_scene.h"

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/ui/qvortalis_math.h"
#include "game/menus/qvortalis_game_menu_scene_context.h"
#include "game/popups/tmorl_information_popup_base.h"

using namespace game_menu;

namespace {

constexpr const char* kPlayerIntroSheet = "res/plist/GamePlay/PlayerIntro1.plist";
constexpr const char* kAmbienceTimer = "playRandomBGSFX";
// Seconds of the field's bounce in (entering) and of the UI slide-out (leaving).
constexpr float kEnterDuration = 0.6f;
// Used both for the slide and for the wait after it, so the next scene is asked for when the slide
// ends.
constexpr float kLeaveDuration = 0.5f;
// The play field's look in play: scale 0.8 with an overshoot of 0.3.
constexpr float kPlayScale = 0.8f;
constexpr float kPlayOvershoot = 0.3f;
// Ambience: one sound every 20 + 20 u seconds.
constexpr float kAmbienceBase = 20.0f;
constexpr float kAmbienceSpread = 20.0f;

// Notice tags: bonus guns and power-ups, each paid only inside its bounds.
constexpr int kFirstGunTag = 100;
constexpr int kLastGunTag = 299;
constexpr int kFirstShockWaveTag = 1001;
constexpr int kFirstThunderTag = 1010;
constexpr int kFirstNukeTag = 1020;
constexpr int kLastPowerupTag = 1099;

// Not owned. The menu that finished loadScene last; unload clears it from removeScene and again
// from the destructor, so it does not outlive its menu.
QvortalisGameMenuScene* gLoaded = nullptr;

}  // namespace

namespace game_menu {

void setPhysicsSpeed(float speed) {
  // Does nothing when the field has no physics world.
  if (engine::PhysicsWorld* world = engine::PhysicsWorld::of(&field())) world->setSpeed(speed);
}

engine::Label* makeLabel(const std::string& text, float size) {
  return gameManager().getLabel(text, QvortalisGameMenuScene::kFont, size, engine::Color4B{255, 255, 255, 255});
}

}  // namespace game_menu

QvortalisGameMenuScene* QvortalisGameMenuScene::create() { return engine::autoreleased(new QvortalisGameMenuScene()); }

QvortalisGameMenuScene::QvortalisGameMenuScene() : QvortalisBaseDisplayScene(SCENE_GAME_MENU) {}

QvortalisGameMenuScene::~QvortalisGameMenuScene() { unload(); }

QvortalisGameMenuScene* QvortalisGameMenuScene::loaded() { return gLoaded; }

void QvortalisGameMenuScene::unload() {
  // The test matters when a newer menu has loaded before this one goes: the older one must not
  // clear the newer one's pointer.
  if (gLoaded == this) gLoaded = nullptr;
}

// --- loading -----------------------------------------------------------------------------------

void QvortalisGameMenuScene::loadScene() {
  QvortalisBaseDisplayScene::loadScene();
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kPlayerIntroSheet);
  addUI();
  hud().showHUDForGameMenu();
  // Set last, so loaded() does not hand out a menu whose widgets are still being built.
  gLoaded = this;
}

void QvortalisGameMenuScene::removeScene() {
  // Runs before the base body, so code that asks loaded() during the teardown no longer gets this
  // menu.
  unload();
  QvortalisBaseDisplayScene::removeScene();
}

// --- entering ----------------------------------------------------------------------------------

void QvortalisGameMenuScene::playAppearTransitionAnimation() {
  QvortalisBaseDisplayScene::playAppearTransitionAnimation();
  if (QvortalisBaseScene* base = baseScene()) base->changeScene();
  // While this flag is set, widgets of state TOUCH_OBJECT_SCENE refuse touch-downs, which keeps
  // them out of use during the bounce.
  gameManager().setGamePaused(true);
  if (gameManager().getGamePlayCount() == -1) field().setHasTutorial(true);  // a new player's first game
  field().playUIBounceAnimation(kEnterDuration, kPlayScale, kPlayOvershoot, false);
  if (TMorlMTGreenFog* layer = fog()) layer->playAnimationForGamePlay(kEnterDuration);
  // The wait is as long as the field's bounce, so the second half of entering starts when the
  // field has settled.
  runAction(engine::Sequence::create({engine::DelayTime::create(kEnterDuration),
                                      engine::CallFunc::createWith(this, &QvortalisGameMenuScene::playUIAppearAnimation)}));
}

void QvortalisGameMenuScene::playUIAppearAnimation() {
  gameManager().setGamePaused(true);
  // Reset before uiAppearAnimationCompleted, which may grant a bonus gun; the other way round, the
  // reset could hide a counter that belongs to the new gun.
  bonusGun_.stop();
  hud().showHUDForGameMenu();
  uiAppearAnimationCompleted();
}

void QvortalisGameMenuScene::uiAppearAnimationCompleted() {
  payNotificationReward();
  field().uiForGameMenu();
  playStageAnimation();
  sound().playGamePlayBGMusic();
  scheduleRandomBGSFX();
}

void QvortalisGameMenuScene::payNotificationReward() {
  namespace keys = QvortalisStoredKeys;
  if (!stored().getBoolForKey(keys::kOpenedByPushNotification)) return;
  const int tag = stored().getIntForKey(keys::kTagOfPushNotification);
  // Both keys are cleared before the tag is judged, so a reward is paid once and a tag that names
  // nothing is not tried again on the next entry.
  stored().setBoolForKey(false, keys::kOpenedByPushNotification);
  stored().setIntForKey(0, keys::kTagOfPushNotification);

  // Tags come from outside the game: a gun or a count outside its bounds pays nothing.
  if (tag >= kFirstGunTag && tag <= kLastGunTag) {
    // Tags 105 and 205 both give gun 5. Tag 100 gives 0 and tag 299 gives 99, so the number has to
    // pass isPlayableGun before it is cast to the enum.
    const int gun = tag < 200 ? tag - 100 : tag - 200;
    if (!isPlayableGun(gun)) {
      engine::log("game menu: notice tag %d names no bonus gun", tag);
      return;
    }
    field().setChangeGunByPopup(true);
    field().addBonusGunPower(static_cast<enumGunType>(gun));
    return;
  }
  // A tag outside the three ranges leaves the count at 0 and is refused by the same test as the
  // first tag of a range.
  int count = 0;
  enumHUDTypes type = HUD_SHOCKWAVE_POWERUP;
  if (tag >= kFirstShockWaveTag && tag < kFirstThunderTag) {
    // Tag 1003 gives two shock waves, while 1001 itself gives none; the type already has the right
    // value for this range.
    count = tag - kFirstShockWaveTag;
  } else if (tag >= kFirstThunderTag && tag < kFirstNukeTag) {
    count = tag - kFirstThunderTag;
    type = HUD_THUNDER_POWERUP;
  } else if (tag >= kFirstNukeTag && tag <= kLastPowerupTag) {
    count = tag - kFirstNukeTag;
    type = HUD_NUKE_POWERUP;
  }
  if (count < 1) {
    engine::log("game menu: notice tag %d gives nothing", tag);
    return;
  }
  field().addRetryPowerup(count, type);
}

// --- the ambience loop -------------------------------------------------------------------------

void QvortalisGameMenuScene::scheduleRandomBGSFX() {
  // With u = 0.25 the wait is 20 + 20 x 0.25 = 25 seconds.
  const float delay = kAmbienceBase + kAmbienceSpread * Qvortalis::QvortalisMath::rangeRandf(0, 1);
  // A one-shot timer that playRandomBGSFX sets again, rather than a repeating one, so that each
  // wait gets its own random length.
  scheduleOnce([this](float) { playRandomBGSFX(); }, kAmbienceTimer, delay);
}

void QvortalisGameMenuScene::playRandomBGSFX() {
  // A pause only skips the sound. The timer is set again either way; otherwise one paused turn
  // would end the ambience for the rest of the game.
  if (!gameManager().getGamePaused()) sound().playRandomGameplayBGSFX();
  scheduleRandomBGSFX();
}

// --- leaving -----------------------------------------------------------------------------------

void QvortalisGameMenuScene::playDisappearTransitionAnimation() {
  QvortalisBaseDisplayScene::playDisappearTransitionAnimation();
  gameManager().resetBonusGun();
  removeBonusGunLabel();
  if (QvortalisBaseScene* base = baseScene()) {
    const engine::Size size = gameManager().getVisibleSize();
    engine::LayerColor* flash = engine::LayerColor::create({255, 255, 255, 255}, size.width, size.height);
    flash->setPosition(gameManager().getScreenPosition());
    // Added to the base scene's scene and not to this menu, because the 0.8 s fade outlasts the
    // 0.5 s of leaving; RemoveSelf takes the flash away when the fade is over.
    base->getScene()->addChild(flash, kFlashZOrder);
    flash->runAction(engine::Sequence::create({engine::FadeOut::create(kFlashDuration), engine::RemoveSelf::create()}));
  }
  playUIDisappearAnimation();
}

void QvortalisGameMenuScene::playUIDisappearAnimation() {
  hud().playDisappearAnimation();
  setPhysicsSpeed(1);
  field().uiBackToMainMenu();
  // False leaves out the bonus-gun label, which playDisappearTransitionAnimation has handled
  // before this call.
  moveUIOut(false, kLeaveDuration);
  runAction(engine::Sequence::create({engine::DelayTime::create(kLeaveDuration),
                                      engine::CallFunc::createWith(this, &QvortalisGameMenuScene::uiDisappearAnimationCompleted)}));
}

void QvortalisGameMenuScene::uiDisappearAnimationCompleted() {
  // Without a base scene no next scene is added, but the sound is still paused.
  if (QvortalisBaseScene* base = baseScene()) base->addNextScene({0, 0});
  sound().pauseBGSound();
}
