/*
 * Hands leaderboard, share and mail requests to the host through QvortalisHostBridge. Each
 * function first asks hasMethod and, without the method, logs and returns before the host is
 * called. Only sharing has an answer to wait for: it comes back as the onShareClosed entry and
 * runs the caller's callback.
 */
#include "game/tmorl_host_sharing.h"

#include <string>
#include <utility>

#include "engine/base/log.h"
#include "framework/qvortalis_progress_types.h"
#include "framework/services/qvortalis_analytics_manager.h"
#include "framework/services/qvortalis_host_bridge.h"
#include "framework/services/qvortalis_host_bridge_entries.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_game_settings.h"

namespace TMorlHostSharing {

void showHostLeaderboard() {
  if (!QvortalisHostBridge::hasMethod(QvortalisHostMethods::showLeaderboard)) {
    engine::log("Leaderboard: the host has none (showLeaderboard)");
    return;
  }
  QvortalisHostBridge::callVoid(QvortalisHostMethods::showLeaderboard);
}

void shareWithFriends(std::function<void()> closed) {
  if (!QvortalisHostBridge::hasMethod(QvortalisHostMethods::sendShare)) {
    engine::log("Share: the host has no share sheet (sendShare); sharing skipped");
    // The caller still gets its callback here, since no sheet opened that could be closed later.
    // Calling an empty std::function would throw, hence the test.
    if (closed) closed();
    return;
  }
  // Subscribing comes before sendShare, so a close report that arrives during the call already
  // finds its handler.
  QvortalisHostBridgeEntries::subscribe(QvortalisHostEntry::onShareClosed,
                                        [closed = std::move(closed)](const QvortalisHostArguments&) {
                                          if (closed) closed();
                                        });
  const int best = TMorlGameManager::getInstance()->getBestProgressValue(PROGRESS_ZOMBIE_KILLED);
  QvortalisHostBridge::callVoid(QvortalisHostMethods::sendShare, "Hey friends! try beating my score " +
                                                                     std::to_string(best) + " in Gravetally! \n" +
                                                                     TMorlGameSettings::storePageAddress());
}

void mailSupport() {
  // Counted before the host check, so requests on hosts without a composer are recorded too.
  QVortalisAnalyticsManager::getInstance()->addDesignEventWithId("Native Email");
  if (!QvortalisHostBridge::hasMethod(QvortalisHostMethods::sendEmail)) {
    engine::log("Mail: the host has no mail composer (sendEmail)");
    return;
  }
  QvortalisHostBridge::callVoid(QvortalisHostMethods::sendEmail, TMorlGameSettings::supportMailAddress(),
                                std::string(kMailSubject));
}

}  // namespace TMorlHostSharing
