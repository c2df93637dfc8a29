#pragma once
// What every button of the toolkit is, whatever its slots look like: the image button
// (qvortalis_custom_button.h) and the check button (qvortalis_check_button.h) both derive from it
// and add only their image slots and the look those slots take when pressed and released.
//
// The core holds:
//   - the flags: button selected (keep the pressed look through presses and releases, an owner's
//     toggle), highlight animation, button type (TOUCH_OBJECT_SCENE refuses touches while the
//     game is paused) and parent scale select (read by the slot looks);
//   - the tap action, called with the button when a finger is lifted over it;
//   - the text labels (qvortalis_button_labels.h), numbered from 1;
//   - the highlight pulse: repeat forever [scale to 1.07 in 0.5 s, back to 1.0 in 0.5 s];
//   - the touch handling and its one-tap rule. A touch-down inside the touch area is claimed
//     (unless the type refuses it) and shows the pressed look unless the button-selected flag is
//     set; the highlight pauses meanwhile. Lifting the finger disables the button and calls the
//     action: when it answers true (or there is none) the normal look returns and the highlight
//     resumes; when it answers false the pressed look stays. Every tap therefore leaves the
//     button disabled until its owner calls `setUserInteractionEnable(true)` (or gives a new
//     action). A finger sliding out cancels: normal look, nothing fired, still enabled. A button
//     without an action is disabled until it is given one.
//
// A button's pressed look is its slots' pressed look followed by the labels' (labels with a state
// animation shrink to 0.8); its normal look is the slots' normal look followed by the labels'
// (back to 1.0). A subclass makes its slots, then calls `finishButton`. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "framework/ui/qvortalis_button_labels.h"
#include "framework/ui/qvortalis_touch_manager.h"

class QvortalisButtonBase : public engine::Node, public QvortalisTouchManager {
public:
  // The image roles of a slot.
  static constexpr const char* kNormalImage = "Normal Image";
  static constexpr const char* kSelectedImage = "Selected Image";
  static constexpr float kPressedScale = 0.8f;       // slots and labels shrink to this when pressed
  static constexpr float kHighlightScale = 1.07f;    // top of the highlight pulse
  static constexpr float kHighlightHalfTime = 0.5f;  // seconds for each half of the pulse
  static constexpr int kParentImageZ = 0;
  static constexpr int kChildImageZ = 5;

  // --- flags and accessors ----------------------------------------------------------------------
  // When set the button keeps its pressed look through presses and releases (an owner's toggle).
  virtual bool getButtonSelected() const { return buttonSelected_; }
  virtual bool getHightlightAnimation() const { return highlightAnimation_; }
  // Sets the flag only; playHighlightAnimation starts the pulse.
  virtual void setHightlightAnimation(bool highlight) { highlightAnimation_ = highlight; }
  virtual enumTouchObjectState getButtonType() const { return buttonType_; }
  virtual void setButtonType(enumTouchObjectState type) { buttonType_ = type; }
  virtual bool getParentScaleSelect() const { return parentScaleSelect_; }
  virtual void setParentScaleSelect(bool scale) { parentScaleSelect_ = scale; }

  // --- interaction ------------------------------------------------------------------------------
  bool hasTarget() const { return static_cast<bool>(tapAction_); }
  // The hit area in the button's points, laid around its anchor point.
  void setButtonTouchArea(engine::Size size) { setUserTouchAreaSize(size); }
  // (content width x scale.x, content height x scale.y).
  void setButtonTouchArea(engine::Vec2 scale);
  // Set or clear the button-selected flag only; the look follows at the next look change.
  void setButtonSelected() { buttonSelected_ = true; }
  void setButtonNormal() { buttonSelected_ = false; }
  // Apply the pressed or the normal look now.
  void changeBtnToSelectedState();
  void changeBtnToNormalState();
  // Restarts the pulse and sets the flag.
  void playHighlightAnimation();
  // Clears the flag, stops the pulse and puts the button back at scale 1.0.
  void stopHighlightAnimation();
  bool isHighlightRunning() const { return highlightAction_ && highlightAction_->isRunning(); }

  // --- labels (numbers from 1) ------------------------------------------------------------------
  // One label per text: font name ("" = the label factory's default font), size in points, colour
  // 0xRRGGBB (opaque). Each takes the next number, at the centre, z 10.
  void addLabel(const std::vector<std::string>& texts, const std::vector<std::string>& fontNames,
                const std::vector<int>& sizes, const std::vector<unsigned>& colors);
  void addLabelC4B(const std::vector<std::string>& texts, const std::vector<std::string>& fontNames,
                   const std::vector<int>& sizes, const std::vector<engine::Color4B>& colors);
  void updateLabelString(int label, const std::string& text) { labels_.updateString(label, text); }
  void setChildScaleLabel(int label, float scale) { labels_.setScale(label, scale); }
  void updateLabelAnchorPoint(int label, engine::Vec2 anchor) { labels_.setAnchorPoint(label, anchor); }
  // Places the label at (button width x relative.x, button height x relative.y).
  void setLabelPosition(engine::Vec2 relative, int label) { labels_.setPosition(relative, label); }
  void disableChildLabel(int label) { labels_.hide(label); }  // hides it
  void changeColorLabel(unsigned rgb, int label) { labels_.setColor(rgb, label); }
  // The label shrinks to 0.8 in the pressed look and returns to 1.0 in the normal look.
  void addLabelStateAnimation(int label) { labels_.addStateAnimation(label); }
  int getLabelCount() const { return labels_.count(); }
  engine::Label* getLabel(int label) const { return labels_.get(label); }  // null out of range
  bool hasLabelStateAnimation(int label) const { return labels_.hasStateAnimation(label); }

  // --- the touch contract -----------------------------------------------------------------------
  engine::Rect getRect() override;
  bool ccTouchBegin(engine::Touch* touch, engine::Node* node) override;
  void ccTouchMove(engine::Touch* touch, engine::Node* node) override;
  void ccTouchEnd(engine::Touch* touch, engine::Node* node) override;
  void ccTouchCancel(engine::Touch* touch, engine::Node* node) override;

protected:
  // The action of a tap, given the button; true lets the normal look come back.
  using TapAction = std::function<bool(QvortalisButtonBase* button)>;

  // Anchored at its centre, fading its images and labels with it.
  QvortalisButtonBase();
  ~QvortalisButtonBase() override;

  // A subclass's own target type as a tap action (empty stays empty).
  template <class Button>
  static TapAction tapActionOf(std::function<bool(Button*)> target) {
    if (!target) return nullptr;
    return [target = std::move(target)](QvortalisButtonBase* button) { return target(static_cast<Button*>(button)); };
  }
  // After the slots are made (slot 0 has given the content size): touch area = content size,
  // position, type and action; registers the touch listener; disabled without an action.
  void finishButton(engine::Vec2 position, TapAction action, enumTouchObjectState type);
  // Replaces the action and enables the button.
  void setTapAction(TapAction action);

  // The slots' share of the pressed and the normal look.
  virtual void showSlotsPressed() = 0;
  virtual void showSlotsNormal() = 0;

private:
  bool buttonSelected_ = false;
  bool highlightAnimation_ = false;
  enumTouchObjectState buttonType_ = TOUCH_OBJECT_DEFAULT;
  bool parentScaleSelect_ = false;
  TapAction tapAction_;
  QvortalisButtonLabels labels_{this};  // the labels and their state-animation flags
  engine::RefPtr<engine::RepeatForever> highlightAction_;
};
