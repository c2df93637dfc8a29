/*
 * Passes the game's social requests to the host and turns the host's later reports into state,
 * popups and one callback. A list request clears the old friends and sets pending_; entries then
 * pass acceptsEntry and append until the matching completion resets pending_ and runs
 * executeCallback. Friend lists and sharing use the same callback_, so a caller sets it just
 * before its own request. waiting_ marks a loading popup put up for a log-in or an invitable list.
 * The host's reports reach the manager through the handlers that subscribe() registers.
 */
#include "framework/services/qvortalis_social_manager.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "framework/qvortalis_base_scene.h"
#include "framework/qvortalis_game_manager.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_analytics_manager.h"
#include "framework/services/qvortalis_host_bridge.h"
#include "framework/services/qvortalis_host_bridge_entries.h"
#include "framework/services/qvortalis_share_android_interface.h"

namespace {

// Does not own the manager: getInstance sets it and the destructor clears it.
QVortalisSocialManager* instance = nullptr;

QvortalisShareAndroidInterface& host() { return *QvortalisShareAndroidInterface::sharedManager(); }

// Also false when there is no game manager to ask.
bool online() {
  QvortalisGameManager* game = QvortalisGameManager::getInstance();
  return game && game->getDeviceNetwork();
}

// At most `limit` bytes, not cutting a UTF-8 sequence in two.
std::string cut(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  // text[end] is the first byte to be dropped. While it is a continuation byte (10xxxxxx) the cut
  // would split a character, so the end moves back to that character's first byte. With a limit of
  // 128 and a two-byte character at offsets 127 and 128, end goes from 128 to 127 and 127 bytes
  // are kept.
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

QVortalisSocialManager* QVortalisSocialManager::getInstance() {
  if (!instance) {
    instance = new QVortalisSocialManager();
    instance->autorelease();
    // Comes after `instance` is set, because the handlers look the manager up through it.
    instance->subscribe();
    if (QvortalisBaseScene* base = QvortalisBaseScene::current()) base->getScene()->addChild(instance);
  }
  return instance;
}

QVortalisSocialManager* QVortalisSocialManager::existingInstance() { return instance; }

QVortalisSocialManager::QVortalisSocialManager() { setAnchorPoint({0, 0}); }

QVortalisSocialManager::~QVortalisSocialManager() {
  // Entries are unsubscribed by name, not by manager, so an object that is not the current
  // instance must leave them alone. The list below has to match the entries in subscribe().
  if (instance != this) return;
  instance = nullptr;
  for (QvortalisHostEntry entry :
       {QvortalisHostEntry::onFacebookLoginSuccessfull, QvortalisHostEntry::onFacebookLoginFailed,
        QvortalisHostEntry::onFacebookLoginCancel, QvortalisHostEntry::onTotalCountRecieved,
        QvortalisHostEntry::readInvitableFreindList, QvortalisHostEntry::onReadInvitableFreindListCompleted,
        QvortalisHostEntry::readGameFreindList, QvortalisHostEntry::onReadGameFreindListCompleted,
        QvortalisHostEntry::onLeaderBoardClosed, QvortalisHostEntry::onShareClosed})
    QvortalisHostBridgeEntries::unsubscribe(entry);
}

const char* QVortalisSocialManager::pendingListName(PendingList list) {
  switch (list) {
    case PendingList::None: return "none";
    case PendingList::Game: return "game";
    case PendingList::Invitable: return "invitable";
  }
  return "none";
}

// --- log-in -------------------------------------------------------------------------------------

void QVortalisSocialManager::initWithEnum(enumSocialSharingType) { checkForPermissions(); }

// The host is asked about a refusal only when the player is not logged in, so loggedIn_ and
// declined_ are never both true after this. The friend count requested at the end arrives later
// through setTotalUserCount.
void QVortalisSocialManager::checkForPermissions() {
  loggedIn_ = host().checkFacebookLoggedIn();
  declined_ = loggedIn_ ? false : host().checkFacebookDeclined();
  if (loggedIn_ && !declined_) host().getTotalFreindCount();
}

void QVortalisSocialManager::logIn(enumSocialSharingType) {
  engine::log("Start Log In");
  // Checked before the loading popup goes up, since without the host method no log-in report would
  // come to take it down.
  if (!QvortalisHostBridge::hasMethod(QvortalisHostMethods::loginFacebook)) {
    engine::log("social: the host has no log-in (loginFacebook)");
    return;
  }
  QvortalisPopupManager::getInstance()->showLoadingPopup();
  waiting_ = true;
  host().logIn();
}

void QVortalisSocialManager::logOut(enumSocialSharingType) {
  host().logout();
  // Both flags are set here without asking the host again; the next checkForPermissions reads them
  // afresh.
  loggedIn_ = false;
  declined_ = false;
}

void QVortalisSocialManager::onFacebookLoginSuccessfull() {
  // The popup goes first, then checkForPermissions reads the new state and, if logged in, asks for
  // the friend count.
  removeOverlay();
  checkForPermissions();
}

void QVortalisSocialManager::onFacebookLoginFailed() {
  QvortalisPopupManager::getInstance()->showPopup(POPUP_SOCIAL_PERMISSION_ERROR);
  removeOverlay();
}

void QVortalisSocialManager::onFacebookLoginCancel() { removeOverlay(); }

void QVortalisSocialManager::removeOverlay() {
  waiting_ = false;
  // Uses existingInstance so that taking down a popup never creates the popup manager just for
  // that.
  if (QvortalisPopupManager* popups = QvortalisPopupManager::existingInstance()) popups->removeLoadingPopupIfShown();
}

// --- friend lists -------------------------------------------------------------------------------

void QVortalisSocialManager::startList(PendingList kind) {
  friends_.clear();
  ids_.clear();
  pending_ = kind;
}

void QVortalisSocialManager::getInvitableFriendsList(enumSocialSharingType) {
  QvortalisPopupManager::getInstance()->showLoadingPopup();
  waiting_ = true;
  // Runs before the host check, so the previous friends are gone even when the host cannot supply
  // a new list.
  startList(PendingList::Invitable);
  if (!QvortalisHostBridge::hasMethod(QvortalisHostMethods::getInvitableFriendsList)) {
    engine::log("social: the host has no friend lists (getInvitableFriendsList)");
    // Reset before the callback runs, so a callback that asks for another list does not have its
    // pending_ overwritten.
    pending_ = PendingList::None;
    executeCallback(false);
    return;
  }
  host().getInvitableFriendsList(totalFriendCount_);
}

// Unlike the invitable list, this request puts up no loading popup and leaves waiting_ as it is.
void QVortalisSocialManager::getGameFriendsList(enumSocialSharingType) {
  startList(PendingList::Game);
  if (!QvortalisHostBridge::hasMethod(QvortalisHostMethods::getGameFriendsList)) {
    engine::log("social: the host has no friend lists (getGameFriendsList)");
    pending_ = PendingList::None;
    executeCallback(false);
    return;
  }
  // The count is 0 until the host has reported one, and is passed on as it stands.
  host().getGameFriendsList(totalFriendCount_);
}

// Checks the pending list first, then the room left, then the id. A refused entry leaves pending_
// unchanged, so the list can still complete and answer its caller.
bool QVortalisSocialManager::acceptsEntry(PendingList kind, const std::string& id, const char* entryName) {
  if (pending_ != kind) {
    engine::logOnce(std::string("social stray ") + entryName, "social: %s without its list pending, dropped", entryName);
    return false;
  }
  // With 500 friends kept, the 501st is refused.
  if (friends_.size() >= kMaxFriends) {
    engine::logOnce("social list full", "social: a friend list past %zu friends, the rest dropped", kMaxFriends);
    return false;
  }
  // Compares the id as append would store it. Two 130-byte ASCII ids that differ only in their
  // last two bytes are both cut to the same 128, so the second counts as repeated.
  if (id.empty() || ids_.count(cut(id, kMaxIdBytes))) {
    engine::logOnce("social bad id", "social: a friend with an empty or repeated id, dropped");
    return false;
  }
  return true;
}

void QVortalisSocialManager::append(const std::string& id, const std::string& name, const std::string& imageUrl,
                                    int score) {
  // The same cut id goes into ids_ and into the friend, which keeps the set in step with friends_
  // for the next duplicate check.
  std::string kept = cut(id, kMaxIdBytes);
  ids_.insert(kept);
  // create starts the picture loading at once, while the list is still coming in; the RefPtr in
  // friends_ keeps the autoreleased friend alive.
  friends_.emplace_back(
      QvortalisSocialFriendDetail::create(cut(name, kMaxNameBytes), cut(imageUrl, kMaxUrlBytes), kept, score));
}

void QVortalisSocialManager::readInvitableFreindList(const std::string& id, const std::string& name,
                                                     const std::string& imageUrl) {
  if (acceptsEntry(PendingList::Invitable, id, "readInvitableFreindList")) append(id, name, imageUrl, 0);
}

void QVortalisSocialManager::readGameFreindList(const std::string& id, const std::string& name,
                                                const std::string& imageUrl, int score) {
  if (acceptsEntry(PendingList::Game, id, "readGameFreindList")) append(id, name, imageUrl, score);
}

void QVortalisSocialManager::onReadInvitableFreindListCompleted(int count) {
  if (pending_ != PendingList::Invitable) {
    engine::logOnce("social stray invitable end", "social: an invitable list ended that was not asked for, dropped");
    return;
  }
  pending_ = PendingList::None;
  // `count` is the host's own figure, not friends_.size(); 0 means callback(false).
  executeCallback(count != 0);
}

void QVortalisSocialManager::onReadGameFreindListCompleted() {
  if (pending_ != PendingList::Game) {
    engine::logOnce("social stray game end", "social: a game friend list ended that was not asked for, dropped");
    return;
  }
  pending_ = PendingList::None;
  sortgameFriendList();
}

// Also finishes the request by running the callback, so it is more than a sort. Equal scores keep
// the order the host sent them in: 40, 90, 40 becomes 90, then the first 40, then the second. An
// empty list still answers true.
void QVortalisSocialManager::sortgameFriendList() {
  if (friends_.size() >= 2) {
    std::stable_sort(friends_.begin(), friends_.end(),
                     [](const auto& a, const auto& b) { return a->getScore() > b->getScore(); });
  }
  executeCallback(true);
}

void QVortalisSocialManager::executeCallback(bool ok) {
  // Taken out of callback_ before it runs, so it runs once and a new callback set from inside it
  // is kept.
  Callback callback = std::exchange(callback_, nullptr);
  if (callback) callback(ok);
  // The leaderboard shows its loading popup without setting waiting_, so a callback finishing
  // meanwhile does not take that popup down on its account.
  if (waiting_) removeOverlay();
}

// --- invitations, score, sharing ----------------------------------------------------------------

void QVortalisSocialManager::inviteFriends(enumSocialSharingType, const std::vector<std::string>& ids) {
  // With no ids, the invitation request still goes out, with nothing collected before it.
  for (const std::string& id : ids) host().collectUserId(id);
  host().inviteFriends();
}

void QVortalisSocialManager::updateScore(enumSocialSharingType, int best) { host().updateScore(best); }

void QVortalisSocialManager::shareSocialMessageWithEnum(enumSocialSharingType, const std::string& text) {
  host().shareMessageOnFacebook(text);
}

void QVortalisSocialManager::shareSocialPhotoeWithEnum(enumSocialSharingType, const std::string& path) {
  host().sharePhotoOnFacebook(path);
}

namespace {

// The address lives in a function-local static, so the static setGameAddresses and
// challengeMessage work without a manager.
std::string& gameStorePage() {
  static std::string address;
  return address;
}

std::string& gameSupportMail() {
  static std::string address;
  return address;
}

}  // namespace

void QVortalisSocialManager::setGameAddresses(std::string storePage, std::string supportMail) {
  gameStorePage() = std::move(storePage);
  gameSupportMail() = std::move(supportMail);
}

// For a best of 120 the text reads "Hey friends! try beating my score 120 in Gravetally! ", then a
// line break and the store page, which is empty until setGameAddresses has run.
std::string QVortalisSocialManager::challengeMessage(int best) {
  return "Hey friends! try beating my score " + std::to_string(best) + " in Gravetally! \n" +
         gameStorePage();
}

void QVortalisSocialManager::nativeShare() {
  addTransparentLayer();
  QVortalisAnalyticsManager::getInstance()->addDesignEventWithId(kNativeShareEvent);
  if (!QvortalisHostBridge::hasMethod(QvortalisHostMethods::sendShare)) {
    // No sheet will ever report closing: the share is over at once.
    engine::log("social: the host has no share sheet (sendShare); sharing skipped");
    // Takes the same path as a real closing: the dimming just added goes and the callback gets
    // true.
    onShareClosed();
    return;
  }
  QvortalisGameManager* game = QvortalisGameManager::getInstance();
  // Without a game manager the message carries a score of 0.
  host().nativeShare(challengeMessage(game ? game->getBestProgressValue(PROGRESS_ZOMBIE_KILLED) : 0));
}

void QVortalisSocialManager::onShareClosed() {
  removeTransparentLayer();
  executeCallback(true);
}

void QVortalisSocialManager::nativeEmail() {
  QVortalisAnalyticsManager::getInstance()->addDesignEventWithId(kNativeEmailEvent);
  host().nativeEmail(gameSupportMail(), kMailSubject);
}

// A second call keeps the layer already there, so one removal is always enough. Opacity 153 of 255
// makes the black layer 60 percent opaque. The child list owns the layer; dimming_ only points to
// it.
void QVortalisSocialManager::addTransparentLayer() {
  if (!dimming_) {
    dimming_ = engine::LayerColor::create(engine::Color4B{0, 0, 0, kDimmingOpacity});
    addChild(dimming_, kDimmingZOrder);
  }
  shareOpened_ = true;
}

void QVortalisSocialManager::removeTransparentLayer() {
  // The pointer is cleared before the removal, which may free the layer, so dimming_ never points
  // to a dead one. Without a layer only the flag is reset.
  if (dimming_) std::exchange(dimming_, nullptr)->removeFromParentAndCleanup(true);
  shareOpened_ = false;
}

// --- leaderboard --------------------------------------------------------------------------------

void QVortalisSocialManager::showLeaderboard() {
  QvortalisPopupManager* popups = QvortalisPopupManager::getInstance();
  if (!online()) {
    popups->addRelationship(POPUP_NETWORK_ERROR, true);
    return;
  }
  if (!QvortalisHostBridge::hasMethod(QvortalisHostMethods::showLeaderboard)) {
    engine::log("social: the host has no leaderboard (showLeaderboard)");
    return;
  }
  // Shown only after both checks have passed, because onLeaderBoardClosed is what takes it down
  // and comes only once the host has opened the leaderboard.
  popups->showLoadingPopup();
  host().showLeaderboard();
}

void QVortalisSocialManager::onLeaderBoardClosed() {
  if (QvortalisPopupManager* popups = QvortalisPopupManager::existingInstance()) popups->removeLoadingPopupIfShown();
}

// While offline the score is not sent, nor kept here for a later try.
void QVortalisSocialManager::updateLeaderboard(int best) {
  if (online()) host().updateLeaderboard(best);
}

// --- the host's reports -------------------------------------------------------------------------

void QVortalisSocialManager::subscribe() {
  using Entry = QvortalisHostEntry;
  using Args = QvortalisHostArguments;
  // `work` is a plain function pointer, so the handlers below cannot capture anything. Each report
  // looks up the manager when it arrives instead of holding a pointer, so one that comes after the
  // manager is gone does nothing.
  auto on = [](Entry entry, void (*work)(QVortalisSocialManager&, const Args&)) {
    QvortalisHostBridgeEntries::subscribe(entry, [work](const Args& a) {
      if (QVortalisSocialManager* manager = existingInstance()) work(*manager, a);
    });
  };
  on(Entry::onFacebookLoginSuccessfull, [](QVortalisSocialManager& m, const Args&) { m.onFacebookLoginSuccessfull(); });
  on(Entry::onFacebookLoginFailed, [](QVortalisSocialManager& m, const Args&) { m.onFacebookLoginFailed(); });
  on(Entry::onFacebookLoginCancel, [](QVortalisSocialManager& m, const Args&) { m.onFacebookLoginCancel(); });
  on(Entry::onTotalCountRecieved, [](QVortalisSocialManager& m, const Args& a) { m.setTotalUserCount(hostArgumentInt(a, 0)); });
  // Arguments are read by position: id, name, picture address. The game list below adds the score
  // as argument 3, so the order must match what the host sends.
  on(Entry::readInvitableFreindList, [](QVortalisSocialManager& m, const Args& a) {
    m.readInvitableFreindList(hostArgumentString(a, 0), hostArgumentString(a, 1), hostArgumentString(a, 2));
  });
  on(Entry::onReadInvitableFreindListCompleted,
     [](QVortalisSocialManager& m, const Args& a) { m.onReadInvitableFreindListCompleted(hostArgumentInt(a, 0)); });
  on(Entry::readGameFreindList, [](QVortalisSocialManager& m, const Args& a) {
    m.readGameFreindList(hostArgumentString(a, 0), hostArgumentString(a, 1), hostArgumentString(a, 2),
                         hostArgumentInt(a, 3));
  });
  on(Entry::onReadGameFreindListCompleted, [](QVortalisSocialManager& m, const Args&) { m.onReadGameFreindListCompleted(); });
  on(Entry::onLeaderBoardClosed, [](QVortalisSocialManager& m, const Args&) { m.onLeaderBoardClosed(); });
  on(Entry::onShareClosed, [](QVortalisSocialManager& m, const Args&) { m.onShareClosed(); });
}
