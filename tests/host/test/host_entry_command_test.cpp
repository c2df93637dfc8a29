/*
 * Checks how a host report, given as an entry name and text arguments, becomes typed arguments and
 * reaches the game. The fixture listens to every listed entry and stores what arrives in
 * received_, which stays empty until runFrame() lets the director empty its main-thread queue.
 * parseHostEntry only converts, while deliverHostEntry also posts. Bad input, a missing engine and
 * a full queue make delivery return false with the cause in the error text.
 */
#include "host/test/host_entry_command.h"

#include <gtest/gtest.h>

#include "engine/app/director.h"
#include "engine/base/main_thread_queue.h"
#include "test_host_fixture.h"

namespace host {
namespace {

using E = QvortalisHostEntry;
using testing::HostFixture;

class HostEntryCommandTest : public HostFixture {
protected:
  void SetUp() override {
    HostFixture::SetUp();
    // Makes the director, whose queue the reports are posted to. Without it each delivery would
    // fail, as a later test shows by destroying it.
    engine::Director::getInstance();
    for (const QvortalisHostEntryInfo& info : hostEntries()) {
      // Each listener keeps its own copy of the name, and all listed entries are covered, so a
      // report delivered to the wrong entry would be seen under that entry's name.
      QvortalisHostBridgeEntries::subscribe(info.entry, [this, name = std::string(info.name)](const QvortalisHostArguments& a) {
        received_.emplace_back(name, a);
      });
    }
  }
  // Holds the reports in the order of delivery.
  std::vector<std::pair<std::string, QvortalisHostArguments>> received_;
};

// The entry decides the kind, not the look of the text: "7" stays a string as a friend's id, while
// "250" becomes an integer as the fourth argument of readGameFreindList. An empty string is a
// valid string argument.
TEST_F(HostEntryCommandTest, TextArgumentsBecomeTheEntrysKinds) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    QvortalisHostArguments expected;
  };
  const Case cases[] = {
      {"onSuccessRewardVideo", {}, {}},
      {"onCloseRewardVideo", {"true"}, {true}},
      {"onNetworkChange", {"false"}, {false}},
      {"onTotalCountRecieved", {"-12"}, {-12}},
      {"onReadInvitableFreindListCompleted", {"2147483647"}, {2147483647}},
      {"readInvitableFreindList", {"7", "Ann Lee", "http://127.0.0.1/7.png"},
       {std::string("7"), std::string("Ann Lee"), std::string("http://127.0.0.1/7.png")}},
      {"readGameFreindList", {"8", "Bo", "", "250"}, {std::string("8"), std::string("Bo"), std::string(""), 250}},
  };
  for (const Case& c : cases) {
    std::string error;
    ASSERT_TRUE(deliverHostEntry(c.name, c.arguments, &error)) << c.name << ": " << error;
  }
  EXPECT_TRUE(received_.empty());  // delivered at the next frame, not at once
  runFrame();
  // This must stop the test on a mismatch, because the loop below uses the index of a received
  // report to read cases. It also relies on reports arriving in the order they were posted.
  ASSERT_EQ(received_.size(), std::size(cases));
  for (std::size_t i = 0; i < received_.size(); ++i) {
    EXPECT_EQ(received_[i].first, cases[i].name);
    EXPECT_EQ(received_[i].second, cases[i].expected) << cases[i].name;
  }
}

