#pragma once
// Local notices: the reminders that bring the player back, which the host side schedules on the
// device. The manager decides which notices exist, their texts, when they fire and their tags;
// the host only schedules, cancels and answers what is pending.
//
//   tag         text                                                       fires
//   1           "Hey! your beer barrel is being attacked.. time to get     48 h after a launch with
//               into action!" or "Alert! Alert!! Zombies are crowding      none pending (a coin flip
//               around your Beer Barrel!"                                  picks the text); moved to
//                                                                          2 h when one is due
//                                                                          within 2 h (next morning
//                                                                          from 23:00)
//   3, 6, 7     the free coins are back / still waiting / here             4 h 30 min, 16 h and 64 h
//                                                                          after collecting them
//   4           "TGIF!! Have a Beer and challenge ..."                     the coming Friday 17:00,
//                                                                          once per installation
//   102..110    "Yay weekend! go right into action with this <gun> for     Saturday (see
//               FREE!!  "                                                  qvortalis_notice_schedule.h)
//   1002, 1003, "Surprise!! here's <n> <booster> boosters for you!  "      a week later at 10:00
//   1011, 1012,                                                            (17:00 on a Friday)
//   1021, 1022
//
// The weekend gun needs a finished first game; the weekly boosters need the shock-wave lesson,
// and name thunder strike or super nuke only when those lessons were played too. Each launch
// plans tag 1, the weekend gun and the boosters (`initPushNotification`, by the base scene's late
// services); the main menu plans tags 3, 6 and 7 when the free coins are collected.
// `pushNotificationAfterTimePeriod` cancels the tag first, so scheduling a tag replaces it; the
// weekend notices are only scheduled when none of their range is pending.
//
// The manager remembers what it scheduled this run, for the state dump (`getPlanned`). A node,
// made by the first getInstance() and added to the base scene when there is one. Main thread only.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/scene/node.h"

class QVortalisPushNotificationManager : public engine::Node {
public:
  static constexpr const char* kBarrelText = "Hey! your beer barrel is being attacked.. time to get into action!";
  static constexpr const char* kAlertText = "Alert! Alert!! Zombies are crowding around your Beer Barrel!";
  static constexpr const char* kFridayText =
      "TGIF!! Have a Beer and challenge your buddies in beating your Gravetally score! ";
  static constexpr const char* kFreeCoinsBackText = "Woohoo! Free coins are available now, grab them! ";
  static constexpr const char* kFreeCoinsWaitingText = "Hi there.. your free coins are still waiting to be collected..";
  static constexpr const char* kFreeCoinsHereText = "Ta-daa! free coins are here!";
  static constexpr int kTagComeBack = 1;
  static constexpr int kTagFreeCoinsBack = 3;
  static constexpr int kTagFriday = 4;
  static constexpr int kTagFreeCoinsWaiting = 6;
  static constexpr int kTagFreeCoinsHere = 7;
  static constexpr int kWeekendLow = 100;
  static constexpr int kWeekendHigh = 200;
  static constexpr int kBoosterLow = 1000;
  static constexpr int kBoosterHigh = 2000;
  static constexpr int kComeBackSeconds = 172800;
  static constexpr int kSoonSeconds = 7200;

  // One notice scheduled this run.
  struct Planned {
    int tag = 0;
    std::string text;
    int seconds = 0;
    long long fireAt = 0;  // wall-clock seconds
    bool weekend = false;  // pushNotificationOnWeekends (no cancel before it)
  };

  static QVortalisPushNotificationManager* getInstance();
  static QVortalisPushNotificationManager* existingInstance();

  void initPushNotification();
  void pushNotificationAfterTimePeriod(const std::string& text, int seconds, int tag, bool flag);
  void pushNotificationOnWeekends(const std::string& text, int seconds, int tag);
  void cancelPushNotification(const std::string& text, int tag);
  int getNotificationRemainingTime(const std::string& text, int tag);
  int calculateTotalSecondsPushNotification(int day) const;
  int checkIfTargetHourExceedMaxHour(int hours, int minutes) const;
  void checkIfWeekEndNotificationFired(int day);
  void checkEverySevenDayNotificationFired();
  // The three free-coin notices after collecting: `hours`, `minutes` until the coins are back.
  void planFreeCoinNotices(int hours, int minutes);

  static const char* weekendGunTitle(int gun);  // guns 2..10
  const std::vector<Planned>& getPlanned() const { return planned_; }

protected:
  QVortalisPushNotificationManager();
  ~QVortalisPushNotificationManager() override;

private:
  engine::LocalTime now() const;
  void remember(const std::string& text, int seconds, int tag, bool weekend);

  std::vector<Planned> planned_;
  // Which of the two come-back texts: a stream of its own, so planning notices never shifts the
  // game's random numbers.
  std::mt19937 textDraws_{static_cast<std::uint32_t>(engine::deriveSeed("notices"))};
};
