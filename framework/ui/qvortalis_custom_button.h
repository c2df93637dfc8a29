#pragma once
// The image button: every menu, HUD, popup and list-cell button of the game is one.
//
// A button is a node made of numbered image slots and numbered text labels:
//   - slot 0 is the parent image, which gives the button its content size; slots 1, 2, ... are
//     child images drawn over it (z 5), each at the button's centre until placed elsewhere;
//   - every slot has a normal frame (role "Normal Image") and, optionally, a selected frame
//     ("Selected Image"); one sprite per slot shows one of them;
//   - labels (z 10) are made by the game manager's label factory and addressed by label number n,
//     counting from 1 (label key n - 1); a number out of range is ignored.
// Image names that contain ".png" are image files (loaded through the texture cache); any other
// name is a frame of the loaded sprite sheets. The button keeps a strong reference to every frame
// it was given for as long as it lives, so its normal look can always come back, however many
// other sprites share the frame.
//
// Looks. The pressed look (`changeBtnToSelectedState`) shows each slot's selected frame; a slot
// without one shrinks to 0.8 of its scale instead, except slot 0 unless parent scale select is
// set; labels given a state animation shrink to 0.8. The normal look
// (`changeBtnToNormalState`) shows every normal frame again at the slot's recorded scale and
// labels at 1.0.
//
// Touches (see qvortalis_touch_manager.h): a touch-down inside the touch area is always claimed
// (a button of type TOUCH_OBJECT_SCENE refuses while the game is paused) and shows the pressed
// look unless the button-selected flag is set; the highlight pulse pauses meanwhile. Lifting the
// finger disables the button and calls the target: when it answers true (or there is none) the
// normal look returns; when it answers false the pressed look stays. Every tap therefore leaves
// the button disabled until its owner calls `setUserInteractionEnable(true)` (or `setTarget`).
// A finger sliding out cancels: normal look, nothing fired, still enabled. A button made without
// a target is disabled until `setTarget`.
//
// All slot operations ignore a slot index at or beyond the number of slots. Main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/gfx/sprite_frame.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_button_labels.h"
#include "framework/ui/qvortalis_touch_manager.h"

class QvortalisCustomButton : public engine::Node, public QvortalisTouchManager {
public:
  // The action of a tap; true lets the normal look come back, false keeps the pressed look.
  using Target = std::function<bool(QvortalisCustomButton* button)>;

  // The image roles of a slot's frames.
  static constexpr const char* kNormalImage = "Normal Image";
  static constexpr const char* kSelectedImage = "Selected Image";
  static constexpr float kPressedScale = 0.8f;      // slots and labels shrink to this when pressed
  static constexpr float kHighlightScale = 1.07f;   // top of the highlight pulse
  static constexpr float kHighlightHalfTime = 0.5f;  // seconds for each half of the pulse
  static constexpr int kParentImageZ = 0;
  static constexpr int kChildImageZ = 5;

  // --- creation (new, autoreleased) -------------------------------------------------------------
  // An empty `selected` name means the slot has no selected image. Without a target the button
  // is disabled until setTarget; the default type is TOUCH_OBJECT_DEFAULT, the position (0, 0).
  static QvortalisCustomButton* buttonWithImage(const std::string& normal, const std::string& selected);
  // One child slot per pair (childNormals[i], childSelecteds[i]), in list order from slot 1.
  static QvortalisCustomButton* buttonWithImage(const std::string& normal, const std::string& selected,
                                                const std::vector<std::string>& childNormals,
                                                const std::vector<std::string>& childSelecteds);
  static QvortalisCustomButton* buttonWithImage(const std::string& normal, const std::string& selected,
                                                engine::Vec2 position, Target target,
                                                enumTouchObjectState type);
  static QvortalisCustomButton* buttonWithImage(const std::string& normal, const std::string& selected,
                                                const std::vector<std::string>& childNormals,
                                                const std::vector<std::string>& childSelecteds,
                                                engine::Vec2 position, Target target,
                                                enumTouchObjectState type);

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

  // --- target and interaction -------------------------------------------------------------------
  // Replaces the target and enables the button.
  void setTarget(Target target);
  bool hasTarget() const { return static_cast<bool>(target_); }
  // The hit area in the button's points, laid around its anchor point.
  void setButtonTouchArea(engine::Size size);
  // (content width x scale.x, content height x scale.y).
  void setButtonTouchArea(engine::Vec2 scale);
  // Set or clear the button-selected flag only; the look follows at the next look change.
  void setButtonSelected() { buttonSelected_ = true; }
  void setButtonNormal() { buttonSelected_ = false; }
  // Apply the pressed or the normal look now.
  void changeBtnToSelectedState();
  void changeBtnToNormalState();
  // Restarts the pulse (repeat forever: scale 1.07 in 0.5 s, 1.0 in 0.5 s) and sets the flag.
  void playHighlightAnimation();
  // Clears the flag, stops the pulse and puts the button back at scale 1.0.
  void stopHighlightAnimation();
  bool isHighlightRunning() const;

