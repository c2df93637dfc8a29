#pragma once
// The check button: an image button whose slots show or hide whole sprites instead of swapping
// frames. The social popups use it for friend rows with a check mark.
//
// It behaves as the image button (qvortalis_custom_button.h) in creation, flags, labels,
// highlight, touches and one-tap disabling; only its slots differ:
//   - a slot holds a normal sprite and, when a selected image is given, a selected sprite at the
//     same place and z, hidden at creation (roles "Normal Image" and "Selected Image");
//   - image names with ".png" are image files, any other a frame of the loaded sprite sheets;
//   - pressed look: a slot with a selected sprite whose normal sprite is visible swaps to the
//     selected sprite; any other slot shrinks its normal sprite to 0.8 (slot 0 only with parent
//     scale select);
//   - normal look: a visible selected sprite is hidden and the normal one shown; the normal sprite
//     goes back to the slot's recorded scale;
//   - slot operations (z, anchor, position, scale) act on both sprites of an existing slot.
//     Visibility hides both sprites, and showing a slot shows its normal sprite (the selected one
//     appears only with the pressed look). A slot index that does not exist is ignored.
// The owner shows and hides the check mark (slot 1) with setChildVisible; the button never
// toggles it. Main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_button_labels.h"
#include "framework/ui/qvortalis_touch_manager.h"

class QvortalisCheckButton : public engine::Node, public QvortalisTouchManager {
public:
  using Target = std::function<bool(QvortalisCheckButton* button)>;

  static constexpr const char* kNormalImage = "Normal Image";
  static constexpr const char* kSelectedImage = "Selected Image";
  static constexpr float kPressedScale = 0.8f;
  static constexpr float kHighlightScale = 1.07f;
  static constexpr float kHighlightHalfTime = 0.5f;  // seconds
  static constexpr int kParentImageZ = 0;
  static constexpr int kChildImageZ = 5;

  // --- creation (new, autoreleased; as QvortalisCustomButton::buttonWithImage) ------------------
  static QvortalisCheckButton* buttonWithImage(const std::string& normal, const std::string& selected);
  static QvortalisCheckButton* buttonWithImage(const std::string& normal, const std::string& selected,
                                               const std::vector<std::string>& childNormals,
                                               const std::vector<std::string>& childSelecteds);
  static QvortalisCheckButton* buttonWithImage(const std::string& normal, const std::string& selected,
                                               engine::Vec2 position, Target target, enumTouchObjectState type);
  static QvortalisCheckButton* buttonWithImage(const std::string& normal, const std::string& selected,
                                               const std::vector<std::string>& childNormals,
                                               const std::vector<std::string>& childSelecteds,
                                               engine::Vec2 position, Target target, enumTouchObjectState type);

  // --- flags and accessors ----------------------------------------------------------------------
  virtual bool getButtonSelected() const { return buttonSelected_; }
  virtual bool getHightlightAnimation() const { return highlightAnimation_; }
  virtual void setHightlightAnimation(bool highlight) { highlightAnimation_ = highlight; }
  virtual enumTouchObjectState getButtonType() const { return buttonType_; }
  virtual void setButtonType(enumTouchObjectState type) { buttonType_ = type; }
  virtual bool getParentScaleSelect() const { return parentScaleSelect_; }
  virtual void setParentScaleSelect(bool scale) { parentScaleSelect_ = scale; }

  // --- target and interaction -------------------------------------------------------------------
  void setTarget(Target target);
  bool hasTarget() const { return static_cast<bool>(target_); }
  void setButtonTouchArea(engine::Size size) { setUserTouchAreaSize(size); }
  void setButtonTouchArea(engine::Vec2 scale);
  void setButtonSelected() { buttonSelected_ = true; }
  void setButtonNormal() { buttonSelected_ = false; }
  void changeBtnToSelectedState();
  void changeBtnToNormalState();
  void playHighlightAnimation();
  void stopHighlightAnimation();
  bool isHighlightRunning() const { return highlightAction_ && highlightAction_->isRunning(); }

