#pragma once
// The game's one door to the analytics service that the host side carries.
//
// Every screen that wants something counted sends a plain event name ("Play button clicked",
// "Revive Game", a gun's title ...); the end of a game also sends the score and the stage
// reached. Each operation is one synchronous call of the host analytics class (see
// qvortalis_host_bridge.h); the manager keeps no state, never waits for an answer and queues
// nothing: when the host has no such method the event is dropped.
//
//   addDesignEventWithId(name)  ->  addEventAnalytics(name)        the name unchanged, UTF-8
//   sendScore(n)                ->  addScore("n")                  n in decimal, e.g. "-3", "120"
//   sendStageReached(n)         ->  addHighestWaveReached("n")
//   initializeAnalyticsWithKey  ->  setCustomerId()
//
// The analytics service keys are part of the host's configuration, not of the library: the base
// scene reads them with `getConfiguredKeys()` (the host's settings "analyticsKey1" .. "3", empty
// when the host gives none) and passes them to `initializeAnalyticsWithKey`, which ignores them
// (the host set its service up with them already). They are never logged or sent.
//
// The manager is a node made on the first getInstance() and autoreleased; the base scene adds it
// as a child and so keeps it for the run. Its destructor forgets the instance. Main thread only.

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

class QVortalisAnalyticsManager : public engine::Node {
public:
  static QVortalisAnalyticsManager* getInstance();

  // The host settings that hold the three service keys.
  static constexpr std::array<std::string_view, 3> kKeySettings{"analyticsKey1", "analyticsKey2", "analyticsKey3"};
  struct Keys {
    std::string key1, key2, key3;
  };
  static Keys getConfiguredKeys();

  // Called once by the base scene while it loads. The keys are ignored.
  void initializeAnalyticsWithKey(const std::string& key1, const std::string& key2, const std::string& key3);
  void addDesignEventWithId(const std::string& name);
  void sendScore(int score);           // kills of the game just ended
  void sendStageReached(int stage);    // the wave count it reached
  void applicationDidEnterForground() {}
  void applicationDidEnterBackground() {}

private:
  QVortalisAnalyticsManager() = default;
  ~QVortalisAnalyticsManager() override;
};
