#pragma once
// The frame of the two overlays that do not go through the popup manager: the revive offer after
// a lost game (`POPUP_REVIVE`) and the pause screen after a return from the background
// (`POPUP_PAUSE`).
//
// `showInformationPopup(type)` makes a frame, adds it to the base scene at z 9 (below the popup
// manager, so the coins store can open over the offer), puts a black backdrop (opacity 204) under
// its content that swallows every touch, pauses the game (the base scene's handleGamePause) and
// pops the content in: scale 0.0001 -> 1.1 in 0.2 s -> 1.0 in 0.1 s. Then `appearAnimationCompleted`:
// the revive offer starts its countdown and the HUD slides in with its main-menu set (the coin
// balance shows); the pause screen only sets the HUD to that set.
//
// Closing (`closeBtnAction`): the HUD slides out, the content shrinks to 0 in 0.1 s, and then
// (`disappearAnimationCompleted`) the revive offer hands over to the in-game menu's game over
// (the result popup), the pause screen resumes the game (the base scene's handleGameResume); the
// frame removes itself. `reviveGame(true)` instead sends the "Revive Game" event, resumes the
// sound, shrinks the content and lets the in-game menu revive the old man. A frame closes once:
// later calls change nothing.
//
// The frame lives only while it is shown and is made anew each time. Main thread only.

#include <functional>

#include "engine/scene/node.h"
#include "framework/qvortalis_popup_types.h"

class QvortalisTouchLayer;
class TMorlRevivePopup;

class TMorlInformationPopupBase : public engine::Node {
public:
  static constexpr int kBaseSceneZOrder = 9;
  static constexpr int kContentZOrder = 1;
  static constexpr int kBackdropZOrder = -5;
  static constexpr int kBackdropOpacity = 204;

  // A new frame of `type` (POPUP_REVIVE or POPUP_PAUSE), already shown; autoreleased (the base
  // scene holds it). Null for any other type, or without a base scene.
  static TMorlInformationPopupBase* showInformationPopup(enumPopupTypes type);
  // The frame on show (until its content has shrunk away), or null.
  static TMorlInformationPopupBase* current();

  virtual enumPopupTypes getPopupType() const { return type_; }

  void closeBtnAction();
  void reviveGame(bool revived);
  // The game resumed after the coins store was shown over the revive offer.
  void backFromStore();
  void appearAnimationCompleted();
  void disappearAnimationCompleted();

  engine::Node* getContent() const { return content_; }
  // The revive content, or null for the pause screen.
  TMorlRevivePopup* getRevivePopup() const;
  QvortalisTouchLayer* getBackdrop() const { return backdrop_; }
  // Closing or reviving has begun.
  bool isClosing() const { return closing_; }

protected:
  explicit TMorlInformationPopupBase(enumPopupTypes type) : type_(type) {}
  ~TMorlInformationPopupBase() override;

private:
  void build();
  void playAppearAnimation(float scale);
  // The content shrinks away, then `then`, then the frame goes.
  void playDisappearAnimation(std::function<void()> then);

  QvortalisTouchLayer* backdrop_ = nullptr;  // children
  engine::Node* content_ = nullptr;
  enumPopupTypes type_;
  bool closing_ = false;
};
