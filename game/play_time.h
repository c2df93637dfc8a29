#pragma once
// The player's total play time and the clock that measures it.
//
// The total is kept as hours, minutes (0..59) and seconds (0..59). A stretch of play is added as
// its hours modulo 24, minutes and seconds (so a stretch longer than a day adds only its part
// beyond whole days), carrying seconds into minutes and minutes into hours.
//
// The clock measures stretches on the game time of the frame loop (engine Director::getGameTime),
// which never goes back and stands still in the background, in 64-bit milliseconds. It has two
// states: a stretch is running or not. Stopping a clock that is not running measures nothing, and
// resuming one that runs changes nothing, so one stretch is never counted twice (the settings
// panel and the background both stop the play time).

#include <cstdint>
#include <optional>

struct PlayTime {
  int hours = 0;
  int minutes = 0;  // 0..59 in a total
  int seconds = 0;  // 0..59 in a total
  bool operator==(const PlayTime&) const = default;
};

// A stretch of `milliseconds` (negative counts as 0) as (hours mod 24, minutes, seconds).
PlayTime getTimeInHourFormat(std::int64_t milliseconds);
// `total` plus `stretch` with the carries; the hours saturate.
PlayTime addPlayTime(const PlayTime& total, const PlayTime& stretch);
// A stored total brought into range without losing time: a negative part counts as 0, and
// seconds and minutes of 60 or more are carried into minutes and hours (the hours saturate).
PlayTime normalizePlayTime(const PlayTime& total);

class PlayClock {
public:
  // Starts a new stretch now, dropping any running one (a game's start).
  void start();
  // Starts a stretch now unless one is running.
  void resume();
  // Ends the running stretch and gives its length in milliseconds; nothing when none runs.
  std::optional<std::int64_t> stop();
  bool isRunning() const { return running_; }

  // The play clock's now: the frame loop's game time in milliseconds.
  static std::int64_t nowMilliseconds();

private:
  bool running_ = false;
  std::int64_t startMilliseconds_ = 0;
};
