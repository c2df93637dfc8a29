/*
 * Tests the look of the play field's background in two groups. The table tests call the free
 * functions for tints, frame names and theme order, which need no scene. The node tests build a
 * TMorlGameTheme on the field fixture and check its random choice, its layout, the track radius
 * with and without the shield, and the swapping of themes and tints. Tests that depend on a random
 * theme seed the generator or set the theme themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "field_fixture.h"
#include "game/play/tmorl_theme.h"
#include "game/play/tmorl_theme_types.h"

namespace gt_testing {
namespace {

struct TintCase {
  enumThemeType theme;
  // Index of the tint within its theme, 0 to 7 in these cases; index 8 is covered by the white
  // test below.
  int r;
  engine::Color3B colour;
};

// Cells of the palette from every theme and every row (a diagonal plus both corners).
const TintCase kTintCases[] = {
    {THEME_ASYLUM, 0, {203, 167, 2}},      {THEME_ASYLUM, 7, {81, 100, 153}},
    {THEME_ABANDONED, 1, {132, 168, 141}}, {THEME_ABANDONED, 6, {10, 86, 160}},
    {THEME_AMAZON, 2, {37, 178, 189}},     {THEME_AMAZON, 5, {205, 91, 112}},
    {THEME_GRAVEYARD, 3, {199, 172, 25}},  {THEME_GRAVEYARD, 4, {181, 124, 27}},
    {THEME_PARKING, 4, {81, 181, 173}},    {THEME_PARKING, 3, {72, 191, 182}},
    {THEME_YETILAND, 5, {151, 67, 137}},   {THEME_YETILAND, 0, {13, 123, 101}},
    {THEME_YETILAND, 7, {80, 70, 200}},    {THEME_PARKING, 6, {159, 207, 70}},
};

TEST(ThemeTable, TintsComeFromEachThemesPalette) {
  for (const TintCase& c : kTintCases)
    EXPECT_EQ(getThemeTint(c.theme, c.r), c.colour) << "theme " << c.theme << " r " << c.r;
}

TEST(ThemeTable, NinthTintAndNonsenseAreWhite) {
  for (int theme = kFirstThemeType; theme <= kLastThemeType; ++theme)
    EXPECT_EQ(getThemeTint(static_cast<enumThemeType>(theme), 8), engine::colors::white);
  EXPECT_EQ(getThemeTint(THEME_ASYLUM, -1), engine::colors::white);
  // Zero and seven lie just outside the six themes, which are numbered 1 to 6, so the lookup has
  // to check both ends of the range as well as the tint index.
  EXPECT_EQ(getThemeTint(static_cast<enumThemeType>(0), 0), engine::colors::white);
  EXPECT_EQ(getThemeTint(static_cast<enumThemeType>(7), 0), engine::colors::white);
}

TEST(ThemeTable, FramesPerTheme) {
  struct Row {
    enumThemeType theme;
    const char* ground;
    const char* track;
  };
  const Row rows[] = {{THEME_ASYLUM, "BG_Asylum", "BG_Asylum_Track"},
                      {THEME_ABANDONED, "BG_Abandoned", "BG_Abandoned_Track"},
                      {THEME_AMAZON, "BG_Amazon", "BG_Amazon_Track"},
                      {THEME_GRAVEYARD, "BG_Graveyard", "BG_Graveyard_Track"},
                      {THEME_PARKING, "BG_Parking", "BG_Parking_Track"},
                      {THEME_YETILAND, "BG_Yetiland", "BG_Yetiland_Track"}};
  for (const Row& row : rows) {
    EXPECT_STREQ(getThemeGroundFrame(row.theme), row.ground);
    EXPECT_STREQ(getThemeTrackFrame(row.theme), row.track);
  }
}

TEST(ThemeTable, NextThemeWrapsAndRandomCoversAllSix) {
  EXPECT_EQ(getNextThemeType(THEME_ASYLUM), THEME_ABANDONED);
  EXPECT_EQ(getNextThemeType(THEME_PARKING), THEME_YETILAND);
  EXPECT_EQ(getNextThemeType(THEME_YETILAND), THEME_ASYLUM);
  EXPECT_EQ(themeTypeFromRandom(0), THEME_ASYLUM);
  EXPECT_EQ(themeTypeFromRandom(5), THEME_YETILAND);
  EXPECT_EQ(themeTypeFromRandom(6), THEME_ASYLUM);
  // The largest draw leaves 3 when divided by 6, so the theme is number 4. This fails if the draw
  // is turned into a signed number before the remainder is taken.
  EXPECT_EQ(themeTypeFromRandom(0xFFFFFFFFu), static_cast<enumThemeType>(0xFFFFFFFFu % 6 + 1));
}

class ThemeNodeTest : public FieldTest {};

TEST_F(ThemeNodeTest, CreationDrawsThemeThenTintFromTheStrongSource) {
  for (std::uint64_t seed : {3u, 11u, 42u, 1234u}) {
    engine::setRandomSeed(seed);
    // Two draws are taken ahead and the seed is set again, so that getTheme() meets the same two
    // numbers. The theme has to use the first and the tint the second; swapping them or drawing a
    // third in between breaks the match.
    unsigned themeDraw = engine::random32();
    unsigned tintDraw = engine::random32();
    engine::setRandomSeed(seed);
    TMorlGameTheme* theme = TMorlGameTheme::getTheme();
    enumThemeType expected = themeTypeFromRandom(themeDraw);
    EXPECT_EQ(theme->getThemeType(), expected) << seed;
    // The remainder by 9 gives 0 to 8, and 8 is the white tint: a draw of 17 leaves 8, so the
    // ground stays white.
    EXPECT_EQ(theme->getGroundSprite()->getColor(), getThemeTint(expected, static_cast<int>(tintDraw % 9))) << seed;
    EXPECT_EQ(theme->getTrackSprite()->getColor(), engine::colors::white) << "the track is never tinted";
  }
}

TEST_F(ThemeNodeTest, LayoutOfGroundAndTrack) {
  TMorlGameTheme* theme = TMorlGameTheme::getTheme();
  engine::Sprite* ground = theme->getGroundSprite();
  engine::Sprite* track = theme->getTrackSprite();
  engine::Size groundSize = ground->getContentSize();
  ASSERT_GT(groundSize.width, 0) << "the ground frame is missing";
  EXPECT_FLOAT_EQ(theme->getContentSize().width, 1.33f * groundSize.width);
  EXPECT_FLOAT_EQ(theme->getContentSize().height, 1.33f * groundSize.height);
  EXPECT_EQ(theme->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
  EXPECT_TRUE(theme->isCascadeOpacityEnabled());
  // Children are placed in the node's own space, so the middle is half the enlarged content size
  // and not the origin.
  engine::Vec2 centre{theme->getContentSize().width / 2, theme->getContentSize().height / 2};
  EXPECT_EQ(ground->getPosition(), centre);
  EXPECT_EQ(track->getPosition(), centre);
  EXPECT_FLOAT_EQ(ground->getRotation(), 90);
  EXPECT_FLOAT_EQ(ground->getScale(), 1.6625f);
  EXPECT_EQ(ground->getLocalZOrder(), 1);
  EXPECT_EQ(track->getLocalZOrder(), 2);
  EXPECT_FLOAT_EQ(track->getScale(), 1.4f);
}

TEST_F(ThemeNodeTest, TrackRadiusAndStandingPointFollowTheTrackScale) {
  TMorlGameTheme* theme = TMorlGameTheme::getTheme();
  float trackWidth = theme->getTrackSprite()->getContentSize().width;
  float h = engine::Sprite::createWithSpriteFrameName("Player_Idel_1")->getContentSize().height;
  ASSERT_GT(h, 0);
  engine::Vec2 c{theme->getContentSize().width / 2, theme->getContentSize().height / 2};
  // Measured from the node's middle. With a radius of 700 and a player frame 100 high, the point
  // is 498.75 - 15 = 483.75 to the right and 3 up.
  auto expectedPoint = [&](float radius) { return engine::Vec2{c.x + 0.7125f * radius - 0.15f * h, c.y + 0.03f * h}; };

  float normal = theme->getTrackRadius();
  // Half the track's width times its scale: a track 1000 wide gives 700 normally and 900 under the
  // shield, which moves the standing point out by 0.7125 * 200 = 142.5.
  EXPECT_FLOAT_EQ(normal, 0.5f * trackWidth * 1.4f);
  engine::Vec2 normalPoint = theme->getDefaultPlayerPosition();
  EXPECT_NEAR(normalPoint.x, expectedPoint(normal).x, 1e-3);
  EXPECT_NEAR(normalPoint.y, expectedPoint(normal).y, 1e-3);

  theme->changesForShield();
  float shielded = theme->getTrackRadius();
  EXPECT_FLOAT_EQ(shielded, 0.5f * trackWidth * 1.8f);
  EXPECT_GT(theme->getDefaultPlayerPosition().x, normalPoint.x) << "the standing point moves outwards";
  EXPECT_NEAR(theme->getDefaultPlayerPosition().x, expectedPoint(shielded).x, 1e-3);
  // Only the x part depends on the radius, so the height must not change with the shield.
  EXPECT_FLOAT_EQ(theme->getDefaultPlayerPosition().y, normalPoint.y);

  theme->changesForNormal();
  EXPECT_EQ(theme->getDefaultPlayerPosition(), normalPoint);
}

TEST_F(ThemeNodeTest, ThemeChangesSwapFramesAndKeepTheSprites) {
  TMorlGameTheme* theme = TMorlGameTheme::getTheme();
  engine::Sprite* ground = theme->getGroundSprite();
  // Sets the last theme first, because creation picks one at random and the step tested here is
  // the wrap from 6 to 1.
  theme->addTheme(THEME_YETILAND);
  theme->setNextTheme();
  EXPECT_EQ(theme->getThemeType(), THEME_ASYLUM) << "after theme 6 comes theme 1";
  // The sprite must be the same object after the change and the node must still have two children,
  // so pointers taken earlier stay valid and nothing piles up with each theme.
  EXPECT_EQ(theme->getGroundSprite(), ground);
  EXPECT_EQ(theme->getChildrenCount(), 2u);
  EXPECT_EQ(ground->getSpriteFrame(), engine::Sprite::createWithSpriteFrameName("BG_Asylum")->getSpriteFrame());
  EXPECT_EQ(theme->getTrackSprite()->getSpriteFrame(),
            engine::Sprite::createWithSpriteFrameName("BG_Asylum_Track")->getSpriteFrame());
}

TEST_F(ThemeNodeTest, TintColoursOnlyTheGround) {
  TMorlGameTheme* theme = TMorlGameTheme::getTheme();
  theme->changeColor({1, 2, 3});
  EXPECT_EQ(theme->getGroundSprite()->getColor(), (engine::Color3B{1, 2, 3}));
  EXPECT_EQ(theme->getTrackSprite()->getColor(), engine::colors::white);
}

TEST_F(ThemeNodeTest, AboutOneTintInNineIsWhite) {
  engine::setRandomSeed(99);
  TMorlGameTheme* theme = TMorlGameTheme::getTheme();
  theme->addTheme(THEME_GRAVEYARD);  // no tint of this theme is white
  int white = 0;
  constexpr int kDraws = 1800;
  for (int i = 0; i < kDraws; ++i) {
    theme->setRandomBGColor();
    white += theme->getGroundSprite()->getColor() == engine::colors::white;
  }
  // The expected count is 1800 / 9 = 200, and 141 to 259 pass. That is about four and a half
  // standard deviations each way, and the fixed seed makes the count the same on each run.
  EXPECT_GT(white, kDraws / 9 - 60);
  EXPECT_LT(white, kDraws / 9 + 60);
}

}  // namespace
}  // namespace gt_testing
