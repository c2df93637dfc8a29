/*
 * Builds a button node and runs its tap cycle: pressed look on touch-down, target call on release,
 * then back to rest. The factories all end in initButton, which records the frames, makes the
 * sprites and only then sizes the touch area. A touch ends in ccTouchCancel or ccTouchEnd, and the
 * latter hands on to the former unless the target answers false, so the return to rest is written
 * once. buttonSelected_ decides whether a touch changes the look, highlightAnimation_ whether the
 * pulse resumes.
 */
#include "framework/ui/qvortalis_custom_button.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/turn_scale_actions.h"
#include "engine/gfx/sprite_frame.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

// --- creation ------------------------------------------------------------------------------------

QvortalisCustomButton* QvortalisCustomButton::buttonWithImage(const std::string& normal,
                                                              const std::string& selected) {
  // The nullptr becomes an empty Target, which is what makes initButton leave the button disabled.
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
  // The constructor makes a button with no slots; initButton must run before the button is handed
  // out, because the content size and touch area come from slot 0. The result is autoreleased, so
  // the caller has to add it to a parent or hold a reference to keep it.
  auto* button = engine::autoreleased(new QvortalisCustomButton());
  button->initButton(normal, selected, childNormals, childSelecteds, position, std::move(target), type);
  return button;
}

QvortalisCustomButton::QvortalisCustomButton() = default;

QvortalisCustomButton::~QvortalisCustomButton() {
  // The touch listeners go with the mix-in's destructor; the rest is let go here.
  if (highlightAction_ && highlightAction_->isRunning()) stopAction(highlightAction_.get());
  highlightAction_.reset();
  target_ = nullptr;
  labels_.clear();
  sprites_.clear();
  spriteFrames_.clear();
  scales_.clear();
  normalNames_.clear();
}

void QvortalisCustomButton::initButton(const std::string& normal, const std::string& selected,
                                       const std::vector<std::string>& childNormals,
                                       const std::vector<std::string>& childSelecteds, engine::Vec2 position,
                                       Target target, enumTouchObjectState type) {
  setAnchorPoint({0.5f, 0.5f});
  setCascadeOpacityEnabled(true);  // fading the button fades its images and labels
  // The parent has to be recorded first: addButtonSpriteMap numbers slots by arrival, and slot 0
  // is the one that sets the content size.
  addButtonSpriteMap(normal, selected);
  // Stops at the shorter list, so three normal names with two selected names make two child slots.
  // For a child without a selected image, pass an empty string to keep the pairs aligned.
  for (std::size_t i = 0; i < childNormals.size() && i < childSelecteds.size(); ++i)
    addButtonSpriteMap(childNormals[i], childSelecteds[i]);
  addButtonSpriteImage(0);
  // Needs the sprites made just above; before that the content size has not been taken from the
  // parent image.
  setUserTouchAreaSize(getContentSize());
  setPosition(position);
  buttonType_ = type;
  target_ = std::move(target);
  addEventListenerForSingleTouch(this);
  if (!target_) setUserInteractionEnable(false);
}

// --- target and interaction ----------------------------------------------------------------------

void QvortalisCustomButton::setTarget(Target target) {
  // An empty target is accepted and still enables the button; a tap then just brings back the
  // normal look.
  target_ = std::move(target);
  setUserInteractionEnable(true);
}

void QvortalisCustomButton::setButtonTouchArea(engine::Size size) { setUserTouchAreaSize(size); }

void QvortalisCustomButton::setButtonTouchArea(engine::Vec2 scale) {
  // Worked from the content size at the time of the call: a 200 x 80 button with scale (1.5, 2)
  // gets a 300 x 160 area.
  engine::Size content = getContentSize();
  setUserTouchAreaSize({content.width * scale.x, content.height * scale.y});
}

// --- looks ---------------------------------------------------------------------------------------

void QvortalisCustomButton::changeBtnToSelectedState() {
  for (auto& [slot, sprite] : sprites_) {
    if (engine::SpriteFrame* selected = getSlotFrame(slot, kSelectedImage)) {
      sprite->setSpriteFrame(selected);
    } else if (slot != 0 || parentScaleSelect_) {
      // Multiplies the current scale, not the recorded one, so each pressed look should be
      // followed by a normal look: from 1.0 the first call gives 0.8, a second in a row 0.64.
      sprite->setScale(sprite->getScaleX() * kPressedScale, sprite->getScaleY() * kPressedScale);
    }
  }
  labels_.applyPressedLook();
}

void QvortalisCustomButton::changeBtnToNormalState() {
  for (auto& [slot, sprite] : sprites_) {
    // The map holds its own reference to every frame, so the normal frame is always there to show.
    if (engine::SpriteFrame* normal = getSlotFrame(slot, kNormalImage)) sprite->setSpriteFrame(normal);
    // The recorded scale is assigned, not worked back from the pressed one, so a slot set to 0.5
    // and pressed to 0.4 returns to exactly 0.5. The entry exists for each sprite because
    // addButtonSpriteImage writes both.
    engine::Vec2 scale = scales_[slot];
    sprite->setScale(scale.x, scale.y);
  }
  labels_.applyNormalLook();
}

