#pragma once
// The friends' picture downloads: at most four at once, the rest waiting in line.
//
// A friend without its picture file asks for a download (`request`); the line holds the friend
// until its answer has been handed over (so the answer never reaches a freed friend). A friend
// that nobody else holds any more by the time its turn comes is skipped: no view can show it.
// Answers come on the main thread through the engine's HTTP client (15 s time-out, loopback only
// on our hosts); each one starts the next waiting download. `reset()` (shut-down, tests) drops
// the line; answers still out are then dropped too. Main thread only.

#include <cstddef>

class QvortalisSocialFriendDetail;

class QvortalisFriendPictureDownloads {
public:
  static constexpr std::size_t kMaxRunning = 4;

  static void request(QvortalisSocialFriendDetail* friendDetail);
  static std::size_t running();
  static std::size_t waiting();
  // Downloads sent since the start (or the last reset).
  static std::size_t started();
  static void reset();
};
