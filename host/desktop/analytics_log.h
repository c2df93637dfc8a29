#pragma once
// The desktop host's analytics service: every analytics call becomes one JSON line in a file.
//
//   {"t": "2026-01-05T10:00:04Z", "seq": 3, "frame": 245, "call": "addEventAnalytics", "arg": "Game launched"}
//   {"t": "2026-01-05T10:03:40Z", "seq": 4, "frame": 13210, "call": "addScore", "arg": "42"}
//   {"t": "2026-01-05T10:00:00Z", "seq": 1, "frame": 1, "call": "setCustomerId", "arg": null}
//
// "t" is the game's wall clock (engine/platform/clock.h), "seq" counts the lines of this run from
// 1, "frame" is the director's frame count (0 before the engine runs). Lines are appended, so the
// file keeps earlier runs; once it passes 5 MiB it is renamed to "<file>.1" (replacing the older
// one) and a new file begins, so at most two files are kept. A line that cannot be written is
// reported in the log once and dropped: analytics never stop the game. Thread-safe.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace host {

class AnalyticsLog {
public:
  static constexpr std::uintmax_t kRotateBytes = 5u * 1024u * 1024u;

  // `path` is the file; its folder must exist. `echo` also prints each line on standard error.
  AnalyticsLog(std::string path, bool echo);

  void append(const std::string& call, const std::optional<std::string>& argument);
  const std::string& path() const { return path_; }

private:
  std::string path_;
  bool echo_;
  std::mutex mutex_;
  std::uint64_t sequence_ = 0;
};

}  // namespace host
