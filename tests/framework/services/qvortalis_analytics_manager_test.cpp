/*
 * Checks what the analytics manager sends to the host by recording the bridge calls and comparing
 * method keys and arguments. SetUp registers recorders for the five host methods before it fetches
 * the manager, and each test then reads calls_ in the order the calls were made. Settings are
 * separate from methods: the service keys come from values registered on the bridge. The manager
 * is reference counted, so the pointer kept in manager_ does not keep it alive by itself.
 */
#include "framework/services/qvortalis_analytics_manager.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/base/ref.h"
#include "host_bridge_fixture.h"

namespace {

using bridge_testing::HostBridgeTest;
using M = QvortalisHostMethods;

class QVortalisAnalyticsManagerTest : public HostBridgeTest {
protected:
  void SetUp() override {
    for (const QvortalisHostMethodKey& key : {M::setCustomerId, M::addEventAnalytics, M::addScore,
                                              M::addHighestWaveReached, M::appNextGameLaunched}) {
      record(key);
    }
    manager_ = QVortalisAnalyticsManager::getInstance();
  }

  QVortalisAnalyticsManager* manager_ = nullptr;
};

TEST_F(QVortalisAnalyticsManagerTest, EventsReachTheHostUnchanged) {
  // Includes non-ASCII text and an empty name: the empty one must still arrive as a call with one
  // empty argument.
  const std::string names[] = {"Game launched", "Play button clicked 15", "Game Played Less That 1 Minute",
                               "PN Free Coin After 16 Hour", "Gün über Straße", ""};
  for (const std::string& name : names) manager_->addDesignEventWithId(name);
  // Stops the test on a mismatch, which keeps names[i] within the array in the loop below.
  ASSERT_EQ(calls_.size(), std::size(names));
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    EXPECT_EQ(calls_[i].key, "HostAnalytics.addEventAnalytics:(Ljava/lang/String;)V");
    EXPECT_EQ(calls_[i].arguments, (QvortalisHostArguments{names[i]}));
  }
}

TEST_F(QVortalisAnalyticsManagerTest, ScoreAndStageGoAsDecimalText) {
  struct Case {
    int value;
    const char* text;
  };
  // The int limits catch a conversion that negates first, since -INT_MIN does not fit in an int.
  const Case cases[] = {{0, "0"}, {42, "42"}, {-3, "-3"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
  for (const Case& c : cases) {
    // Each case starts from an empty record, so indexes 0 and 1 are its score and its stage.
    calls_.clear();
    manager_->sendScore(c.value);
    manager_->sendStageReached(c.value);
    ASSERT_EQ(calls_.size(), 2u);
    EXPECT_EQ(calls_[0].key, "HostAnalytics.addScore:(Ljava/lang/String;)V");
    EXPECT_EQ(calls_[0].arguments, (QvortalisHostArguments{std::string(c.text)}));
    EXPECT_EQ(calls_[1].key, "HostAnalytics.addHighestWaveReached:(Ljava/lang/String;)V");
    EXPECT_EQ(calls_[1].arguments, (QvortalisHostArguments{std::string(c.text)}));
  }
}

TEST_F(QVortalisAnalyticsManagerTest, InitialisingSetsTheCustomerIdAndKeepsTheKeysToItself) {
  manager_->initializeAnalyticsWithKey("key-one", "key-two", "key-three");
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].key, "HostAnalytics.setCustomerId:()V");
  EXPECT_TRUE(calls_[0].arguments.empty());
  // All three keys share the prefix "key-", so one search per line detects any of them in the log.
  for (const std::string& line : log_.lines()) EXPECT_EQ(line.find("key-"), std::string::npos) << line;
}

TEST_F(QVortalisAnalyticsManagerTest, TheServiceKeysComeFromTheHostOnly) {
  // No key is built into the library: without host settings all three are empty.
  QVortalisAnalyticsManager::Keys none = QVortalisAnalyticsManager::getConfiguredKeys();
  EXPECT_EQ(none.key1, "");
  EXPECT_EQ(none.key2, "");
  EXPECT_EQ(none.key3, "");

  QvortalisHostBridge::registerSetting("analyticsKey1", "a");
  QvortalisHostBridge::registerSetting("analyticsKey2", "b");
  QvortalisHostBridge::registerSetting("analyticsKey3", "c");
  QvortalisHostBridge::seal();
  QVortalisAnalyticsManager::Keys keys = QVortalisAnalyticsManager::getConfiguredKeys();
  EXPECT_EQ(keys.key1, "a");
  EXPECT_EQ(keys.key2, "b");
  EXPECT_EQ(keys.key3, "c");
}

TEST_F(QVortalisAnalyticsManagerTest, WithoutTheHostMethodsEventsAreDropped) {
  // Removes the recorders that SetUp registered. The calls below must then return normally without
  // reaching a host.
  QvortalisHostBridge::uninstall();
  manager_->initializeAnalyticsWithKey("", "", "");
  manager_->addDesignEventWithId("Revive Game");
  manager_->sendScore(3);
  manager_->sendStageReached(2);
  manager_->applicationDidEnterBackground();
  manager_->applicationDidEnterForground();
  EXPECT_TRUE(calls_.empty());
}

TEST_F(QVortalisAnalyticsManagerTest, TheInstanceLivesAsLongAsSomebodyKeepsIt) {
  EXPECT_EQ(QVortalisAnalyticsManager::getInstance(), manager_);
  {
    engine::RefPtr<engine::Node> parent(engine::Node::create());
    parent->addChild(manager_);
    // Draining gives up the pool's reference, leaving the parent's as the only one, hence the
    // count of 1.
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(QVortalisAnalyticsManager::getInstance(), manager_);  // kept by its parent
    EXPECT_EQ(manager_->getReferenceCount(), 1u);
  }
  // The parent and with it the manager are gone: the next call makes a new one.
  QVortalisAnalyticsManager* next = QVortalisAnalyticsManager::getInstance();
  ASSERT_NE(next, nullptr);
  next->addDesignEventWithId("Store Accessed");
  // The recorders belong to the bridge and outlive the first manager, so the new instance's event
  // is recorded without another registration.
  EXPECT_EQ(calls_.size(), 1u);
}

}  // namespace
