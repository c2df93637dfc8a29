/*
 * Checks the social manager from both sides: a test asks it for a log-in, a friend list, a share
 * or the leaderboard, then calls its callbacks as the host would, and looks at the overlay, the
 * flags, the friends and the recorded host calls. install() has to come first in a test, since
 * SetUp() makes no host. Answers collect in outcomes_. Pictures come from a server on its own
 * thread, so those tests run frames until the downloads end. The last test leaves the host's part
 * to a script.
 */
#include "framework/services/qvortalis_social_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/files/file_utils.h"
#include "engine/network/http_client.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_friend_picture_cache.h"
#include "framework/services/qvortalis_friend_picture_downloads.h"
#include "framework/services/qvortalis_host_bridge_entries.h"
#include "game/progress_fixture.h"
#include "host/test/test_host.h"
#include "support/game/avatar_server.h"

namespace {

using Friends = QVortalisSocialManager::Friends;

// The game's state with the popup manager in the stand-in base scene, the test host, and the
// avatar server.
class SocialManagerTest : public gt_testing::ProgressTest {
protected:
  void SetUp() override {
    ProgressTest::SetUp();
    ASSERT_TRUE(engine::FileUtils::getInstance()->setWritablePath(folder()));
    avatars_ = std::make_unique<gt_testing::AvatarServer>(folder());
  }
  void TearDown() override {
    // existingInstance() is asked so that a test which never built the manager does not get one
    // built here. The manager leaves the scene first, while the popup manager and the host still
    // exist.
    if (QVortalisSocialManager* social = QVortalisSocialManager::existingInstance()) social->removeFromParent();
    QvortalisFriendPictureDownloads::reset();
    QVortalisSocialManager::setGameAddresses({}, {});
    // The client goes before avatars_, which lives until the fixture itself is destroyed, so the
    // server outlasts the requests made to it.
    engine::HttpClient::destroyInstance();
    QvortalisPopupManager::destroyInstance();
    host_.reset();
    ProgressTest::TearDown();
  }

