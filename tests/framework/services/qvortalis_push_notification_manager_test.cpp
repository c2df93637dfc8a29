/*
 * Checks when local notices are due and which of them a launch plans. The first tests call the
 * schedule's functions with a fixed local time and compare seconds; the planning tests set a
 * virtual clock, the stored flags and the host's answers, run the launch and read the planned
 * notices by tag. Clock, flags and answers must be set before the launch, because the plan is made
 * during it. The gun and the boosters are drawn, so their tags are checked by range.
 */
#include "framework/services/qvortalis_push_notification_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/clock.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_notice_schedule.h"
#include "game/progress_fixture.h"
#include "host/test/test_host.h"

namespace {

namespace schedule = QvortalisNoticeSchedule;
using Manager = QVortalisPushNotificationManager;

// Read as UTC, so the results do not depend on the machine's time zone. The text must parse, as
// the result is dereferenced directly.
engine::LocalTime at(const char* moment) { return engine::utcTime(*engine::parseClockMoment(moment)); }

// 2027-01-06 is a Wednesday; 2027-01-08 a Friday; 2027-01-09 a Saturday.
TEST(NoticeScheduleTest, SecondsToTheMorningsAndEveningsOfTheNotices) {
  struct Case {
    const char* name;
    const char* now;
    int day;
    int seconds;
  };
  // Days 3, 5, 6 and 7 are Wednesday, Friday, Saturday and Sunday; Friday's notice is due at
  // 17:00, the others at 10:00. Asking for the current weekday gives next week's, even if the hour
  // is still ahead: Friday 08:00 to 17:00 is 9 h, plus 7 days, 637200 s.
  const Case cases[] = {
      {"Wednesday 09:00 to Saturday 10:00", "2027-01-06T09:00:00", 6, 3 * 86400 + 3600},
      {"Wednesday 09:00 to next Wednesday 10:00", "2027-01-06T09:00:00", 3, 7 * 86400 + 3600},
      {"Friday 08:00 to next Friday 17:00, not this evening", "2027-01-08T08:00:00", 5, 7 * 86400 + 9 * 3600},
      {"Wednesday 09:00 to Friday 17:00", "2027-01-06T09:00:00", 5, 2 * 86400 + 8 * 3600},
      {"Saturday 23:00 to the coming Sunday 10:00", "2027-01-09T23:00:00", 7, 11 * 3600},
  };
  for (const Case& c : cases) EXPECT_EQ(schedule::secondsToComingDay(at(c.now), c.day), c.seconds) << c.name;
}

TEST(NoticeScheduleTest, TheWeekendGunComesSaturdayEveningOrTheNextSaturdayMorning) {
  EXPECT_EQ(schedule::weekendGunSeconds(at("2027-01-09T17:30:00")), 1800) << "today at 18:00";
  // From 18:30 to midnight is 5 h 30 min, then six whole days and 10 h: together 6 days and 15 h
  // 30 min.
  EXPECT_EQ(schedule::weekendGunSeconds(at("2027-01-09T18:30:00")), 6 * 86400 + 15 * 3600 + 1800)
      << "the following Saturday 10:00";
  EXPECT_EQ(schedule::weekendGunSeconds(at("2027-01-06T09:00:00")), 3 * 86400 + 3600);
}

TEST(NoticeScheduleTest, AFreeCoinNoticeDueAtElevenAtNightMovesToTheMorningAfterItsOwnEvening) {
  struct Case {
    const char* name;
    const char* now;
    int hours;
    int seconds;  // -1: left as it is
  };
  // 75000 s is the time from 03:10 to midnight, 20 h 50 min. Adding 20 h to 03:10 gives 23:10,
  // which is too late, so the notice moves to 75000 + 36000, 10:00 the next day. Adding 68 h gives
  // 23:10 two days later, hence the two extra days. Adding 4 h gives 07:10, which needs no move.
  const Case cases[] = {
      {"collected at 03:10, back at 07:40", "2027-01-04T03:10:00", 4, -1},
      {"the 16 h reminder at 23:xx goes to tomorrow 10:00", "2027-01-04T03:10:00", 20, 75000 + 36000},
      {"the 64 h reminder goes to the morning after its own evening", "2027-01-04T03:10:00", 68,
       75000 + 2 * 86400 + 36000},
      {"collected at 19:00 on a Thursday: back at 23:00, Friday's morning is 17:00", "2027-01-07T19:00:00", 4,
       5 * 3600 + 17 * 3600},
      {"collected on a Saturday evening: Sunday 10:00", "2027-01-09T19:00:00", 4, 5 * 3600 + 10 * 3600},
  };
  for (const Case& c : cases) EXPECT_EQ(schedule::lateHourSeconds(at(c.now), c.hours), c.seconds) << c.name;
}

// The launch's planning through the test host, at a chosen local time.
class NoticePlanningTest : public gt_testing::ProgressTest {
protected:
  void TearDown() override {
    if (Manager* notices = Manager::existingInstance()) notices->removeFromParent();
    host_.reset();
    ProgressTest::TearDown();
  }
  // The clock is set before anything else, so the managers created here already see the chosen
  // moment. Stored flags have to be written before this call, since initPushNotification plans
  // from them.
  void launchAt(const char* moment, const host::TestHostConfig& config) {
    engine::setClock(std::make_unique<engine::VirtualClock>(*engine::parseClockMoment(moment)));
    gameManager();
    std::string error;
    host_ = host::installTestHost(config, &error);
    ASSERT_TRUE(host_) << error;
    scene()->addChild(Manager::getInstance());
    Manager::getInstance()->initPushNotification();
  }
  // Tag -> seconds of what the launch scheduled.
  std::map<int, int> planned() const {
    std::map<int, int> out;
    // If a tag were planned twice, the later entry would replace the earlier one here.
    for (const auto& p : Manager::getInstance()->getPlanned()) out[p.tag] = p.seconds;
    return out;
  }
  std::unique_ptr<host::TestHost> host_;
};

TEST_F(NoticePlanningTest, EachLaunchPlansWhatItsDayTimeAndFlagsCallFor) {
  namespace keys = QvortalisStoredKeys;
  struct Case {
    const char* name;
    const char* now;
    int comeBackRemaining;  // the host's answer for tag 1
    bool weekendPending;
    bool boostersPending;
    bool fridayDone;
    int playCount;
    bool shockLesson;
    std::map<int, int> fixedTags;  // the tags whose seconds are fixed (weekend and boosters are drawn)
    // No value means that no such notice may be planned.
    std::optional<int> weekendSeconds;
    std::optional<int> boosterSeconds;
  };
  // Tag 1 follows the host's remaining time: 0 plans it 48 h ahead, 5400 s moves it to 7200 s, and
  // 9000 or 90000 s leave it alone. At 23:30 those 7200 s would end at 01:30, so it goes to 10:00,
  // 10 h 30 min away. On Saturday at 17:30 the gun comes at 18:00 and the boosters the Saturday
  // after at 10:00, 6 days and 16 h 30 min away.
  const std::vector<Case> cases{
      {"a first launch on Wednesday 09:00", "2027-01-06T09:00:00", 0, false, false, false, -1, false,
       {{4, 2 * 86400 + 8 * 3600}, {1, 172800}}, std::nullopt, std::nullopt},
      {"Saturday 17:30 with the come-back notice due in 90 min", "2027-01-09T17:30:00", 5400, false, false, true, 2, true,
       {{1, 7200}}, 1800, 6 * 86400 + 16 * 3600 + 1800},
      {"23:30 with it due soon: the next morning", "2027-01-06T23:30:00", 5400, true, true, true, 2, true,
       {{1, 10 * 3600 + 1800}}, std::nullopt, std::nullopt},
      {"everything still pending", "2027-01-06T12:00:00", 90000, true, true, true, 5, true, {}, std::nullopt,
       std::nullopt},
      {"no lesson played: no boosters", "2027-01-06T09:00:00", 9000, false, false, true, 0, false, {}, 3 * 86400 + 3600,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::TestHostConfig config;
    config.answers["getNotificationRemainingTime"] = {QvortalisHostAnswer(c.comeBackRemaining)};
    // One host method answers both questions, so the order matters: first the weekend gun, then
    // the boosters. True means that the notice is not planned again.
    config.answers["checkIfWeekendNotificationAlreadyFired"] = {QvortalisHostAnswer(c.weekendPending),
                                                                QvortalisHostAnswer(c.boostersPending)};
    QvortalisUserDefault::getInstance()->setBoolForKey(c.fridayDone, keys::kPushNotificationFriday);
    QvortalisUserDefault::getInstance()->setIntForKey(c.playCount, keys::kGamePlaySessionCount);
    QvortalisUserDefault::getInstance()->setBoolForKey(c.shockLesson, keys::kPlayedShockWaveTutorial);
    launchAt(c.now, config);
    std::map<int, int> tags = planned();
    // tags[tag] adds a zero for a tag that was not planned, so a missing notice fails on its
    // seconds here and not on the count below.
    for (const auto& [tag, seconds] : c.fixedTags) EXPECT_EQ(tags[tag], seconds) << "tag " << tag;
    std::optional<int> weekend, booster;
    for (const auto& [tag, seconds] : tags) {
      if (tag >= 102 && tag <= 110) weekend = seconds;
      if (tag >= 1000) booster = seconds;
    }
    EXPECT_EQ(weekend, c.weekendSeconds);
    EXPECT_EQ(booster, c.boosterSeconds);
    EXPECT_EQ(tags.size(), c.fixedTags.size() + (weekend ? 1 : 0) + (booster ? 1 : 0)) << "nothing else";
    // Set after the launch whether or not it was set before, so the Friday notice is planned by
    // one launch only.
    EXPECT_TRUE(QvortalisUserDefault::getInstance()->getBoolForKey(keys::kPushNotificationFriday));
    // Every timed notice replaces its tag: the cancel comes first.
    for (const auto& call : host_->callsOf("pushNotificationTimePeriod")) {
      // The tag is argument 2 of the timed call but argument 0 of the cancel.
      const int tag = hostArgumentInt(call.arguments, 2);
      bool cancelled = false;
      for (const auto& cancel : host_->callsOf("cancelLocalNotification"))
        cancelled |= cancel.sequence < call.sequence && hostArgumentInt(cancel.arguments, 0) == tag;
      EXPECT_TRUE(cancelled) << "tag " << tag;
    }
    // The count above needs each round to start without the notices of the last one, so the
    // manager and the host are both dropped before the next launch.
    Manager::getInstance()->removeFromParent();
    frame(0);
    host_.reset();
  }
}

TEST_F(NoticePlanningTest, TheWeekendGunAndTheBoostersNameWhatTheyGive) {
  namespace keys = QvortalisStoredKeys;
  QvortalisUserDefault::getInstance()->setIntForKey(3, keys::kGamePlaySessionCount);
  QvortalisUserDefault::getInstance()->setBoolForKey(true, keys::kPlayedShockWaveTutorial);
  launchAt("2027-01-06T09:00:00", {});
  for (const auto& p : Manager::getInstance()->getPlanned()) {
    if (p.tag >= 102 && p.tag <= 110) {
      // The tag carries the gun's number: 102 stands for gun 2 and 110 for gun 10.
      EXPECT_EQ(p.text, std::string("Yay weekend! go right into action with this ") + Manager::weekendGunTitle(p.tag - 100) +
                            " for FREE!!  ");
      EXPECT_TRUE(p.weekend);
    }
    if (p.tag >= 1000) {
      EXPECT_TRUE(p.tag == 1002 || p.tag == 1003) << "only the shock wave without the other lessons";
      // The tag carries the amount too: 1002 gives 1 booster and 1003 gives 2.
      EXPECT_EQ(p.text, "Surprise!! here's " + std::to_string(p.tag - 1001) + " Shock Wave boosters for you!  ");
    }
  }
}

TEST_F(NoticePlanningTest, CollectingTheFreeCoinsPlansThreeRemindersThatNeverShareAMorning) {
  launchAt("2027-01-04T03:10:00", {});
  // The three notices come 4 h 30 min after collecting, then 16 h and 64 h after that. The last
  // two would both land at 23:40, on Monday and on Wednesday, and so move to Tuesday and Thursday
  // at 10:00. The launch may have planned other tags, so only these three are checked.
  Manager::getInstance()->planFreeCoinNotices(4, 30);
  std::map<int, int> tags = planned();
  EXPECT_EQ(tags[3], 4 * 3600 + 1800);
  EXPECT_EQ(tags[6], 75000 + 36000) << "20 h 30 min lands at 23:40: tomorrow 10:00";
  EXPECT_EQ(tags[7], 75000 + 2 * 86400 + 36000) << "68 h 30 min: the morning after its own evening";
}

}  // namespace
