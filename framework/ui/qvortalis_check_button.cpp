/*
 * Builds a button from numbered slots of sprites and changes its look by swapping or shrinking
 * them. The factories end in initButton, which makes slot 0, then the child slots, then hands over
 * to the base class for touches and the tap action. Three maps share the slot number as key: the
 * sprites by role, the scale to return to, and the normal image name. The base class calls
 * showSlotsPressed and showSlotsNormal as touches come and go, and they read sprite visibility to
 * tell which state a slot is in.
 */
#include "framework/ui/qvortalis_check_button.h"

namespace {

// A name with ".png" is an image file; any other a frame of the loaded sheets.
engine::Sprite* spriteForImage(const std::string& name) {
  // The text is matched anywhere in the name, not just at its end.
  if (name.find(".png") != std::string::npos) return engine::Sprite::create(name);
  return engine::Sprite::createWithSpriteFrameName(name);
}

}  // namespace

// --- creation ------------------------------------------------------------------------------------

QvortalisCheckButton* QvortalisCheckButton::buttonWithImage(const std::string& normal, const std::string& selected) {
  return buttonWithImage(normal, selected, {}, {}, engine::Vec2{}, nullptr, TOUCH_OBJECT_DEFAULT);
}

QvortalisCheckButton* QvortalisCheckButton::buttonWithImage(const std::string& normal, const std::string& selected,
                                                            const std::vector<std::string>& childNormals,
                                                            const std::vector<std::string>& childSelecteds) {
  return buttonWithImage(normal, selected, childNormals, childSelecteds, engine::Vec2{}, nullptr,
                         TOUCH_OBJECT_DEFAULT);
}

QvortalisCheckButton* QvortalisCheckButton::buttonWithImage(const std::string& normal, const std::string& selected,
                                                            engine::Vec2 position, Target target,
                                                            enumTouchObjectState type) {
  return buttonWithImage(normal, selected, {}, {}, position, std::move(target), type);
}

QvortalisCheckButton* QvortalisCheckButton::buttonWithImage(const std::string& normal, const std::string& selected,
                                                            const std::vector<std::string>& childNormals,
                                                            const std::vector<std::string>& childSelecteds,
                                                            engine::Vec2 position, Target target,
                                                            enumTouchObjectState type) {
  // Autoreleased, so the caller keeps the button by adding it to a parent or holding a reference.
  auto* button = engine::autoreleased(new QvortalisCheckButton());
  button->initButton(normal, selected, childNormals, childSelecteds, position, std::move(target), type);
  return button;
}

QvortalisCheckButton::QvortalisCheckButton() = default;

QvortalisCheckButton::~QvortalisCheckButton() {
  sprites_.clear();
  scales_.clear();
  normalNames_.clear();
}

void QvortalisCheckButton::initButton(const std::string& normal, const std::string& selected,
                                      const std::vector<std::string>& childNormals,
                                      const std::vector<std::string>& childSelecteds, engine::Vec2 position,
                                      Target target, enumTouchObjectState type) {
  // Slot 0 must come first because its sprite sets the content size on which the child slots are
  // centred and from which finishButton takes the touch area.
  addSlot(normal, selected);
  // Names are paired by index and the longer list's surplus is ignored: three normals with two
  // selecteds make child slots 1 and 2. An empty selected name still counts as an entry and gives
  // a slot without a selected sprite.
  for (std::size_t i = 0; i < childNormals.size() && i < childSelecteds.size(); ++i)
    addSlot(childNormals[i], childSelecteds[i]);
  // The wrapped target casts the button back to this class, which holds because ccTouchEnd passes
  // the very button that owns the action.
  finishButton(position, tapActionOf(std::move(target)), type);
}

