/*
 * Runs a button's life between touches: it is set up once, then moves between a pressed and a
 * normal look as touches arrive. A touch-down applies the pressed look, and both a lift and a
 * cancel go back through ccTouchCancel, which also restarts the pulse. The slot half of each look
 * comes from the subclass through showSlotsPressed and showSlotsNormal, the label half from
 * labels_. The highlight flag outlives a paused pulse, so the release knows whether to resume it.
 */
#include "framework/ui/qvortalis_button_base.h"

#include "engine/actions/turn_scale_actions.h"

QvortalisButtonBase::QvortalisButtonBase() {
  setAnchorPoint({0.5f, 0.5f});
  setCascadeOpacityEnabled(true);  // fading the button fades its images and labels
}

QvortalisButtonBase::~QvortalisButtonBase() {
  // The touch listeners go with the mix-in's destructor; the rest is let go here.
  if (isHighlightRunning()) stopAction(highlightAction_.get());
  highlightAction_.reset();
  tapAction_ = nullptr;
  labels_.clear();
}

void QvortalisButtonBase::finishButton(engine::Vec2 position, TapAction action, enumTouchObjectState type) {
  setUserTouchAreaSize(getContentSize());
  setPosition(position);
  buttonType_ = type;
  tapAction_ = std::move(action);
  addEventListenerForSingleTouch(this);
  if (!tapAction_) setUserInteractionEnable(false);
}

// --- interaction ---------------------------------------------------------------------------------

void QvortalisButtonBase::setTapAction(TapAction action) {
  tapAction_ = std::move(action);
  setUserInteractionEnable(true);
}

void QvortalisButtonBase::setButtonTouchArea(engine::Vec2 scale) {
  engine::Size content = getContentSize();
  // Taken from the content size at the time of the call, so repeated calls do not compound and a
  // later size change is not followed. A 200 x 80 button with scale (1.5, 2) gets a 300 x 160
  // area.
  setUserTouchAreaSize({content.width * scale.x, content.height * scale.y});
}

// --- looks and highlight -------------------------------------------------------------------------

void QvortalisButtonBase::changeBtnToSelectedState() {
  showSlotsPressed();
  labels_.applyPressedLook();
}

void QvortalisButtonBase::changeBtnToNormalState() {
  showSlotsNormal();
  labels_.applyNormalLook();
}

void QvortalisButtonBase::playHighlightAnimation() {
  // One action object is kept and reused, so it must be off the node before it is run again.
  // ScaleTo aims at absolute scales, so restarting in mid-pulse causes no drift.
  if (isHighlightRunning()) stopAction(highlightAction_.get());
  highlightAnimation_ = true;
  if (!highlightAction_) {
    highlightAction_ = engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(kHighlightHalfTime, kHighlightScale),
                                  engine::ScaleTo::create(kHighlightHalfTime, 1.0f)}));
  }
  runAction(highlightAction_.get());
}

void QvortalisButtonBase::stopHighlightAnimation() {
  highlightAnimation_ = false;
  setScale(1.0f);
  if (isHighlightRunning()) stopAction(highlightAction_.get());
}

// --- labels --------------------------------------------------------------------------------------

void QvortalisButtonBase::addLabel(const std::vector<std::string>& texts, const std::vector<std::string>& fontNames,
                                   const std::vector<int>& sizes, const std::vector<unsigned>& colors) {
  addLabelC4B(texts, fontNames, sizes, QvortalisButtonLabels::opaqueColors(colors));
}

void QvortalisButtonBase::addLabelC4B(const std::vector<std::string>& texts,
                                      const std::vector<std::string>& fontNames, const std::vector<int>& sizes,
                                      const std::vector<engine::Color4B>& colors) {
  labels_.add(texts, fontNames, sizes, colors);
}

// --- the touch contract --------------------------------------------------------------------------

engine::Rect QvortalisButtonBase::getRect() { return getRectCalculation(getAnchorPoint(), getUserTouchArea()); }

bool QvortalisButtonBase::ccTouchBegin(engine::Touch*, engine::Node*) {
  if (!acceptsTouchDown(buttonType_)) return false;
  if (highlightAnimation_) {
    // The pulse can be caught anywhere between 1.0 and 1.07, so the scale is reset before the
    // pressed look. highlightAnimation_ stays set for ccTouchCancel to read.
    setScale(1.0f);
    if (isHighlightRunning()) stopAction(highlightAction_.get());
  }
  if (!buttonSelected_) changeBtnToSelectedState();
  return true;
}

void QvortalisButtonBase::ccTouchMove(engine::Touch*, engine::Node*) {}

void QvortalisButtonBase::ccTouchEnd(engine::Touch* touch, engine::Node* node) {
  // Disabling comes before the action so that an action which enables the button again has the
  // last word.
  setUserInteractionEnable(false);
  // The action may take the button off the screen (and free it) or replace itself: keep both
  // alive until it has answered.
  engine::RefPtr<QvortalisButtonBase> keep(this);
  TapAction action = tapAction_;
  if (!action || action(this)) ccTouchCancel(touch, node);
}

void QvortalisButtonBase::ccTouchCancel(engine::Touch*, engine::Node*) {
  if (!buttonSelected_) changeBtnToNormalState();
  if (highlightAnimation_) playHighlightAnimation();
}
