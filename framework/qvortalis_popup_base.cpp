/*
 * Lays out the common parts of a popup: a board, an optional title and subtitle, and a close
 * button. Everything is placed by fractions of popupSize_, which starts as the size of the board's
 * picture and may grow through addContentSize. A new size takes effect on the board only when
 * setScaleBasedOnParent runs, and parts already placed do not move with it. Touches are sorted
 * into inside and outside by the board's bounds.
 */
#include "framework/qvortalis_popup_base.h"

#include <algorithm>

#include "engine/events/touch.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_game_manager.h"
#include "framework/ui/qvortalis_custom_button.h"

bool QvortalisPopupBase::initBase(enumPopupTypes type, bool withTitle) {
  // The object is handed to the autorelease pool here, so a creator must not autorelease it again.
  autorelease();
  popupType_ = type;
  setScale(kPopupScale);
  setAnchorPoint({0.5f, 0.5f});
  background_ = engine::Sprite::createWithSpriteFrameName(kBackgroundFrame);
  popupSize_ = background_->getContentSize();
  addChild(background_, kBackgroundZOrder);
  setScaleBasedOnParent();
  background_->setPosition(getChildPosition(0.5f));
  if (withTitle) addTitle(getPopupTitle(type));
  // False means the board has no area.
  return popupSize_.width > 0 && popupSize_.height > 0;
}

void QvortalisPopupBase::setScaleBasedOnParent() {
  const engine::Size art = background_->getContentSize();
  // An empty board (missing frame) keeps scale 1: nothing to stretch.
  if (art.width > 0 && art.height > 0) {
    background_->setScale(popupSize_.width / art.width, popupSize_.height / art.height);
  }
  setContentSize(popupSize_);
  background_->setPosition(getChildPosition(0.5f));
}

// Stacks a block below the rest: 400 by 300 plus 500 by 80 becomes 500 by 380.
void QvortalisPopupBase::addContentSize(engine::Size size) {
  popupSize_ = engine::Size{std::max(popupSize_.width, size.width), popupSize_.height + size.height};
}

engine::Vec2 QvortalisPopupBase::getChildPosition(engine::Vec2 fractions) const {
  return engine::Vec2{popupSize_.width * fractions.x, popupSize_.height * fractions.y};
}

void QvortalisPopupBase::addTitle(const std::string& text) {
  title_ = QvortalisGameManager::getInstance()->getLabel(text, kTitleFont, kTitleFontSize, kTitleColor);
  addChild(title_);
  title_->setPosition(getChildPosition(kTitleFx, kTitleFy));
}

void QvortalisPopupBase::changeTitle(const std::string& text) {
  if (title_) title_->setString(text);
}

void QvortalisPopupBase::addSubtitle(const std::string& text) {
  subtitle_ = QvortalisGameManager::getInstance()->getLabel(text, kSubtitleFont, kSubtitleFontSize, kSubtitleColor);
  addChild(subtitle_);
}

void QvortalisPopupBase::changeSubtitle(const std::string& text) {
  if (subtitle_) subtitle_->setString(text);
}

void QvortalisPopupBase::addCloseBtn() {
  // The popup owns the button as its child, so the target may name the popup directly.
  closeBtn_ = QvortalisCustomButton::buttonWithImage(
      kCloseNormalFrame, kClosePressedFrame, getChildPosition(kCloseFx, kCloseFy),
      [this](QvortalisCustomButton* button) { return closeBtnAction(button); }, TOUCH_OBJECT_POPUP);
  // Placed from the size at this moment, so grow the popup first.
  addChild(closeBtn_);
}

bool QvortalisPopupBase::backBtnAction(QvortalisCustomButton* /*button*/) { return false; }

bool QvortalisPopupBase::closeBtnAction(QvortalisCustomButton* /*button*/) { return false; }

void QvortalisPopupBase::touchPopupDelegate(engine::Touch* touch, engine::Node* /*node*/) {
  // The board's bounding box is in the popup's own space, so the touch must be converted before
  // the test.
  const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
  if (background_ && background_->getBoundingBox().containsPoint(point)) {
    touchInsidePopupDelegate();
  } else {
    touchOutsidePopupDelegate();
  }
}
