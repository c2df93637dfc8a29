/*
 * Checks the SHA-256 digest and the picture cache that builds its file names from it. The fixture
 * fills a temporary folder with two files that are not pictures and keeps the bytes of a real PNG;
 * the tests store bodies under various addresses and then look at what lies on disk. Each call of
 * cache() makes a new object on the same folder, so a stored picture has to be found again by an
 * object that did not store it.
 */
#include "framework/services/qvortalis_friend_picture_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "engine/gfx/image.h"
#include "framework/services/sha256_digest.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty vector, which then differs from the PNG bytes it
// is compared with.
std::vector<std::uint8_t> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const std::string bytes = text.str();
  return {bytes.begin(), bytes.end()};
}

// Every file under `root`, relative, with its size.
std::set<std::string> listing(const fs::path& root) {
  // Entries look like "user_default.sqlite:9" or "friend_pictures:dir", so a file that is added,
  // removed or changed in size alters the set.
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    files.insert(fs::relative(entry.path(), root).string() + ":" +
                 (entry.is_regular_file() ? std::to_string(entry.file_size()) : "dir"));
  return files;
}

class FriendPictureCacheTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The image is saved only to get PNG bytes that really decode; the file is removed so that the
    // folder starts with just the two files below.
    engine::Image image(4, 4);
    ASSERT_TRUE(engine::saveImageFile(image, (root() / "avatar.png").string()));
    png_ = readBytes(root() / "avatar.png");
    fs::remove(root() / "avatar.png");
    // The writable folder's own files, which no picture may touch.
    std::ofstream(root() / "user_default.sqlite") << "the store";
    std::ofstream(root() / "ResultScreenShot.png") << "the capture";
  }
  fs::path root() const { return dir_.path(); }
  // The picture folder is not created here: the first successful store has to make it.
  QvortalisFriendPictureCache cache() const { return QvortalisFriendPictureCache((root() / "friend_pictures").string() + "/"); }

  gt_testing::TempDir dir_;
  std::vector<std::uint8_t> png_;
};

TEST(Sha256DigestTest, MatchesTheStandardVectors) {
  EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // These 56 bytes, with one padding byte and the 8-byte length, make 65 and so need a second
  // 64-byte block.
  EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST_F(FriendPictureCacheTest, EveryAddressBecomesAHashedFileInThePictureFolderAndNothingElseIsTouched) {
  struct Case {
    const char* name;
    std::string url;
  };
  // The long address still gives a name of 64 hex digits plus ".img", 68 characters. The last two
  // would both read "http:a.combc" if the slashes were simply dropped, so they must be told apart
  // by the hash of the full address.
  const std::vector<Case> cases{
      {"ordinary", "http://127.0.0.1:8080/avatar/17.png"},
      {"long", "https://graph.example/picture?" + std::string(3000, 'q')},
      {"slashes and dots", "http://127.0.0.1/../../../etc/passwd"},
      {"the store's own name", "user_default.sqlite"},
      {"the capture's name", "ResultScreenShot.png"},
      {"colliding without its separators, one", "http://a.com/bc"},
      {"colliding without its separators, two", "http://a.comb/c"},
  };
  const std::set<std::string> before = listing(root());
  std::set<std::string> names;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = QvortalisFriendPictureCache::fileNameFromUrl(c.url);
    EXPECT_EQ(name, sha256Hex(c.url) + ".img");
    EXPECT_TRUE(names.insert(name).second) << "no two addresses share a file";
    ASSERT_TRUE(cache().store(c.url, png_));
    EXPECT_TRUE(cache().hasPicture(c.url));
    EXPECT_EQ(readBytes(cache().pathForUrl(c.url)), png_);
  }
  std::set<std::string> after = listing(root());
  std::set<std::string> outside;
  // The folder's own entry, "friend_pictures:dir", starts with the prefix too and is left out with
  // its files.
  for (const std::string& entry : after)
    if (entry.rfind("friend_pictures", 0) != 0) outside.insert(entry);
  EXPECT_EQ(outside, before) << "the store and the capture are as they were";
  EXPECT_EQ(std::distance(fs::directory_iterator(root() / "friend_pictures"), fs::directory_iterator()),
            static_cast<long>(cases.size()))
      << "no temporary file is left";
}

TEST_F(FriendPictureCacheTest, ABodyThatIsNoPictureOrTooBigIsNotKept) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> body;
  };
  // The eight signature bytes are right and only the rest is garbage, so a check of the signature
  // alone would let this body through.
  std::vector<std::uint8_t> fakePng{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 1, 2, 3};
  std::vector<std::uint8_t> huge = png_;
  // A real picture padded with zeros to one byte over the limit, so its beginning gives no reason
  // to refuse it.
  huge.resize(QvortalisFriendPictureCache::kMaxPictureBytes + 1, 0);
  for (const Case& c : {Case{"an error page", {'<', 'h', 't', 'm', 'l', '>'}}, Case{"empty", {}},
                        Case{"a PNG signature over garbage", fakePng}, Case{"over 2 MiB", huge}}) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(cache().store("http://127.0.0.1/x.png", c.body));
    EXPECT_FALSE(cache().hasPicture("http://127.0.0.1/x.png"));
  }
  // A refused store may or may not have created the folder; either is accepted as long as nothing
  // is left in it.
  if (fs::exists(root() / "friend_pictures")) {
    EXPECT_TRUE(fs::is_empty(root() / "friend_pictures"));
  }
}

TEST_F(FriendPictureCacheTest, APlantedLinkAtThePicturesNameIsNeitherFollowedNorTakenForAPicture) {
  const std::string url = "http://127.0.0.1/planted.png";
  fs::create_directories(root() / "friend_pictures");
  // The link's target exists, so a lookup that followed links would report a picture, and a write
  // through it would overwrite the store.
  fs::create_symlink(root() / "user_default.sqlite", cache().pathForUrl(url));
  EXPECT_FALSE(cache().hasPicture(url));
  ASSERT_TRUE(cache().store(url, png_));
  EXPECT_FALSE(fs::is_symlink(cache().pathForUrl(url))) << "the rename replaced the link itself";
  const std::vector<std::uint8_t> store = readBytes(root() / "user_default.sqlite");
  EXPECT_EQ(std::string(store.begin(), store.end()), "the store");
}

// The suite has its own name because GoogleTest does not allow TEST and TEST_F in one suite.
TEST(FriendPictureCacheAddressTest, OnlyHttpAndHttpsAreFetched) {
  EXPECT_TRUE(QvortalisFriendPictureCache::isFetchable("http://127.0.0.1/a.png"));
  EXPECT_TRUE(QvortalisFriendPictureCache::isFetchable("https://example.org/a.png"));
  for (const char* url : {"file:///etc/passwd", "data:image/png;base64,AAAA", "ftp://x/a.png", "", "a.png"})
    EXPECT_FALSE(QvortalisFriendPictureCache::isFetchable(url)) << url;
}

}  // namespace
