#pragma once
// The social manager's door to the host side: one operation per host method of the social
// network, the share sheet, the mail and the leaderboard, each a synchronous call through the
// host bridge (skipped when the host lacks the method). Stateless.

#include <string>

class QvortalisShareAndroidInterface {
public:
  static QvortalisShareAndroidInterface* sharedManager();

  void logIn();
  bool checkFacebookLoggedIn();
  bool checkFacebookDeclined();
  void logout();
  void getTotalFreindCount();
  void getInvitableFriendsList(int total);
  void getGameFriendsList(int total);
  void updateScore(int best);
  void collectUserId(const std::string& id);
  void inviteFriends();
  void shareMessageOnFacebook(const std::string& text);
  void sharePhotoOnFacebook(const std::string& path);
  void nativeEmail(const std::string& address, const std::string& subject);
  void nativeShare(const std::string& message);
  void showLeaderboard();
  void updateLeaderboard(int best);
};
