// The transition zombies of the store, stats and credits popups: one at a time grows in the
// board's bottom-left corner and fades, then another (never the same twice running) takes over.
#include <cstddef>

#include "engine/actions/action_instant.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/turn_scale_actions.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_popup_base.h"
#include "framework/ui/qvortalis_math.h"

void QvortalisPopupBase::addTransitionAnimationSprite() {
  removeAllTransitionSprite();
  for (int i = 1; i <= kTransitionSpriteCount; ++i) {
    auto* sprite = engine::Sprite::createWithSpriteFrameName(kTransitionFramePrefix + std::to_string(i));
    sprite->setAnchorPoint({0.5f, 0.0f});
    sprite->setPosition(popupSize_.width * -0.12f + sprite->getContentSize().width * 0.25f, 0.0f);
    sprite->setScale(kTransitionRestScale);
    sprite->setOpacity(0);
    addChild(sprite);
    transitionSprites_.push_back(sprite);
  }
  transitionIndex_ = -1;
  zoomActionForTransitionSprite(nullptr);
}

void QvortalisPopupBase::zoomActionForTransitionSprite(engine::Sprite* previous) {
  if (transitionSprites_.empty()) return;
  if (previous) previous->runAction(engine::FadeOut::create(kTransitionFadeOutTime));
  int index = Qvortalis::QvortalisMath::rangeRandi(0, kTransitionSpriteCount - 1);
  if (index == transitionIndex_) index = (transitionIndex_ + 1) % kTransitionSpriteCount;
  transitionIndex_ = index;
  engine::Sprite* sprite = transitionSprites_[static_cast<std::size_t>(index)];
  sprite->stopAllActions();
  sprite->setScale(kTransitionStartScale);
  sprite->setOpacity(255);
  // The call keeps the popup alive while it waits; removing the popup (with clean-up) stops it.
  sprite->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(kTransitionGrowTime, kTransitionGrowScale),
       engine::Spawn::create({engine::ScaleTo::create(kTransitionFadeTime, kTransitionFadeScale),
                              engine::FadeTo::create(kTransitionFadeTime, kTransitionFadeOpacity)}),
       engine::CallFunc::createWith(this, [sprite](QvortalisPopupBase* popup) {
         popup->zoomActionForTransitionSprite(sprite);
       })}));
}

void QvortalisPopupBase::removeAllTransitionSprite() {
  for (engine::Sprite* sprite : transitionSprites_) {
    sprite->stopAllActions();
    sprite->removeFromParent();
  }
  transitionSprites_.clear();
}