  // Called from the test body rather than SetUp(), because config differs from test to test and
  // must be complete before the host is made. The host is in place before the social manager is
  // first asked for.
  void install(host::TestHostConfig config = {}) {
    gameManager();
    std::string error;
    host_ = host::installTestHost(config, &error);
    ASSERT_TRUE(host_) << error;
    scene()->addChild(QvortalisPopupManager::getInstance(), QvortalisPopupManager::kSceneZOrder);
    scene()->addChild(social());
  }
  static QVortalisSocialManager* social() { return QVortalisSocialManager::getInstance(); }
  static bool overlayUp() { return QvortalisPopupManager::getInstance()->isLoadingPopupUp(); }
  void listen() {
    // Each run adds one entry, so {true} means the callback ran exactly once, with true, and an
    // empty vector means it has not run.
    social()->setCallback([this](bool ok) { outcomes_.push_back(ok); });
  }
  static std::vector<int> scores(const Friends& friends) {
    std::vector<int> out;
    for (const auto& f : friends) out.push_back(f->getScore());
    return out;
  }
  std::string avatar(const std::string& id) const { return avatars_->avatar(id); }
  // Frames until the picture downloads are over (their answers come from the server's thread).
  void settleDownloads() {
    // The sleep gives the server time to answer between frames. The loop gives up after 500
    // rounds, at least 2.5 seconds of sleeping, and reports nothing, so callers check the outcome
    // themselves.
    for (int i = 0; i < 500 && (QvortalisFriendPictureDownloads::running() || QvortalisFriendPictureDownloads::waiting()); ++i) {
      frame(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  std::unique_ptr<gt_testing::AvatarServer> avatars_;
  // Null until install() runs. It also records the calls that the manager makes.
  std::unique_ptr<host::TestHost> host_;
  std::vector<bool> outcomes_;
};

TEST_F(SocialManagerTest, ALogInThatSucceedsReadsTheStateAgainAndAsksForTheFriendCount) {
  host::TestHostConfig config;
  // The answers are used in turn: initWithEnum() gets false, and the check made after the
  // successful log-in gets true. With a single answer the test could not tell a fresh check from a
  // remembered one.
  config.answers["checkForLoggedIn"] = {QvortalisHostAnswer(false), QvortalisHostAnswer(true)};
  install(config);
  social()->initWithEnum(SOCIAL_FACEBOOK);
  EXPECT_FALSE(social()->getFacebookLoggedIn());
  social()->logIn(SOCIAL_FACEBOOK);
  EXPECT_TRUE(overlayUp());
  EXPECT_TRUE(social()->getWaiting());
  social()->onFacebookLoginSuccessfull();
  EXPECT_FALSE(overlayUp());
  EXPECT_FALSE(social()->getWaiting()) << "the overlay went, so nothing waits for it";
  EXPECT_TRUE(social()->getFacebookLoggedIn());
  EXPECT_FALSE(social()->getFacebookDeclined());
  EXPECT_EQ(host_->countOf("getTotalFreindCount"), 1u);
  EXPECT_EQ(host_->countOf("checkForDeclined"), 1u) << "asked only while logged out";
}

TEST_F(SocialManagerTest, AFailedOrCancelledLogInTakesTheOverlayDownAndLeavesNothingWaiting) {
  install();
  for (bool failed : {true, false}) {
    SCOPED_TRACE(failed ? "failed" : "cancelled");
    social()->logIn(SOCIAL_FACEBOOK);
    failed ? social()->onFacebookLoginFailed() : social()->onFacebookLoginCancel();
    EXPECT_FALSE(overlayUp());
    EXPECT_FALSE(social()->getWaiting());
    EXPECT_FALSE(social()->getFacebookLoggedIn());
  }
  // A later list completion must not take down an overlay it never put up.
  QvortalisPopupManager::getInstance()->showLoadingPopup();
  social()->getGameFriendsList(SOCIAL_FACEBOOK);
  social()->onReadGameFreindListCompleted();
  EXPECT_TRUE(overlayUp()) << "the caller's own overlay stays";
}

TEST_F(SocialManagerTest, GameFriendsComeHighestFirstAndTheCallbackRunsOnceWithTrue) {
  struct Case {
    std::vector<int> scores;
    std::vector<int> sorted;
  };
  install();
  // Equal scores both stay, as the two 50s do. An empty game list still answers true, unlike the
  // empty invitable list in the next test.
  for (const Case& c : {Case{{30, 50, 10, 50}, {50, 50, 30, 10}}, Case{{7}, {7}}, Case{{}, {}}}) {
    outcomes_.clear();
    listen();
    social()->getGameFriendsList(SOCIAL_FACEBOOK);
    for (std::size_t i = 0; i < c.scores.size(); ++i)
      social()->readGameFreindList(std::string("id") + std::to_string(i), "Friend", "", c.scores[i]);
    social()->onReadGameFreindListCompleted();
    social()->onReadGameFreindListCompleted();
    EXPECT_EQ(scores(social()->getFbInviteUserInfo()), c.sorted);
    EXPECT_EQ(outcomes_, std::vector<bool>{true}) << "once, however often the host says it";
  }
}

TEST_F(SocialManagerTest, AnEmptyInvitableListAnswersFalseAndStillTakesTheOverlayDown) {
  install();
  listen();
  // This request puts up the overlay itself, so its completion has to take it down even when no
  // friend came.
  social()->getInvitableFriendsList(SOCIAL_FACEBOOK);
  EXPECT_TRUE(overlayUp());
  social()->onReadInvitableFreindListCompleted(0);
  EXPECT_EQ(outcomes_, std::vector<bool>{false});
  EXPECT_FALSE(overlayUp());
  EXPECT_FALSE(social()->getWaiting());
}

TEST_F(SocialManagerTest, AnswersOfOneListNeverLandInTheOtherNorCallItsCallback) {
  install();
  listen();
  social()->getGameFriendsList(SOCIAL_FACEBOOK);
  social()->readGameFreindList("g1", "Ann", "", 40);
  // The player opens the invitation list while the game friends are still coming.
  social()->getInvitableFriendsList(SOCIAL_FACEBOOK);
  // The pending request is now the invitable one, so this late game friend is dropped. g1 went
  // when the new request emptied the list, which is why one entry is expected below.
  social()->readGameFreindList("g2", "Ben", "", 90);
  social()->onReadGameFreindListCompleted();
  EXPECT_TRUE(outcomes_.empty()) << "the game list's end is not the invitable list's";
  social()->readInvitableFreindList("i1", "Cleo", "");
  social()->onReadInvitableFreindListCompleted(1);
  ASSERT_EQ(social()->getFbInviteUserInfo().size(), 1u);
  EXPECT_EQ(social()->getFbInviteUserInfo()[0]->getID(), "i1");
  EXPECT_EQ(social()->getFbInviteUserInfo()[0]->getScore(), 0) << "invitable friends score 0";
  EXPECT_EQ(outcomes_, std::vector<bool>{true});
  social()->readInvitableFreindList("i2", "Dan", "");
  EXPECT_EQ(social()->getFbInviteUserInfo().size(), 1u) << "nothing is pending any more";
}

TEST_F(SocialManagerTest, FriendListsAreCappedAndDropEmptyAndRepeatedIds) {
  struct Case {
    int entries;
    std::size_t kept;
  };
  install();
  // With 500 entries the ids run from f0 to f249, each given once or twice, so 250 stay. The blank
  // at i = 9 costs nothing, because i = 8 has already given f4. With 100000 entries there are
  // 50000 different ids and the cap leaves 500.
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{500, 250}, Case{100000, 500}}) {
    SCOPED_TRACE(c.entries);
    social()->getGameFriendsList(SOCIAL_FACEBOOK);
    for (int i = 0; i < c.entries; ++i) {
      // Every other entry repeats the one before; every tenth has no id.
      const std::string id = i % 10 == 9 ? "" : std::string("f") + std::to_string(i / 2);
      social()->readGameFreindList(id, std::string("Friend ") + std::to_string(i), "", i);
    }
    social()->onReadGameFreindListCompleted();
    const Friends friends = social()->getFbInviteUserInfo();
    EXPECT_EQ(friends.size(), c.kept);
    // The size alone could hide a repeat beside a lost friend, so each id is also checked against
    // the ones already seen; insert() gives false for a known one.
    std::set<std::string> ids;
    for (const auto& f : friends) {
      EXPECT_FALSE(f->getID().empty());
      EXPECT_TRUE(ids.insert(f->getID()).second) << "repeated id " << f->getID();
    }
  }
}

TEST_F(SocialManagerTest, LongTextsFromTheHostAreCut) {
  install();
  social()->getInvitableFriendsList(SOCIAL_FACEBOOK);
  social()->readInvitableFreindList(std::string(400, 'i'), std::string(1000, 'n'), "http://127.0.0.1/" + std::string(5000, 'u'));
  const Friends friends = social()->getFbInviteUserInfo();
  ASSERT_EQ(friends.size(), 1u);
  const auto& f = friends[0];
  EXPECT_EQ(f->getID().size(), QVortalisSocialManager::kMaxIdBytes);
  EXPECT_EQ(f->getName().size(), QVortalisSocialManager::kMaxNameBytes);
  EXPECT_EQ(f->getImageURL().size(), QVortalisSocialManager::kMaxUrlBytes);
}

TEST_F(SocialManagerTest, LoggingOutClearsBothFlagsUntilTheNextCheck) {
  host::TestHostConfig config;
  config.answers["checkForLoggedIn"] = {QvortalisHostAnswer(true)};
  install(config);
  social()->checkForPermissions();
  ASSERT_TRUE(social()->getFacebookLoggedIn());
  social()->logOut(SOCIAL_FACEBOOK);
  EXPECT_FALSE(social()->getFacebookLoggedIn());
  EXPECT_FALSE(social()->getFacebookDeclined());
  EXPECT_EQ(host_->countOf("logOut"), 1u);
}

TEST_F(SocialManagerTest, TheShareSheetDimsTheScreenUntilItClosesThenRunsTheCallback) {
  install(host::TestHostConfig{});
  listen();
  // Set before nativeShare(), because the store address becomes the second line of the shared
  // message. The addresses are static, so TearDown() empties them again for the next test.
  QVortalisSocialManager::setGameAddresses("https://store.example/gravetally", "help@example.invalid");
  social()->nativeShare();
  EXPECT_TRUE(social()->getShareOpened());
  ASSERT_EQ(host_->callsOf("sendShare").size(), 1u);
  EXPECT_EQ(hostArgumentString(host_->callsOf("sendShare")[0].arguments, 0),
            "Hey friends! try beating my score 0 in Gravetally! \nhttps://store.example/gravetally");
  QvortalisHostBridgeEntries::onShareClosed();
  frame(1.0f / 60);
  EXPECT_FALSE(social()->getShareOpened()) << "the dimming goes with the sheet";
  EXPECT_EQ(social()->getChildrenCount(), 0u);
  EXPECT_EQ(outcomes_, std::vector<bool>{true});
}

TEST_F(SocialManagerTest, TheLeaderboardShowsOnlyOnline) {
  install();
  // Offline the request must stop before both steps: an overlay put up without a leaderboard would
  // have no closing to take it down.
  gameManager()->setDeviceNetwork(false);
  social()->showLeaderboard();
  EXPECT_EQ(host_->countOf("showLeaderboard"), 0u);
  EXPECT_FALSE(overlayUp());
  gameManager()->setDeviceNetwork(true);
  social()->showLeaderboard();
  EXPECT_EQ(host_->countOf("showLeaderboard"), 1u);
  EXPECT_TRUE(overlayUp());
  social()->onLeaderBoardClosed();
  EXPECT_FALSE(overlayUp());
  social()->updateLeaderboard(77);
  ASSERT_EQ(host_->callsOf("updateLeaderboard").size(), 1u);
  gameManager()->setDeviceNetwork(false);
  social()->updateLeaderboard(78);
  EXPECT_EQ(host_->callsOf("updateLeaderboard").size(), 1u) << "offline, the score waits for the next game";
}

TEST_F(SocialManagerTest, InvitationsCollectEveryIdInOrderThenInvite) {
  install();
  // One collectUserID call is made per id, then a single inviteFriends. An empty list collects
  // nothing but still invites, which gives the second invite in the expected order.
  social()->inviteFriends(SOCIAL_FACEBOOK, {"b", "a"});
  social()->inviteFriends(SOCIAL_FACEBOOK, {});
  std::vector<std::string> order;
  for (const auto& call : host_->calls())
    if (call.method == "collectUserID" || call.method == "inviteFriends")
      order.push_back(call.method == "inviteFriends" ? "invite" : hostArgumentString(call.arguments, 0));
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "invite", "invite"}));
}

