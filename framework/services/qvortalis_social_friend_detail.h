#pragma once
// One friend of the social network: name, picture address, id, score (0 for invitable friends),
// and the picture once it is there.
//
// A friend starts loading its picture when it is made (`loadURL`): from the picture cache
// (qvortalis_friend_picture_cache.h) at once when the file is there, else by a download through
// the picture downloads (qvortalis_friend_picture_downloads.h), which run at most four at a time.
// When a download has kept a picture, the friend loads it and tells its delegate once (a view
// waiting to show it), then forgets the delegate; a failed download leaves the friend without a
// picture (views show their placeholder) and is not retried, though a later friend made for the
// same address (a clone) tries again. A download holds the friend until it has answered, so an
// answer never lands in a freed friend.
//
//   picture state   none -> loaded (file there)
//                   none -> queued -> downloading -> loaded | failed
//                   none -> failed (an address that is not http or https)
//
// Reference counted; main thread only.

#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "engine/gfx/texture.h"

namespace engine {
struct HttpResponse;
}

class QvortalisSocialFriendDetail : public engine::Ref {
public:
  enum class PictureState { None, Queued, Downloading, Loaded, Failed };
  using Delegate = std::function<void(engine::Texture* texture)>;

  // A new friend, autoreleased, its picture on its way.
  static QvortalisSocialFriendDetail* create(const std::string& name, const std::string& imageUrl,
                                              const std::string& id, int score);

  virtual const std::string& getName() const { return name_; }
  virtual const std::string& getImageURL() const { return imageUrl_; }
  virtual const std::string& getID() const { return id_; }
  virtual int getScore() const { return score_; }
  virtual engine::Texture* getTexture() const { return texture_.get(); }
  PictureState getPictureState() const { return pictureState_; }
  static const char* pictureStateName(PictureState state);

  void setDelegate(Delegate delegate) { delegate_ = std::move(delegate); }
  void removeDelegate() { delegate_ = nullptr; }
  bool hasDelegate() const { return static_cast<bool>(delegate_); }
  // A new friend of the same four values, which loads its own picture.
  QvortalisSocialFriendDetail* getClone() const;

  void loadURL();
  // The downloads' hand-over: the download is going out, and its answer.
  void downloadStarted() { pictureState_ = PictureState::Downloading; }
  void onHttpRequestCompleted(const engine::HttpResponse& response);

protected:
  QvortalisSocialFriendDetail(std::string name, std::string imageUrl, std::string id, int score);

private:
  bool loadFromCache();

  std::string name_;
  std::string imageUrl_;
  std::string id_;
  int score_;
  engine::RefPtr<engine::Texture> texture_;
  Delegate delegate_;
  PictureState pictureState_ = PictureState::None;
};
