/*
 * Forwards each analytics operation to one host method through the bridge's callVoid, so no result
 * comes back. Numbers are sent as decimal text because the host methods for score and wave take a
 * string.
 */
#include "framework/services/qvortalis_analytics_manager.h"

#include "framework/services/qvortalis_host_bridge.h"

namespace {
QVortalisAnalyticsManager* instance = nullptr;
}  // namespace

QVortalisAnalyticsManager* QVortalisAnalyticsManager::getInstance() {
  if (!instance) {
    instance = new QVortalisAnalyticsManager();
    // The new node must get an owner before the autorelease pool is drained, or it is destroyed
    // and the next getInstance makes another.
    instance->autorelease();
  }
  return instance;
}

QVortalisAnalyticsManager::~QVortalisAnalyticsManager() {
  // Clearing the pointer makes the next getInstance build a new manager instead of returning a
  // destroyed one.
  if (instance == this) instance = nullptr;
}

QVortalisAnalyticsManager::Keys QVortalisAnalyticsManager::getConfiguredKeys() {
  return Keys{QvortalisHostBridge::getSetting(kKeySettings[0]), QvortalisHostBridge::getSetting(kKeySettings[1]),
              QvortalisHostBridge::getSetting(kKeySettings[2])};
}

void QVortalisAnalyticsManager::initializeAnalyticsWithKey(const std::string& /*key1*/, const std::string& /*key2*/,
                                                           const std::string& /*key3*/) {
  QvortalisHostBridge::callVoid(QvortalisHostMethods::setCustomerId);
}

void QVortalisAnalyticsManager::addDesignEventWithId(const std::string& name) {
  QvortalisHostBridge::callVoid(QvortalisHostMethods::addEventAnalytics, name);
}

void QVortalisAnalyticsManager::sendScore(int score) {
  QvortalisHostBridge::callVoid(QvortalisHostMethods::addScore, std::to_string(score));
}

void QVortalisAnalyticsManager::sendStageReached(int stage) {
  QvortalisHostBridge::callVoid(QvortalisHostMethods::addHighestWaveReached, std::to_string(stage));
}
