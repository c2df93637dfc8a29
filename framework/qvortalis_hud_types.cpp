/*
 * Answers three questions about a HUD type by plain switches: its stored key, its highest value
 * and its starting value. Unknown types fall to the defaults.
 */
#include "framework/qvortalis_hud_types.h"

// These strings are storage keys, so changing one would leave values saved under the old name
// unread.
std::string getHUDTypeName(int type) {
  switch (type) {
    case HUD_GOLD: return "HUD_GOLD";
    case HUD_SILVER: return "HUD_SILVER";
    case HUD_HINT: return "HUD_HINT";
    case HUD_STAR_COLLECTED: return "HUD_STAR_COLLECTED";
    case HUD_SHOCKWAVE_POWERUP: return "HUD_SHOCKWAVE_POWERUP";
    case HUD_THUNDER_POWERUP: return "HUD_THUNDER_POWERUP";
    case HUD_NUKE_POWERUP: return "HUD_NUKE_POWERUP";
    default: return "HUD_NONE";
  }
}

int getHUDMaxValue(int type) {
  switch (type) {
    case HUD_SHOCKWAVE_POWERUP:
    case HUD_THUNDER_POWERUP:
    case HUD_NUKE_POWERUP: return kHighestPowerupCount;
    default: return kMaxHUDValue;
  }
}

int getHUDFirstRunValue(int type) {
  switch (type) {
    case HUD_GOLD: return 100;
    case HUD_SHOCKWAVE_POWERUP:
    case HUD_THUNDER_POWERUP:
    case HUD_NUKE_POWERUP: return 2;
    default: return 0;
  }
}
