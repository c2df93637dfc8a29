/*
 * Checks that reports from the host wait for the next frame and then reach their subscriber on the
 * main thread with their arguments intact. The fixture creates the director, whose main thread
 * queue holds posted reports, and listen() fills three vectors that the tests read back. Named
 * entry points and deliver() are both exercised: the first from a second thread as well, the
 * second for its answer when a report is refused or ignored. A static table pairs each entry with
 * a name and signature, and the last test checks that table by itself.
 */
#include "framework/services/qvortalis_host_bridge_entries.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <thread>

#include "engine/app/director.h"
#include "engine/base/main_thread_queue.h"
#include "host_bridge_fixture.h"

namespace {

using bridge_testing::HostBridgeTest;
using E = QvortalisHostEntry;
using Entries = QvortalisHostBridgeEntries;

class QvortalisHostBridgeEntriesTest : public HostBridgeTest {
protected:
  // The director must exist before a report is posted, since deliver() answers false without one.
  void SetUp() override { engine::Director::getInstance(); }

  // Subscribes a receiver that records the arguments, the thread and the frame of each report.
  void listen(E entry) {
    // The receiver captures the fixture itself, so it must not run once the test object is gone.
    Entries::subscribe(entry, [this](const QvortalisHostArguments& arguments) {
      received_.push_back(arguments);
      threads_.push_back(std::this_thread::get_id());
      frames_.push_back(engine::Director::getInstance()->getTotalFrames());
    });
  }

