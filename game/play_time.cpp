/*
 * Splits, adds and normalizes play times and measures stretches of play, with the clock's running
 * flag deciding whether a stop yields a length.
 */
#include "game/play_time.h"

#include <algorithm>
#include <cmath>

#include "engine/app/director.h"
#include "framework/qvortalis_saturate.h"

PlayTime getTimeInHourFormat(std::int64_t milliseconds) {
  milliseconds = std::max<std::int64_t>(milliseconds, 0);
  // The remainders drop whole days: 90,061,000 ms is 25:01:01 and gives 1:01:01.
  return {static_cast<int>((milliseconds / 3'600'000) % 24),
          static_cast<int>((milliseconds / 60'000) % 60),
          static_cast<int>((milliseconds / 1'000) % 60)};
}

PlayTime addPlayTime(const PlayTime& total, const PlayTime& stretch) {
  // Carries are worked out in 64 bits: 1:59:50 plus 0:00:15 gives 65 seconds, then 60 minutes, so
  // 2:00:05.
  std::int64_t seconds = static_cast<std::int64_t>(stretch.seconds) + total.seconds;
  std::int64_t minutes = static_cast<std::int64_t>(stretch.minutes) + seconds / 60 + total.minutes;
  std::int64_t hours = static_cast<std::int64_t>(stretch.hours) + minutes / 60 + total.hours;
  return {clampToInt(hours, 0), static_cast<int>(minutes % 60), static_cast<int>(seconds % 60)};
}

PlayTime normalizePlayTime(const PlayTime& total) {
  // Negative parts are cut first, because % would keep their sign.
  return addPlayTime({std::max(total.hours, 0), 0, 0}, {0, std::max(total.minutes, 0), std::max(total.seconds, 0)});
}

void PlayClock::start() {
  running_ = true;
  startMilliseconds_ = nowMilliseconds();
}

void PlayClock::resume() {
  if (!running_) start();
}

std::optional<std::int64_t> PlayClock::stop() {
  if (!running_) return std::nullopt;
  running_ = false;
  return std::max<std::int64_t>(nowMilliseconds() - startMilliseconds_, 0);
}

std::int64_t PlayClock::nowMilliseconds() {
  return static_cast<std::int64_t>(std::floor(engine::Director::getInstance()->getGameTime() * 1000.0));
}
