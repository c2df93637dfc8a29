#pragma once
// The intro run without its animations: the old man is simply there.
//
// The entry run calls `mid` and `end` at once, the stage-change jump calls `done` after its
// duration (timed on the runner, so the stage flow keeps its rhythm), and a swipe jump lands
// without a smoke puff. It logs once, at its first call, that the runs are not animated.

#include "game/play/tmorl_intro_run.h"

class TMorlInstantIntroRun final : public TMorlIntroRun {
public:
  void playPlayerIntroAnimation(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, std::function<void()> mid,
                                std::function<void()> end) override;
  void playPlayerJumpAniamtion(engine::Node* runner, engine::Node* parent, engine::Vec2 from, engine::Vec2 to,
                               float duration, std::function<void()> done) override;
  void playPlayerSmokeAniamtion(engine::Node* parent, engine::Vec2 position) override;
};
