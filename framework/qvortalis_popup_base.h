#pragma once
// The frame every dialog box of the game derives from.
//
// A popup is a node holding a board (the sprite frame "TMorl_UI_Popup", z-order -5), an optional
// title and subtitle, an optional close button and whatever content the concrete popup builds in
// addUIDetails(). Children are placed in fractions of the popup size (the board's size):
// getChildPosition(0.5, 0.5) is the board's centre, (0, 0) its bottom-left corner.
//
// Making a popup. A concrete popup's constructor calls initBase(type, withTitle) first, then
// builds its content (usually addUIDetails()). initBase hands the popup's first reference to the
// end-of-frame pool, as every engine factory does, so a concrete `create()` is simply
// `return new TMorlSomePopup();` (do not wrap it in engine::autoreleased: that would hand the
// same reference over twice). The popup manager (qvortalis_popup_manager.h) keeps the popup as its
// child while it is shown and removes it when it leaves; popups are made anew each time.
//
// The hooks a concrete popup fills in:
//   addUIDetails()                   its content (abstract)
//   closeBtnAction(button)           the close button's target (false in the base)
//   backBtnAction(button)            the Back key while it is shown (false in the base)
//   touchInsidePopupDelegate()       a release on the dimmed backdrop inside the board
//   touchOutsidePopupDelegate()      a release on the dimmed backdrop outside the board
//   handleAppearAnimationCompleted() the popup has landed
//   setFromRelastionship()           made anew to be brought back after a popup put over it
//                                    closed: show the final state at once (the result popup)
//
// Transition zombies: four "Transition_Zombie_<n>" sprites at the board's bottom-left that take
// turns growing and fading (the store, stats and credits popups start them once they have landed).
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "framework/qvortalis_popup_types.h"

namespace engine {
class Label;
class Sprite;
class Touch;
}  // namespace engine

class QvortalisCustomButton;

class QvortalisPopupBase : public engine::Node {
public:
  // --- looks --------------------------------------------------------------------------------------
  static constexpr const char* kBackgroundFrame = "TMorl_UI_Popup";
  static constexpr int kBackgroundZOrder = -5;
  static constexpr float kPopupScale = 1.15f;
  static constexpr const char* kTitleFont = "edo.ttf";
  static constexpr float kTitleFontSize = 40;
  static constexpr unsigned kTitleColor = 0x600402;
  static constexpr float kTitleFx = 0.5f;  // title position, fractions of the popup size
  static constexpr float kTitleFy = 0.703f;
  static constexpr const char* kSubtitleFont = "Boogaloo-Regular.otf";
  static constexpr float kSubtitleFontSize = 30;
  static constexpr unsigned kSubtitleColor = 0xFFFFFF;
  static constexpr const char* kCloseNormalFrame = "TMorl_UI_General_Close_Button_Normal_State";
  static constexpr const char* kClosePressedFrame = "TMorl_UI_General_Close_Button_Pressed_State";
  static constexpr float kCloseFx = 0.92f;
  static constexpr float kCloseFy = 0.71f;

  // --- transition zombies -------------------------------------------------------------------------
  static constexpr const char* kTransitionFramePrefix = "Transition_Zombie_";  // + 1..4
  static constexpr int kTransitionSpriteCount = 4;
  static constexpr float kTransitionRestScale = 0.35f;
  static constexpr float kTransitionStartScale = 0.65f;
  static constexpr float kTransitionGrowScale = 0.75f;   // reached in kTransitionGrowTime
  static constexpr float kTransitionFadeScale = 0.8f;    // reached while fading, kTransitionFadeTime
  static constexpr float kTransitionGrowTime = 3.0f;     // seconds
  static constexpr float kTransitionFadeTime = 1.5f;     // seconds
  static constexpr std::uint8_t kTransitionFadeOpacity = 51;
  static constexpr float kTransitionFadeOutTime = 1.0f;  // seconds, the previous sprite

