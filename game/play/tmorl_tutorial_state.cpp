#include "game/play/tmorl_tutorial_state.h"

void TMorlTutorialState::finish() {
  popup_ = nullptr;
  step_ = kNoStep;
  hasTutorial_ = false;
}

int TMorlTutorialState::stepBackOneLesson() {
  switch (step_) {
    case 3: step_ = 2; return 0;
    case 4: return 2;
    // A failure clears the field, so between a wave's release and the next one the wave is
    // released again: its zombies are the only way on (8 and 12 release them when resumed).
    case 9:
    case 10:
    case 11:
    case 12: step_ = 8; return -1;
    case 13:
    case 14:
    case 15:
    case 16: step_ = 12; return 7;
    case 17: step_ = 16; return 9;
    default: return -1;
  }
}

bool TMorlTutorialState::choosePowerupLesson(bool shockWavePlayed, bool thunderPlayed, int rank) {
  if (!shockWavePlayed) {
    powerupLesson_ = HUD_SHOCKWAVE_POWERUP;
    return true;
  }
  if (!thunderPlayed) {
    powerupLesson_ = HUD_THUNDER_POWERUP;
    return rank >= 1;
  }
  powerupLesson_ = HUD_NUKE_POWERUP;
  return rank >= 3;
}

int TMorlTutorialState::zombiesNeededForLesson() const { return powerupLesson_ == HUD_NUKE_POWERUP ? 8 : 5; }

int TMorlTutorialState::powerupLessonStep() const {
  if (powerupLesson_ == HUD_THUNDER_POWERUP) return 102;
  if (powerupLesson_ == HUD_NUKE_POWERUP) return 103;
  return 101;
}

engine::Vec2 TMorlTutorialState::powerupLessonPoint() const {
  if (powerupLesson_ == HUD_THUNDER_POWERUP) return {0.38f, 0.08f};
  if (powerupLesson_ == HUD_NUKE_POWERUP) return {0.48f, 0.08f};
  return {0.28f, 0.08f};
}
