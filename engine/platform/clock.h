#pragma once
// The game's clocks: everything the game reads as "now" comes from here.
//
// Two readings are offered:
//   - the wall clock: seconds since the Unix epoch, the local calendar time (weekday, hour,
//     minute, second) and a 32-bit millisecond count. The free-coin countdown, notice planning and
//     play time read it.
//   - the monotonic clock: seconds since the process started, never going back. Use it for
//     elapsed times that must not jump when somebody sets the wall clock.
//
// Which clock answers is a process-wide choice made by the host at start-up:
//   - the window run uses `SystemClock` (the computer's clocks, the local time zone);
//   - headless runs use `VirtualClock`: it starts at a chosen moment (the `--clock` option,
//     default 2026-01-05T10:00:00, read as UTC, and local time = UTC) and moves only when the frame
//     loop advances it, by exactly one frame interval per frame, in the background too. A script
//     that goes to the background, waits 3600 s and comes back has let one hour pass.
// Tests install a `VirtualClock` of their own with `setClock`.
//
// Game time (the sum of the frame dts the director used, which stands still in the background)
// is not a clock of this file: read Director::getGameTime().

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct LocalTime {
  int year = 1970;
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  int weekday = 4;  // 0 = Sunday .. 6 = Saturday (1970-01-01 was a Thursday)
  int hour = 0;     // 0..23
  int minute = 0;   // 0..59
  int second = 0;   // 0..60
};

class Clock {
public:
  virtual ~Clock() = default;
  // Wall clock, milliseconds since the Unix epoch.
  virtual std::int64_t wallMilliseconds() const = 0;
  // The wall clock as calendar time in the clock's time zone.
  virtual LocalTime localTime() const = 0;
  // Monotonic, seconds since the clock was made.
  virtual double monotonicSeconds() const = 0;

  // Whole seconds since the epoch (rounded down).
  std::int64_t wallSeconds() const;
  // The wall clock's milliseconds as a 32-bit count: wraps every 49.7 days, so subtract two
  // readings in unsigned arithmetic to get an elapsed time.
  std::uint32_t wallMilliseconds32() const { return static_cast<std::uint32_t>(wallMilliseconds()); }
};

// The computer's clocks; local time follows the process's time zone (TZ).
class SystemClock final : public Clock {
public:
  SystemClock();
  std::int64_t wallMilliseconds() const override;
  LocalTime localTime() const override;
  double monotonicSeconds() const override;

private:
  double startSeconds_;
};

// A clock that moves only when told. It never drifts: 216000 frames of 1/60 s are one hour to
// the microsecond.
class VirtualClock final : public Clock {
public:
  // Starts at `epochSeconds` (UTC); local time is UTC.
  explicit VirtualClock(std::int64_t epochSeconds);
  std::int64_t wallMilliseconds() const override;
  LocalTime localTime() const override;
  double monotonicSeconds() const override;

  void advance(double seconds);  // negative values are ignored
  // Moves the wall clock alone (a person setting the computer's clock); monotonic time stays.
  void setWallSeconds(std::int64_t epochSeconds);

private:
  std::int64_t wallStartMicros_;
  double elapsedSeconds_ = 0;
  std::int64_t elapsedMicros_ = 0;
};

// The clock the game reads. Before any `setClock` it is a SystemClock.
Clock& currentClock();
// Installs a clock (the previous one is dropped). Null reinstalls a SystemClock.
void setClock(std::unique_ptr<Clock> clock);

// The default start of a virtual clock: 2026-01-05T10:00:00 UTC (a Monday morning).
inline constexpr std::int64_t kDefaultVirtualClockStart = 1767607200;

// Reads "YYYY-MM-DDTHH:MM:SS" (UTC; a trailing 'Z' is allowed) as seconds since the epoch.
// Empty on a malformed or impossible moment (month 13, 30 February, 24:00:00 ...).
std::optional<std::int64_t> parseClockMoment(const std::string& text);
// Writes seconds since the epoch as "YYYY-MM-DDTHH:MM:SSZ".
std::string formatClockMoment(std::int64_t epochSeconds);
// Calendar fields of a UTC moment.
LocalTime utcTime(std::int64_t epochSeconds);

}  // namespace engine
