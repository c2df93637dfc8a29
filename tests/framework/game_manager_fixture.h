#pragma once
// A concrete framework game manager for the framework's tests: the five game operations do
// nothing, the version-update hook is recorded, and sound calls go to a mock.

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/qvortalis_game_manager.h"
#include "framework/qvortalis_game_manager_services.h"
#include "state_fixture.h"

namespace gt_testing {

class MockSoundServices : public QvortalisGameManagerServices {
public:
  MOCK_METHOD(void, preLoadAllSound, (), (override));
  MOCK_METHOD(void, stopAllSound, (), (override));
};

class TestGameManager : public QvortalisGameManager {
public:
  // Made, added to `parent` (which keeps it) and started as the game's manager is.
  static TestGameManager* start(engine::Node* parent) {
    auto* manager = new TestGameManager();
    parent->addChild(manager);
    manager->initBase();
    manager->initFromBaseScene();
    manager->release();
    return manager;
  }

  void handleGameCompeted() override {}
  void handleGameFailed() override {}
  void handleGameRestart() override {}
  void handleGamePause() override {}
  void handleGameResume() override {}

  // (new version, old version) of every handleUpdate call.
  std::vector<std::pair<std::string, std::string>> versionUpdates;

protected:
  void handleUpdate(const std::string& newVersion, const std::string& oldVersion) override {
    versionUpdates.emplace_back(newVersion, oldVersion);
  }
};

class GameManagerTest : public GameStateTest {
protected:
  void SetUp() override {
    GameStateTest::SetUp();
    QvortalisGameManager::setServices(&sound);
  }
  void TearDown() override {
    if (manager_) manager_->removeFromParent();
    manager_ = nullptr;
    QvortalisGameManager::setServices(nullptr);
    GameStateTest::TearDown();
  }
  // Starts the manager (once per run of the program).
  TestGameManager* startManager() {
    manager_ = TestGameManager::start(scene());
    return manager_;
  }
  // Ends this run's manager and store, as the end of the program does.
  void restartProgram() {
    if (manager_) manager_->removeFromParent();
    manager_ = nullptr;
    restartStore();
  }

  ::testing::NiceMock<MockSoundServices> sound;

private:
  TestGameManager* manager_ = nullptr;
};

}  // namespace gt_testing
