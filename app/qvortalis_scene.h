#pragma once
// The base scene: the one engine scene of the whole run.
//
// The application runs it at launch and it is never replaced. It owns the physics world of all
// play (gravity (0, 0), stepped with every frame), and everything else of the game is its child,
// made once: the game's manager, the analytics manager, the game-play layer (z-order 4), the fog
// layer (5, game/tmorl_mt_green_fog.h), the current display scene (6), the HUD (10), the splash
// layer (30, at launch only, app/tmorl_splash_animaiton.h) and the popup manager (100). Screens
// change by swapping display scenes inside it (framework/qvortalis_base_display_scene.h has the
// protocol), never by replacing the scene: the main menu (type 1), the empty level menu (2, which
// no screen asks for) and the in-game menu (3).
//
// Launch, in frames:
//   init()              the splash image "SplashImage.png" fills the visible height, with
//                       "Loading" on it; the keyboard listener for the Back key
//   initDisplayScene()  first frame: loadClass() (the nine sprite sheets, analytics, the event
//                       for a notice that opened an earlier launch); 0.5 s later loadUI()
//   loadUI()/addUI()    the splash image goes; the splash layer joins at z 30; the main menu
//                       becomes current (no transition); the game-play layer joins at z 4, scale
//                       0.2, behind the menu (uiForMainMenu); the fog at z 5, the HUD at z 10 and
//                       the popup manager at z 100; the notice tag of this launch is stored; then
//                       the splash plays its logo
//   4.0 s later         the splash calls playMenuAppearAnimation(): touches on, the game marked
//                       launched, "Game launched" sent, the main menu's launch appearance
//                       (playGameLaunchAniation), the host told; 0.4 s later the splash is gone
//   1.4 s later         the main menu calls initAllThirtypartySDK()
//
// addUI adds the social manager (framework/services/qvortalis_social_manager.h) and reads the
// player's log-in state. initAllThirtypartySDK plans this launch's local notices
// (framework/services/qvortalis_push_notification_manager.h) and starts the network watch
// (framework/services/qvortalis_network_manager.h), whose verdicts reach the game manager's
// changeInDeviceNetwork.
//
// Notice tags. addUI asks the host which local notification opened this launch
// (checkIfAppOpenedThroughPushNotification; 0 or less: none). A tag over 99 is stored for the
// game menu's reward ("Game Opened by Push Notification" = true, "Tag Of the Push Notification"
// = tag), and every tag of 1 or more as the launch's notice ("Game Launched Notification" = true,
// "Current Tag Notification" = tag). Nothing clears the latter two, so every later launch's
// loadClass sends the analytics event of the stored tag (qvortalis_scene_notification.h). The
// reward itself checks the tag's bounds where it is paid out.
//
// The Back key (Escape or Backspace, on release): the first press arms a 2 s window and shows
// nothing; a second press within it ends the engine with exit status 0; after 2 s the count is
// back to 0, so the next press only arms the window again.
//
// Background and foreground: a repeated call of the same kind does nothing. Going to the
// background pauses all sound and tells the current display scene; coming back, once the game
// has been launched, preloads and resumes all sound and tells the current display scene.
//
// Touches: once playMenuAppearAnimation() has registered the scene's listener, the scene claims
// every touch (getRect covers the whole design area) and forwards the four phases to the current
// display scene.
//
// The singleton: getBaseScene() makes and initialises it on the first call and keeps one
// reference (the director keeps another once it runs it); destroyInstance() drops that
// reference. The destructor forgets the instance, removes the scene's listeners and removes the
// next and current display scenes with clean-up. Main thread only.

#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/events/event_listener_keyboard.h"
#include "engine/scene/scene.h"
#include "framework/qvortalis_base_display_scene.h"
#include "framework/qvortalis_base_scene.h"
#include "framework/qvortalis_scene_types.h"
#include "framework/ui/qvortalis_touch_manager.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class TMorlSplashAnimaiton;

class QvortalisScene : public engine::Scene, public QvortalisTouchManager, public QvortalisBaseScene {
public:
  // The splash image and the "Loading" label on it.
  static constexpr const char* kSplashImageFile = "SplashImage.png";
  static constexpr const char* kLoadingText = "Loading";
  static constexpr const char* kLoadingFontFile = "res/fonts/Boogaloo-Regular.otf";
  static constexpr float kLoadingFontSize = 30;
  // Seconds between loadClass() and loadUI().
  static constexpr float kLoadUIDelay = 0.5f;
  // Seconds within which a second Back press quits.
  static constexpr float kBackButtonWindow = 2.0f;
  // z-orders of the base scene's children.
  static constexpr int kSplashImageZOrder = 6;
  static constexpr int kDisplaySceneZOrder = 6;
  static constexpr int kGamePlayLayerZOrder = 4;
  static constexpr float kGamePlayLayerMenuScale = 0.2f;  // the play field behind the main menu
  static constexpr int kFogLayerZOrder = 5;
  static constexpr int kSplashLayerZOrder = 30;
  static constexpr int kHUDZOrder = 10;
  // The analytics event of the end of the splash.
  static constexpr const char* kGameLaunchedEvent = "Game launched";

