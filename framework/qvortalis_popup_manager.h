#pragma once
// The one node that shows the game's popups.
//
// `QvortalisPopupManager::getInstance()` makes the manager on first use; it joins the base scene
// (app/qvortalis_scene.h) at z-order 100 as soon as that scene exists (at that call or a later
// one), and from then on the scene's child reference keeps it, so it goes with the scene. The manager
// sits at (0, 0), anchor (0, 0), size (1, 1), and is invisible while neither a popup nor the
// loading overlay is up.
//
// Showing. showPopup(type) makes the popup of the type (qvortalis_popup_maker.h), makes it
// current and flies it in: it starts at the screen point (0.5, 1.5), above the top edge, with the
// seven frame pieces "Popup_Pieces_<n>" on it, drops to its landing point in 0.25 s, raises
// eleven "Popup_Dust" puffs and sheds its pieces along curves, hops twice (0.2 s, 0.1 s) and is
// then "appeared". The game underneath is paused when it was not already (music paused, the base
// scene's handleGamePause) and the HUD plays its disappear animation.
//
// Landing point: x = 0.5 W; with h the popup's displayed height and W x H the visible size,
// y = 0.985 H - 0.47 h when h < H, else y = 0.5 h - 0.015 H (a tall board hangs 0.015 H below
// the screen's bottom edge).
//
// Touches. The backdrop is a black touch layer (opacity 204) over the whole screen behind the
// popup. It swallows every touch while the manager is visible; only once the popup has appeared
// is a release on it passed to the popup's touchPopupDelegate (inside / outside the board).
//
// Closing. removePopup(restore) does nothing before the popup has appeared. The manager hides at
// once (unless the loading overlay is up), so the leaving popup is not seen and touches during
// the leave go to the game below, never to the popup; the popup flies out to (0.5, 1.5) in
// 0.25 s and is removed. When nothing was put aside, the game and music are then resumed.
//
// Putting aside. addRelationship(next, restore) pushes the current popup's type and callbacks on
// the put-aside stacks, flies it out and shows `next`. When `next` is later closed with restore
// true, the top put-aside popup is made anew from its type and flies back in with its own
// callbacks; its appeared callbacks do not run again, and a result popup (type 3) is told
// setFromRelastionship() so it shows its final state at once. A put-aside popup is never kept:
// only its type and callbacks are. removeAllRelationship() forgets every put-aside popup. When
// `next` is a type that makes no popup (the factory has none for it), the popup just put aside comes
// back at once in the same way, so the player is never left with a paused game and no popup.
//
// Callbacks are one-shot: setPopupCallback(kind, f) appends, executeCallback(kind) calls them
// in order and forgets them. POPUP_CALLBACK_APPEARED runs when a newly shown popup has landed,
// POPUP_CALLBACK_DISAPPEARED when a popup has left after removePopup. Callbacks registered while
// a popup is up belong to it and travel with it when it is put aside.
//
// The loading overlay: a second black touch layer (opacity 204, z 150, above every popup) with
// "Loading.." and a spinning timer. showLoadingPopup() sets the paused flag; removeLoadingPopup()
// is the manager's own removal: it also hides the manager when no overlay was up (which the
// disappear path relies on). Callers outside the manager (social, ads, leaderboard answers) use
// removeLoadingPopupIfShown(), which does nothing unless an overlay is up, so a stale call never
// hides a popup that is on screen.
//
// Result details: the game-result popup keeps the title and retry bonus it showed here while
// another popup is put over it (setResultRelationshipDetails / getHasResultDetails ...).
//
// Main thread only; every step is an action sequence of the frame loop.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "framework/qvortalis_popup_types.h"
#include "framework/ui/qvortalis_touch_layer.h"

class QvortalisPopupBase;

class QvortalisPopupManager : public engine::Node {
public:
  using Callback = std::function<void()>;
  using CallbackMap = std::map<enumPopupCallbacks, std::vector<Callback>>;