TEST_F(SocialManagerTest, APictureIsDownloadedOnceThenReadFromItsFile) {
  install();
  int told = 0;
  {
    // The block ends the test's hold on this friend before the second one is made, so the second
    // has to find the picture through the cache.
    engine::RefPtr<QvortalisSocialFriendDetail> first = QvortalisSocialFriendDetail::create("Ann", avatar("a"), "a", 5);
    // Counts only real textures, so a failure reported with null would leave told at 0.
    first->setDelegate([&told](engine::Texture* texture) { told += texture != nullptr; });
    EXPECT_EQ(first->getPictureState(), QvortalisSocialFriendDetail::PictureState::Downloading);
    settleDownloads();
    EXPECT_EQ(first->getPictureState(), QvortalisSocialFriendDetail::PictureState::Loaded);
    EXPECT_NE(first->getTexture(), nullptr);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(first->hasDelegate()) << "told once, then forgotten";
  }
  EXPECT_TRUE(QvortalisFriendPictureCache::inWritableFolder().hasPicture(avatar("a")));
  engine::RefPtr<QvortalisSocialFriendDetail> again = QvortalisSocialFriendDetail::create("Ann", avatar("a"), "a", 5);
  EXPECT_EQ(again->getPictureState(), QvortalisSocialFriendDetail::PictureState::Loaded) << "at once, from the file";
  EXPECT_EQ(QvortalisFriendPictureDownloads::started(), 1u);
  EXPECT_EQ(avatars_->served(), 1);
}

