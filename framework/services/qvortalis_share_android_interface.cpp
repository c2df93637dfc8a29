/*
 * Turns each request of the social manager into one call through QvortalisHostBridge, picking the
 * host method by its QvortalisHostMethods constant. The two log-in queries give their answer as
 * the return value. The other operations return nothing, so a friend count or friend list reaches
 * the game later, through the host's entry points that QVortalisSocialManager subscribes to.
 */
#include "framework/services/qvortalis_share_android_interface.h"

#include "engine/base/log.h"
#include "framework/services/qvortalis_host_bridge.h"

using M = QvortalisHostMethods;

// The one object is made on the first call and belongs to this function, so callers must not
// delete the pointer.
QvortalisShareAndroidInterface* QvortalisShareAndroidInterface::sharedManager() {
  static QvortalisShareAndroidInterface door;
  return &door;
}

void QvortalisShareAndroidInterface::logIn() { QvortalisHostBridge::callVoid(M::loginFacebook); }
bool QvortalisShareAndroidInterface::checkFacebookLoggedIn() { return QvortalisHostBridge::callBool(M::checkForLoggedIn); }
bool QvortalisShareAndroidInterface::checkFacebookDeclined() { return QvortalisHostBridge::callBool(M::checkForDeclined); }
void QvortalisShareAndroidInterface::logout() { QvortalisHostBridge::callVoid(M::logOut); }
// The count is not returned here; the host reports it with onTotalCountRecieved.
void QvortalisShareAndroidInterface::getTotalFreindCount() { QvortalisHostBridge::callVoid(M::getTotalFreindCount); }

// `total` is the count the manager last received, 0 before the first report.
void QvortalisShareAndroidInterface::getInvitableFriendsList(int total) {
  engine::log("...... Invite Freind List.....");
  QvortalisHostBridge::callVoid(M::getInvitableFriendsList, total);
}

void QvortalisShareAndroidInterface::getGameFriendsList(int total) {
  engine::log("...... Game Freind List.....");
  QvortalisHostBridge::callVoid(M::getGameFriendsList, total);
}

void QvortalisShareAndroidInterface::updateScore(int best) { QvortalisHostBridge::callVoid(M::updateScore, best); }
// Passes one id per call. inviteFriends carries no ids, so the ids have to be handed over before
// it.
void QvortalisShareAndroidInterface::collectUserId(const std::string& id) { QvortalisHostBridge::callVoid(M::collectUserID, id); }
void QvortalisShareAndroidInterface::inviteFriends() { QvortalisHostBridge::callVoid(M::inviteFriends); }
void QvortalisShareAndroidInterface::shareMessageOnFacebook(const std::string& text) {
  QvortalisHostBridge::callVoid(M::shareMessage, text);
}
void QvortalisShareAndroidInterface::sharePhotoOnFacebook(const std::string& path) {
  QvortalisHostBridge::callVoid(M::sharePhoto, path);
}
void QvortalisShareAndroidInterface::nativeEmail(const std::string& address, const std::string& subject) {
  QvortalisHostBridge::callVoid(M::sendEmail, address, subject);
}
void QvortalisShareAndroidInterface::nativeShare(const std::string& message) {
  QvortalisHostBridge::callVoid(M::sendShare, message);
}
void QvortalisShareAndroidInterface::showLeaderboard() { QvortalisHostBridge::callVoid(M::showLeaderboard); }
void QvortalisShareAndroidInterface::updateLeaderboard(int best) { QvortalisHostBridge::callVoid(M::updateLeaderboard, best); }
