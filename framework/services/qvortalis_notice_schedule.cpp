/*
 * Counts the seconds to a notice by taking the rest of today, adding the whole days between and
 * then the hour of the target day.
 */
#include "framework/services/qvortalis_notice_schedule.h"

namespace QvortalisNoticeSchedule {
namespace {

int secondsIntoDay(const engine::LocalTime& now) { return now.hour * 3600 + now.minute * 60 + now.second; }
int morningHour(int weekday) { return weekday % 7 == kFriday ? 17 : 10; }

}  // namespace

// From Wednesday 09:00 to day 5, 54000 s are left today, Thursday adds 86400 and 17:00 adds 61200,
// which makes 201600.
int secondsToComingDay(const engine::LocalTime& now, int day) {
  const int hour = morningHour(day);
  int w = now.weekday;
  if (w >= day) day += 7;
  int s = kDaySeconds - secondsIntoDay(now);
  for (++w; w < day; ++w) s += kDaySeconds;
  return s + hour * 3600;
}

int lateHourSeconds(const engine::LocalTime& now, int hours) {
  if ((hours + now.hour) % 24 != 23) return -1;
  // The evening is this many days ahead; the notice goes to the morning after it.
  const int eveningDays = (now.hour + hours) / 24;
  const int morningWeekday = (now.weekday + eveningDays + 1) % 7;
  return kDaySeconds - secondsIntoDay(now) + eveningDays * kDaySeconds + morningHour(morningWeekday) * 3600;
}

int weekendGunSeconds(const engine::LocalTime& now) {
  // 64800 is 18:00 in seconds. Hour 17 still counts, so 17:59:59 gives 1 and the result stays
  // above zero.
  if (now.weekday == kSaturday && now.hour <= 17) return 64800 - secondsIntoDay(now);
  return secondsToComingDay(now, kSaturday);
}

}  // namespace QvortalisNoticeSchedule