TEST_F(SocialManagerTest, AtMostFourDownloadsRunAndAnEmptiedListNeverReceivesAnAnswer) {
  install();
  social()->getGameFriendsList(SOCIAL_FACEBOOK);
  // Each friend has its own picture address, so ten downloads are wanted: four start at once and
  // six wait.
  for (int i = 0; i < 10; ++i) social()->readGameFreindList(std::string("f") + std::to_string(i), "F", avatar(std::to_string(i)), i);
  EXPECT_EQ(QvortalisFriendPictureDownloads::running(), QvortalisFriendPictureDownloads::kMaxRunning);
  EXPECT_EQ(QvortalisFriendPictureDownloads::waiting(), 6u);
  // A new request frees the old friends while their downloads are out.
  social()->getGameFriendsList(SOCIAL_FACEBOOK);
  frame(1.0f / 60);  // the end-of-frame pool lets go of the old friends
  // The four that were out must still come to an end without their friends. The six that waited
  // never start, which is why started() stays at 4.
  settleDownloads();
  EXPECT_EQ(QvortalisFriendPictureDownloads::started(), 4u) << "friends nobody shows are not fetched";
  EXPECT_EQ(QvortalisFriendPictureDownloads::running(), 0u);
}

TEST_F(SocialManagerTest, TheTestHostPlaysTheLogInAndTheListsByItself) {
  host::TestHostConfig config;
  host::TestHostSocialScript script;
  // The log-in is answered after loginAfter, so the six frames run below leave room past the 3 set
  // here.
  script.loginResult = "success";
  script.loginAfter = 3;
  script.gameFriends = {{"g1", "Ann", "", 10}, {"g2", "Ben", "", 30}};
  script.invitableFriends = {{"i1", "Cleo", "", 0}};
  script.dupIds = true;
  script.interleave = true;
  config.social = script;
  install(config);
  social()->initWithEnum(SOCIAL_FACEBOOK);
  social()->logIn(SOCIAL_FACEBOOK);
  frames(6, 1.0f / 60);
  EXPECT_TRUE(social()->getFacebookLoggedIn());
  EXPECT_EQ(social()->getTotalFbFriendsCount(), 3);
  listen();
  social()->getGameFriendsList(SOCIAL_FACEBOOK);
  frames(12, 1.0f / 60);
  EXPECT_EQ(outcomes_, std::vector<bool>{true});
  // Ann with 10 and Ben with 30 come out as 30, 10. A repeated id would lengthen the list, and
  // Cleo would add a 0.
  EXPECT_EQ(scores(social()->getFbInviteUserInfo()), (std::vector<int>{30, 10})) << "no repeats, no invitable friend";
}

}  // namespace
