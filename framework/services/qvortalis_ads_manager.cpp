/*
 * Runs one rewarded-video request at a time as a small state machine driven by host reports and a
 * give-up timer. A request saves the callback and state, arms the timer, mutes the sound and
 * raises the overlay before it calls the host. Whether the host reports a close or lacks a method
 * it would need, the request ends in onCloseRewardVideoAds, which undoes that setup and then hands
 * over the result. The host's reports reach the node through the file-wide instance pointer, which
 * the destructor clears.
 */
#include "framework/services/qvortalis_ads_manager.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/events/notification_center.h"
#include "engine/scene/scene.h"
#include "framework/qvortalis_base_scene.h"
#include "framework/qvortalis_game_manager.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_host_bridge.h"
#include "framework/services/qvortalis_host_bridge_entries.h"
#include "framework/services/qvortalis_sound_manager.h"

namespace {

QvortalisAdsManager* instance = nullptr;
constexpr const char* kGiveUpTimer = "closeRewardVideoAdsbyTimer";

}  // namespace

// The pointer here owns nothing: the node is autoreleased, so it is the base scene, as parent,
// that keeps it alive. Once the node is destroyed the pointer is null again and the next call
// builds and subscribes a new one.
QvortalisAdsManager* QvortalisAdsManager::getInstance() {
  if (!instance) {
    instance = new QvortalisAdsManager();
    instance->autorelease();
    instance->subscribe();
    if (QvortalisBaseScene* base = QvortalisBaseScene::current()) base->getScene()->addChild(instance);
  }
  return instance;
}

QvortalisAdsManager* QvortalisAdsManager::existingInstance() { return instance; }

QvortalisAdsManager::~QvortalisAdsManager() {
  // Only the registered instance may remove the subscriptions, since they are shared by entry
  // point and not tied to one object.
  if (instance != this) return;
  instance = nullptr;
  QvortalisHostBridgeEntries::unsubscribe(QvortalisHostEntry::onSuccessRewardVideo);
  QvortalisHostBridgeEntries::unsubscribe(QvortalisHostEntry::onCloseRewardVideo);
  QvortalisHostBridgeEntries::unsubscribe(QvortalisHostEntry::onCompleteLoadingRewardVideo);
}

void QvortalisAdsManager::subscribe() {
  // The reports find the manager of the moment: one that has gone takes none.
  QvortalisHostBridgeEntries::subscribe(QvortalisHostEntry::onSuccessRewardVideo, [](const QvortalisHostArguments&) {
    if (instance) instance->onSuccessRewardVideo();
  });
  QvortalisHostBridgeEntries::subscribe(QvortalisHostEntry::onCloseRewardVideo, [](const QvortalisHostArguments& a) {
    if (instance) instance->onCloseRewardVideoAds(hostArgumentBool(a, 0));
  });
  QvortalisHostBridgeEntries::subscribe(QvortalisHostEntry::onCompleteLoadingRewardVideo,
                                        [](const QvortalisHostArguments& a) {
                                          if (instance) instance->onCompleteLoadingRewardVideo(hostArgumentBool(a, 0));
                                        });
}

void QvortalisAdsManager::showRewardVideoAds(VideoCallback callback) {
  // Callback and state are set before the host is called, so a report that arrives during that
  // call already finds the request in place.
  pending_ = std::move(callback);
  state_ = State::Requested;
  scheduleOnce([this](float dt) { closeRewardVideoAdsbyTimer(dt); }, kGiveUpTimer, kGiveUpDelay);
  QVortalisSoundManager::getInstance()->pauseAllSound();
  QvortalisPopupManager::getInstance()->showLoadingPopup();
  if (!QvortalisHostBridge::hasMethod(QvortalisHostMethods::showSuperSonicRewardVideo)) {
    // Nobody would ever report a close.
    engine::log("ads: the host plays no videos; the request ends unwatched");
    onCloseRewardVideoAds(false);
    return;
  }
  QvortalisHostBridge::callVoid(QvortalisHostMethods::showSuperSonicRewardVideo);
}

void QvortalisAdsManager::closeRewardVideoAdsbyTimer(float) {
  unschedule(kGiveUpTimer);
  // The give-up applies only while no start has been reported. In Playing or Idle it must do
  // nothing, or it would abandon a running video or a finished request.
  if (state_ != State::Requested) return;
  state_ = State::WaitingForClose;
  engine::log("ads: the video did not start within %.0f s, it is abandoned", static_cast<double>(kGiveUpDelay));
  if (!QvortalisHostBridge::hasMethod(QvortalisHostMethods::closeRewardVideoAdsbyTimer)) {
    onCloseRewardVideoAds(false);
    return;
  }
  QvortalisHostBridge::callVoid(QvortalisHostMethods::closeRewardVideoAdsbyTimer);
}

void QvortalisAdsManager::onSuccessRewardVideo() {
  unschedule(kGiveUpTimer);
  // A start report that comes after the give-up leaves WaitingForClose as it is, because the host
  // has already been asked to abandon that video.
  if (state_ == State::Requested) state_ = State::Playing;
}

// Safe to reach twice for one request: the second time the overlay and sound steps run again, but
// pending_ is empty and no callback is called, so a reward is not paid twice.
void QvortalisAdsManager::onCloseRewardVideoAds(bool watched) {
  unschedule(kGiveUpTimer);
  state_ = State::Idle;
  if (QvortalisPopupManager* popups = QvortalisPopupManager::existingInstance()) popups->removeLoadingPopupIfShown();
  QVortalisSoundManager::getInstance()->resumeAllSound();
  if (!pending_) return;
  // Cleared before the call: the callback may start the next video.
  VideoCallback callback = std::exchange(pending_, nullptr);
  callback(watched);
}

void QvortalisAdsManager::onCompleteLoadingRewardVideo(bool available) {
  QvortalisGameManager* manager = QvortalisGameManager::getInstance();
  if (!manager) return;
  // The flag is set before the notification goes out, because observers read it from the manager
  // when they are told.
  manager->setIsRewardVideoAvailable(available);
  engine::NotificationCenter::getInstance()->postNotification(kRewardVideoNotification, manager);
}

const char* QvortalisAdsManager::stateName(State state) {
  switch (state) {
    case State::Idle: return "idle";
    case State::Requested: return "requested";
    case State::Playing: return "playing";
    case State::WaitingForClose: return "waitingForClose";
  }
  return "idle";
}
