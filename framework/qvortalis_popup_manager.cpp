// The popup manager's instance, the making of popups by type, callbacks and the result details.
#include "framework/qvortalis_popup_manager.h"

#include <utility>

#include "engine/scene/scene.h"
#include "framework/qvortalis_base_scene.h"
#include "framework/qvortalis_game_manager.h"
#include "framework/qvortalis_popup_base.h"
#include "framework/qvortalis_popup_maker.h"
#include "framework/qvortalis_store_popup_animation.h"
#include "framework/services/qvortalis_sound_manager.h"

namespace {

// Not an owning pointer: the destructor sets it back to null, so it doesn't dangle when the scene
// frees the manager.
QvortalisPopupManager* gInstance = nullptr;
// Whether the instance still holds its own first reference: until it joins the base scene, whose
// child reference then keeps it for the rest of the run (and frees it with the scene).
bool gHoldsOwnReference = false;

// The sound a popup of `type` is shown with.
void playAppearSound(enumPopupTypes type) {
  QVortalisSoundManager* sound = QVortalisSoundManager::getInstance();
  switch (type) {
    case POPUP_GAME_RESULT: sound->playResultPopupAppearSFX(); break;
    case POPUP_COINS_STORE: sound->playStorePopupAppearSFX(); break;
    default: sound->playUIPopupAppear(); break;
  }
}

}  // namespace

QvortalisPopupManager* QvortalisPopupManager::getInstance() {
  if (!gInstance) {
    gInstance = new QvortalisPopupManager();
    gHoldsOwnReference = true;
  }
  // Tried on every call, because a manager made before the base scene exists has to be attached by
  // a later one.
  gInstance->joinBaseScene();
  return gInstance;
}

QvortalisPopupManager* QvortalisPopupManager::existingInstance() { return gInstance; }

void QvortalisPopupManager::destroyInstance() {
  QvortalisPopupManager* instance = gInstance;
  if (!instance) return;
  // True only while the manager has not joined the base scene. Once joinBaseScene() has given that
  // reference up, releasing here again would be one release too many.
  const bool holdsOwnReference = std::exchange(gHoldsOwnReference, false);
  engine::RefPtr<QvortalisPopupManager> keep(instance);  // freed here, not inside removeFromParent
  instance->removeFromParent();
  // Without a scene the count goes from 1 to 2 with `keep`, back to 1 here, and to 0 when `keep`
  // goes out of scope; the destructor then clears gInstance.
  if (holdsOwnReference) instance->release();
}

QvortalisPopupManager::QvortalisPopupManager() {
  setAnchorPoint({0.0f, 0.0f});
  setPosition(0.0f, 0.0f);
  setContentSize({1.0f, 1.0f});
  setVisible(false);

  QvortalisGameManager* game = QvortalisGameManager::getInstance();
  backdrop_ = QvortalisTouchLayer::create(engine::Color4B{0, 0, 0, kBackdropOpacity}, TOUCH_OBJECT_POPUP);
  backdrop_->setUserTouchArea(game->getVisibleSize());
  backdrop_->setPosition(game->getCenterScreen());
  addChild(backdrop_.get(), kBackdropZOrder);
}

QvortalisPopupManager::~QvortalisPopupManager() {
  // Also reached when the scene frees the manager; clearing both globals lets the next
  // getInstance() start afresh.
  if (gInstance == this) {
    gInstance = nullptr;
    gHoldsOwnReference = false;
  }
}

void QvortalisPopupManager::joinBaseScene() {
  // Any parent counts, so a manager placed in another scene is not moved to the base scene.
  if (getParent()) return;
  QvortalisBaseScene* scene = QvortalisBaseScene::current();
  if (!scene) return;
  scene->getScene()->addChild(this, kSceneZOrder);
  // Must follow addChild(): before it, this could be the last reference, and releasing it would
  // free the manager.
  if (std::exchange(gHoldsOwnReference, false)) release();
}

void QvortalisPopupManager::showPopup(enumPopupTypes type) {
  currentPopup_ = nullptr;
  bringingBack_ = false;
  QvortalisPopupBase* popup = makePopup(type);
  // The current popup has already been cleared, so a type without a popup leaves none current, and
  // neither coin rain nor sound starts.
  if (!popup) return;
  if (type == POPUP_COINS_STORE) addChild(QvortalisStorePopupAnimation::getCoinRainAnimation(), kCoinRainZOrder);
  addPopup(popup);
  playAppearSound(type);
}

void QvortalisPopupManager::addPopup(QvortalisPopupBase* popup) {
  currentPopup_ = popup;
  playPopupAppearAnimation();
}

// --- callbacks ------------------------------------------------------------------------------------

void QvortalisPopupManager::setPopupCallback(enumPopupCallbacks kind, Callback callback) {
  callbacks_[kind].push_back(std::move(callback));
}

void QvortalisPopupManager::executeCallback(enumPopupCallbacks kind) {
  // Taken out first: a callback may register new ones (of this kind too) or show another popup.
  auto found = callbacks_.find(kind);
  if (found == callbacks_.end()) return;
  std::vector<Callback> due = std::move(found->second);
  callbacks_.erase(found);
  // Runs over the local list, so a callback registered meanwhile waits for the next
  // executeCallback(): if the first of two adds a third, only two run now.
  for (Callback& callback : due) {
    // Calling an empty std::function would throw, so empty entries are skipped, though
    // getCallbackCount() does count them.
    if (callback) callback();
  }
}

void QvortalisPopupManager::clearCallback(enumPopupCallbacks kind) { callbacks_.erase(kind); }

std::size_t QvortalisPopupManager::getCallbackCount(enumPopupCallbacks kind) const {
  auto found = callbacks_.find(kind);
  return found == callbacks_.end() ? 0 : found->second.size();
}

// --- result details -------------------------------------------------------------------------------

void QvortalisPopupManager::setResultRelationshipDetails(const std::string& title, int bonusType, int bonusCount) {
  resultTitle_ = title;
  bonusType_ = bonusType;
  bonusCount_ = bonusCount;
  // Callers test this flag, since resetResultRelationshipDetails() clears it alone and leaves the
  // old title and bonus values in place.
  hasResultDetails_ = true;
}

// --- the backdrop ---------------------------------------------------------------------------------

bool QvortalisPopupManager::isBackdropRouting() const { return backdropRouting_; }

void QvortalisPopupManager::routeBackdropTo(QvortalisPopupBase* popup) {
  // The captured reference keeps the popup alive for as long as this target exists, even after it
  // stops being a child of the manager.
  backdrop_->setTarget([keep = engine::RefPtr<QvortalisPopupBase>(popup)](engine::Touch* touch, engine::Node* node) {
    keep->touchPopupDelegate(touch, node);
  });
  backdropRouting_ = true;
}

void QvortalisPopupManager::clearBackdropTarget() {
  backdrop_->setTarget(nullptr);
  backdropRouting_ = false;
}
