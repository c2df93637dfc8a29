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
// It is a button of the toolkit (qvortalis_button_base.h: flags, tap target, labels, highlight,
// touches and the one-tap rule); what it adds is its slots and their looks. The pressed look
// (`changeBtnToSelectedState`) shows each slot's selected frame; a slot without one shrinks to
// 0.8 of its scale instead, except slot 0 unless parent scale select is set. The normal look
// (`changeBtnToNormalState`) shows every normal frame again at the slot's recorded scale.
//
// All slot operations ignore a slot index at or beyond the number of slots. Main thread only.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/gfx/sprite_frame.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_button_base.h"

class QvortalisCustomButton : public QvortalisButtonBase {
public:
  // The action of a tap; true lets the normal look come back, false keeps the pressed look.
  using Target = std::function<bool(QvortalisCustomButton* button)>;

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

  // --- target -----------------------------------------------------------------------------------
  // Replaces the target and enables the button.
  void setTarget(Target target) { setTapAction(tapActionOf(std::move(target))); }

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

  // --- reading the state (owners, tests, dumps) -------------------------------------------------
  int getSlotCount() const { return static_cast<int>(sprites_.size()); }
  engine::Sprite* getSlotSprite(int slot) const;  // null out of range
  // The frame of a slot under a role (kNormalImage, kSelectedImage); null when it has none.
  engine::SpriteFrame* getSlotFrame(int slot, const std::string& role) const;
  // The image name the slot's normal frame was given by ("" for a slot out of range): how tools
  // and the driver's dump recognise a button.
  std::string getNormalFrameName(int slot = 0) const;

protected:
  QvortalisCustomButton();
  ~QvortalisCustomButton() override;

  void showSlotsPressed() override;
  void showSlotsNormal() override;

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

  // Strong references for the button's life: the normal look never depends on who else holds a frame.
  std::map<int, FrameRoles> spriteFrames_;
  std::map<int, engine::RefPtr<engine::Sprite>> sprites_;
  std::map<int, engine::Vec2> scales_;
  std::map<int, std::string> normalNames_;  // slot -> the name its normal frame came from
};
