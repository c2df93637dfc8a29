/*
 * Creates image buttons and switches their slots between the pressed and normal looks. The shorter
 * creation overloads fill in defaults and pass on to the full one, which makes an autoreleased
 * button and runs initButton: frames are recorded slot by slot, sprites are made for them, then
 * the base class finishes the button. Both looks walk the same slots: pressing changes a sprite's
 * frame or multiplies its scale, and the normal look puts both back from the recorded values.
 */
#include "framework/ui/qvortalis_custom_button.h"

#include "engine/gfx/sprite_frame.h"
#include "engine/scene/sprite.h"

// --- creation ------------------------------------------------------------------------------------

QvortalisCustomButton* QvortalisCustomButton::buttonWithImage(const std::string& normal,
                                                              const std::string& selected) {
  return buttonWithImage(normal, selected, {}, {}, engine::Vec2{}, nullptr, TOUCH_OBJECT_DEFAULT);
}

QvortalisCustomButton* QvortalisCustomButton::buttonWithImage(const std::string& normal, const std::string& selected,
                                                              const std::vector<std::string>& childNormals,
                                                              const std::vector<std::string>& childSelecteds) {
  return buttonWithImage(normal, selected, childNormals, childSelecteds, engine::Vec2{}, nullptr,
                         TOUCH_OBJECT_DEFAULT);
}

QvortalisCustomButton* QvortalisCustomButton::buttonWithImage(const std::string& normal, const std::string& selected,
                                                              engine::Vec2 position, Target target,
                                                              enumTouchObjectState type) {
  return buttonWithImage(normal, selected, {}, {}, position, std::move(target), type);
}

QvortalisCustomButton* QvortalisCustomButton::buttonWithImage(const std::string& normal, const std::string& selected,
                                                              const std::vector<std::string>& childNormals,
                                                              const std::vector<std::string>& childSelecteds,
                                                              engine::Vec2 position, Target target,
                                                              enumTouchObjectState type) {
  auto* button = engine::autoreleased(new QvortalisCustomButton());
  button->initButton(normal, selected, childNormals, childSelecteds, position, std::move(target), type);
  return button;
}

QvortalisCustomButton::QvortalisCustomButton() = default;

// Releases the sprites before the frames they show.
QvortalisCustomButton::~QvortalisCustomButton() {
  sprites_.clear();
  spriteFrames_.clear();
  scales_.clear();
  normalNames_.clear();
}

void QvortalisCustomButton::initButton(const std::string& normal, const std::string& selected,
                                       const std::vector<std::string>& childNormals,
                                       const std::vector<std::string>& childSelecteds, engine::Vec2 position,
                                       Target target, enumTouchObjectState type) {
  // The parent image must be recorded first, because a slot's number is the count of slots
  // recorded before it.
  addButtonSpriteMap(normal, selected);
  // Pairing stops at the shorter list: three normal names with two selected names give slots 1 and
  // 2, and the third normal name is dropped.
  for (std::size_t i = 0; i < childNormals.size() && i < childSelecteds.size(); ++i)
    addButtonSpriteMap(childNormals[i], childSelecteds[i]);
  // Runs once all frames are recorded, so slot 0 sets the button's size before any child is
  // centred in it.
  addButtonSpriteImage(0);
  finishButton(position, tapActionOf(std::move(target)), type);
}

// --- looks ---------------------------------------------------------------------------------------

void QvortalisCustomButton::showSlotsPressed() {
  for (auto& [slot, sprite] : sprites_) {
    if (engine::SpriteFrame* selected = getSlotFrame(slot, kSelectedImage)) {
      sprite->setSpriteFrame(selected);
    } else if (slot != 0 || getParentScaleSelect()) {
      // Scales x and y from their current values, so a mirrored slot stays mirrored: -1 becomes
      // -0.8. The factor compounds if showSlotsNormal does not run in between: 1, then 0.8, then
      // 0.64.
      sprite->setScale(sprite->getScaleX() * kPressedScale, sprite->getScaleY() * kPressedScale);
    }
  }
}

void QvortalisCustomButton::showSlotsNormal() {
  for (auto& [slot, sprite] : sprites_) {
    // The map holds its own reference to every frame, so the normal frame is always there to show.
    if (engine::SpriteFrame* normal = getSlotFrame(slot, kNormalImage)) sprite->setSpriteFrame(normal);
    // Every slot with a sprite has a recorded scale, since addButtonSpriteImage fills both maps.
    // Setting that value, rather than dividing by the pressed factor, undoes any number of presses
    // exactly.
    engine::Vec2 scale = scales_[slot];
    sprite->setScale(scale.x, scale.y);
  }
}
