#pragma once
// The social manager: the game's end of the social network, the share sheet, the feedback mail
// and the leaderboard, all of which live on the host side.
//
// It logs the player in and out and knows whether the player is logged in or declined the
// permissions (`checkForPermissions`, at launch and after a successful log-in). It fetches one of
// two friend lists at a time: the friends who play (with their best kill counts, highest first)
// or the friends who can be invited (score 0). A caller that needs the answer sets the one
// pending callback first (`setCallback`), then asks; the callback runs once, when the list is
// complete, and a callback replaced before that is never called.
//
// The host answers through the bridge's entry points (qvortalis_host_bridge_entries.h), on the
// main thread:
//
//   onFacebookLoginSuccessfull        the overlay goes; the log-in state is read again
//   onFacebookLoginFailed             the permissions error popup; the overlay goes
//   onFacebookLoginCancel             the overlay goes
//   onTotalCountRecieved(n)           the count passed back with each list request
//   readGameFreindList(id, name, url, score) / onReadGameFreindListCompleted
//                                     a playing friend / the list is complete: sorted, callback(true)
//   readInvitableFreindList(id, name, url) / onReadInvitableFreindListCompleted(n)
//                                     an invitable friend / complete: callback(n != 0), overlay goes
//   onLeaderBoardClosed               the overlay goes
//   onShareClosed                     the share sheet's dimming goes; callback(true)
//
// What a host may send wrong, and what the manager does about it:
//   - entries of the list that is not pending, or with no list pending, and completions with no
//     request of their kind pending, are dropped (and logged once per kind); a new request of
//     either kind discards everything of the one before;
//   - at most 500 friends a list; entries with an empty id or an id already in the list are
//     dropped; ids over 128 bytes, names over 256 and addresses over 2048 are cut;
//   - "waiting" (an overlay this manager put up) is cleared whenever the overlay goes, and the
//     manager only ever takes down an overlay that is actually up.
// A request whose host method is missing gets no answer from the host; the manager then answers
// it at once itself (callback(false), overlay down), so no overlay stays up for ever.
//
// The friends are shared (reference counted): `getFbInviteUserInfo` hands out the list, and the
// friends it holds stay valid for as long as a view keeps them, after the list has moved on.
//
// Sharing: `nativeShare` dims the screen (a black layer of opacity 153, this node's child at z
// -2) and opens the host's share sheet with the challenge text ("Hey friends! try beating my
// score <best> in Gravetally! \n" + the game's store page address, `setGameAddresses`); the
// dimming goes when the sheet reports it closed. `nativeEmail` opens a mail to the game's support
// address titled "Game Feedback".
// The leaderboard shows only while online (the loading overlay until it closes); offline, the
// network error popup is put in front of the current popup.
//
// The manager is a node, made by the first getInstance(), which subscribes it to its entry
// points and adds it to the base scene when there is one; the base scene makes it while it builds
// the screens and calls `initWithEnum` once. Its destructor
// unsubscribes and forgets the instance. Main thread only.

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "framework/services/qvortalis_social_friend_detail.h"

namespace engine {
class LayerColor;
}

enum enumSocialSharingType { SOCIAL_FACEBOOK = 0 };

class QVortalisSocialManager : public engine::Node {
public:
  static constexpr const char* kMailSubject = "Game Feedback";
  static constexpr const char* kNativeShareEvent = "Native Share";
  static constexpr const char* kNativeEmailEvent = "Native Email";
  static constexpr std::size_t kMaxFriends = 500;
  static constexpr std::size_t kMaxIdBytes = 128;
  static constexpr std::size_t kMaxNameBytes = 256;
  static constexpr std::size_t kMaxUrlBytes = 2048;
  static constexpr std::uint8_t kDimmingOpacity = 153;
  static constexpr int kDimmingZOrder = -2;

  enum class PendingList { None, Game, Invitable };
  using Friends = std::vector<engine::RefPtr<QvortalisSocialFriendDetail>>;
  using Callback = std::function<void(bool ok)>;

  static QVortalisSocialManager* getInstance();
  static QVortalisSocialManager* existingInstance();

  void initWithEnum(enumSocialSharingType type);
  void checkForPermissions();
  void logIn(enumSocialSharingType type);
  void logOut(enumSocialSharingType type);
  void setTotalUserCount(int count) { totalFriendCount_ = count; }

  void getInvitableFriendsList(enumSocialSharingType type);
  void getGameFriendsList(enumSocialSharingType type);
  void readInvitableFreindList(const std::string& id, const std::string& name, const std::string& imageUrl);
  void readGameFreindList(const std::string& id, const std::string& name, const std::string& imageUrl, int score);
  void onReadInvitableFreindListCompleted(int count);
  void onReadGameFreindListCompleted();
  void sortgameFriendList();

  void inviteFriends(enumSocialSharingType type, const std::vector<std::string>& ids);
  void updateScore(enumSocialSharingType type, int best);
  void shareSocialMessageWithEnum(enumSocialSharingType type, const std::string& text);
  void shareSocialPhotoeWithEnum(enumSocialSharingType type, const std::string& path);
  void nativeShare();
  void nativeEmail();
  void showLeaderboard();
  void updateLeaderboard(int best);
  // The game's store page and support address, for the share message and the mail (filled at
  // launch, as the game's settings give them; empty until then).
  static void setGameAddresses(std::string storePage, std::string supportMail);
  // The challenge text of the share sheet for a best kill count.
  static std::string challengeMessage(int best);

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  void executeCallback(bool ok);
  void addTransparentLayer();
  void removeTransparentLayer();

  // --- the host's other reports (main thread) ----------------------------------------------------
  void onFacebookLoginSuccessfull();
  void onFacebookLoginFailed();
  void onFacebookLoginCancel();
  void onLeaderBoardClosed();
  void onShareClosed();

  // --- read accessors ---------------------------------------------------------------------------
  virtual bool getShareOpened() const { return shareOpened_; }
  virtual bool getFacebookLoggedIn() const { return loggedIn_; }
  virtual bool getFacebookDeclined() const { return declined_; }
  virtual int getTotalFbFriendsCount() const { return totalFriendCount_; }
  virtual Friends getFbInviteUserInfo() const { return friends_; }
  PendingList getPendingList() const { return pending_; }
  bool getWaiting() const { return waiting_; }
  bool hasCallback() const { return static_cast<bool>(callback_); }
  static const char* pendingListName(PendingList list);

protected:
  QVortalisSocialManager();
  ~QVortalisSocialManager() override;

private:
  void subscribe();
  void startList(PendingList kind);
  bool acceptsEntry(PendingList kind, const std::string& id, const char* entryName);
  void append(const std::string& id, const std::string& name, const std::string& imageUrl, int score);
  void removeOverlay();

  bool shareOpened_ = false;
  bool loggedIn_ = false;
  bool declined_ = false;
  int totalFriendCount_ = 0;
  bool waiting_ = false;
  Friends friends_;
  std::unordered_set<std::string> ids_;  // of friends_
  PendingList pending_ = PendingList::None;
  engine::LayerColor* dimming_ = nullptr;
  Callback callback_;
};
