#pragma once
// The check button: an image button whose slots show or hide whole sprites instead of swapping
// frames. The social popups use it for friend rows with a check mark.
//
// It is a button of the toolkit (qvortalis_button_base.h: flags, tap target, labels, highlight,
// touches and one-tap disabling) made as the image button is (qvortalis_custom_button.h); only
// its slots differ:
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

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_button_base.h"

class QvortalisCheckButton : public QvortalisButtonBase {
public:
  using Target = std::function<bool(QvortalisCheckButton* button)>;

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

  // --- target -----------------------------------------------------------------------------------
  void setTarget(Target target) { setTapAction(tapActionOf(std::move(target))); }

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

  // --- reading the state ------------------------------------------------------------------------
  int getSlotCount() const { return static_cast<int>(sprites_.size()); }
  // The slot's sprite under a role (kNormalImage, kSelectedImage); null when there is none.
  engine::Sprite* getSlotSprite(int slot, const std::string& role) const;
  // The image name the slot's normal sprite was made from ("" for no slot).
  std::string getNormalFrameName(int slot = 0) const;

protected:
  QvortalisCheckButton();
  ~QvortalisCheckButton() override;

  void showSlotsPressed() override;
  void showSlotsNormal() override;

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

  std::map<int, SpriteRoles> sprites_;
  std::map<int, engine::Vec2> scales_;
  std::map<int, std::string> normalNames_;
};
