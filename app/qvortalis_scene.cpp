/*
 * Brings the game up in stages, then stays as the hub that swaps screens and passes touches, pause
 * and lifecycle calls to the current one. init() shows the splash image, initDisplayScene() queues
 * the loading, and playMenuAppearAnimation() opens the scene to touches. A screen change runs
 * through loadNextScene(), addNextScene() and changeScene(): nextScene_ holds a counted reference
 * from the first call to the last, while currentScene_ is a plain pointer that stays valid because
 * the screen is a child. The singleton calls share one file-level pointer, which only the
 * destructor clears.
 */
#include "app/qvortalis_scene.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/qvortalis_scene_notification.h"
#include "app/tmorl_launch_resources.h"
#include "app/tmorl_splash_animaiton.h"
#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/composite_actions.h"
#include "engine/app/director.h"
#include "engine/app/director_instance.h"
#include "engine/base/log.h"
#include "engine/events/event_dispatcher.h"
#include "engine/gfx/screen_capture.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/qvortalis_level_menu_scene.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_ads_manager.h"
#include "framework/services/qvortalis_analytics_manager.h"
#include "framework/services/qvortalis_host_bridge.h"
#include "framework/services/qvortalis_network_manager.h"
#include "framework/services/qvortalis_push_notification_manager.h"
#include "framework/services/qvortalis_social_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/menus/qvortalis_main_menu_scene.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_mt_green_fog.h"
#include "game/tmorl_singletons.h"

namespace {

// Set only by getBaseScene(); a scene made through create() never becomes the singleton. It owns
// the reference that new gave.
QvortalisScene* instance = nullptr;

using TMorlSingletons::stored;

}  // namespace

QvortalisScene* QvortalisScene::getBaseScene() {
  if (!instance) {
    // The pointer is set before init(), so what init() makes may already ask for the scene.
    auto* scene = new QvortalisScene();
    instance = scene;
    setCurrent(scene);
    // On failure release() drops the only reference taken here, so the destructor runs and clears
    // both instance and the current base scene. A later call then starts afresh instead of
    // returning a half-made scene.
    if (!scene->init()) {
      engine::log("base scene: the scene could not be made");
      scene->release();
      return nullptr;
    }
    // The sound manager picks the music of the screen on show.
    QVortalisSoundManager::setScreenTypeSource(
        [] { return instance ? instance->getCurrentScreenType() : SCENE_NONE; });
  }
  return instance;
}

QvortalisScene* QvortalisScene::existingBaseScene() { return instance; }

void QvortalisScene::destroyInstance() {
  // The pointer is left alone here: while the director still holds its reference the scene lives
  // on, and existingBaseScene() keeps returning it until the destructor runs.
  if (instance) instance->release();
}