void QvortalisCheckButton::addSlot(const std::string& normal, const std::string& selected) {
  // Slots are never removed, so the count is always the next free index.
  int slot = getSlotCount();
  int z = slot == 0 ? kParentImageZ : kChildImageZ;
  engine::Sprite* normalSprite = spriteForImage(normal);
  addChild(normalSprite, z);
  if (slot == 0) setContentSize(normalSprite->getContentSize());
  // Read after slot 0 may have set it; read earlier, the first sprite would be centred on the old
  // size.
  engine::Size size = getContentSize();
  normalSprite->setPosition(size.width / 2, size.height / 2);
  SpriteRoles& roles = sprites_[slot];
  roles[kNormalImage] = normalSprite;
  // Without a selected image the role is left out of the map, and the looks take its absence as
  // the sign to shrink instead of swap.
  if (!selected.empty()) {
    engine::Sprite* selectedSprite = spriteForImage(selected);
    selectedSprite->setVisible(false);
    addChild(selectedSprite, z);
    selectedSprite->setPosition(size.width / 2, size.height / 2);
    roles[kSelectedImage] = selectedSprite;
  }
  scales_[slot] = {1.0f, 1.0f};
  normalNames_[slot] = normal;
}

// --- looks ---------------------------------------------------------------------------------------

void QvortalisCheckButton::showSlotsPressed() {
  for (auto& [slot, roles] : sprites_) {
    engine::Sprite* normal = roles[kNormalImage].get();
    auto selected = roles.find(kSelectedImage);
    // Requiring a visible normal sprite keeps a slot hidden by setChildVisible from appearing on a
    // press. Such a slot takes the shrink branch instead, which changes nothing on screen.
    if (selected != roles.end() && normal->isVisible()) {
      selected->second->setVisible(true);
      normal->setVisible(false);
    } else if (slot != 0 || getParentScaleSelect()) {
      // Shrinks from the present scale, so a slot set to 1.5 goes to 1.2.
      normal->setScale(normal->getScaleX() * kPressedScale, normal->getScaleY() * kPressedScale);
    }
  }
}

void QvortalisCheckButton::showSlotsNormal() {
  for (auto& [slot, roles] : sprites_) {
    engine::Sprite* normal = roles[kNormalImage].get();
    auto selected = roles.find(kSelectedImage);
    // A visible selected sprite marks a slot that was swapped. A hidden slot has neither sprite
    // visible and so stays hidden after the release.
    if (selected != roles.end() && selected->second->isVisible()) {
      selected->second->setVisible(false);
      normal->setVisible(true);
    }
    // Outside the swap test because shrunk slots need it too. The recorded scale is used rather
    // than dividing by 0.8, so rounding errors cannot build up over many taps.
    engine::Vec2 scale = scales_[slot];
    normal->setScale(scale.x, scale.y);
  }
}

// --- slots ---------------------------------------------------------------------------------------

template <class F>
void QvortalisCheckButton::forEachSprite(int slot, F apply) {
  // Looked up with find, since operator[] would create an empty slot and upset getSlotCount.
  auto it = sprites_.find(slot);
  if (it == sprites_.end()) return;
  for (auto& [role, sprite] : it->second) apply(sprite.get());
}

void QvortalisCheckButton::addChildImage(const std::string& normal, const std::string& selected) {
  addSlot(normal, selected);
}

void QvortalisCheckButton::addChildImage(const std::vector<std::string>& normals,
                                         const std::vector<std::string>& selecteds) {
  for (std::size_t i = 0; i < normals.size() && i < selecteds.size(); ++i) addSlot(normals[i], selecteds[i]);
}

void QvortalisCheckButton::changeParentButtonImage(const std::string& normal, const std::string& selected) {
  // The content size and touch area stay as they were, even if the new picture has another size.
  changeChildButtonImage(normal, selected, 0);
}