TEST_F(HostEntryCommandTest, BadNamesAndArgumentsAreExplained) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    const char* error;
  };
  // The rows sit at the edges of what is accepted: 2147483648 is one above the largest 32-bit
  // integer, which the test above lets through, and "+3" is refused although "-12" is fine. Only
  // lower-case true and false count as flags. Argument numbers in the messages start at 1.
  const Case cases[] = {
      {"onCloseRewardVideo", {}, "onCloseRewardVideo takes 1 argument (bool), got 0"},
      {"onCloseRewardVideo", {"yes"}, "onCloseRewardVideo: argument 1 must be true or false, not \"yes\""},
      {"onCloseRewardVideo", {"True"}, "onCloseRewardVideo: argument 1 must be true or false, not \"True\""},
      {"onShareClosed", {"now"}, "onShareClosed takes no arguments, got 1"},
      {"onTotalCountRecieved", {"12x"}, "onTotalCountRecieved: argument 1 must be a 32-bit integer, not \"12x\""},
      {"onTotalCountRecieved", {"+3"}, "onTotalCountRecieved: argument 1 must be a 32-bit integer, not \"+3\""},
      {"onTotalCountRecieved", {""}, "onTotalCountRecieved: argument 1 must be a 32-bit integer, not \"\""},
      {"onTotalCountRecieved", {"2147483648"},
       "onTotalCountRecieved: argument 1 must be a 32-bit integer, not \"2147483648\""},
      {"readGameFreindList", {"1", "n", "u"}, "readGameFreindList takes 4 arguments (string, string, string, int), got 3"},
      {"readGameFreindList", {"1", "n", "u", "1.5"},
       "readGameFreindList: argument 4 must be a 32-bit integer, not \"1.5\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(deliverHostEntry(c.name, c.arguments, &error)) << c.name;
    EXPECT_EQ(error, c.error);
  }

  std::string error;
  EXPECT_FALSE(deliverHostEntry("onVideoClosed", {}, &error));
  // rfind with position 0 tests for a prefix. Only the start and the end of the list of known
  // names are fixed, so an entry added in the middle does not break this test.
  EXPECT_EQ(error.rfind("unknown host entry point \"onVideoClosed\" (known: onSuccessRewardVideo, onCloseRewardVideo, ", 0), 0u)
      << error;
  EXPECT_NE(error.find("readGameFreindList, updateCustomerId)"), std::string::npos) << error;
  // Running a frame shows that the refused reports were never queued, not just that they had yet
  // to be delivered.
  runFrame();
  EXPECT_TRUE(received_.empty());
}

TEST_F(HostEntryCommandTest, ParsingAloneDeliversNothing) {
  std::string error;
  std::optional<HostEntryCommand> command = parseHostEntry("onCompleteLoadingRewardVideo", {"true"}, &error);
  ASSERT_TRUE(command) << error;
  EXPECT_EQ(command->entry, E::onCompleteLoadingRewardVideo);
  EXPECT_EQ(command->arguments, (QvortalisHostArguments{true}));
  // The customer id report is ignored, whatever it comes with.
  EXPECT_TRUE(parseHostEntry("updateCustomerId", {"a", "b"}, &error));
  // True here means that the report was accepted, not that a listener will hear it: this entry
  // takes two arguments or none, and nothing arrives after the frame.
  EXPECT_TRUE(deliverHostEntry("updateCustomerId", {}, &error));
  runFrame();
  EXPECT_TRUE(received_.empty());
}

TEST_F(HostEntryCommandTest, WithoutAnEngineDeliveryFails) {
  engine::Director::destroyInstance();
  std::string error;
  EXPECT_FALSE(deliverHostEntry("onShareClosed", {}, &error));
  EXPECT_EQ(error, "onShareClosed: the report could not be posted (is the engine running?)");
}

TEST_F(HostEntryCommandTest, AFullQueueIsNamedAsTheCauseAndTheNextFrameMakesRoom) {
  std::string error;
  // The count comes from the queue, but the message expected below spells out 4096, so a change of
  // the capacity needs that text changed too.
  std::size_t capacity = engine::Director::getInstance()->getMainThreadQueue()->capacity();
  for (std::size_t i = 0; i < capacity; ++i) ASSERT_TRUE(deliverHostEntry("onShareClosed", {}, &error)) << error;
  EXPECT_FALSE(deliverHostEntry("onShareClosed", {}, &error));
  EXPECT_EQ(error, "onShareClosed: the main-thread queue is full (4096 reports wait for the next frame): let a "
                   "frame pass between so many reports");
  // One frame delivers all the waiting reports, not just a share of them, so the queue is empty
  // again and the next post succeeds.
  runFrame();
  EXPECT_EQ(received_.size(), capacity);
  EXPECT_TRUE(deliverHostEntry("onShareClosed", {}, &error)) << error;
}

}  // namespace
}  // namespace host
