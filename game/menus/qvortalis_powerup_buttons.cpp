/*
 * Decides what a power-up button does and shows, and remembers the button for each HUD type. The
 * rules are static functions of their arguments, so a caller gathers rank, count and lesson flags
 * first and acts on the answer itself. Only set and get touch the object's state, three plain
 * pointers that are null until set.
 */
#include "game/menus/qvortalis_powerup_buttons.h"

#include "framework/qvortalis_stored_keys.h"

// The order of the checks decides the answer: rank comes before count, so thunder at rank 0 with
// none left gives ShowBubble, not Buy. The shock wave needs rank 0 and skips the rank check.
QvortalisPowerupButtons::Tap QvortalisPowerupButtons::tapOutcome(enumHUDTypes type, const TapState& state) {
  if (!state.gameRunning) return Tap::Nothing;
  const int needed = requiredRank(type);
  if (needed > 0 && state.rank < needed) return Tap::ShowBubble;
  if (state.count < 1) return Tap::Buy;
  return Tap::Fire;
}

std::optional<QvortalisPowerupButtons::CountLabel> QvortalisPowerupButtons::countLabel(int count) {
  if (count < 0) return std::nullopt;
  if (count == 0) return CountLabel{"+", std::nullopt};
  return CountLabel{std::to_string(count), count < kMaxCount ? 1.0f : kLargeCountScale};
}

// The bonus is refused whole rather than cut to fit: 98 + 1 gives 99, while 99 + 1 reaches 100 and
// gives none.
std::optional<int> QvortalisPowerupButtons::countAfterBonus(int count, int bonus) {
  const int total = count + bonus;
  if (total >= kMaxCount) return std::nullopt;
  return total;
}

// Any type other than thunder or nuke is answered as the shock wave, whereas get returns null for
// a type it does not know.
QvortalisPowerupButtons::Kind QvortalisPowerupButtons::kind(enumHUDTypes type) {
  switch (type) {
    case HUD_THUNDER_POWERUP:
      return {POWERUP_THUNDER, QvortalisStoredKeys::kPlayedThunderTutorial, "Thunder Strike"};
    case HUD_NUKE_POWERUP: return {POWERUP_NUKE, QvortalisStoredKeys::kPlayedNukeTutorial, "Super Nuke"};
    default: return {POWERUP_SHOCKWAVE, QvortalisStoredKeys::kPlayedShockWaveTutorial, "Shock Wave"};
  }
}

int QvortalisPowerupButtons::requiredRank(enumHUDTypes type) {
  switch (type) {
    case HUD_THUNDER_POWERUP: return kThunderRank;
    case HUD_NUKE_POWERUP: return kNukeRank;
    default: return 0;
  }
}

QvortalisPowerupButtons::Shown QvortalisPowerupButtons::shownAfterLessons(bool shockWavePlayed, bool thunderPlayed,
                                                                          bool nukePlayed) {
  // The shock wave's lesson comes first; the other two show only after it.
  if (!shockWavePlayed) return {};
  return {true, thunderPlayed, nukePlayed};
}

void QvortalisPowerupButtons::set(enumHUDTypes type, QvortalisCustomButton* button) {
  switch (type) {
    case HUD_SHOCKWAVE_POWERUP: shockWave_ = button; break;
    case HUD_THUNDER_POWERUP: thunder_ = button; break;
    case HUD_NUKE_POWERUP: nuke_ = button; break;
    default: break;
  }
}

QvortalisCustomButton* QvortalisPowerupButtons::get(enumHUDTypes type) const {
  switch (type) {
    case HUD_SHOCKWAVE_POWERUP: return shockWave_;
    case HUD_THUNDER_POWERUP: return thunder_;
    case HUD_NUKE_POWERUP: return nuke_;
    default: return nullptr;
  }
}
