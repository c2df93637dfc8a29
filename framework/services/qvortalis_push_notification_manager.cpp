/*
 * Plans the game's local notices on the host and keeps a list of what was planned.
 * initPushNotification() runs the main round: a one-time Friday notice, the come-back notice, then
 * the weekend gun and booster notices, with stored flags and the host's answers deciding which are
 * skipped. Fire times are passed as seconds from now, mostly taken from the calendar sums. The tag
 * identifies a notice to the host when it is cancelled or its remaining time is asked.
 */
#include "framework/services/qvortalis_push_notification_manager.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "framework/qvortalis_base_scene.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_host_bridge.h"
#include "framework/services/qvortalis_notice_schedule.h"
#include "framework/ui/qvortalis_math.h"

namespace {

using M = QvortalisHostMethods;
namespace schedule = QvortalisNoticeSchedule;

// Cleared by the destructor, so getInstance() makes a new manager once the old one has gone.
QVortalisPushNotificationManager* instance = nullptr;

QvortalisUserDefault& stored() { return *QvortalisUserDefault::getInstance(); }
int rangeRandi(int lo, int hi) { return Qvortalis::QvortalisMath::rangeRandi(lo, hi); }

}  // namespace

QVortalisPushNotificationManager* QVortalisPushNotificationManager::getInstance() {
  if (!instance) {
    instance = new QVortalisPushNotificationManager();
    instance->autorelease();
    if (QvortalisBaseScene* base = QvortalisBaseScene::current()) base->getScene()->addChild(instance);
  }
  return instance;
}

QVortalisPushNotificationManager* QVortalisPushNotificationManager::existingInstance() { return instance; }

QVortalisPushNotificationManager::QVortalisPushNotificationManager() = default;

QVortalisPushNotificationManager::~QVortalisPushNotificationManager() {
  if (instance == this) instance = nullptr;
}

const char* QVortalisPushNotificationManager::weekendGunTitle(int gun) {
  static constexpr const char* kTitles[] = {"Powerbolt", "Electro Gun", "Sonar Gun",     "Pepper Gun",  "Plasma Gun",
                                            "Sniper",    "Acid Gun",    "Jumbo-ice Gun", "Skullbow Gun"};
  // Guns 2 to 10 map to indexes 0 to 8. A number outside is clamped, so 1 gives Powerbolt and 12
  // gives Skullbow Gun.
  return kTitles[std::clamp(gun, 2, 10) - 2];
}

engine::LocalTime QVortalisPushNotificationManager::now() const { return engine::currentClock().localTime(); }

void QVortalisPushNotificationManager::remember(const std::string& text, int seconds, int tag, bool weekend) {
  // The earlier entry of this tag goes first, so planning a notice again replaces its record
  // instead of adding a second one.
  planned_.erase(std::remove_if(planned_.begin(), planned_.end(), [tag](const Planned& p) { return p.tag == tag; }),
                 planned_.end());
  // The fire time is kept as an absolute time too, since the seconds have meaning only from the
  // moment of planning.
  const long long wall = static_cast<long long>(engine::currentClock().wallSeconds());
  planned_.push_back({tag, text, seconds, wall + seconds, weekend});
}

// --- the host's schedule --------------------------------------------------------------------------

void QVortalisPushNotificationManager::pushNotificationAfterTimePeriod(const std::string& text, int seconds, int tag,
                                                                      bool flag) {
  // Cancelling first turns the call into a replacement. initPushNotification() relies on this when
  // it moves a come-back notice that is still pending.
  cancelPushNotification(text, tag);
  QvortalisHostBridge::callVoid(M::pushNotificationTimePeriod, text, seconds, tag, flag);
  if (QvortalisHostBridge::hasMethod(M::pushNotificationTimePeriod)) remember(text, seconds, tag, false);
}

void QVortalisPushNotificationManager::pushNotificationOnWeekends(const std::string& text, int seconds, int tag) {
  QvortalisHostBridge::callVoid(M::pushNotificationOnWeekends, text, seconds, tag);
  if (QvortalisHostBridge::hasMethod(M::pushNotificationOnWeekends)) remember(text, seconds, tag, true);
}

void QVortalisPushNotificationManager::cancelPushNotification(const std::string&, int tag) {
  QvortalisHostBridge::callVoid(M::cancelLocalNotification, tag);
}

// Goes by the tag alone, so a caller may pass an empty text. The answer 0 stands for nothing
// pending, which initPushNotification() takes as the sign to plan a new come-back notice.
int QVortalisPushNotificationManager::getNotificationRemainingTime(const std::string&, int tag) {
  // A host that answers below 0 has nothing pending that we could trust.
  return std::max(0, QvortalisHostBridge::callInt(M::getNotificationRemainingTime, tag));
}

int QVortalisPushNotificationManager::calculateTotalSecondsPushNotification(int day) const {
  return schedule::secondsToComingDay(now(), day);
}

int QVortalisPushNotificationManager::checkIfTargetHourExceedMaxHour(int hours, int) const {
  return schedule::lateHourSeconds(now(), hours);
}

