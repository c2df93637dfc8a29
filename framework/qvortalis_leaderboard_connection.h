#pragma once
// The leaderboard connection: the one piece of work the game manager runs off the main thread.
//
// Each time the device comes online the game asks the host to connect to its leaderboard service.
// That host call may block, so it runs on a worker thread. At most one attempt runs at a time: a
// request while one is running is dropped (the running attempt is already connecting). The
// connection owns its worker and joins it when it is destroyed, so no attempt is left inside a
// host call while the program shuts down. The task touches no game state.

#include <atomic>
#include <functional>
#include <thread>

class QvortalisLeaderboardConnection {
public:
  // `connect` is the blocking host call; it runs on the worker thread.
  explicit QvortalisLeaderboardConnection(std::function<void()> connect);
  // Waits for a running attempt to finish.
  ~QvortalisLeaderboardConnection();
  QvortalisLeaderboardConnection(const QvortalisLeaderboardConnection&) = delete;
  QvortalisLeaderboardConnection& operator=(const QvortalisLeaderboardConnection&) = delete;

  // Starts an attempt unless one is running. True when a new attempt was started. Main thread.
  bool request();
  // True while an attempt runs.
  bool isConnecting() const { return busy_.load(); }

private:
  std::function<void()> connect_;
  std::atomic<bool> busy_{false};
  std::thread worker_;
};
