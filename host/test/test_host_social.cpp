/*
 * Plays the social network by turning the game's host calls into reports to the game, queued in
 * due_ with a delay in frames. called() picks the reports for a request, and tick() moves the
 * queue on. The login state is changed by the queued login reports and by logOut, and answerFor()
 * reads it.
 */
#include "host/test/test_host_social.h"

#include <algorithm>

#include "framework/services/qvortalis_host_bridge_entries.h"

namespace host {

using Entries = QvortalisHostBridgeEntries;

void TestHostSocial::called(std::string_view method, const QvortalisHostArguments&) {
  if (method == "loginFacebook" && script_.loginResult) {
    const std::string result = *script_.loginResult;
    // The state changes when the report is due, not when the game asks, so until then answerFor()
    // gives the old state. It is set before the entry point is called, so a game that checks its
    // login from within the report sees the new one. A cancel changes neither flag.
    later(script_.loginAfter, [this, result] {
      if (result == "success") {
        loggedIn_ = true;
        declined_ = false;
        Entries::onFacebookLoginSuccessfull();
      } else if (result == "failed") {
        declined_ = true;
        Entries::onFacebookLoginFailed();
      } else {
        Entries::onFacebookLoginCancel();
      }
    });
  } else if (method == "logOut") {
    loggedIn_ = false;
    declined_ = false;
  } else if (method == "getTotalFreindCount") {
    const int count = static_cast<int>(script_.gameFriends.size() + script_.invitableFriends.size());
    later(0, [count] { Entries::onTotalCountRecieved(count); });
  } else if (method == "getGameFriendsList") {
    answerList(true);
  } else if (method == "getInvitableFriendsList") {
    answerList(false);
  } else if (method == "showLeaderboard" && script_.leaderboardCloseAfter) {
    later(*script_.leaderboardCloseAfter, [] { Entries::onLeaderBoardClosed(); });
  } else if (method == "sendShare" && script_.shareCloseAfter) {
    later(*script_.shareCloseAfter, [] { Entries::onShareClosed(); });
  }
}

void TestHostSocial::answerList(bool game) {
  const auto& asked = game ? script_.gameFriends : script_.invitableFriends;
  const auto& other = game ? script_.invitableFriends : script_.gameFriends;
  // Builds a report that holds its own copy of the friend. The entry's list decides the entry
  // point, so an interleaved friend is reported as what it is, not as what was asked for.
  auto post = [](bool gameEntry, const TestHostFriend& f) {
    return [gameEntry, f] {
      if (gameEntry) Entries::readGameFreindList(f.id, f.name, f.url, f.score);
      else Entries::readInvitableFreindList(f.id, f.name, f.url);
    };
  };
  // Only the first report waits friendsAfter; the later ones pass 1. Two friends with friendsAfter
  // 10 and dupIds give the delays 10, 1, 1, 1 and then 1 for the completion. With an empty list
  // the completion itself takes the 10.
  int delay = script_.friendsAfter;
  for (std::size_t i = 0; i < asked.size(); ++i) {
    for (int copy = 0; copy < (script_.dupIds ? 2 : 1); ++copy) {
      later(delay, post(game, asked[i]));
      delay = 1;
    }
    if (script_.interleave && i < other.size()) later(1, post(!game, other[i]));
  }
  // Counts the friends asked for, without the doubles of dupIds or the entries mixed in from the
  // other list.
  const int count = static_cast<int>(asked.size());
  if (game) later(delay, [] { Entries::onReadGameFreindListCompleted(); });
  else later(delay, [count] { Entries::onReadInvitableFreindListCompleted(count); });
}

void TestHostSocial::tick() { due_.tick(); }

std::optional<QvortalisHostAnswer> TestHostSocial::answerFor(std::string_view method) const {
  if (method == "checkForLoggedIn") return QvortalisHostAnswer(loggedIn_);
  if (method == "checkForDeclined") return QvortalisHostAnswer(declined_);
  return std::nullopt;
}

}  // namespace host