  // --- images -----------------------------------------------------------------------------------
  // Adds one slot (or one per pair) with its sprite at z 5, at the button's centre.
  void addChildImage(const std::string& normal, const std::string& selected);
  void addChildImage(const std::vector<std::string>& normals, const std::vector<std::string>& selecteds);
  // Replaces a slot's frames (no selected frame when `selected` is empty); the sprite shows the
  // new normal frame at the next changeBtnToNormalState.
  void changeParentButtonImage(const std::string& normal, const std::string& selected);
  void changeChildButtonImage(const std::string& normal, const std::string& selected, int slot);
  // Sets the slot sprite's scale and records it as the slot's normal-look scale.
  void setChildImageScale(engine::Vec2 scale, int slot);
  void setChildImageScale(float scale, int slot) { setChildImageScale(engine::Vec2{scale, scale}, slot); }
  void setParentImageScale(engine::Vec2 scale) { setChildImageScale(scale, 0); }
  void setParentImageScale(float scale) { setChildImageScale(scale, 0); }
  void setChildZOrder(int slot, int z);
  void setChildVisible(int slot, bool visible);
  void updateChildAnchorPoint(int slot, engine::Vec2 anchor);
  void disableChildImage(int slot);  // hides the slot
  // Runs `action` on the slot's sprite / stops every action on it.
  void addAnimation(engine::Action* action, int slot);
  void stopAnimation(int slot);
  // The engine's grey look (locked or unavailable items), and back to the plain look.
  void addGrayShader(int slot);
  void removeGrayShader(int slot);
  // Places the slot at (button width x relative.x, button height x relative.y).
  void setChildPosition(engine::Vec2 relative, int slot);
  // The slot sprite's position; (0, 0) for a slot out of range.
  engine::Vec2 getChildPosition(int slot) const;

  // --- labels (numbers from 1) ------------------------------------------------------------------
  // One label per text: font name ("" = the label factory's default font), size in points, colour
  // 0xRRGGBB (opaque). Each takes the next number, at the centre, z 10.
  void addLabel(const std::vector<std::string>& texts, const std::vector<std::string>& fontNames,
                const std::vector<int>& sizes, const std::vector<unsigned>& colors);
  void addLabelC4B(const std::vector<std::string>& texts, const std::vector<std::string>& fontNames,
                   const std::vector<int>& sizes, const std::vector<engine::Color4B>& colors);
  void updateLabelString(int label, const std::string& text);
  void setChildScaleLabel(int label, float scale);
  void updateLabelAnchorPoint(int label, engine::Vec2 anchor);
  // Places the label at (button width x relative.x, button height x relative.y).
  void setLabelPosition(engine::Vec2 relative, int label);
  void disableChildLabel(int label);  // hides it
  void changeColorLabel(unsigned rgb, int label);
  // The label shrinks to 0.8 in the pressed look and returns to 1.0 in the normal look.
  void addLabelStateAnimation(int label);

  // --- reading the state (owners, tests, dumps) -------------------------------------------------
  int getSlotCount() const { return static_cast<int>(sprites_.size()); }
  int getLabelCount() const { return labels_.count(); }
  engine::Sprite* getSlotSprite(int slot) const;  // null out of range
  engine::Label* getLabel(int label) const { return labels_.get(label); }  // by number from 1; null out of range
  // The frame of a slot under a role (kNormalImage, kSelectedImage); null when it has none.
  engine::SpriteFrame* getSlotFrame(int slot, const std::string& role) const;
  // The image name the slot's normal frame was given by ("" for a slot out of range): how tools
  // and the driver's dump recognise a button.
  std::string getNormalFrameName(int slot = 0) const;
  bool hasLabelStateAnimation(int label) const { return labels_.hasStateAnimation(label); }

  // --- the touch contract -----------------------------------------------------------------------
  engine::Rect getRect() override;
  bool ccTouchBegin(engine::Touch* touch, engine::Node* node) override;
  void ccTouchMove(engine::Touch* touch, engine::Node* node) override;
  void ccTouchEnd(engine::Touch* touch, engine::Node* node) override;
  void ccTouchCancel(engine::Touch* touch, engine::Node* node) override;

protected:
  QvortalisCustomButton();
  ~QvortalisCustomButton() override;

private:
  using FrameRoles = std::map<std::string, engine::RefPtr<engine::SpriteFrame>>;

  void initButton(const std::string& normal, const std::string& selected,
                  const std::vector<std::string>& childNormals,
                  const std::vector<std::string>& childSelecteds, engine::Vec2 position,
                  Target target, enumTouchObjectState type);
  // Records the frames of the next slot.
  void addButtonSpriteMap(const std::string& normal, const std::string& selected);
  // Makes the sprites of every slot from `firstSlot` on that has none yet.
  void addButtonSpriteImage(int firstSlot);
  // The frames of a slot from image names.
  static FrameRoles makeFrameRoles(const std::string& normal, const std::string& selected);
  bool hasSlot(int slot) const { return slot >= 0 && slot < getSlotCount(); }

  bool buttonSelected_ = false;
  bool highlightAnimation_ = false;
  enumTouchObjectState buttonType_ = TOUCH_OBJECT_DEFAULT;
  bool parentScaleSelect_ = false;
  // Strong references for the button's life: the normal look never depends on who else holds a frame.
  std::map<int, FrameRoles> spriteFrames_;
  Target target_;
  std::map<int, engine::RefPtr<engine::Sprite>> sprites_;
  QvortalisButtonLabels labels_{this};  // the labels and their state-animation flags
  std::map<int, engine::Vec2> scales_;
  std::map<int, std::string> normalNames_;  // slot -> the name its normal frame came from
  engine::RefPtr<engine::RepeatForever> highlightAction_;
};
