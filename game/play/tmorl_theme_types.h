#pragma once
// The six looks of the play field's ground, and the tints a stage may give them.
//
// Each theme names two sprite frames: the ground picture (tinted) and the circular running track
// on it (never tinted). A stage's ground takes one of eight tints of its theme or none at all,
// picked by r = random32() mod 9: r 0..7 is the theme's tint r, r 8 leaves the ground white. So
// about one stage in nine shows a theme untinted.

#include "engine/base/geometry.h"

enum enumThemeType : int {
  THEME_ASYLUM = 1,
  THEME_ABANDONED = 2,
  THEME_AMAZON = 3,
  THEME_GRAVEYARD = 4,
  THEME_PARKING = 5,
  THEME_YETILAND = 6,
};

inline constexpr int kFirstThemeType = THEME_ASYLUM;
inline constexpr int kLastThemeType = THEME_YETILAND;
// Tints per theme; a tint index of kThemeTintCount (8) means no tint.
inline constexpr int kThemeTintCount = 8;

// The ground frame ("BG_Asylum" ...); theme 1's for a value outside 1..6.
const char* getThemeGroundFrame(enumThemeType type);
// The track frame ("BG_Asylum_Track" ...); theme 1's for a value outside 1..6.
const char* getThemeTrackFrame(enumThemeType type);
// Tint `index` (0..7) of the theme; white for index 8 and for anything out of range.
engine::Color3B getThemeTint(enumThemeType type, int index);
// The theme after `type`, wrapping from 6 to 1.
enumThemeType getNextThemeType(enumThemeType type);
// Theme (random mod 6) + 1, for a 32-bit random number.
enumThemeType themeTypeFromRandom(unsigned random);