  // --- layout ---------------------------------------------------------------------------------------
  static constexpr int kSceneZOrder = 100;       // in the base scene
  static constexpr int kBackdropZOrder = -5;
  static constexpr int kPopupZOrder = 5;
  static constexpr int kDustZOrder = 6;          // dust puffs and falling pieces
  static constexpr int kLoadingZOrder = 150;
  static constexpr int kCoinRainZOrder = 100;    // the store's coin burst
  static constexpr int kGunSelectTutorialTag = 1000;  // the gun-select tutorial overlay, a child
  static constexpr std::uint8_t kBackdropOpacity = 204;
  static constexpr float kOffScreenFx = 0.5f;    // screen point where popups come from and go to
  static constexpr float kOffScreenFy = 1.5f;

  // --- timing (seconds) and heights (fractions of the visible height) -------------------------------
  static constexpr float kMoveTime = 0.25f;
  static constexpr float kFirstJumpTime = 0.2f;
  static constexpr float kFirstJumpHeight = 0.15f;
  static constexpr float kSecondJumpTime = 0.1f;
  static constexpr float kSecondJumpHeight = 0.05f;
  static constexpr float kLandingTop = 0.985f;         // y = 0.985 H - 0.47 h for a short popup
  static constexpr float kLandingHeightShare = 0.47f;
  static constexpr float kLandingBelowBottom = 0.015f; // y = 0.5 h - 0.015 H for a tall one
  static constexpr float kPieceFallTime = 0.5f;
  static constexpr float kDustBaseTime = 0.4f;         // + 0.15 r, r in [0, 1)
  static constexpr float kDustRandomTime = 0.15f;
  static constexpr float kDustGrowExtra = 3.0f;        // a puff scales to grow + 3

  // --- artwork and texts ------------------------------------------------------------------------------
  static constexpr const char* kPieceFramePrefix = "Popup_Pieces_";  // + 1..7
  static constexpr int kFirstPieceTag = 101;                        // tags 101..107
  static constexpr int kPieceCount = 7;
  static constexpr const char* kDustFrame = "Popup_Dust";
  static constexpr const char* kLoadingText = "Loading..";
  static constexpr const char* kLoadingFont = "Boogaloo-Regular.otf";
  static constexpr float kLoadingFontSize = 40;
  static constexpr unsigned kLoadingColor = 0xD3D3D3;
  static constexpr const char* kLoadingTimerPrefix = "Brindlex_LoadingScreen_Timer_";  // + 1..8

  // --- the instance -----------------------------------------------------------------------------------
  // Made on first use (and added to the base scene at z 100 once it exists); kept for the run.
  static QvortalisPopupManager* getInstance();
  // The instance if made; never makes it.
  static QvortalisPopupManager* existingInstance();
  // Drops the instance (tests, shutdown): it leaves its parent and is freed. Any other parent
  // than the base scene (a test's own scene) must not keep it beyond this call.
  static void destroyInstance();

  // --- popups -----------------------------------------------------------------------------------------
  // Makes the popup of `type`, shows it and plays its appear sound. Types without a popup class
  // log and show nothing; values outside 3..25 show nothing.
  void showPopup(enumPopupTypes type);
  // Makes `popup` current and flies it in.
  void addPopup(QvortalisPopupBase* popup);
  // Puts the current popup aside and shows `next`; with no current popup, showPopup(next).
  void addRelationship(enumPopupTypes next, bool restorePrevious);
  // Closes the current popup (nothing before it has appeared); see above.
  void removePopup(bool restorePrevious);
  // Forgets every put-aside popup (types and callbacks).
  void removeAllRelationship();

  // --- one-shot callbacks -----------------------------------------------------------------------------
  void setPopupCallback(enumPopupCallbacks kind, Callback callback);
  void executeCallback(enumPopupCallbacks kind);
  void clearCallback(enumPopupCallbacks kind);
  // How many callbacks of `kind` wait now.
  std::size_t getCallbackCount(enumPopupCallbacks kind) const;

