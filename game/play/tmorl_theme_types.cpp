/*
 * Turns a theme number into its frame names, its tints and its successor, from constant tables and
 * without any state. Themes count from 1 and the tables from 0, so lookups subtract one after a
 * range check. An unknown theme falls back to the first theme's frames, but to white for its tint.
 */
#include "game/play/tmorl_theme_types.h"

namespace {

struct ThemeFrames {
  const char* ground;
  const char* track;
};

// The rows must stay in the order of enumThemeType, since a row is found by theme number minus
// one.
constexpr ThemeFrames kThemeFrames[] = {
    {"BG_Asylum", "BG_Asylum_Track"},       {"BG_Abandoned", "BG_Abandoned_Track"},
    {"BG_Amazon", "BG_Amazon_Track"},       {"BG_Graveyard", "BG_Graveyard_Track"},
    {"BG_Parking", "BG_Parking_Track"},     {"BG_Yetiland", "BG_Yetiland_Track"},
};

// kThemeTints[theme - 1][r]: the artists' palette per theme.
constexpr engine::Color3B kThemeTints[6][kThemeTintCount] = {
    {{203, 167, 2}, {20, 91, 200}, {129, 197, 143}, {140, 143, 48}, {159, 116, 147}, {13, 143, 162},
     {140, 82, 0}, {81, 100, 153}},
    {{196, 142, 198}, {132, 168, 141}, {154, 87, 93}, {10, 94, 124}, {189, 164, 146}, {164, 76, 164},
     {10, 86, 160}, {146, 114, 110}},
    {{132, 185, 184}, {187, 160, 2}, {37, 178, 189}, {198, 174, 88}, {157, 193, 23}, {205, 91, 112},
     {31, 174, 173}, {164, 95, 26}},
    {{196, 52, 154}, {119, 113, 170}, {134, 98, 192}, {199, 172, 25}, {181, 124, 27}, {122, 110, 185},
     {91, 97, 63}, {133, 161, 66}},
    {{54, 116, 92}, {56, 82, 186}, {150, 194, 34}, {72, 191, 182}, {81, 181, 173}, {26, 142, 179},
     {159, 207, 70}, {92, 82, 66}},
    {{13, 123, 101}, {79, 141, 190}, {107, 196, 179}, {100, 193, 198}, {96, 46, 173}, {151, 67, 137},
     {120, 23, 57}, {80, 70, 200}},
};

bool isThemeType(int type) { return type >= kFirstThemeType && type <= kLastThemeType; }
int themeIndex(enumThemeType type) { return isThemeType(type) ? type - 1 : 0; }

}  // namespace

const char* getThemeGroundFrame(enumThemeType type) { return kThemeFrames[themeIndex(type)].ground; }

const char* getThemeTrackFrame(enumThemeType type) { return kThemeFrames[themeIndex(type)].track; }

engine::Color3B getThemeTint(enumThemeType type, int index) {
  // The theme is tested here instead of going through themeIndex, which would give an unknown
  // theme the first theme's colours. Index 8, the untinted draw, is also answered here.
  if (!isThemeType(type) || index < 0 || index >= kThemeTintCount) return engine::colors::white;
  return kThemeTints[type - 1][index];
}

enumThemeType getNextThemeType(enumThemeType type) {
  // 5 gives 6, while 6, 0 and 9 all give 1.
  return type >= kLastThemeType || !isThemeType(type) ? THEME_ASYLUM : static_cast<enumThemeType>(type + 1);
}

// The unsigned remainder is 0..5, so the cast is in range: 13 gives 1 + 1 = 2.
enumThemeType themeTypeFromRandom(unsigned random) { return static_cast<enumThemeType>(random % 6 + 1); }
