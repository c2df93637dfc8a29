/*
 * Turns the host's connectivity reports into online or offline verdicts for one delegate. Setting
 * the delegate passes on the host's own reading at once, while a later online report counts only
 * after a request has succeeded. A generation counter ties each answer to the report that started
 * it. Both paths end in verdict(), which keeps the figures that getStatus() copies out.
 */
#include "framework/services/qvortalis_network_manager.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/network/http_client.h"
#include "framework/qvortalis_game_manager.h"
#include "framework/services/qvortalis_host_bridge.h"
#include "framework/services/qvortalis_host_bridge_entries.h"

namespace {

QvortalisNetworkManager*& instance() {
  static QvortalisNetworkManager* manager = nullptr;
  return manager;
}

}  // namespace

// The subscription is made once, together with the instance. Its receiver looks the manager up on
// each report instead of capturing it, so a report that runs after destruction finds null and does
// nothing.
QvortalisNetworkManager* QvortalisNetworkManager::sharedManager() {
  if (!instance()) {
    instance() = new QvortalisNetworkManager();
    QvortalisHostBridgeEntries::subscribe(QvortalisHostEntry::onNetworkChange, [](const QvortalisHostArguments& a) {
      if (QvortalisNetworkManager* manager = existingInstance()) manager->onNetworkChange(hostArgumentBool(a, 0));
    });
  }
  return instance();
}

QvortalisNetworkManager* QvortalisNetworkManager::existingInstance() { return instance(); }

// The pointer is cleared before the delete runs, so existingInstance() is already null inside the
// destructor, and a second call deletes null, which does nothing.
void QvortalisNetworkManager::destroyInstance() { delete std::exchange(instance(), nullptr); }

QvortalisNetworkManager::QvortalisNetworkManager() = default;

QvortalisNetworkManager::~QvortalisNetworkManager() {
  if (instance() == this) instance() = nullptr;
  QvortalisHostBridgeEntries::unsubscribe(QvortalisHostEntry::onNetworkChange);
}

void QvortalisNetworkManager::setDelegate(Delegate delegate) {
  delegate_ = std::move(delegate);
  initializeInternetCheckConnection();
}

void QvortalisNetworkManager::initializeInternetCheckConnection() {
  // generation_ is left alone here, so a request still under way can add its own verdict
  // afterwards.
  if (delegate_) verdict(checkCurrentNetworkStatus());
}

bool QvortalisNetworkManager::checkCurrentNetworkStatus() const {
  return QvortalisHostBridge::callBool(QvortalisHostMethods::currentInternetConnectionStatus);
}

void QvortalisNetworkManager::onNetworkChange(bool online) {
  if (delegate_) checkInternetWithPing(online);
}

void QvortalisNetworkManager::checkInternetWithPing(bool online) {
  // Advanced before the early returns, so an offline report also outdates a running request:
  // online takes 1, offline takes 2, and the late answer holding 1 is dropped.
  const std::uint64_t generation = ++generation_;
  pendingRequest_ = 0;
  pendingAddress_.clear();
  // The game counts as offline until the request has gone through.
  if (QvortalisGameManager* game = QvortalisGameManager::getInstance()) game->setDeviceNetwork(false);
  if (!online) {
    verdict(false);
    return;
  }
  std::string address = QvortalisHostBridge::getSetting(kReachabilitySetting);
  if (address.empty()) {
    engine::logOnce("network no reachability address", "network: no reachability address, the game stays offline");
    verdict(false);
    return;
  }
  pendingAddress_ = address;
  pendingRequest_ = engine::HttpClient::getInstance()->get(
      address, alive_, [this, generation](const engine::HttpResponse& response) {
        // Only the newest report's request may decide.
        if (generation != generation_) return;
        // Cleared before verdict() so that a delegate calling getStatus() sees no pending request.
        pendingRequest_ = 0;
        pendingAddress_.clear();
        verdict(response.arrived && response.succeeded);
      });
  if (pendingRequest_ == 0) {
    pendingAddress_.clear();
    verdict(false);
  }
}

void QvortalisNetworkManager::verdict(bool online) {
  ++verdicts_;
  lastVerdict_ = online;
  if (delegate_) delegate_(online);
}

QvortalisNetworkManager::Status QvortalisNetworkManager::getStatus() const {
  Status status;
  status.hasDelegate = static_cast<bool>(delegate_);
  status.generation = generation_;
  status.requestPending = pendingRequest_ != 0;
  status.requestAddress = pendingAddress_;
  status.verdicts = verdicts_;
  status.lastVerdict = lastVerdict_;
  return status;
}