void QvortalisCustomButton::playHighlightAnimation() {
  // One action object is reused for every pulse, so a running one is stopped before it is run
  // again.
  if (highlightAction_ && highlightAction_->isRunning()) stopAction(highlightAction_.get());
  highlightAnimation_ = true;
  // Built on first use and kept by highlightAction_ after a stop. One cycle lasts 1 second: 0.5 up
  // to 1.07 and 0.5 back to 1.0.
  if (!highlightAction_) {
    highlightAction_ = engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(kHighlightHalfTime, kHighlightScale),
                                  engine::ScaleTo::create(kHighlightHalfTime, 1.0f)}));
  }
  runAction(highlightAction_.get());
}

void QvortalisCustomButton::stopHighlightAnimation() {
  highlightAnimation_ = false;
  // A stopped pulse would leave the button at whatever scale it had reached, such as 1.04, so the
  // scale is put back explicitly.
  setScale(1.0f);
  if (highlightAction_ && highlightAction_->isRunning()) stopAction(highlightAction_.get());
}

// Can be false while getHightlightAnimation is true: a touch-down stops the action but keeps the
// flag.
bool QvortalisCustomButton::isHighlightRunning() const {
  return highlightAction_ && highlightAction_->isRunning();
}

// --- the touch contract --------------------------------------------------------------------------

engine::Rect QvortalisCustomButton::getRect() { return getRectCalculation(getAnchorPoint(), getUserTouchArea()); }

bool QvortalisCustomButton::ccTouchBegin(engine::Touch*, engine::Node*) {
  // Refuses before anything changes, so an unclaimed touch leaves the look and the pulse as they
  // were.
  if (!acceptsTouchDown(buttonType_)) return false;
  // The flag stays set on purpose: ccTouchCancel reads it to start the pulse again. When the
  // target answers false, ccTouchCancel is not reached and the pulse stays stopped.
  if (highlightAnimation_) {
    setScale(1.0f);
    if (highlightAction_ && highlightAction_->isRunning()) stopAction(highlightAction_.get());
  }
  if (!buttonSelected_) changeBtnToSelectedState();
  return true;
}

void QvortalisCustomButton::ccTouchMove(engine::Touch*, engine::Node*) {}

void QvortalisCustomButton::ccTouchEnd(engine::Touch* touch, engine::Node* node) {
  // Disabling comes before the target runs, so a target that enables the button again, directly or
  // through setTarget, is not overruled afterwards.
  setUserInteractionEnable(false);
  // The target may take the button off the screen (and free it) or replace itself: keep both
  // alive until it has answered.
  engine::RefPtr<QvortalisCustomButton> keep(this);
  Target target = target_;
  // The target's own changes count here, since ccTouchCancel reads the flags after it returns: a
  // target that calls setButtonSelected and answers true still keeps the pressed look.
  if (!target || target(this)) ccTouchCancel(touch, node);
}

// Shared by a cancelled touch and an accepted tap. It leaves the enabled state alone, which is why
// a cancelled button can be pressed again at once while a tapped one stays as ccTouchEnd or the
// target left it.
void QvortalisCustomButton::ccTouchCancel(engine::Touch*, engine::Node*) {
  if (!buttonSelected_) changeBtnToNormalState();
  if (highlightAnimation_) playHighlightAnimation();
}

// --- labels --------------------------------------------------------------------------------------

void QvortalisCustomButton::addLabel(const std::vector<std::string>& texts, const std::vector<std::string>& fontNames,
                                     const std::vector<int>& sizes, const std::vector<unsigned>& colors) {
  addLabelC4B(texts, fontNames, sizes, QvortalisButtonLabels::opaqueColors(colors));
}

void QvortalisCustomButton::addLabelC4B(const std::vector<std::string>& texts,
                                        const std::vector<std::string>& fontNames, const std::vector<int>& sizes,
                                        const std::vector<engine::Color4B>& colors) {
  labels_.add(texts, fontNames, sizes, colors);
}

// Label numbers are passed on unchanged and start at 1, unlike slot numbers, where 0 is the parent
// image and 1 the first child.
void QvortalisCustomButton::updateLabelString(int label, const std::string& text) { labels_.updateString(label, text); }
void QvortalisCustomButton::setChildScaleLabel(int label, float scale) { labels_.setScale(label, scale); }
void QvortalisCustomButton::updateLabelAnchorPoint(int label, engine::Vec2 anchor) {
  labels_.setAnchorPoint(label, anchor);
}
void QvortalisCustomButton::setLabelPosition(engine::Vec2 relative, int label) { labels_.setPosition(relative, label); }
void QvortalisCustomButton::disableChildLabel(int label) { labels_.hide(label); }
// Both arguments are integers, so a call with them swapped still compiles; the colour goes first.
void QvortalisCustomButton::changeColorLabel(unsigned rgb, int label) { labels_.setColor(rgb, label); }
void QvortalisCustomButton::addLabelStateAnimation(int label) { labels_.addStateAnimation(label); }
