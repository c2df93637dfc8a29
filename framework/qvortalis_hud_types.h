#pragma once
// The HUD values: the coins and the power-up counts that the heads-up display shows.
//
// Each value is kept by the game manager and stored under a key that is the type's own name
// ("HUD_GOLD" ... "HUD_NUKE_POWERUP"); any other value names the key "HUD_NONE". Only the coins
// and the three power-up counts change in play; silver, hints and stars are kept and stored but
// never changed by the game.

#include <string>

enum enumHUDTypes : int {
  HUD_GOLD = 1,               // coins
  HUD_SILVER = 2,
  HUD_HINT = 3,
  HUD_STAR_COLLECTED = 4,
  HUD_SHOCKWAVE_POWERUP = 5,  // shock-wave boosters owned
  HUD_THUNDER_POWERUP = 6,    // thunder boosters owned
  HUD_NUKE_POWERUP = 7,       // nuke boosters owned
};

inline constexpr int kFirstHUDType = HUD_GOLD;
inline constexpr int kLastHUDType = HUD_NUKE_POWERUP;
// Every HUD value stays within 0 .. kMaxHUDValue (a purse cannot overflow or go negative). The
// game never raises a power-up count above kHighestPowerupCount, so a stored count above it is damage
// and is repaired when read.
inline constexpr int kMaxHUDValue = 999'999'999;
inline constexpr int kHighestPowerupCount = 99;

// The type's name, which is also its stored key; "HUD_NONE" for any other value.
std::string getHUDTypeName(int type);
// The value a type starts with on a fresh install: 100 coins, 2 of each power-up, 0 otherwise.
int getHUDFirstRunValue(int type);
// The highest value a type can be read back from the store with: kHighestPowerupCount for the
// power-ups, else kMaxHUDValue.
int getHUDMaxValue(int type);
