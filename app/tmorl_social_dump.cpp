/*
 * Writes the social manager's log-in state, pending work, friends and picture downloads as one
 * JSON object. writeSocial opens the object and calls writeFriends and writeDownloads inside it;
 * both only read, so a dump can be taken while requests are still out.
 */
#include "app/tmorl_social_dump.h"

#include "engine/platform/json_writer.h"
#include "engine/platform/state_dump.h"
#include "framework/services/qvortalis_friend_picture_downloads.h"
#include "framework/services/qvortalis_social_manager.h"

namespace {

constexpr const char* kSection = "social";

// Writes its own key, so it must be called while the section's object is open; no friends gives an
// empty array.
void writeFriends(engine::JsonWriter& w, const QVortalisSocialManager& social) {
  w.key("friends").beginArray();
  for (const auto& friendDetail : social.getFbInviteUserInfo()) {
    w.beginObject();
    w.key("id").value(friendDetail->getID());
    w.key("name").value(friendDetail->getName());
    w.key("score").value(friendDetail->getScore());
    w.key("picture").value(QvortalisSocialFriendDetail::pictureStateName(friendDetail->getPictureState()));
    w.endObject();
  }
  w.endArray();
}

// These counts come from the download class itself, not from the manager, yet they appear only
// when a manager exists, because writeSocial returns early without one.
void writeDownloads(engine::JsonWriter& w) {
  w.key("downloads").beginObject();
  w.key("running").value(static_cast<unsigned long long>(QvortalisFriendPictureDownloads::running()));
  w.key("waiting").value(static_cast<unsigned long long>(QvortalisFriendPictureDownloads::waiting()));
  w.key("started").value(static_cast<unsigned long long>(QvortalisFriendPictureDownloads::started()));
  w.endObject();
}

void writeSocial(engine::JsonWriter& w) {
  const QVortalisSocialManager* social = QVortalisSocialManager::existingInstance();
  if (!social) {
    w.null();
    return;
  }
  w.beginObject();
  w.key("loggedIn").value(social->getFacebookLoggedIn());
  w.key("declined").value(social->getFacebookDeclined());
  w.key("totalFriends").value(social->getTotalFbFriendsCount());
  // The pending list is written by name, as the picture state is, so a reader of the dump does not
  // depend on enum numbers.
  w.key("pendingList").value(QVortalisSocialManager::pendingListName(social->getPendingList()));
  w.key("waiting").value(social->getWaiting());
  w.key("callback").value(social->hasCallback());
  w.key("shareOpened").value(social->getShareOpened());
  writeFriends(w, *social);
  writeDownloads(w);
  w.endObject();
}

}  // namespace

void registerSocialDumpSection() { engine::registerDumpSection(kSection, &writeSocial); }
void unregisterSocialDumpSection() { engine::unregisterDumpSection(kSection); }
