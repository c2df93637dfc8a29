/*
 * Keeps downloaded pictures as files named by a hash of their address. A store checks size and
 * signature, writes a temporary file, decodes it, renames it into place and then trims the folder.
 * The object holds only the folder path, so the directory itself is the record of what is cached.
 */
#include "framework/services/qvortalis_friend_picture_cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>

#include "engine/base/log.h"
#include "engine/files/file_utils.h"
#include "engine/gfx/image.h"
#include "framework/services/sha256_digest.h"

namespace {

namespace fs = std::filesystem;

bool startsWith(const std::vector<std::uint8_t>& body, std::initializer_list<std::uint8_t> signature) {
  // The size is compared first, so a body shorter than the signature is refused without reading
  // past its end.
  return body.size() >= signature.size() && std::equal(signature.begin(), signature.end(), body.begin());
}

bool looksLikeImage(const std::vector<std::uint8_t>& body) {
  return startsWith(body, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}) || startsWith(body, {0xff, 0xd8, 0xff});
}

// Returns true only when every byte was written, synced and closed without error. On failure a
// partial file can remain, which store() removes.
bool writeExclusive(const std::string& path, const std::vector<std::uint8_t>& body) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < body.size()) {
    ssize_t wrote = ::write(fd, body.data() + done, body.size() - done);
    if (wrote <= 0) break;
    done += static_cast<std::size_t>(wrote);
  }
  bool ok = done == body.size() && ::fsync(fd) == 0;
  // close() stands on the left so that the descriptor is released even when the write failed.
  return ::close(fd) == 0 && ok;
}

}  // namespace

QvortalisFriendPictureCache::QvortalisFriendPictureCache(std::string folder) : folder_(std::move(folder)) {}

QvortalisFriendPictureCache QvortalisFriendPictureCache::inWritableFolder() {
  return QvortalisFriendPictureCache(engine::FileUtils::getInstance()->getWritablePath() + kFolderName);
}

std::string QvortalisFriendPictureCache::fileNameFromUrl(const std::string& url) { return sha256Hex(url) + kExtension; }

std::string QvortalisFriendPictureCache::logName(const std::string& url) {
  return "picture " + sha256Hex(url).substr(0, 12);
}

bool QvortalisFriendPictureCache::isFetchable(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

std::string QvortalisFriendPictureCache::pathForUrl(const std::string& url) const {
  return folder_ + fileNameFromUrl(url);
}

bool QvortalisFriendPictureCache::hasPicture(const std::string& url) const {
  std::error_code error;
  // symlink_status looks at the entry itself, so a link under the picture's name does not count as
  // a picture. A missing file or an error also gives false.
  return fs::is_regular_file(fs::symlink_status(pathForUrl(url), error));
}

bool QvortalisFriendPictureCache::store(const std::string& url, const std::vector<std::uint8_t>& body) const {
  const std::string name = logName(url);
  if (body.size() > kMaxPictureBytes || !looksLikeImage(body)) {
    engine::log("friend picture: %s is not a picture of at most 2 MiB, not kept", name.c_str());
    return false;
  }
  std::error_code error;
  fs::create_directories(folder_, error);
  static std::atomic<unsigned> counter{0};
  // Process id and counter keep simultaneous stores of one address apart. The name ends in
  // ".part", so trim() neither counts nor deletes a file still being written.
  const std::string temporary = folder_ + "." + fileNameFromUrl(url) + "." + std::to_string(::getpid()) + "." +
                                std::to_string(counter.fetch_add(1)) + ".part";
  // The signature covers just the first bytes; decoding the written file also catches a truncated
  // or damaged body.
  bool kept = writeExclusive(temporary, body) && engine::loadImageFile(temporary).has_value();
  if (kept) {
    fs::rename(temporary, pathForUrl(url), error);
    kept = !error;
  }
  if (!kept) {
    fs::remove(temporary, error);
    engine::log("friend picture: %s could not be kept", name.c_str());
    return false;
  }
  trim();
  return true;
}

void QvortalisFriendPictureCache::trim() const {
  struct Entry {
    fs::path path;
    fs::file_time_type time;
  };
  std::vector<Entry> pictures;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    if (entry.path().extension() == kExtension && entry.is_regular_file(error))
      pictures.push_back({entry.path(), entry.last_write_time(error)});
  }
  if (pictures.size() <= kMaxPictures) return;
  std::sort(pictures.begin(), pictures.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
  // With the oldest first, 503 pictures lose indexes 0, 1 and 2, as 3 + 500 is no longer below
  // 503. Age is the last write time, so reading a picture does not protect it.
  for (std::size_t i = 0; i + kMaxPictures < pictures.size(); ++i) fs::remove(pictures[i].path, error);
}
