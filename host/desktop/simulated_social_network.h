#pragma once
// The desktop host's social network: a pretend one on this computer, so the game's log-in,
// friends, invitations, leaderboard and share sheet can be played with no outside service.
//
// Its files are in the host folder (<data>/host/):
//   social.json       {"loggedIn": false, "declined": false}: the player's state
//   friends.json      {"playing": [{"id", "name", "score"}], "invitable": [{"id", "name"}]},
//                     made on the first run with 7 playing friends (scores 15 to 2500) and 6
//                     invitable ones; it may be edited (entries without a usable id are skipped,
//                     texts are cut, at most 500 of each)
//   leaderboard.json  {"best": n, "social": n, "updated": seconds}: the player's best score
//   invites.log       one line per invitation: the wall-clock time and the ids invited
//   shares.log        one line per shared message or picture
//   outbox/           one <time>.eml per feedback mail
// Friends' pictures are drawn once per friend (a coloured square) and served by the host's
// loopback server at /avatar/<id>.png; the id is looked up in the friends table, never used as
// a path.
//
// What it answers:
//   loginFacebook       a panel "Log in to the simulated social network?" over the game: Y (or,
//                       without a window, by itself after 1 s) logs in, N declines (the game's
//                       permission error), Escape cancels; offline (F2) the log-in fails after 1 s
//   lists               18 frames (0.3 s) after the request, one entry a frame, then the end
//   collectUserID / inviteFriends   the ids (at most 500, each at most 128 bytes) go to
//                       invites.log and the pending list is cleared
//   updateScore / updateLeaderboard the player's scores in leaderboard.json
//   showLeaderboard / sendShare     a panel (the board, top 10; or the challenge text) that
//                       Escape closes (by itself after 1 s without a window), then the close
//                       report
//   shareMessage, sharePhoto, sendEmail   a line in shares.log, or an .eml in outbox/
// Every answer goes through the bridge's entry points, so the game hears it at the next frame.
// Main thread only, except `avatar`, which the server's thread calls.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "host/frame_delayed_reports.h"

namespace engine {
class Node;
}

namespace host {

struct SimulatedFriend {
  std::string id;
  std::string name;
  int score = 0;
};

class SimulatedSocialNetwork {
public:
  static constexpr int kListDelayFrames = 18;
  static constexpr int kAutoAnswerFrames = 60;
  static constexpr int kPanelZOrder = 100001;
  static constexpr std::size_t kMaxFriends = 500;
  static constexpr std::size_t kMaxInvites = 500;
  static constexpr std::size_t kMaxIdBytes = 128;

  // `folder` is the host folder (ends with a separator); `avatarAddress` gives a friend's picture
  // address from its id; `online` tells whether the host reports the network up; `window` says
  // whether a person can answer panels (else they answer by themselves).
  SimulatedSocialNetwork(std::string folder, std::function<std::string(const std::string& id)> avatarAddress,
                         std::function<bool()> online, bool window);
  ~SimulatedSocialNetwork();
  SimulatedSocialNetwork(const SimulatedSocialNetwork&) = delete;
  SimulatedSocialNetwork& operator=(const SimulatedSocialNetwork&) = delete;

  // --- the host methods -------------------------------------------------------------------------
  void loginFacebook();
  void logOut();
  bool checkForLoggedIn() const { return loggedIn_; }
  bool checkForDeclined() const { return declined_; }
  void getTotalFreindCount();
  void getGameFriendsList();
  void getInvitableFriendsList();
  void collectUserID(const std::string& id);
  void inviteFriends();
  void updateScore(int best);
  void updateLeaderboard(int best);
  void showLeaderboard();
  void sendShare(const std::string& message);
  void shareMessage(const std::string& text);
  void sharePhoto(const std::string& path);
  void sendEmail(const std::string& address, const std::string& subject);

  // --- the window -------------------------------------------------------------------------------
  // A key for the panel up (Y accept, N decline); false when no panel wants it.
  bool key(char letter);
  // The Back key: closes (or cancels) the panel up; false when there is none.
  bool back();
  void tick();

  // The PNG of a friend's picture, or empty for an unknown id (any thread).
  std::vector<std::uint8_t> avatar(const std::string& id) const;
  const std::vector<SimulatedFriend>& playing() const { return playing_; }
  const std::vector<SimulatedFriend>& invitable() const { return invitable_; }

private:
  enum class Panel { None, LogIn, Leaderboard, Share };

  void loadState();
  void saveState() const;
  void loadFriends();
  void makeAvatars();
  void later(int frames, std::function<void()> post) { due_.later(frames, std::move(post)); }
  void showPanel(Panel panel, const std::vector<std::string>& lines);
  void closePanel();
  void answerLogIn(char answer);
  void appendLine(const std::string& file, const std::string& line) const;

  std::string folder_;
  std::function<std::string(const std::string&)> avatarAddress_;
  std::function<bool()> online_;
  bool window_;
  bool loggedIn_ = false;
  bool declined_ = false;
  int socialScore_ = 0;
  std::vector<SimulatedFriend> playing_;
  std::vector<SimulatedFriend> invitable_;
  std::vector<std::string> pendingInvites_;
  FrameDelayedReports due_;
  Panel panel_ = Panel::None;
  int panelAutoIn_ = -1;
  engine::RefPtr<engine::Node> panelNode_;
  mutable std::mutex avatarsMutex_;
  std::map<std::string, std::vector<std::uint8_t>> avatars_;
};

}  // namespace host