  // One report appends to all three vectors, so equal indexes describe the same report as long as
  // nothing is cleared. The table test clears received_ alone and therefore reads only that one.
  std::vector<QvortalisHostArguments> received_;
  std::vector<std::thread::id> threads_;
  std::vector<unsigned long long> frames_;
};

TEST_F(QvortalisHostBridgeEntriesTest, AReportFromAnotherThreadRunsAtTheNextFrameOnTheMainThread) {
  listen(E::onCloseRewardVideo);
  runFrame();
  std::thread host([] { Entries::onCloseRewardVideo(true); });
  // Joining first means the report has surely been posted, so the empty check shows waiting and
  // not a slow thread.
  host.join();
  EXPECT_TRUE(received_.empty());  // nothing runs on the host's thread or before the frame

  runFrame();
  ASSERT_EQ(received_.size(), 1u);
  EXPECT_EQ(received_[0], (QvortalisHostArguments{true}));
  EXPECT_EQ(threads_[0], std::this_thread::get_id());
  // The frame run before the post was frame 1, so the report must see a total of 2.
  EXPECT_EQ(frames_[0], 2u);
  // A further frame shows that a report is consumed when it runs and is not repeated.
  runFrame();
  EXPECT_EQ(received_.size(), 1u);
}

TEST_F(QvortalisHostBridgeEntriesTest, ReportsKeepTheirOrderAndCopyTheirArguments) {
  listen(E::readGameFreindList);
  listen(E::onReadGameFreindListCompleted);
  std::string name = "Ann";
  std::thread host([&name] {
    Entries::readGameFreindList("17", name, "http://127.0.0.1/a.png", 250);
    // The report is still waiting at this point, so one that kept a reference would deliver this
    // text instead of "Ann".
    name = "changed after the post";
    Entries::readGameFreindList("18", "Bob", "", -5);
  });
  host.join();
  runFrame();
  ASSERT_EQ(received_.size(), 2u);
  EXPECT_EQ(received_[0], (QvortalisHostArguments{std::string("17"), std::string("Ann"),
                                                   std::string("http://127.0.0.1/a.png"), 250}));
  // Index 3 is the fourth argument, counted from zero; a negative number must arrive unchanged.
  EXPECT_EQ(hostArgumentInt(received_[1], 3), -5);
  EXPECT_EQ(hostArgumentString(received_[1], 1), "Bob");
}

// Every named entry point posts its own entry with its arguments in the signature's kinds.
struct EntryCase {
  E entry;
  std::function<void()> post;
  QvortalisHostArguments expected;
};

TEST_F(QvortalisHostBridgeEntriesTest, EachEntryPointDeliversItsArguments) {
  // The lambdas hold these by reference, which works because they run before the test returns.
  const std::string s1 = "id", s2 = "name", s3 = "url";
  const EntryCase cases[] = {
      {E::onSuccessRewardVideo, [] { Entries::onSuccessRewardVideo(); }, {}},
      {E::onCloseRewardVideo, [] { Entries::onCloseRewardVideo(false); }, {false}},
      {E::onCompleteLoadingRewardVideo, [] { Entries::onCompleteLoadingRewardVideo(true); }, {true}},
      {E::onNetworkChange, [] { Entries::onNetworkChange(false); }, {false}},
      {E::onFacebookLoginSuccessfull, [] { Entries::onFacebookLoginSuccessfull(); }, {}},
      {E::onFacebookLoginFailed, [] { Entries::onFacebookLoginFailed(); }, {}},
      {E::onFacebookLoginCancel, [] { Entries::onFacebookLoginCancel(); }, {}},
      {E::onReadGameFreindListCompleted, [] { Entries::onReadGameFreindListCompleted(); }, {}},
      {E::onLeaderBoardClosed, [] { Entries::onLeaderBoardClosed(); }, {}},
      {E::onShareClosed, [] { Entries::onShareClosed(); }, {}},
      {E::onTotalCountRecieved, [] { Entries::onTotalCountRecieved(13); }, {13}},
      {E::onReadInvitableFreindListCompleted, [] { Entries::onReadInvitableFreindListCompleted(6); }, {6}},
      {E::readInvitableFreindList, [&] { Entries::readInvitableFreindList(s1, s2, s3); }, {s1, s2, s3}},
      {E::readGameFreindList, [&] { Entries::readGameFreindList(s1, s2, s3, 9); }, {s1, s2, s3, 9}},
  };
  for (const EntryCase& c : cases) {
    // The name is streamed as a C string, so the table's text must be null-terminated.
    const char* name = hostEntryInfo(c.entry).name.data();
    // With the earlier receivers gone, an entry point that posts under another entry finds no
    // receiver and the size check fails.
    Entries::unsubscribeAll();
    received_.clear();
    listen(c.entry);
    c.post();
    runFrame();
    ASSERT_EQ(received_.size(), 1u) << name;
    EXPECT_EQ(received_[0], c.expected) << name;
  }
}

TEST_F(QvortalisHostBridgeEntriesTest, AReportWithNoReceiverIsDroppedWithOneLogLine) {
  Entries::onShareClosed();
  Entries::onLeaderBoardClosed();
  runFrame();
  EXPECT_EQ(log_.count("onShareClosed: no receiver"), 1u);
  EXPECT_EQ(log_.count("onLeaderBoardClosed: no receiver"), 1u);
  // A receiver that subscribes before the frame still gets what was posted earlier.
  Entries::onShareClosed();
  // This works because the receiver is looked up when the queued report runs, not when it is
  // posted.
  listen(E::onShareClosed);
  runFrame();
  EXPECT_EQ(received_.size(), 1u);
  Entries::unsubscribe(E::onShareClosed);
  EXPECT_FALSE(Entries::hasReceiver(E::onShareClosed));
}

TEST_F(QvortalisHostBridgeEntriesTest, ArgumentsThatDoNotFitAreRefused) {
  listen(E::readGameFreindList);
  // One argument short: the entry takes three strings and a number.
  EXPECT_FALSE(Entries::deliver(E::readGameFreindList, {std::string("1"), std::string("n"), std::string("u")}));
  // An int is not taken for a bool, even when its value is 1.
  EXPECT_FALSE(Entries::deliver(E::onCloseRewardVideo, {1}));
  EXPECT_FALSE(Entries::deliver(E::onShareClosed, {true}));
  EXPECT_EQ(log_.count("do not fit"), 3u);
  runFrame();
  EXPECT_TRUE(received_.empty());
}

TEST_F(QvortalisHostBridgeEntriesTest, TheCustomerIdReportIsIgnored) {
  listen(E::updateCustomerId);
  Entries::updateCustomerId("customer");
  // True does not promise that a receiver will run: this entry accepts even mismatched arguments
  // and queues nothing.
  EXPECT_TRUE(Entries::deliver(E::updateCustomerId, {1, 2, 3}));
  EXPECT_EQ(engine::Director::getInstance()->getMainThreadQueue()->size(), 0u);
  runFrame();
  EXPECT_TRUE(received_.empty());
}

TEST_F(QvortalisHostBridgeEntriesTest, WithoutAnEngineReportsAreDropped) {
  // Undoes the fixture's setup, so the arguments fit and only the absent director can cause the
  // refusal.
  engine::Director::destroyInstance();
  EXPECT_FALSE(Entries::deliver(E::onNetworkChange, {true}));
  EXPECT_EQ(log_.count("not running"), 1u);
}

TEST(QvortalisHostEntries, TheTableNamesEveryEntryOnceWithAGoodSignature) {
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < hostEntries().size(); ++i) {
    const QvortalisHostEntryInfo& info = hostEntries()[i];
    // Each enum value must equal its row number, so a new entry has to take the same place in
    // both.
    EXPECT_EQ(static_cast<std::size_t>(info.entry), i) << info.name;
    EXPECT_TRUE(parseHostSignature(info.signature).has_value()) << info.name;
    EXPECT_TRUE(names.insert(info.name).second) << info.name;
    // The lookup must return the address of the table's own row, not of a copy.
    EXPECT_EQ(findHostEntry(info.name), &info);
  }
  EXPECT_EQ(findHostEntry("onVideoClosed"), nullptr);
}

}  // namespace
