/*
 * Steps through the result's reveal by a counter; the caller asks for each step, its interlude and
 * its delay in turn.
 */
#include "game/popups/tmorl_result_show.h"

void TMorlResultShow::start() {
  playing_ = true;
  revealStep_ = 0;
  stage_ = Stage::Landing;
}

TMorlResultShow::Stage TMorlResultShow::nextStep() {
  // Calls beyond the fifth keep returning Ended. Reaching it leaves playing_ set: the caller must
  // still call end().
  ++revealStep_;
  switch (revealStep_) {
    case 1: stage_ = Stage::Appreciation; break;
    case 2: stage_ = Stage::Gravetally; break;
    case 3: stage_ = Stage::Rank; break;
    case 4: stage_ = Stage::RetryBonus; break;
    default: stage_ = Stage::Ended; break;
  }
  return stage_;
}

std::optional<TMorlResultShow::Stage> TMorlResultShow::interludeAfter(Stage step) const {
  if (step == Stage::Gravetally && newBest_) return Stage::BestScore;
  if (step == Stage::Rank && rankGained_) return Stage::TitleChange;
  return std::nullopt;
}

float TMorlResultShow::delayAfter(Stage stage) {
  switch (stage) {
    case Stage::RetryBonus: return kBonusStepDelay;
    case Stage::BestScore: return kStampStepDelay;
    default: return kStepDelay;
  }
}