  // The singleton, made and initialised on the first call.
  static QvortalisScene* getBaseScene();
  // The singleton if it has been made; never makes it (QvortalisBaseScene::current(), typed).
  static QvortalisScene* existingBaseScene();
  // Drops the singleton's reference (tests, shutdown); the scene goes when nobody else keeps it.
  static void destroyInstance();
  // A new, initialised, autoreleased scene; null when initialisation fails.
  static QvortalisScene* create();

  // See the launch above. init() is false when the scene cannot have its physics world.
  bool init();
  void initDisplayScene();
  void loadClass();
  void loadUI();
  void addUI();
  // The end of the splash: touches on, game launched, "Game launched" sent, the main menu's
  // launch appearance, the host told.
  void playMenuAppearAnimation();
  // The splash layer made by addUI (it leaves the scene by itself 4.4 s into its animation).
  TMorlSplashAnimaiton* getSplashLayer() const { return splash_.get(); }
  // The late services (local notifications, network watch); the main menu calls it 1.4 s into
  // its launch appearance.
  void initAllThirtypartySDK() override;
  engine::Scene* getScene() override { return this; }

  // --- display scenes ---------------------------------------------------------------------------
  // Makes the display scene of `type` (1 main menu, 2 level menu, 3 game menu; any other type
  // leaves no next scene, logged) as the next scene, keeping an extra reference to it, and asks
  // the current one to play its way out.
  void loadNextScene(enumSceneTypes type) override;
  // Places the next scene at `position`, adds it at z-order 6 and asks it to play its way in.
  void addNextScene(engine::Vec2 position) override;
  // The next scene becomes the current one: the old current one is asked to removeScene(), the
  // extra reference is dropped. Nothing without a next scene.
  void changeScene() override;
  QvortalisBaseDisplayScene* getCurrentScene() const override { return currentScene_; }
  QvortalisBaseDisplayScene* getNextScene() const { return nextScene_; }
  // The current display scene's type, SCENE_NONE while there is none.
  enumSceneTypes getCurrentScreenType() const;

  // --- pause and lifecycle ----------------------------------------------------------------------
  // Sets (clears) the game manager's paused flag, then tells the current display scene.
  void handleGamePause() override;
  void handleGameResume() override;
  void handleApplicationEnterBackground();
  void handleApplicationEnterForeground();
  bool getDidEnterBackground() const { return didEnterBackground_; }

  // --- touches ----------------------------------------------------------------------------------
  void setUserInteractionEnable(bool enable) override {
    QvortalisTouchManager::setUserInteractionEnable(enable);
  }
  // The scene's anchor-relative touch area: its content size or the frame size, whichever is
  // larger on each axis, around the anchor point, so every touch of the screen lies inside.
  engine::Rect getRect() override;
  // Forward to handleTouch*; the touch is always claimed.
  bool ccTouchBegin(engine::Touch* touch, engine::Node* node) override;
  void ccTouchMove(engine::Touch* touch, engine::Node* node) override;
  void ccTouchEnd(engine::Touch* touch, engine::Node* node) override;
  void ccTouchCancel(engine::Touch* touch, engine::Node* node) override;
  // Forward to the current display scene, if any.
  void handleTouchBegin(engine::Touch* touch, engine::Node* node);
  void handleTouchMove(engine::Touch* touch, engine::Node* node);
  void handleTouchEnd(engine::Touch* touch, engine::Node* node);
  void handleTouchCancel(engine::Touch* touch, engine::Node* node);

  // --- keys -------------------------------------------------------------------------------------
  void onKeyPressed(engine::KeyCode key);
  // The Back key, see above.
  void onKeyReleased(engine::KeyCode key);
  void resetBackButtonClickCount() { backButtonClickCount_ = 0; }
  int getBackButtonClickCount() const { return backButtonClickCount_; }

  // --- screen capture ---------------------------------------------------------------------------
  // Saves `rect` (design points) of the next drawn frame, after everything of it, to `fileName`
  // (absolute, or under the writable directory; ".png" or ".jpg", anything else fails). The
  // rectangle is converted to frame pixels and clipped to the frame; nothing left fails. Calls
  // onSaved(path) or onFailed(). A second request before that frame replaces the first.
  void getScreenshot(const engine::Rect& rect, std::function<void(const std::string& path)> onSaved,
                     std::function<void()> onFailed, const std::string& fileName) override;

protected:
  QvortalisScene() = default;
  ~QvortalisScene() override;

private:
  // The display scene of `type`, autoreleased; null for a type that has no display scene.
  static QvortalisBaseDisplayScene* makeDisplayScene(enumSceneTypes type);
  // addUI step 7: the notice tag of this launch.
  void storeLaunchNotificationTag();

  engine::RefPtr<TMorlSplashAnimaiton> splash_;        // a child until it removes itself
  QvortalisBaseDisplayScene* nextScene_ = nullptr;     // holds the extra reference while set
  QvortalisBaseDisplayScene* currentScene_ = nullptr;  // a child at z-order 6
  engine::Sprite* splashImage_ = nullptr;              // a child until addUI
  int backButtonClickCount_ = 0;                       // 0 or 1
  bool didEnterBackground_ = false;
};
