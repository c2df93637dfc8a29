#pragma once
// Friends' pictures on disk: each downloaded once, then read from its file.
//
// A picture's address comes from the social network, so it never becomes a path: its file is
// the SHA-256 of the whole address in hex + ".img", in a folder of its own ("friend_pictures/"
// in the writable folder). Nothing else of the game lives there, and two addresses never share
// a file, whatever "/", ":" or ".." they hold.
//
// Only http and https addresses are fetched. A downloaded body is kept only when it is at most
// 2 MiB and reads as a PNG or JPEG image. It is written to a fresh temporary file in the folder
// (created exclusively, never following a link), checked there, and renamed over the picture's
// name, so a picture file is always whole. The folder keeps at most 500 pictures: after a store,
// the oldest files beyond that go.
//
// Log lines name a picture by the first 12 digits of its hash, never by its address (addresses
// may carry tokens).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class QvortalisFriendPictureCache {
public:
  static constexpr const char* kFolderName = "friend_pictures/";
  static constexpr const char* kExtension = ".img";
  static constexpr std::size_t kMaxPictureBytes = 2 * 1024 * 1024;
  static constexpr std::size_t kMaxPictures = 500;

  // `folder` ends with a separator; it is made on the first store.
  explicit QvortalisFriendPictureCache(std::string folder);
  // The cache in the engine's writable folder.
  static QvortalisFriendPictureCache inWritableFolder();

  static std::string fileNameFromUrl(const std::string& url);
  // "picture 1a2b3c4d5e6f": how logs name the picture of `url`.
  static std::string logName(const std::string& url);
  static bool isFetchable(const std::string& url);

  const std::string& folder() const { return folder_; }
  std::string pathForUrl(const std::string& url) const;
  bool hasPicture(const std::string& url) const;
  // Keeps `body` as the picture of `url`. False, with nothing left behind, when it is too big,
  // not an image, or cannot be written.
  bool store(const std::string& url, const std::vector<std::uint8_t>& body) const;

private:
  void trim() const;

  std::string folder_;
};