  // --- making ---------------------------------------------------------------------------------------
  // Initialises the popup (autoreleased: see above): type, scale 1.15, anchor (0.5, 0.5), the board,
  // the popup size = the board's size, and the type's title when `withTitle` (empty for types that
  // have none). False when the board's frame is missing (the popup is then still usable, size 0).
  bool initBase(enumPopupTypes type, bool withTitle);
  // Scales the board to cover the popup size, sets the content size to it and centres the board.
  void setScaleBasedOnParent();
  // Grows the popup size to (max(width, size.width), height + size.height).
  void addContentSize(engine::Size size);
  engine::Size getPopupSize() const { return popupSize_; }

  // (popup width x fx, popup height x fy).
  engine::Vec2 getChildPosition(engine::Vec2 fractions) const;
  engine::Vec2 getChildPosition(float fx, float fy) const { return getChildPosition(engine::Vec2{fx, fy}); }
  // The popup size scaled by f.
  engine::Vec2 getChildPosition(float f) const { return getChildPosition(engine::Vec2{f, f}); }

  // --- title, subtitle, close button ------------------------------------------------------------------
  // Title: "edo.ttf", 40, colour 0x600402, at getChildPosition(0.5, 0.703).
  void addTitle(const std::string& text);
  void changeTitle(const std::string& text);
  // Subtitle: "Boogaloo-Regular.otf", 30, white; the caller places it.
  void addSubtitle(const std::string& text);
  void changeSubtitle(const std::string& text);
  // The close button at getChildPosition(0.92, 0.71), state TOUCH_OBJECT_POPUP, target
  // closeBtnAction.
  void addCloseBtn();

  engine::Label* getTitle() const { return title_; }
  engine::Label* getSubtitle() const { return subtitle_; }
  engine::Sprite* getBackground() const { return background_; }
  QvortalisCustomButton* getCloseBtn() const { return closeBtn_; }

  // --- hooks ----------------------------------------------------------------------------------------
  virtual enumPopupTypes getPopupType() const { return popupType_; }
  virtual bool backBtnAction(QvortalisCustomButton* button);
  virtual bool closeBtnAction(QvortalisCustomButton* button);
  virtual void addUIDetails() = 0;
  virtual void touchInsidePopupDelegate() {}
  virtual void touchOutsidePopupDelegate() {}
  virtual void handleAppearAnimationCompleted() {}
  // Nothing in the base; the result popup rebuilds its final state from the held details.
  virtual void setFromRelastionship() {}

  // The backdrop's target while the popup is shown: the touch in the popup's space, then the inside
  // hook when it lies in the board's bounding box, else the outside hook.
  void touchPopupDelegate(engine::Touch* touch, engine::Node* node);

  // --- transition zombies -----------------------------------------------------------------------------
  // Removes old ones, makes the four sprites (hidden) and starts the first turn.
  void addTransitionAnimationSprite();
  // Fades `previous` out (when given) and gives the turn to a random other sprite; that sprite's
  // turn ends by calling this again with itself.
  void zoomActionForTransitionSprite(engine::Sprite* previous);
  void removeAllTransitionSprite();
  int getTransitionIndex() const { return transitionIndex_; }
  const std::vector<engine::Sprite*>& getTransitionSprites() const { return transitionSprites_; }

protected:
  QvortalisPopupBase() = default;
  ~QvortalisPopupBase() override = default;

private:
  engine::Size popupSize_;
  engine::Label* title_ = nullptr;             // a child, when made
  engine::Label* subtitle_ = nullptr;          // a child, when made
  engine::Sprite* background_ = nullptr;       // a child at z -5
  QvortalisCustomButton* closeBtn_ = nullptr;  // a child, when made
  enumPopupTypes popupType_ = POPUP_NONE;
  int transitionIndex_ = -1;                   // the sprite now growing, -1 before the first
  std::vector<engine::Sprite*> transitionSprites_;  // children, when made
};
