// How a popup flies in (pieces, dust, the two hops) and out again.
#include <array>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/turn_scale_actions.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_base_scene.h"
#include "framework/qvortalis_game_manager.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/qvortalis_popup_base.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_math.h"

namespace {

// Where each frame piece sits on the board, fractions of the popup size (piece n has tag 100 + n).
constexpr std::array<engine::Vec2, QvortalisPopupManager::kPieceCount> kPiecePlaces{{
    {0.95f, 0.58f},
    {0.948f, 0.24f},
    {0.02f, 0.44f},
    {0.061f, 0.59f},
    {0.0445f, 0.213f},
    {0.0632f, 0.071f},
    {0.988f, 0.6835f},
}};

// A dust puff: start and end offsets in fractions of the popup's content size from the screen
// point (0.5, 0.52), its start scale and how much it grows.
struct DustPuff {
  engine::Vec2 start;
  engine::Vec2 end;
  float startScale;
  float grow;
};

constexpr std::array<DustPuff, 11> kDustPuffs{{
    {{-0.4f, 0.05f}, {-0.55f, 0.13f}, 1.0f, 2.5f},
    {{-0.38f, 0.13f}, {-0.53f, 0.28f}, 1.3f, 3.0f},
    {{-0.4f, 0.23f}, {-0.55f, 0.43f}, 1.7f, 4.0f},
    {{-0.35f, 0.28f}, {-0.37f, 0.4f}, 1.3f, 3.2f},
    {{-0.23f, 0.28f}, {-0.21f, 0.39f}, 1.7f, 3.5f},
    {{-0.1f, 0.26f}, {-0.1f, 0.42f}, 1.3f, 2.5f},
    {{0.05f, 0.28f}, {0.1f, 0.38f}, 1.4f, 2.8f},
    {{0.2f, 0.26f}, {0.22f, 0.38f}, 1.2f, 3.5f},
    {{0.3f, 0.29f}, {0.4f, 0.39f}, 1.3f, 3.0f},
    {{0.4f, 0.26f}, {0.55f, 0.3f}, 1.7f, 4.0f},
    {{0.42f, 0.2f}, {0.58f, 0.18f}, 1.3f, 3.2f},
}};

// The curve a piece falls along from (x, y): pieces on the right drift right, the others left.
engine::BezierConfig pieceCurve(int tag, engine::Vec2 p) {
  switch (tag) {
    case 103:
    case 104:
    case 105:
      return {{0.7f * p.x, 0.7f * p.y}, {0.7f * p.x, 0.4f * p.y}, {0.8f * p.x, -0.1f * p.y}};
    case 106:
      return {{0.8f * p.x, 0.7f * p.y}, {0.7f * p.x, 0.4f * p.y}, {0.7f * p.x, -0.1f * p.y}};
    default:  // 101, 102, 107
      return {{1.15f * p.x, 0.7f * p.y}, {1.07f * p.x, 0.4f * p.y}, {1.08f * p.x, -0.1f * p.y}};
  }
}

}  // namespace

engine::Vec2 QvortalisPopupManager::landingPosition(float height) {
  QvortalisGameManager* game = QvortalisGameManager::getInstance();
  const engine::Size visible = game->getVisibleSize();
  const float y = height < visible.height ? kLandingTop * visible.height - kLandingHeightShare * height
                                          : 0.5f * height - kLandingBelowBottom * visible.height;
  return game->getScreenPosition() + engine::Vec2{0.5f * visible.width, y};
}

void QvortalisPopupManager::pauseGameUnderneath() {
  if (QvortalisGameManager::getInstance()->getGamePaused()) return;
  QVortalisSoundManager::getInstance()->pauseBGSound();
  if (QvortalisBaseScene* scene = QvortalisBaseScene::current()) {
    scene->handleGamePause();
  } else {
    // Before the base scene exists there is no display scene to tell: the flag is all of it.
    QvortalisGameManager::getInstance()->setGamePaused(true);
  }
}

