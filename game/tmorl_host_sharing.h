#pragma once
// The host's leaderboard, share sheet and mail composer, as the settings panel, the result popup
// and the rate request reach them. A host without the method: one log line, and nothing else
// (the share's `closed` runs at once).
//
//   showHostLeaderboard()     the host's leaderboard screen (nothing when the host has none)
//   shareWithFriends(closed)  the share sheet with the challenge message ("Hey friends! try
//                             beating my score <best> in Gravetally! \n" + the store page);
//                             `closed` runs when the host reports the sheet closed, at once when
//                             the host has no sheet
//   mailSupport()             the mail composer to the support address, subject "Game Feedback"
// Main thread only.

#include <functional>

namespace TMorlHostSharing {

inline constexpr const char* kMailSubject = "Game Feedback";

void showHostLeaderboard();
void shareWithFriends(std::function<void()> closed);
void mailSupport();

}  // namespace TMorlHostSharing
