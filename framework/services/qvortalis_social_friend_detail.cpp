/*
 * Builds a friend and gets its picture, from the cache folder if the file is there and otherwise
 * through the download queue. A finished download is first stored in the cache and then read back
 * by loadFromCache, so a texture comes from a cached file on both routes. pictureState_ follows
 * each step, and the delegate hears only of a picture that arrived by download.
 */
#include "framework/services/qvortalis_social_friend_detail.h"

#include "engine/base/log.h"
#include "engine/gfx/texture_cache.h"
#include "engine/network/http_client.h"
#include "framework/services/qvortalis_friend_picture_cache.h"
#include "framework/services/qvortalis_friend_picture_downloads.h"

// The friend is autoreleased, so a caller that wants to keep it must take its own reference.
QvortalisSocialFriendDetail* QvortalisSocialFriendDetail::create(const std::string& name, const std::string& imageUrl,
                                                                  const std::string& id, int score) {
  auto* friendDetail = new QvortalisSocialFriendDetail(name, imageUrl, id, score);
  friendDetail->autorelease();
  friendDetail->loadURL();
  return friendDetail;
}

QvortalisSocialFriendDetail::QvortalisSocialFriendDetail(std::string name, std::string imageUrl, std::string id,
                                                         int score)
    : name_(std::move(name)), imageUrl_(std::move(imageUrl)), id_(std::move(id)), score_(score) {}

const char* QvortalisSocialFriendDetail::pictureStateName(PictureState state) {
  switch (state) {
    case PictureState::None: return "none";
    case PictureState::Queued: return "queued";
    case PictureState::Downloading: return "downloading";
    case PictureState::Loaded: return "loaded";
    case PictureState::Failed: return "failed";
  }
  return "none";
}

// Neither the texture nor the delegate is copied; the clone goes through loadURL again and finds
// the file at once if it has been cached by then.
QvortalisSocialFriendDetail* QvortalisSocialFriendDetail::getClone() const {
  return create(name_, imageUrl_, id_, score_);
}

void QvortalisSocialFriendDetail::loadURL() {
  if (loadFromCache()) return;
  if (!QvortalisFriendPictureCache::isFetchable(imageUrl_)) {
    pictureState_ = PictureState::Failed;
    engine::log("friend picture: %s has no http or https address, not fetched",
                QvortalisFriendPictureCache::logName(imageUrl_).c_str());
    return;
  }
  // Set before the request, so that a download going out at once can move the state on to
  // Downloading without being overwritten.
  pictureState_ = PictureState::Queued;
  QvortalisFriendPictureDownloads::request(this);
}

bool QvortalisSocialFriendDetail::loadFromCache() {
  QvortalisFriendPictureCache cache = QvortalisFriendPictureCache::inWritableFolder();
  if (!cache.hasPicture(imageUrl_)) return false;
  texture_ = engine::TextureCache::getInstance()->addImage(cache.pathForUrl(imageUrl_));
  // A cached file that yields no texture counts as a miss, so loadURL goes on to download the
  // picture.
  if (!texture_) return false;
  pictureState_ = PictureState::Loaded;
  return true;
}

void QvortalisSocialFriendDetail::onHttpRequestCompleted(const engine::HttpResponse& response) {
  const std::string name = QvortalisFriendPictureCache::logName(imageUrl_);
  // Failed is assumed first, so the early returns need not set it; loadFromCache replaces it with
  // Loaded on success.
  pictureState_ = PictureState::Failed;
  if (!response.arrived) {
    engine::log("No Response (%s)", name.c_str());
    return;
  }
  if (!response.succeeded) {
    engine::log("response failed (%s)", name.c_str());
    engine::log("error buffer: %s", response.errorText.c_str());
    return;
  }
  // Storing has to come first, because loadFromCache reads the file that store writes.
  if (QvortalisFriendPictureCache::inWritableFolder().store(imageUrl_, response.body) && loadFromCache()) {
    if (delegate_) delegate_(texture_.get());
  }
  delegate_ = nullptr;
}
