#pragma once
// A stage for the progress manager's tests: the shared state stage (own store, virtual clock,
// a director running a scene that stands in for the base scene), services that record every
// call, and the manager made on demand. `restartProgram` ends the run as the program's end does.

#include <gmock/gmock.h>

#include <string>

#include "framework/state_fixture.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_game_manager_services.h"

namespace gt_testing {

class MockGameServices : public TMorlGameManagerServices {
public:
  MOCK_METHOD(void, preLoadAllSound, (), (override));
  MOCK_METHOD(void, stopAllSound, (), (override));
  MOCK_METHOD(void, refreshHUDCoins, (), (override));
  MOCK_METHOD(void, addDesignEventWithId, (const std::string& name), (override));
  MOCK_METHOD(void, sendScore, (int kills), (override));
  MOCK_METHOD(void, sendStageReached, (int wave), (override));
  MOCK_METHOD(bool, getFacebookLoggedIn, (), (override));
  MOCK_METHOD(void, updateScore, (int best), (override));
  MOCK_METHOD(void, updateLeaderboard, (int best), (override));
  MOCK_METHOD(void, playPlayerGunPreviousSFX, (), (override));
};

class ProgressTest : public GameStateTest {
protected:
  void SetUp() override {
    GameStateTest::SetUp();
    TMorlGameManager::setServices(&services);
  }
  void TearDown() override {
    TMorlGameManager::destroyInstance();
    TMorlGameManager::setServices(nullptr);
    GameStateTest::TearDown();
  }
  // The game's manager lives in the base scene; the test's running scene stands in for it.
  TMorlGameManager* gameManager() {
    TMorlGameManager* manager = TMorlGameManager::getInstance();
    if (!manager->getParent()) scene()->addChild(manager);
    return manager;
  }
  void restartProgram() {
    TMorlGameManager::destroyInstance();
    restartStore();
  }
  // Plays `seconds` of frames (1/16 s each, exact in binary).
  void play(double seconds) { frames(static_cast<int>(seconds * 16), 0.0625f); }

  ::testing::NiceMock<MockGameServices> services;
};

}  // namespace gt_testing