void QvortalisPopupManager::resumeGameUnderneath() {
  if (QvortalisBaseScene* scene = QvortalisBaseScene::current()) {
    scene->handleGameResume();
  } else {
    QvortalisGameManager::getInstance()->setGamePaused(false);
  }
}

void QvortalisPopupManager::playPopupAppearAnimation() {
  QvortalisPopupBase* popup = currentPopup_;
  if (!popup) return;
  removeChildByTag(kGunSelectTutorialTag);
  pauseGameUnderneath();
  if (QvortalisHUDManager* hud = QvortalisHUDManager::existingHUD()) hud->playDisappearAnimation();

  QvortalisGameManager* game = QvortalisGameManager::getInstance();
  setVisible(true);
  addChild(popup, kPopupZOrder);
  popup->setPosition(game->getScreenPosition(kOffScreenFx, kOffScreenFy));
  addAllPices(popup);

  const float H = game->getVisibleSize().height;
  const engine::Vec2 target = landingPosition(popup->getContentSize().height * popup->getScaleY());
  popup->runAction(engine::Sequence::create({
      engine::MoveTo::create(kMoveTime, target),
      engine::CallFunc::createWith(this, &QvortalisPopupManager::playDustAnimation),
      engine::JumpBy::create(kFirstJumpTime, engine::Vec2{}, kFirstJumpHeight * H, 1),
      engine::JumpBy::create(kSecondJumpTime, engine::Vec2{}, kSecondJumpHeight * H, 1),
      engine::CallFunc::createWith(this, &QvortalisPopupManager::appearAnimationCompleted),
  }));
}

void QvortalisPopupManager::addAllPices(QvortalisPopupBase* popup) {
  for (int i = 0; i < kPieceCount; ++i) {
    addPices(popup, kPieceFramePrefix + std::to_string(i + 1), kPiecePlaces[static_cast<std::size_t>(i)],
             kFirstPieceTag + i);
  }
}

void QvortalisPopupManager::addPices(QvortalisPopupBase* popup, const std::string& frameName, engine::Vec2 fractions,
                                     int tag) {
  auto* piece = engine::Sprite::createWithSpriteFrameName(frameName);
  piece->setPosition(popup->getChildPosition(fractions));
  popup->addChild(piece, 1, tag);
}

void QvortalisPopupManager::playDustAnimation() {
  QvortalisPopupBase* popup = currentPopup_;
  if (!popup) return;
  QvortalisGameManager* game = QvortalisGameManager::getInstance();
  const engine::Vec2 base = game->getScreenPosition(0.5f, 0.52f);
  const engine::Size size = popup->getContentSize();
  for (const DustPuff& puff : kDustPuffs) {
    addDustParticle(base + engine::Vec2{size.width * puff.start.x, size.height * puff.start.y},
                    base + engine::Vec2{size.width * puff.end.x, size.height * puff.end.y}, puff.startScale,
                    puff.grow);
  }

  for (int tag = kFirstPieceTag; tag < kFirstPieceTag + kPieceCount; ++tag) {
    engine::Node* found = popup->getChildByTag(tag);
    if (!found) continue;
    engine::RefPtr<engine::Node> piece(found);  // kept while it changes parent
    const engine::Vec2 at = convertToNodeSpace(popup->convertToWorldSpace(piece->getPosition()));
    piece->removeFromParentAndCleanup(true);
    addChild(piece.get(), kDustZOrder);
    piece->setPosition(at);
    piece->runAction(engine::Sequence::create(
        {engine::BezierTo::create(kPieceFallTime, pieceCurve(tag, at)), engine::RemoveSelf::create()}));
  }
}

