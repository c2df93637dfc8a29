#pragma once
// The tutorial that guides nobody: every game is a normal one and no power-up or popup lesson is
// given (a popup gets no lesson overlay).
//
// The guided game's calls change nothing (no popup, no step), a resume after a lesson has nothing
// to resume, and `canTeachPowerups()` is false, so the play layer starts no lesson that would
// wait for it. It logs once, at its first call, that no lessons are given.

#include "game/play/tmorl_tutorial_guide.h"

class TMorlIdleTutorial final : public TMorlTutorialGuide {
public:
  engine::Node* showGamePlayTutorial(engine::Vec2 position) override;
  void showTutorialStep(engine::Vec2 position) override;
  void tutorialComplete() override;
  void resumeFromTutorial() override;
  bool canTeachPowerups() const override;
  engine::Node* createPowerupTutorial() override;
  void showTutorialForPowerup(engine::Node* popup, enumHUDTypes type, engine::Vec2 position) override;
  engine::Node* getTutorialForPopup() override;
  void showRentGunTutorial(engine::Node* lesson) override;
};