QvortalisScene* QvortalisScene::create() {
  auto* scene = new QvortalisScene();
  if (!scene->init()) {
    scene->release();
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

QvortalisScene::~QvortalisScene() {
  // A scene from create() can die while the singleton lives, so the shared pointers are cleared
  // only when they refer to this very object.
  if (instance == this) {
    instance = nullptr;
    setCurrent(nullptr);
    QVortalisSoundManager::setScreenTypeSource(nullptr);
  }
  // At shutdown the director may be gone already; it is not brought back for this.
  if (engine::Director* director = engine::existingDirector())
    director->getEventDispatcher()->removeEventListenersForTarget(this);
  // The extra reference keeps the next scene alive while it is detached, and it may not have a
  // parent at all yet. The member is nulled before release(), so nothing reached from there can
  // find a dying scene through it.
  if (nextScene_) {
    nextScene_->removeFromParentAndCleanup(true);
    std::exchange(nextScene_, nullptr)->release();
  }
  // No reference of its own is held here, so removal from the parent may destroy the screen; the
  // member is already null by then.
  if (currentScene_) std::exchange(currentScene_, nullptr)->removeFromParentAndCleanup(true);
  splash_.reset();
}

bool QvortalisScene::init() {
  splashImage_ = nullptr;
  didEnterBackground_ = false;
  backButtonClickCount_ = 0;

  // The world comes first because it is the one step that can make init() fail; returning here
  // leaves no splash image or keyboard listener behind.
  engine::PhysicsWorld* world = engine::PhysicsWorld::createFor(this);
  if (!world) return false;
  // The one world of all play: no gravity, stepped with every frame (the world's frame hook).
  // The engine draws no physics debug view.
  world->setGravity({0, 0});
  world->setSpeed(1);

  QvortalisHostBridge::callVoid(QvortalisHostMethods::dismissLoader);

  // The sheets that loadClass adds on the first frame decode in the background meanwhile; the
  // splash drawn before them is loaded here and now.
  std::vector<std::string> sheets;
  for (const TMorlLaunchSheet& sheet : tmorlLaunchSheets()) sheets.push_back(sheet.plistFile());
  engine::SpriteFrameCache::getInstance()->prefetchSheetTextures(sheets);

  engine::Director* director = engine::Director::getInstance();
  engine::Vec2 origin = director->getVisibleOrigin();
  engine::Size visible = director->getVisibleSize();
  splashImage_ = engine::Sprite::create(kSplashImageFile);
  splashImage_->setPosition(origin.x + visible.width * 0.5f, origin.y + visible.height * 0.5f);
  addChild(splashImage_, kSplashImageZOrder);
  float imageHeight = splashImage_->getContentSize().height;
  // A missing image (logged by the engine) leaves an empty sprite: no scale to fit.
  float scale = imageHeight > 0 ? visible.height / imageHeight : 1.0f;
  // One factor for both axes, taken from the height alone: a visible height of 768 and an image
  // height of 1536 give 0.5. The width follows the image's proportions, so it need not match the
  // visible width.
  splashImage_->setScale(scale);

  engine::Label* loading =
      engine::Label::create(kLoadingText, kLoadingFontFile, kLoadingFontSize, engine::TextHAlignment::Left);
  loading->setAnchorPoint({0, 0.5f});
  loading->setTextColor({255, 255, 255, 255});
  // The label is a child of the image, so this is in the image's unscaled coordinates. With a
  // visible origin of (0, 0) it comes to (0, imageHeight).
  loading->setPosition(0.5f * scale * origin.x, imageHeight - scale * origin.y);
  // The image's own scale multiplies this one: at 0.5 the label gets 1.5 and appears at 0.75 of
  // its font size.
  loading->setScale(scale + 1);
  splashImage_->addChild(loading);

  auto* keyboard = engine::EventListenerKeyboard::create();
  // The listener's callbacks hold a bare this, which is why the destructor has to remove the
  // scene's listeners.
  keyboard->onKeyPressed = [this](engine::KeyCode key) { onKeyPressed(key); };
  keyboard->onKeyReleased = [this](engine::KeyCode key) { onKeyReleased(key); };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, this);
  return true;
}

// Only queues the work: loadClass() runs when the sequence is first stepped, not inside this call.
// The caller can therefore still hand the scene to the director, and the splash image can show
// before the sheets are added.
void QvortalisScene::initDisplayScene() {
  runAction(engine::Sequence::create({
      engine::CallFunc::create([this] { loadClass(); }),
      engine::DelayTime::create(kLoadUIDelay),
      engine::CallFunc::create([this] { loadUI(); }),
  }));
}

void QvortalisScene::loadClass() {
  // Every texture of the engine is 32-bit RGBA already: there is no texture format to choose.
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  for (const TMorlLaunchSheet& sheet : tmorlLaunchSheets()) frames->addSpriteFramesWithFile(sheet.plistFile());

  // Only nextScene_ carries a reference to give back; currentScene_ is just forgotten.
  if (nextScene_) std::exchange(nextScene_, nullptr)->release();
  currentScene_ = nullptr;

  QVortalisAnalyticsManager* analytics = QVortalisAnalyticsManager::getInstance();
  // The managers are singletons that may already be children of this scene, and a node must not be
  // added twice.
  if (analytics->getParent() != this) addChild(analytics);
  QVortalisAnalyticsManager::Keys keys = QVortalisAnalyticsManager::getConfiguredKeys();
  // The keys go in before the notice event further down is sent.
  analytics->initializeAnalyticsWithKey(keys.key1, keys.key2, keys.key3);
  // Listening for the host's video reports from the first frame on.
  QvortalisAdsManager* ads = QvortalisAdsManager::getInstance();
  if (ads->getParent() != this) addChild(ads);

  // A notice opened an earlier launch: report its tag (at every launch from then on).
  if (stored().getBoolForKey(QvortalisStoredKeys::kGameLaunchedNotification)) {
    // The tag was written by an earlier launch, since storeLaunchNotificationTag() runs only
    // later, in addUI(). A stored 3 sends "PN Free Coin Available"; a stored 2 names no event, so
    // nothing is sent.
    int tag = stored().getIntForKey(QvortalisStoredKeys::kCurrentTagNotification);
    if (const char* event = launchNotificationEvent(tag)) analytics->addDesignEventWithId(event);
  }
}

void QvortalisScene::loadUI() {
  addUI();
  if (splash_) splash_->playLogoAnimation();
}

void QvortalisScene::addUI() {
  // The image and its "Loading" label go together, as the label is the image's child. The member
  // is cleared first because removal may free the sprite.
  if (splashImage_) std::exchange(splashImage_, nullptr)->removeFromParentAndCleanup(true);

  QVortalisSocialManager* social = QVortalisSocialManager::getInstance();
  if (social->getParent() != this) addChild(social);
  social->initWithEnum(SOCIAL_FACEBOOK);
  if (TMorlSplashAnimaiton* splash = TMorlSplashAnimaiton::getSplash()) {
    splash_ = splash;
    addChild(splash, kSplashLayerZOrder);
  }

  // The main menu is current at once, without a transition; the end of the splash lets it appear.
  QvortalisBaseDisplayScene* first = makeDisplayScene(SCENE_MAIN_MENU);
  // Made current before it is added, so code run by addChild() that asks for the current screen
  // already finds the main menu.
  currentScene_ = first;
  addChild(first, kDisplaySceneZOrder);

  // The play field, small behind the menu (it puts its energy and coin releasers in this scene).
  TMorlGamePlayBase* field = TMorlGamePlayBase::getGamePlayLayer();
  if (!field->getParent()) addChild(field, kGamePlayLayerZOrder);
  field->setScale(kGamePlayLayerMenuScale);
  field->uiForMainMenu();

  TMorlMTGreenFog* fog = TMorlMTGreenFog::getFogLayer();
  if (fog && !fog->getParent()) addChild(fog, kFogLayerZOrder);
  QvortalisHUDManager* hud = QvortalisHUDManager::getHUD();
  if (hud && !hud->getParent()) addChild(hud, kHUDZOrder);
  // The popup manager joins this scene by itself at z-order 100.
  QvortalisPopupManager::getInstance();

  storeLaunchNotificationTag();
}

void QvortalisScene::storeLaunchNotificationTag() {
  namespace keys = QvortalisStoredKeys;
  // Tag 120 passes both tests and writes both pairs of keys, tag 4 writes only the second pair,
  // and 0 writes nothing, leaving the values of earlier launches as they were.
  int tag = QvortalisHostBridge::callInt(QvortalisHostMethods::checkIfAppOpenedThroughPushNotification);
  // The game menu turns these two into a reward, checking the tag's bounds there.
  if (tag > 99) {
    stored().setBoolForKey(true, keys::kOpenedByPushNotification);
    stored().setIntForKey(tag, keys::kTagOfPushNotification);
  }
  if (tag >= 1) {
    stored().setBoolForKey(true, keys::kGameLaunchedNotification);
    stored().setIntForKey(tag, keys::kCurrentTagNotification);
  }
}

void QvortalisScene::playMenuAppearAnimation() {
  // A target node means the touch listener is registered already; the test keeps a repeated call
  // from adding a second one, which would forward each touch twice.
  if (!getTargetNode()) addEventListenerForSingleTouch(this);
  // From here on handleApplicationEnterForeground() resumes sound and tells the current screen;
  // until this flag is set it returns early.
  TMorlGameManager::getInstance()->setGameLaunched(true);
  QVortalisAnalyticsManager::getInstance()->addDesignEventWithId(kGameLaunchedEvent);
  // The cast yields null both for another kind of screen and for no screen, so the launch
  // appearance is then skipped while the rest still runs.
  if (auto* menu = dynamic_cast<QvortalisMainMenuScene*>(currentScene_)) menu->playGameLaunchAniation();
  QvortalisHostBridge::callVoid(QvortalisHostMethods::appNextGameLaunched);
}

void QvortalisScene::initAllThirtypartySDK() {
  QVortalisPushNotificationManager* notices = QVortalisPushNotificationManager::getInstance();
  if (notices->getParent() != this) addChild(notices);
  notices->initPushNotification();
  // The network watch: the host's reading now, each later change confirmed by a request.
  QvortalisNetworkManager::sharedManager()->setDelegate(
      [](bool online) { TMorlGameManager::getInstance()->changeInDeviceNetwork(online); });
}

// --- display scenes -------------------------------------------------------------------------------

QvortalisBaseDisplayScene* QvortalisScene::makeDisplayScene(enumSceneTypes type) {
  // SCENE_NONE and values outside the enumeration both end at the null return, which
  // loadNextScene() relies on to refuse a request.
  switch (type) {
    case SCENE_MAIN_MENU: return QvortalisMainMenuScene::create();
    case SCENE_LEVEL_MENU: return QvortalisLevelMenuScene::create();
    case SCENE_GAME_MENU: return QvortalisGameMenuScene::create();
    case SCENE_NONE: break;
  }
  return nullptr;
}

void QvortalisScene::loadNextScene(enumSceneTypes type) {
  QvortalisBaseDisplayScene* scene = makeDisplayScene(type);
  // Tested before nextScene_ is touched, so a refused type leaves an earlier pending request in
  // place and the current screen undisturbed.
  if (!scene) {
    engine::log("base scene: there is no display scene of type %d", static_cast<int>(type));
    return;
  }
  // One transition at a time; a request while one is pending replaces it.
  if (nextScene_) std::exchange(nextScene_, nullptr)->release();
  nextScene_ = scene;
  // The new screen is autoreleased and has no parent yet; without this reference it would be gone
  // before addNextScene() or changeScene() could use it.
  nextScene_->retain();
  if (currentScene_) currentScene_->playDisappearTransitionAnimation();
}

void QvortalisScene::addNextScene(engine::Vec2 position) {
  if (!nextScene_) return;
  // Placed before it is added, so it is never drawn at a default position. The old screen is still
  // current and still gets the touches until changeScene().
  nextScene_->setPosition(position);
  addChild(nextScene_, kDisplaySceneZOrder);
  nextScene_->playAppearTransitionAnimation();
}

void QvortalisScene::changeScene() {
  // Without a pending scene the current one stays, so a stray or repeated call cannot leave the
  // game with no screen.
  if (!nextScene_) return;
  // The current scene is always a child, so it outlives the extra reference.
  if (nextScene_->getParent() != this) addChild(nextScene_, kDisplaySceneZOrder);
  // The old screen is told to leave while currentScene_ still points at it; the pointer moves on
  // afterwards.
  if (currentScene_) currentScene_->removeScene();
  currentScene_ = nextScene_;
  std::exchange(nextScene_, nullptr)->release();
}

enumSceneTypes QvortalisScene::getCurrentScreenType() const {
  // During a transition this still gives the outgoing screen's type, as currentScene_ moves only
  // in changeScene(). The sound manager's screen source reads it too.
  return currentScene_ ? currentScene_->getSceneType() : SCENE_NONE;
}

// --- pause and lifecycle --------------------------------------------------------------------------

void QvortalisScene::handleGamePause() {
  // The flag is set before the screen is told, so whatever the screen does in response already
  // sees the game as paused.
  TMorlGameManager::getInstance()->setGamePaused(true);
  if (currentScene_) currentScene_->handleGamePause();
}

void QvortalisScene::handleGameResume() {
  TMorlGameManager::getInstance()->setGamePaused(false);
  if (currentScene_) currentScene_->handleGameResume();
}

void QvortalisScene::handleApplicationEnterBackground() {
  if (didEnterBackground_) return;
  didEnterBackground_ = true;
  QVortalisSoundManager::getInstance()->pauseAllSound();
  if (currentScene_) currentScene_->handleApplicationEnterBackground();
}

void QvortalisScene::handleApplicationEnterForeground() {
  if (!didEnterBackground_) return;
  // Cleared before the launch test below. If that early return left it set, the next move to the
  // background would be taken for a repeat and the sound would not be paused.
  didEnterBackground_ = false;
  // Before the splash has ended there is nothing to resume.
  if (!TMorlGameManager::getInstance()->getGameLaunched()) return;
  QVortalisSoundManager* sound = QVortalisSoundManager::getInstance();
  sound->preLoadAllSound();
  sound->resumeAllSound();
  if (currentScene_) currentScene_->handleApplicationEnterForeground();
}

// --- touches --------------------------------------------------------------------------------------

engine::Rect QvortalisScene::getRect() {
  engine::Size content = getContentSize();
  engine::Size screen = TMorlGameManager::getInstance()->getScreenSize();
  // The larger value wins on each axis: content of 1024 x 768 on a 1366 x 768 screen gives 1366 x
  // 768.
  engine::Size area{std::max(content.width, screen.width), std::max(content.height, screen.height)};
  return getRectCalculation(getAnchorPoint(), area);
}

bool QvortalisScene::ccTouchBegin(engine::Touch* touch, engine::Node* node) {
  // The result does not depend on the current screen: a touch is claimed even while there is none,
  // and is then simply dropped.
  handleTouchBegin(touch, node);
  return true;
}

void QvortalisScene::ccTouchMove(engine::Touch* touch, engine::Node* node) { handleTouchMove(touch, node); }
void QvortalisScene::ccTouchEnd(engine::Touch* touch, engine::Node* node) { handleTouchEnd(touch, node); }
void QvortalisScene::ccTouchCancel(engine::Touch* touch, engine::Node* node) { handleTouchCancel(touch, node); }

void QvortalisScene::handleTouchBegin(engine::Touch* touch, engine::Node* node) {
  // The current screen is looked up anew in each phase, so a touch that spans changeScene() begins
  // on one screen and ends on another.
  if (currentScene_) currentScene_->handleTouchBegin(touch, node);
}

void QvortalisScene::handleTouchMove(engine::Touch* touch, engine::Node* node) {
  if (currentScene_) currentScene_->handleTouchMove(touch, node);
}

void QvortalisScene::handleTouchEnd(engine::Touch* touch, engine::Node* node) {
  if (currentScene_) currentScene_->handleTouchEnd(touch, node);
}

void QvortalisScene::handleTouchCancel(engine::Touch* touch, engine::Node* node) {
  if (currentScene_) currentScene_->handleTouchCancel(touch, node);
}

// --- keys -----------------------------------------------------------------------------------------

void QvortalisScene::onKeyPressed(engine::KeyCode) {}

void QvortalisScene::onKeyReleased(engine::KeyCode key) {
  if (key != engine::KeyCode::Back && key != engine::KeyCode::Backspace) return;
  // The window runs from the first press: a second one 1.5 s later ends the game, while one 2.5 s
  // later finds the count back at 0 and only arms it again.
  if (backButtonClickCount_ == 0) {
    backButtonClickCount_ = 1;
    runAction(engine::Sequence::create({
        engine::DelayTime::create(kBackButtonWindow),
        engine::CallFunc::create([this] { resetBackButtonClickCount(); }),
    }));
    return;
  }
  engine::log("base scene: Back pressed twice, the game ends");
  engine::Director::getInstance()->end(0);
}

// --- screen capture -------------------------------------------------------------------------------

void QvortalisScene::getScreenshot(const engine::Rect& rect, std::function<void(const std::string& path)> onSaved,
                                   std::function<void()> onFailed, const std::string& fileName) {
  engine::captureScreen(rect, fileName, std::move(onSaved), std::move(onFailed));
}