void QvortalisPopupManager::addDustParticle(engine::Vec2 start, engine::Vec2 end, float startScale, float grow) {
  auto* dust = engine::Sprite::createWithSpriteFrameName(kDustFrame);
  dust->setScale(startScale);
  dust->setOpacity(0);
  dust->setPosition(start);
  addChild(dust, kDustZOrder);
  const float t = kDustBaseTime + kDustRandomTime * Qvortalis::QvortalisMath::rangeRandf(0.0f, 1.0f);
  dust->runAction(engine::Sequence::create({
      engine::Spawn::create({
          engine::Sequence::create({engine::FadeIn::create(t / 2), engine::FadeOut::create(t / 2)}),
          engine::ScaleTo::create(t, grow + kDustGrowExtra),
          engine::MoveTo::create(t, end),
      }),
      engine::RemoveSelf::create(),
  }));
}

void QvortalisPopupManager::appearAnimationCompleted() {
  hasPopupAppeared_ = true;
  if (QvortalisHUDManager* hud = QvortalisHUDManager::existingHUD(); hud && currentPopup_) {
    hud->showHUDForPopup(currentPopup_->getPopupType());
  }
  if (!bringingBack_) {
    executeCallback(POPUP_CALLBACK_APPEARED);
  } else {
    // The popup brought back takes over its own callbacks; its appeared ones have run already.
    bringingBack_ = false;
    if (!putAsideTypes_.empty()) putAsideTypes_.pop_back();
    if (!putAsideCallbacks_.empty()) {
      callbacks_ = std::move(putAsideCallbacks_.back());
      putAsideCallbacks_.pop_back();
    }
  }
  if (!currentPopup_) return;
  currentPopup_->handleAppearAnimationCompleted();
  if (currentPopup_) routeBackdropTo(currentPopup_);
}

void QvortalisPopupManager::playPopupDisappearAnimation(enumPopupTypes next) {
  // A popup on its way out has not "appeared" any more: closing again, or closing the popup that
  // comes in next before it has landed, does nothing.
  hasPopupAppeared_ = false;
  removeChildByTag(kGunSelectTutorialTag);
  clearBackdropTarget();
  removeLoadingPopup();
  if (QvortalisHUDManager* hud = QvortalisHUDManager::existingHUD()) hud->hideHUDForPopup();

  if (QvortalisPopupBase* popup = currentPopup_) {
    engine::FiniteTimeAction* then =
        next == POPUP_NONE
            ? engine::CallFunc::createWith(this, &QvortalisPopupManager::disappearAnimationCompleted)
            : engine::CallFunc::createWith(this, [next](QvortalisPopupManager* manager) { manager->showNextPopup(next); });
    popup->runAction(engine::Sequence::create({
        engine::MoveTo::create(kMoveTime, QvortalisGameManager::getInstance()->getScreenPosition(kOffScreenFx, kOffScreenFy)),
        then,
        // A popup that left without another taking its place must not stay current once it is gone.
        engine::CallFunc::createWith(this, [popup](QvortalisPopupManager* manager) {
          if (manager->currentPopup_ == popup) manager->currentPopup_ = nullptr;
        }),
        engine::RemoveSelf::create(),
    }));
  }
  QVortalisSoundManager::getInstance()->playUIPopupDisappear();
}

void QvortalisPopupManager::disappearAnimationCompleted() {
  if (putAsideTypes_.empty()) {
    setVisible(false);
    currentPopup_ = nullptr;
    resumeGameUnderneath();
    QVortalisSoundManager::getInstance()->resumeBGSound();
  } else if (restorePrevious_) {
    bringBackPutAside();
  }
  executeCallback(POPUP_CALLBACK_DISAPPEARED);
}

void QvortalisPopupManager::bringBackPutAside() {
  const enumPopupTypes type = putAsideTypes_.back();
  showPopup(type);  // made anew from its type
  bringingBack_ = true;
  if (type == POPUP_GAME_RESULT && currentPopup_) currentPopup_->setFromRelastionship();
}

void QvortalisPopupManager::showNextPopup(enumPopupTypes next) {
  showPopup(next);
  // A popup type without a popup class shows nothing: rather than leave the game paused under an
  // empty screen, the popup put aside for it comes back.
  if (!currentPopup_ && !putAsideTypes_.empty()) bringBackPutAside();
}
