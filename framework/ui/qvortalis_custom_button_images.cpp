// The image slots of the image button: their frames, their sprites and the slot operations.
#include "engine/actions/action.h"
#include "engine/gfx/sprite_frame.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_custom_button.h"

namespace {

// A name with ".png" is an image file; any other a frame of the loaded sheets. A placeholder when
// missing, so the button keeps a size and can be seen and touched.
engine::SpriteFrame* frameForImage(const std::string& name) {
  // The text is looked for anywhere in the name, not only at its end.
  if (name.find(".png") != std::string::npos) {
    // The sprite only serves to load the file; its frame is what the caller stores.
    engine::Sprite* loaded = engine::Sprite::create(name);
    return loaded ? loaded->getSpriteFrame() : nullptr;
  }
  return engine::SpriteFrameCache::getInstance()->getSpriteFrameOrPlaceholder(name);
}

}  // namespace

QvortalisCustomButton::FrameRoles QvortalisCustomButton::makeFrameRoles(const std::string& normal,
                                                                        const std::string& selected) {
  FrameRoles roles;
  roles[kNormalImage] = frameForImage(normal);
  // Without a selected name the role is left out altogether, so getSlotFrame returns null for it
  // and showSlotsPressed falls back to shrinking the slot.
  if (!selected.empty()) roles[kSelectedImage] = frameForImage(selected);
  return roles;
}

void QvortalisCustomButton::addButtonSpriteMap(const std::string& normal, const std::string& selected) {
  // The count before insertion is the new slot's number. Slots are never removed while the button
  // lives, so the keys run from 0 without gaps, which is what hasSlot relies on.
  int slot = static_cast<int>(spriteFrames_.size());
  spriteFrames_[slot] = makeFrameRoles(normal, selected);
  normalNames_[slot] = normal;
}

// Callers pass the first slot they have just recorded. Earlier slots are then left out of both
// loops and keep the positions they were given.
void QvortalisCustomButton::addButtonSpriteImage(int firstSlot) {
  for (auto it = spriteFrames_.lower_bound(firstSlot); it != spriteFrames_.end(); ++it) {
    int slot = it->first;
    if (sprites_.count(slot)) continue;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(getSlotFrame(slot, kNormalImage));
    // The map takes its own reference, so the slot operations can reach the sprite independently
    // of the node tree.
    sprites_[slot] = sprite;
    if (slot == 0) {
      addChild(sprite, kParentImageZ);
      // Only the parent image sets the size, and it must do so before the centring below reads it.
      setContentSize(sprite->getContentSize());
    } else {
      addChild(sprite, kChildImageZ);
    }
    // This is the scale the normal look returns to until setChildImageScale records another.
    scales_[slot] = {1.0f, 1.0f};
  }
  // Every sprite sits at the centre of the button (slot 0 may just have set its size).
  engine::Size size = getContentSize();
  for (auto it = sprites_.lower_bound(firstSlot); it != sprites_.end(); ++it)
    it->second->setPosition(size.width / 2, size.height / 2);
}

// Looks up with find instead of the index operator, so asking for an unknown slot or role gives
// null and adds no entry.
engine::SpriteFrame* QvortalisCustomButton::getSlotFrame(int slot, const std::string& role) const {
  auto frames = spriteFrames_.find(slot);
  if (frames == spriteFrames_.end()) return nullptr;
  auto frame = frames->second.find(role);
  return frame == frames->second.end() ? nullptr : frame->second.get();
}

engine::Sprite* QvortalisCustomButton::getSlotSprite(int slot) const {
  auto it = sprites_.find(slot);
  return it == sprites_.end() ? nullptr : it->second.get();
}

std::string QvortalisCustomButton::getNormalFrameName(int slot) const {
  auto it = normalNames_.find(slot);
  return it == normalNames_.end() ? std::string() : it->second;
}

// --- adding and changing images ------------------------------------------------------------------

