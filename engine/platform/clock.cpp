/*
 * Answers every "now" from one process-wide clock, which is either the system's or a virtual one
 * that counts microseconds and moves only through advance. Wall seconds come from a clock's
 * milliseconds by floor division, and the calendar functions turn them into UTC fields or text and
 * back in pure integer arithmetic. daysFromCivil and utcTime are inverses built on the same
 * March-based year and 400-year era, so a change to one needs the matching change in the other.
 */
#include "engine/platform/clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Built on first use, so it also works during static initialisation; setClock keeps the slot from
// ever being null.
std::unique_ptr<Clock>& clockSlot() {
  static std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
  return clock;
}

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Days since 1970-01-01 of a proleptic Gregorian date (valid for any year of interest).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  // Years start in March here, which puts the leap day last. 1970-01-01 becomes year 1969, era 4,
  // year of era 369 and day of year 306, hence day 135080 of the era; 4 * 146097 + 135080 - 719468
  // = 0.
  y -= m <= 2 ? 1 : 0;
  std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  std::int64_t yearOfEra = y - era * 400;
  int shiftedMonth = m > 2 ? m - 3 : m + 9;
  // Days before the month, counted from March: 0, 31, 61 for March, April, May.
  std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + d - 1;
  std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

// Rounds towards minus infinity where plain division rounds towards zero: -1 ms becomes second -1,
// not 0, so moments before 1970 stay in order.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

std::int64_t Clock::wallSeconds() const { return floorDiv(wallMilliseconds(), 1000); }

SystemClock::SystemClock() : startSeconds_(steadySeconds()) {}

std::int64_t SystemClock::wallMilliseconds() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalTime SystemClock::localTime() const {
  std::time_t now = static_cast<std::time_t>(wallSeconds());
  std::tm fields{};
  localtime_r(&now, &fields);
  // std::tm counts years from 1900 and months from 0.
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_wday,
          fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}

double SystemClock::monotonicSeconds() const { return steadySeconds() - startSeconds_; }

VirtualClock::VirtualClock(std::int64_t epochSeconds) : wallStartMicros_(epochSeconds * 1000000) {}

std::int64_t VirtualClock::wallMilliseconds() const {
  return floorDiv(wallStartMicros_ + elapsedMicros_, 1000);
}

LocalTime VirtualClock::localTime() const { return utcTime(wallSeconds()); }

double VirtualClock::monotonicSeconds() const { return static_cast<double>(elapsedMicros_) / 1e6; }

void VirtualClock::advance(double seconds) {
  // Written as a negation so that NaN is turned away too; once added, it would stick in the sum.
  if (!(seconds > 0)) return;
  // Summing in double and rounding the sum keeps the error at the double's, not one rounding
  // per frame (1/60 s is no whole number of microseconds).
  elapsedSeconds_ += seconds;
  // Rounded singly, sixty frames of 1/60 s would make 60 * 16667 = 1000020 microseconds; the
  // rounded sum makes 1000000.
  elapsedMicros_ = std::llround(elapsedSeconds_ * 1e6);
}

void VirtualClock::setWallSeconds(std::int64_t epochSeconds) {
  // Takes off the time already elapsed, because readings add it back: set to 100 s after 5 s, the
  // start becomes 95 s and the wall reads 100 s.
  wallStartMicros_ = epochSeconds * 1000000 - elapsedMicros_;
}

// The reference holds only until the next setClock, which destroys the clock behind it.
Clock& currentClock() { return *clockSlot(); }

void setClock(std::unique_ptr<Clock> clock) {
  clockSlot() = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

LocalTime utcTime(std::int64_t epochSeconds) {
  // Floored, so the second of the day stays within 0..86399: -1 gives day -1, second 86399.
  std::int64_t days = floorDiv(epochSeconds, 86400);
  std::int64_t secondOfDay = epochSeconds - days * 86400;
  // Civil date from the day count (the inverse of daysFromCivil).
  std::int64_t z = days + 719468;
  std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  std::int64_t dayOfEra = z - era * 146097;
  // The corrections take out leap days before dividing. For 146096, the era's last day, they leave
  // 145999 and so year 399; plain division by 365 would give 400.
  std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverts the month formula of daysFromCivil: day 306 gives shifted month 10, which is January,
  // day 1.
  std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  LocalTime t;
  t.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  t.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  // January and February close the March-based year, so they belong to the next calendar year.
  t.year = static_cast<int>(yearOfEra + era * 400 + (t.month <= 2 ? 1 : 0));
  t.weekday = static_cast<int>(days + 4 - floorDiv(days + 4, 7) * 7);  // day 0 was a Thursday
  t.hour = static_cast<int>(secondOfDay / 3600);
  t.minute = static_cast<int>(secondOfDay / 60 % 60);
  t.second = static_cast<int>(secondOfDay % 60);
  return t;
}

std::optional<std::int64_t> parseClockMoment(const std::string& text) {
  static constexpr char kPattern[] = "dddd-dd-ddTdd:dd:dd";
  constexpr std::size_t kLength = sizeof kPattern - 1;
  if (text.size() != kLength && !(text.size() == kLength + 1 && text.back() == 'Z')) {
    return std::nullopt;
  }
  // A 'd' stands for a digit and anything else for itself. After this loop number() can convert
  // without checks.
  for (std::size_t i = 0; i < kLength; ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) return std::nullopt;
  }
  auto number = [&](std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  int y = number(0, 4), mo = number(5, 2), d = number(8, 2);
  int h = number(11, 2), mi = number(14, 2), s = number(17, 2);
  // The month is tested first because daysInMonth uses it as a table index.
  if (mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) {
    return std::nullopt;
  }
  return daysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

std::string formatClockMoment(std::int64_t epochSeconds) {
  LocalTime t = utcTime(epochSeconds);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return buffer;
}

}  // namespace engine
