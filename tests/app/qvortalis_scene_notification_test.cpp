// The analytics event named by the tag of the notice that opened an earlier launch.
#include "app/qvortalis_scene_notification.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EventCase {
  int tag;
  const char* event;  // null: no event
};

class LaunchNotificationEvent : public ::testing::TestWithParam<EventCase> {};

TEST_P(LaunchNotificationEvent, NamesTheEventOfTheTagsRange) {
  const EventCase& c = GetParam();
  const char* event = launchNotificationEvent(c.tag);
  // A null in the case means the tag must give no event. The failure text streams `event`, which
  // works because gtest builds that text only when the check fails, and then the pointer is not
  // null.
  if (!c.event) {
    EXPECT_EQ(event, nullptr) << c.tag << " -> " << event;
    return;
  }
  ASSERT_NE(event, nullptr) << c.tag;
  // Wrapped in std::string so that the characters are compared; two plain char pointers would be
  // compared by address.
  EXPECT_EQ(std::string(event), c.event) << c.tag;
}

// Tags sit on both sides of each range's edges: 99 and 300 give nothing while 100, 205 and 299
// share one event.
INSTANTIATE_TEST_SUITE_P(
    Tags, LaunchNotificationEvent,
    ::testing::Values(EventCase{-1, nullptr}, EventCase{0, nullptr}, EventCase{1, "PN After 2 Days"},
                      EventCase{2, nullptr}, EventCase{3, "PN Free Coin Available"}, EventCase{4, "PN Friday"},
                      EventCase{5, nullptr}, EventCase{6, "PN Free Coin After 16 Hour"},
                      EventCase{7, "PN Free Coin After 64 Hour"}, EventCase{8, nullptr}, EventCase{99, nullptr},
                      EventCase{100, "PN On Weekends Guns"}, EventCase{205, "PN On Weekends Guns"},
                      EventCase{299, "PN On Weekends Guns"}, EventCase{300, nullptr}, EventCase{999, nullptr},
                      EventCase{1000, "PN On Power Up"}, EventCase{1099, "PN On Power Up"},
                      EventCase{1100, nullptr}, EventCase{2147483647, nullptr}));

}  // namespace
