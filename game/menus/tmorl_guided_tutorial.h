#pragma once
// The old man's lessons as the game runs them: the guided first game, step by step, the power-up
// lessons of later stages and the lessons that popups put over themselves.
//
// `TMorlGuidedTutorial` answers the play field's tutorial calls (TMorlTutorialGuide); the launch
// wiring fills the field's tutorial seam with one. It keeps the lesson overlay (TMorlTutorial) of
// the game under way, which sits in the in-game menu at z 45, and drives the steps that the play
// layer counts:
//
//   showTutorialStep(p)  the next step; after steps 0-5, 7, 8, 10, 12 and 14 the new step's lesson
//                        shows at p and holds the game (pauseForLesson); for steps 1 and 6 the
//                        energy releaser rises to z 46 so that its drop shows over the overlay; at
//                        step 4 the in-game menu hides its stage label
//   resumeFromTutorial   a touch the lesson waited for (or a revive one lesson back): a power-up
//                        lesson ends; while touches are held back nothing happens; after the
//                        greeting play begins (startTutorial); otherwise play resumes, the
//                        overlay hides and the step does its part: drops over the overlay (1),
//                        the HUD in front and the first zombies (2), the lesson stays readable
//                        while he shoots (3, 11 -> 12), the next zombies and the tap lesson (4),
//                        the bonus gun: Powerbolt with 20 shots, its drop on the field (5), the
//                        old man back on his place facing left, then one zombie (8), two more
//                        (12), the last one (16, then 17), or just the next step (6, 9, 13, 15)
//   tutorialComplete     the in-game menu's "Well Done!", and 2 s later the stage-cleared flow,
//                        which ends the guided game
//
// Without a loaded in-game menu there is no overlay, and no guided game. Main thread only.

#include "game/play/tmorl_tutorial.h"
#include "game/play/tmorl_tutorial_guide.h"

class TMorlGuidedTutorial final : public TMorlTutorialGuide {
public:
  static constexpr int kReleaserZOrder = 46;  // the energy releaser over the overlay
  static constexpr float kCompletionWait = 2.0f;

  engine::Node* showGamePlayTutorial(engine::Vec2 position) override;
  void showTutorialStep(engine::Vec2 position) override;
  void tutorialComplete() override;
  void resumeFromTutorial() override;
  bool canTeachPowerups() const override;
  engine::Node* createPowerupTutorial() override;
  void showTutorialForPowerup(engine::Node* popup, enumHUDTypes type, engine::Vec2 position) override;
  engine::Node* getTutorialForPopup() override;
  void showRentGunTutorial(engine::Node* lesson) override;

private:
  void resumeAtStep(int step);
};
