#pragma once
// The calendar sums of the local notices: how many seconds from a moment of local time to the
// times the notices fire. Pure functions of the local time given, so every case can be tried.
//
//   secondsToComingDay(now, day)   to 10:00 (17:00 on a Friday, day 5) of the coming weekday
//                                  `day` (0 Sunday .. 6 Saturday; 7 and more count on into the
//                                  next week): today and earlier weekdays mean next week's
//   lateHourSeconds(now, hours)    the free-coin notices that would fire at 23:xx: when
//                                  (now's hour + hours) mod 24 is 23, the seconds to 10:00 (17:00
//                                  on a Friday) of the day after that evening; otherwise -1.
//                                  Counting the morning from the evening itself, not from today,
//                                  keeps the 64 h notice from landing on the same morning as the
//                                  16 h one.
//   weekendGunSeconds(now)         today at 18:00 when it is Saturday up to 17:59, else the
//                                  coming Saturday at 10:00

#include "engine/platform/clock.h"

namespace QvortalisNoticeSchedule {

inline constexpr int kFriday = 5;
inline constexpr int kSaturday = 6;
inline constexpr int kDaySeconds = 86400;

int secondsToComingDay(const engine::LocalTime& now, int day);
int lateHourSeconds(const engine::LocalTime& now, int hours);
int weekendGunSeconds(const engine::LocalTime& now);

}  // namespace QvortalisNoticeSchedule