void QvortalisCheckButton::changeChildButtonImage(const std::string& normal, const std::string& selected, int slot) {
  if (!hasSlot(slot)) return;
  SpriteRoles& roles = sprites_[slot];
  engine::Sprite* normalSprite = roles[kNormalImage].get();
  // This sprite serves only to resolve the name, file or sheet frame, to a sprite frame. The
  // slot's own normal sprite stays in place and keeps its position, anchor, z and visibility.
  engine::Sprite* picture = spriteForImage(normal);
  normalSprite->setSpriteFrame(picture->getSpriteFrame());
  normalNames_[slot] = normal;

  auto old = roles.find(kSelectedImage);
  // Must be read before the old sprite is erased. It lets a picture changed during a press appear
  // at once in the pressed look.
  bool wasShown = old != roles.end() && old->second->isVisible();
  if (old != roles.end()) {
    // Both the node tree and the map hold the sprite, so it has to leave both; erasing the map
    // entry alone would leave it on screen.
    old->second->removeFromParent();
    roles.erase(old);
  }
  if (selected.empty()) {
    if (wasShown) normalSprite->setVisible(true);  // nothing else left to show the slot
    return;
  }
  engine::Sprite* selectedSprite = spriteForImage(selected);
  selectedSprite->setVisible(wasShown);
  // Place, anchor and z are copied from the normal sprite because the slot may have been moved
  // since addSlot centred it.
  selectedSprite->setPosition(normalSprite->getPosition());
  selectedSprite->setAnchorPoint(normalSprite->getAnchorPoint());
  selectedSprite->setScale(normalSprite->getScaleX(), normalSprite->getScaleY());
  addChild(selectedSprite, normalSprite->getLocalZOrder());
  roles[kSelectedImage] = selectedSprite;
}

void QvortalisCheckButton::setChildImageScale(engine::Vec2 scale, int slot) {
  if (!hasSlot(slot)) return;
  forEachSprite(slot, [&](engine::Sprite* sprite) { sprite->setScale(scale.x, scale.y); });
  // Recorded so that the next normal look returns to this scale and not the earlier one: at 1.5 a
  // shrinking slot goes to 1.2 when pressed and back to 1.5. The slot check above also keeps this
  // line from adding an entry for a missing slot.
  scales_[slot] = scale;
}

void QvortalisCheckButton::setChildZOrder(int slot, int z) {
  forEachSprite(slot, [&](engine::Sprite* sprite) { sprite->setLocalZOrder(z); });
}

void QvortalisCheckButton::setChildVisible(int slot, bool visible) {
  if (!hasSlot(slot)) return;
  if (!visible) {
    forEachSprite(slot, [](engine::Sprite* sprite) { sprite->setVisible(false); });
    return;
  }
  // Showing a slot shows its normal look: the selected sprite belongs to the pressed look.
  sprites_[slot][kNormalImage]->setVisible(true);
}

void QvortalisCheckButton::updateChildAnchorPoint(int slot, engine::Vec2 anchor) {
  forEachSprite(slot, [&](engine::Sprite* sprite) { sprite->setAnchorPoint(anchor); });
}

void QvortalisCheckButton::setChildPosition(engine::Vec2 relative, int slot) {
  engine::Size size = getContentSize();
  forEachSprite(slot, [&](engine::Sprite* sprite) {
    // Measured against the button's content size, not the sprite's own: (0.25, 0.5) in a 200 x 80
    // button is (50, 40).
    sprite->setPosition(size.width * relative.x, size.height * relative.y);
  });
}

engine::Vec2 QvortalisCheckButton::getChildPosition(int slot) const {
  engine::Sprite* sprite = getSlotSprite(slot, kNormalImage);
  return sprite ? sprite->getPosition() : engine::Vec2{};
}

engine::Sprite* QvortalisCheckButton::getSlotSprite(int slot, const std::string& role) const {
  auto it = sprites_.find(slot);
  if (it == sprites_.end()) return nullptr;
  auto sprite = it->second.find(role);
  // The pointer carries no ownership. A selected sprite is replaced by changeChildButtonImage, so
  // fetch it again after such a call; the normal sprite remains the same object.
  return sprite == it->second.end() ? nullptr : sprite->second.get();
}

std::string QvortalisCheckButton::getNormalFrameName(int slot) const {
  // Follows picture changes, since changeChildButtonImage rewrites the stored name.
  auto it = normalNames_.find(slot);
  return it == normalNames_.end() ? std::string() : it->second;
}