  // --- images -----------------------------------------------------------------------------------
  void addChildImage(const std::string& normal, const std::string& selected);
  void addChildImage(const std::vector<std::string>& normals, const std::vector<std::string>& selecteds);
  // The slot's normal sprite shows the new normal picture at once; the selected sprite is
  // replaced by one of the new selected picture (hidden, in the old one's place), or removed when
  // `selected` is empty.
  void changeParentButtonImage(const std::string& normal, const std::string& selected);
  void changeChildButtonImage(const std::string& normal, const std::string& selected, int slot);
  void setChildImageScale(engine::Vec2 scale, int slot);
  void setChildImageScale(float scale, int slot) { setChildImageScale(engine::Vec2{scale, scale}, slot); }
  void setParentImageScale(engine::Vec2 scale) { setChildImageScale(scale, 0); }
  void setParentImageScale(float scale) { setChildImageScale(scale, 0); }
  void setChildZOrder(int slot, int z);
  void setChildVisible(int slot, bool visible);
  void updateChildAnchorPoint(int slot, engine::Vec2 anchor);
  void setChildPosition(engine::Vec2 relative, int slot);
  engine::Vec2 getChildPosition(int slot) const;  // the normal sprite's; (0, 0) for no slot

  // --- labels (numbers from 1; as QvortalisCustomButton) ----------------------------------------
  void addLabel(const std::vector<std::string>& texts, const std::vector<std::string>& fontNames,
                const std::vector<int>& sizes, const std::vector<unsigned>& colors);
  void addLabelC4B(const std::vector<std::string>& texts, const std::vector<std::string>& fontNames,
                   const std::vector<int>& sizes, const std::vector<engine::Color4B>& colors);
  void updateLabelString(int label, const std::string& text) { labels_.updateString(label, text); }
  void setChildScaleLabel(int label, float scale) { labels_.setScale(label, scale); }
  void updateLabelAnchorPoint(int label, engine::Vec2 anchor) { labels_.setAnchorPoint(label, anchor); }
  void setLabelPosition(engine::Vec2 relative, int label) { labels_.setPosition(relative, label); }
  void disableChildLabel(int label) { labels_.hide(label); }
  void changeColorLabel(unsigned rgb, int label) { labels_.setColor(rgb, label); }
  void addLabelStateAnimation(int label) { labels_.addStateAnimation(label); }

  // --- reading the state ------------------------------------------------------------------------
  int getSlotCount() const { return static_cast<int>(sprites_.size()); }
  int getLabelCount() const { return labels_.count(); }
  // The slot's sprite under a role (kNormalImage, kSelectedImage); null when there is none.
  engine::Sprite* getSlotSprite(int slot, const std::string& role) const;
  engine::Label* getLabel(int label) const { return labels_.get(label); }
  // The image name the slot's normal sprite was made from ("" for no slot).
  std::string getNormalFrameName(int slot = 0) const;

  // --- the touch contract -----------------------------------------------------------------------
  engine::Rect getRect() override;
  bool ccTouchBegin(engine::Touch* touch, engine::Node* node) override;
  void ccTouchMove(engine::Touch* touch, engine::Node* node) override;
  void ccTouchEnd(engine::Touch* touch, engine::Node* node) override;
  void ccTouchCancel(engine::Touch* touch, engine::Node* node) override;

protected:
  QvortalisCheckButton();
  ~QvortalisCheckButton() override;

private:
  using SpriteRoles = std::map<std::string, engine::RefPtr<engine::Sprite>>;

  void initButton(const std::string& normal, const std::string& selected,
                  const std::vector<std::string>& childNormals, const std::vector<std::string>& childSelecteds,
                  engine::Vec2 position, Target target, enumTouchObjectState type);
  // Makes, adds and centres the sprites of the next slot.
  void addSlot(const std::string& normal, const std::string& selected);
  bool hasSlot(int slot) const { return sprites_.count(slot) != 0; }
  // Calls `apply` with each sprite of the slot.
  template <class F>
  void forEachSprite(int slot, F apply);

  bool buttonSelected_ = false;
  bool highlightAnimation_ = false;
  enumTouchObjectState buttonType_ = TOUCH_OBJECT_DEFAULT;
  bool parentScaleSelect_ = false;
  Target target_;
  std::map<int, SpriteRoles> sprites_;
  QvortalisButtonLabels labels_{this};
  std::map<int, engine::Vec2> scales_;
  std::map<int, std::string> normalNames_;
  engine::RefPtr<engine::RepeatForever> highlightAction_;
};