  // --- the loading overlay ----------------------------------------------------------------------------
  // Only when none is up.
  void showLoadingPopup();
  // The manager's own removal (see above): hides the manager when no overlay is up.
  void removeLoadingPopup();
  // For callers outside the manager: removeLoadingPopup() only when an overlay is up.
  void removeLoadingPopupIfShown();
  bool isLoadingPopupUp() const { return loadingPopup_ != nullptr; }
  QvortalisTouchLayer* getLoadingPopup() const { return loadingPopup_; }

  // --- result details ---------------------------------------------------------------------------------
  void setResultRelationshipDetails(const std::string& title, int bonusType, int bonusCount);
  void resetResultRelationshipDetails() { hasResultDetails_ = false; }
  bool getHasResultDetails() const { return hasResultDetails_; }
  const std::string& getTitleString() const { return resultTitle_; }
  int getBonusType() const { return bonusType_; }
  int getBonusCount() const { return bonusCount_; }

  // --- reading the state --------------------------------------------------------------------------------
  // A popup has finished appearing and has not been removed.
  bool getHasPopupAppeared() const { return hasPopupAppeared_; }
  QvortalisPopupBase* getCurrentPopup() const { return currentPopup_; }
  // Put-aside popups, most recent last.
  const std::vector<enumPopupTypes>& getPutAsideTypes() const { return putAsideTypes_; }
  std::size_t getPutAsideCallbackCount() const { return putAsideCallbacks_.size(); }
  bool getRestorePrevious() const { return restorePrevious_; }
  bool getBringingBack() const { return bringingBack_; }
  QvortalisTouchLayer* getBackdrop() const { return backdrop_.get(); }
  // Whether a release on the backdrop now reaches a popup (only while one is shown).
  bool isBackdropRouting() const;

  // --- the steps (called by the sequences above; public for the popups and tests) ----------------------
  // The landing point of a popup whose displayed height is `height`.
  static engine::Vec2 landingPosition(float height);
  void playPopupAppearAnimation();
  void addAllPices(QvortalisPopupBase* popup);
  void addPices(QvortalisPopupBase* popup, const std::string& frameName, engine::Vec2 fractions, int tag);
  void playDustAnimation();
  void addDustParticle(engine::Vec2 start, engine::Vec2 end, float startScale, float grow);
  void appearAnimationCompleted();
  void playPopupDisappearAnimation(enumPopupTypes next);
  void disappearAnimationCompleted();

protected:
  QvortalisPopupManager();
  ~QvortalisPopupManager() override;

private:
  // Adds the manager to the base scene at z 100 when it has no parent and the scene exists.
  void joinBaseScene();
  // The pause of step 2 of the appear: music and base scene, only when not already paused.
  void pauseGameUnderneath();
  // Resumes the game under the popups: the base scene's handleGameResume.
  static void resumeGameUnderneath();
  // The top put-aside popup, made anew, flies back in (its stacks are popped once it has landed).
  void bringBackPutAside();
  // The next popup of a relationship; when its type makes no popup, the put-aside one comes back.
  void showNextPopup(enumPopupTypes next);
  void routeBackdropTo(QvortalisPopupBase* popup);
  void clearBackdropTarget();

  bool restorePrevious_ = false;
  bool hasResultDetails_ = false;
  std::string resultTitle_;
  int bonusType_ = 0;
  int bonusCount_ = 0;
  bool hasPopupAppeared_ = false;
  bool bringingBack_ = false;
  CallbackMap callbacks_;
  engine::RefPtr<QvortalisTouchLayer> backdrop_;      // also a child at z -5
  QvortalisPopupBase* currentPopup_ = nullptr;        // a child while shown
  QvortalisTouchLayer* loadingPopup_ = nullptr;       // a child at z 150 while up
  std::vector<enumPopupTypes> putAsideTypes_;         // a stack, most recent last
  std::vector<CallbackMap> putAsideCallbacks_;        // a stack, matching putAsideTypes_
  bool backdropRouting_ = false;
};
