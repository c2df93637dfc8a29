// The splash through a launch: the logo's slam and dust, the zoom by one of six offsets, and the
// hand-over to the main menu 4.0 s after the logo starts.
#include "app/tmorl_splash_animaiton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "engine/base/ref.h"
#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "game/tmorl_game_manager.h"
#include "support/game/launched_game.h"

namespace gt_testing {
namespace {

struct OffsetCase {
  int index;
  engine::Vec2 offset;
};

class SplashOffset : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(SplashOffset, IsTheTablesFractionOfTheLayer) {
  engine::Vec2 offset = TMorlSplashAnimaiton::getImageOffset(GetParam().index);
  EXPECT_FLOAT_EQ(offset.x, GetParam().offset.x);
  EXPECT_FLOAT_EQ(offset.y, GetParam().offset.y);
}

INSTANTIATE_TEST_SUITE_P(Indices, SplashOffset,
                         ::testing::Values(OffsetCase{0, {0.7f, 0.4f}}, OffsetCase{1, {-0.7f, 0.75f}},
                                           OffsetCase{2, {0.3f, 0.9f}}, OffsetCase{3, {0, -0.5f}},
                                           OffsetCase{4, {-0.7f, 0.75f}}, OffsetCase{5, {0, -0.5f}},
                                           OffsetCase{6, {0, 0}}, OffsetCase{-1, {0, 0}}));

class SplashLaunch : public LaunchedGameTest {
protected:
  // Launches and steps until the splash has been made and its logo started.
  TMorlSplashAnimaiton* launchToSplash() {
    launch();
    while (!base().getSplashLayer()) frames(1);
    return base().getSplashLayer();
  }
};

TEST_F(SplashLaunch, CoversTheVisibleAreaAndSlamsTheLogoToTheTopWithSixDustPuffs) {
  TMorlSplashAnimaiton* splash = launchToSplash();
  engine::Size visible = TMorlGameManager::getInstance()->getVisibleSize();
  EXPECT_FLOAT_EQ(splash->getContentSize().width, visible.width);
  EXPECT_FLOAT_EQ(splash->getContentSize().height, visible.height);
  EXPECT_FLOAT_EQ(splash->getAnchorPoint().x, 0.5f);
  EXPECT_TRUE(splash->isCascadeOpacityEnabled());
  engine::Sprite* logo = splash->getLogo();
  ASSERT_NE(logo, nullptr);
  EXPECT_TRUE(logo->isVisible()) << "loadUI started the logo";
  EXPECT_FLOAT_EQ(logo->getScale(), 6.0f);

  seconds(0.2);  // 0.15 s fall
  EXPECT_FLOAT_EQ(logo->getScale(), 1.2f);
  EXPECT_FLOAT_EQ(logo->getPositionX(), visible.width / 2);
  EXPECT_FLOAT_EQ(logo->getPositionY(), 0.9f * visible.height);
  EXPECT_EQ(logo->getChildrenCount(), 6u) << "six puffs blow out of the logo";
  for (engine::Node* puff : logo->getChildren()) EXPECT_EQ(puff->getLocalZOrder(), -1);
  seconds(0.5);
  EXPECT_EQ(logo->getChildrenCount(), 0u) << "each puff removes itself after 0.4 s";
}

TEST_F(SplashLaunch, AsksForTheMenuFourSecondsAfterTheLogoAndIsGoneFourTenthsLater) {
  TMorlSplashAnimaiton* splash = launchToSplash();
  engine::RefPtr<TMorlSplashAnimaiton> keep(splash);
  // Each step that a call starts begins at the next frame's action step: the three hand-overs
  // of the timeline may each add one frame to the 240 of 4.0 s.
  int toMenu = 0;
  while (!TMorlGameManager::getInstance()->getGameLaunched() && toMenu < 300) {
    frames(1);
    ++toMenu;
    if (toMenu == 230) {
      EXPECT_FLOAT_EQ(splash->getScale(), 3.5f) << "the zoom ended at 3.6 s";
      EXPECT_EQ(splash->getOpacity(), 255);
    }
  }
  EXPECT_GE(toMenu, 240);
  EXPECT_LE(toMenu, 243);
  EXPECT_EQ(splash->getParent(), &base());
  frames(12);
  EXPECT_LT(splash->getOpacity(), 255) << "fading to 76";
  EXPECT_GT(splash->getOpacity(), 76);
  int toGone = 12;
  while (splash->getParent() && toGone < 60) {
    frames(1);
    ++toGone;
  }
  EXPECT_GE(toGone, 24) << "gone 0.4 s after the menu was asked for";
  EXPECT_LE(toGone, 26);
}

// Where the zoom of a launch with `seed` takes the splash, as a fraction of its size.
class SplashZoom : public SplashLaunch {
protected:
  std::pair<float, float> zoomOffset(std::uint64_t seed) {
    TMorlSplashAnimaiton* splash = launchToSplash();
    engine::Vec2 start = splash->getPosition();
    engine::setRandomSeed(seed);  // before the zoom draws its index at 2.8 s
    seconds(3.7);
    engine::Size size = splash->getContentSize();
    std::pair<float, float> offset{(splash->getPositionX() - start.x) / size.width,
                                   (splash->getPositionY() - start.y) / size.height};
    shutDown();
    return offset;
  }
};

TEST_F(SplashZoom, MovesByOneOfTheTablesOffsetsAndEveryOneOccurs) {
  std::set<std::pair<int, int>> seen;  // offsets in hundredths
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    auto [x, y] = zoomOffset(seed);
    std::pair<int, int> hundredths{static_cast<int>(std::lround(x * 100)), static_cast<int>(std::lround(y * 100))};
    EXPECT_TRUE(hundredths == std::make_pair(70, 40) || hundredths == std::make_pair(-70, 75) ||
                hundredths == std::make_pair(30, 90) || hundredths == std::make_pair(0, -50))
        << "seed " << seed << ": " << x << ", " << y;
    seen.insert(hundredths);
  }
  EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace gt_testing
