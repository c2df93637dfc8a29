// The headless backend: its virtual clock moves by exactly the frame interval, it draws only when
// asked, and web addresses are remembered instead of opened.
#include "engine/platform/headless_platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/director.h"
#include "engine/base/ref.h"
#include "engine/platform/clock.h"

namespace engine {
namespace {

// Every test builds its own platform as a local, so the platform is gone by the time the shared
// state is reset.
class HeadlessPlatformTest : public ::testing::Test {
protected:
  // The current clock, the Director instance and the autorelease pool outlive a test, so all three
  // are reset here to keep one test from seeing what another left.
  void TearDown() override {
    setClock(nullptr);
    Director::destroyInstance();
    AutoreleasePool::current().drain();
  }
};

TEST_F(HeadlessPlatformTest, EachFrameAdvancesTheVirtualClockByTheInterval) {
  HeadlessPlatform platform(Size{320, 240}, 1'700'000'000);
  const std::int64_t start = currentClock().wallMilliseconds();
  // Sixty steps of 1/60 s add up to one second, hence the 1000 ms below; the tolerance of 1 ms
  // absorbs rounding to whole milliseconds.
  for (int i = 0; i < 60; ++i) EXPECT_DOUBLE_EQ(platform.waitForNextFrame(1.0 / 60), 1.0 / 60);
  EXPECT_NEAR(static_cast<double>(currentClock().wallMilliseconds() - start), 1000.0, 1.0);
  EXPECT_FALSE(platform.drawsEveryFrame());
}

TEST_F(HeadlessPlatformTest, TheViewIsAnOffscreenFrameOfTheChosenSize) {
  HeadlessPlatform platform(Size{320, 240}, 0);
  EXPECT_FALSE(platform.hasView());
  // Before createView there is no frame to draw on, so beginDraw answers null and has no matching
  // endDraw.
  EXPECT_EQ(platform.beginDraw(), nullptr);
  ASSERT_TRUE(platform.createView("TMorl"));
  EXPECT_EQ(platform.getViewTitle(), "TMorl");
  EXPECT_EQ(Director::getInstance()->getFrameSize(), Size(320, 240));
  EXPECT_NE(platform.beginDraw(), nullptr);
  platform.endDraw();
}

TEST_F(HeadlessPlatformTest, WebAddressesAreRememberedNotOpened) {
  HeadlessPlatform platform(Size{1024, 768}, 0);
  // The calls go through the base interface, while the record is read from the concrete class.
  Platform& seam = platform;
  EXPECT_TRUE(seam.openURL("https://example.org/store"));
  EXPECT_TRUE(seam.openURL("mailto:someone@example.org"));
  EXPECT_EQ(platform.getOpenedURLs(),
            (std::vector<std::string>{"https://example.org/store", "mailto:someone@example.org"}));
}

}  // namespace
}  // namespace engine
