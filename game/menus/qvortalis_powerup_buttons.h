#pragma once
// The in-game menu's three power-up buttons (HUD types 5 shock wave, 6 thunder, 7 nuke) and the
// rules behind them.
//
// A tap fires the power-up only while a game runs (started, not failed), the player's rank
// allows it (thunder from rank 1, the nuke from rank 3; below, the "Unlock at Rank:" bubble),
// and there is at least one (else the buy-power-up popup); the menu then fires it when the field
// can run it, and keeps it otherwise. Each button's count shows "+" at 0, the number at label scale 1.0 below 100 and 0.8
// from 100 on, and nothing changes for a negative count. A retry bonus that would take a count
// to 100 or more is dropped. A button slides in only once its lesson is played, and the thunder
// and nuke buttons only after the shock wave's.
//
// The buttons themselves are the menu's children; this keeps which is which.

#include <optional>
#include <string>

#include "framework/qvortalis_hud_types.h"
#include "game/play/tmorl_powerup_types.h"

class QvortalisCustomButton;

class QvortalisPowerupButtons {
public:
  static constexpr int kThunderRank = 1;
  static constexpr int kNukeRank = 3;
  static constexpr int kMaxCount = 100;  // a count this high is never reached by a retry bonus
  static constexpr float kLargeCountScale = 0.8f;

  // What a tap on a power-up button does.
  enum class Tap {
    Nothing,     // between games
    ShowBubble,  // the rank is too low
    Buy,         // none left
    Fire,        // if the field can run it
  };
  struct TapState {
    bool gameRunning = false;  // started and not failed
    int rank = 0;
    int count = 0;
  };
  static Tap tapOutcome(enumHUDTypes type, const TapState& state);

  // The count label: its text and scale; none for a negative count, no scale for "+".
  struct CountLabel {
    std::string text;
    std::optional<float> scale;
  };
  static std::optional<CountLabel> countLabel(int count);
  // The count after a retry bonus, or none when it would reach kMaxCount.
  static std::optional<int> countAfterBonus(int count, int bonus);

  // The power-up a button fires, the stored key of its lesson and its analytics event.
  struct Kind {
    enumPowerupTypes powerup;
    const char* lessonKey;
    const char* analyticsEvent;
  };
  static Kind kind(enumHUDTypes type);
  // The rank a button asks for (0: none).
  static int requiredRank(enumHUDTypes type);

  // Which buttons slide in, given the lessons played.
  struct Shown {
    bool shockWave = false;
    bool thunder = false;
    bool nuke = false;
  };
  static Shown shownAfterLessons(bool shockWavePlayed, bool thunderPlayed, bool nukePlayed);

  void set(enumHUDTypes type, QvortalisCustomButton* button);
  // The button of HUD type 5, 6 or 7; null for any other.
  QvortalisCustomButton* get(enumHUDTypes type) const;

private:
  QvortalisCustomButton* shockWave_ = nullptr;
  QvortalisCustomButton* thunder_ = nullptr;
  QvortalisCustomButton* nuke_ = nullptr;
};