void QvortalisCustomButton::addChildImage(const std::string& normal, const std::string& selected) {
  // Taken before recording, so it names the new slot: with slots 0 to 2 present it is 3.
  int first = static_cast<int>(spriteFrames_.size());
  addButtonSpriteMap(normal, selected);
  addButtonSpriteImage(first);
}

void QvortalisCustomButton::addChildImage(const std::vector<std::string>& normals,
                                          const std::vector<std::string>& selecteds) {
  // If either list is empty nothing is recorded, this index stays one past the last slot, and the
  // sprite pass has nothing to do.
  int first = static_cast<int>(spriteFrames_.size());
  for (std::size_t i = 0; i < normals.size() && i < selecteds.size(); ++i) addButtonSpriteMap(normals[i], selecteds[i]);
  addButtonSpriteImage(first);
}

void QvortalisCustomButton::changeParentButtonImage(const std::string& normal, const std::string& selected) {
  changeChildButtonImage(normal, selected, 0);
}

void QvortalisCustomButton::changeChildButtonImage(const std::string& normal, const std::string& selected, int slot) {
  // Only slots that have a sprite: frames for a slot beyond them would have nothing to show them.
  if (!hasSlot(slot)) return;
  // Replaces the whole set of roles, so an old selected frame goes when the new name is empty. The
  // slot's scale and the button's content size stay as they were, even for slot 0.
  spriteFrames_[slot] = makeFrameRoles(normal, selected);
  normalNames_[slot] = normal;
}

// --- slot operations -----------------------------------------------------------------------------

void QvortalisCustomButton::setChildImageScale(engine::Vec2 scale, int slot) {
  // The range check has to come before the index operator here and in the operations below: on a
  // missing key it would insert a null sprite and raise the slot count.
  if (!hasSlot(slot)) return;
  sprites_[slot]->setScale(scale.x, scale.y);
  // Without this record the next normal look would return the sprite to its previous scale.
  scales_[slot] = scale;
}

void QvortalisCustomButton::setChildZOrder(int slot, int z) {
  if (hasSlot(slot)) sprites_[slot]->setLocalZOrder(z);
}

void QvortalisCustomButton::setChildVisible(int slot, bool visible) {
  if (hasSlot(slot)) sprites_[slot]->setVisible(visible);
}

void QvortalisCustomButton::updateChildAnchorPoint(int slot, engine::Vec2 anchor) {
  if (hasSlot(slot)) sprites_[slot]->setAnchorPoint(anchor);
}

void QvortalisCustomButton::disableChildImage(int slot) { setChildVisible(slot, false); }

void QvortalisCustomButton::addAnimation(engine::Action* action, int slot) {
  if (hasSlot(slot) && action) sprites_[slot]->runAction(action);
}

// The normal look restores only frame and scale, so a position or visibility changed by an action
// is not reset by it.
void QvortalisCustomButton::stopAnimation(int slot) {
  if (hasSlot(slot)) sprites_[slot]->stopAllActions();
}

void QvortalisCustomButton::addGrayShader(int slot) {
  if (hasSlot(slot)) sprites_[slot]->setLook(engine::Sprite::Look::Grey);
}

void QvortalisCustomButton::removeGrayShader(int slot) {
  if (hasSlot(slot)) sprites_[slot]->setLook(engine::Sprite::Look::Plain);
}

void QvortalisCustomButton::setChildPosition(engine::Vec2 relative, int slot) {
  if (!hasSlot(slot)) return;
  // Worked out once from the present size: on a 200 x 80 button, (0.25, 0.5) gives (50, 40). A
  // later change of size does not move the slot.
  engine::Size size = getContentSize();
  sprites_[slot]->setPosition(size.width * relative.x, size.height * relative.y);
}

engine::Vec2 QvortalisCustomButton::getChildPosition(int slot) const {
  engine::Sprite* sprite = getSlotSprite(slot);
  return sprite ? sprite->getPosition() : engine::Vec2{};
}