// --- planning -------------------------------------------------------------------------------------

void QVortalisPushNotificationManager::initPushNotification() {
  namespace keys = QvortalisStoredKeys;
  // The stored flag makes this a one-time notice: later calls skip it, even after it has fired.
  if (!stored().getBoolForKey(keys::kPushNotificationFriday)) {
    pushNotificationAfterTimePeriod(kFridayText, calculateTotalSecondsPushNotification(schedule::kFriday), kTagFriday,
                                    true);
    stored().setBoolForKey(true, keys::kPushNotificationFriday);
  }
  const int remaining = getNotificationRemainingTime("", kTagComeBack);
  if (remaining == 0) {
    const bool second = (textDraws_() & 1u) != 0;
    pushNotificationAfterTimePeriod(second ? kAlertText : kBarrelText, kComeBackSeconds, kTagComeBack, false);
  } else if (remaining < kSoonSeconds) {
    const engine::LocalTime local = now();
    // Before 23:00 the notice moves to kSoonSeconds from now; from 23:00 on it waits for
    // tomorrow's morning hour. At 23:30 on a Monday that is 1800 + 36000 = 37800 s. On a Saturday
    // the day passed is 7, which the calendar sum counts as the coming Sunday.
    const int seconds = local.hour < 23 ? kSoonSeconds : calculateTotalSecondsPushNotification(local.weekday + 1);
    pushNotificationAfterTimePeriod(kBarrelText, seconds, kTagComeBack, false);
  }
  checkIfWeekEndNotificationFired(schedule::kSaturday);
  checkEverySevenDayNotificationFired();
}

void QVortalisPushNotificationManager::checkIfWeekEndNotificationFired(int) {
  // The host is asked about a range of tags, not a single one, because the gun and with it the tag
  // are drawn anew for each notice.
  if (QvortalisHostBridge::callBool(M::checkIfWeekendNotificationAlreadyFired, kWeekendLow, kWeekendHigh)) return;
  if (stored().getIntForKey(QvortalisStoredKeys::kGamePlaySessionCount) < 0) return;
  const int seconds = schedule::weekendGunSeconds(now());
  const int gun = rangeRandi(2, 10);
  // The tag carries the gun number, so gun 6, the Plasma Gun, goes out under kWeekendLow + 6.
  pushNotificationOnWeekends(std::string("Yay weekend! go right into action with this ") + weekendGunTitle(gun) +
                                 " for FREE!!  ",
                             seconds, kWeekendLow + gun);
}

void QVortalisPushNotificationManager::checkEverySevenDayNotificationFired() {
  namespace keys = QvortalisStoredKeys;
  if (QvortalisHostBridge::callBool(M::checkIfWeekendNotificationAlreadyFired, kBoosterLow, kBoosterHigh)) return;
  if (!stored().getBoolForKey(keys::kPlayedShockWaveTutorial)) return;
  // Passing today's weekday means the same day next week. Monday at 20:00 has 14400 s left, six
  // whole days add 518400 and 10:00 adds 36000, which makes 568800.
  const int seconds = calculateTotalSecondsPushNotification(now().weekday);
  const int n = rangeRandi(1, 2);
  int m = 60;
  if (stored().getBoolForKey(keys::kPlayedThunderTutorial)) m = 90;
  // Checked last, so 100 stands whether or not the thunder flag is set.
  if (stored().getBoolForKey(keys::kPlayedNukeTutorial)) m = 100;
  const int v = rangeRandi(0, m);
  // The name and the tag below split v at the same points and must change together. With n = 2, a
  // v of 75 gives Thunder Strike and tag 1012, and a v of 95 gives Super Nuke and tag 1022.
  const char* booster = v <= 59 ? "Shock Wave" : v >= 90 ? "Super Nuke" : "Thunder Strike";
  const int tag = v <= 59 ? 1001 + n : v >= 90 ? 1020 + n : 1010 + n;
  pushNotificationOnWeekends("Surprise!! here's " + std::to_string(n) + " " + booster + " boosters for you!  ", seconds,
                             tag);
}

void QVortalisPushNotificationManager::planFreeCoinNotices(int hours, int minutes) {
  struct Notice {
    const char* text;
    int hours;
    int tag;
  };
  for (const Notice& notice : {Notice{kFreeCoinsBackText, hours, kTagFreeCoinsBack},
                               Notice{kFreeCoinsWaitingText, hours + 16, kTagFreeCoinsWaiting},
                               Notice{kFreeCoinsHereText, hours + 64, kTagFreeCoinsHere}}) {
    const int late = checkIfTargetHourExceedMaxHour(notice.hours, minutes);
    // A notice that would fall in the 23:00 hour takes the later morning time instead. At 19:00 on
    // a Monday with 4 hours and 30 minutes, the first notice gets 18000 + 36000 = 54000 s, while
    // the second, 20 hours ahead, keeps its plain 73800 s.
    const int seconds = late >= 0 ? late : notice.hours * 3600 + minutes * 60;
    pushNotificationAfterTimePeriod(notice.text, seconds, notice.tag, false);
  }
}
