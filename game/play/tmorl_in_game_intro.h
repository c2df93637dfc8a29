#pragma once
// The old man's scripted moments on the play field: his entry when a game begins, his jump to the
// next background between stages, the smoke puff where a swipe jump lands, and the speed streaks
// of a stage change.
//
// `TMorlInGameIntro` is a layer made anew for every use (`getGameIntroLayer`), added by the caller
// and gone when its animation ends. `TMorlInGameIntroRun` is the play field's intro run
// (TMorlIntroRun) that makes one for each call:
//
//   entry      a big barrel (scale 4) at the screen's middle gathers its energy
//              ("Barrel_Gather_Energy_" 1-17 at 0.07 s, a 0.1 s rest, 17-19 at 0.02 s) with the
//              charge sound, calls `mid` (the intro zombies are pushed away), blasts
//              ("Barrel_Push_Zombie_" 1-21 at 0.02 s), then the old man jumps from `from` to `to`
//              in 0.975 s and `end` follows
//   jump       the jump sound, the zombie layer emptied; the old man flies a Bezier curve (control
//              points at 65 % and 85 % of the target's x, 95 % of the screen's height) playing
//              "Player_Jump_" 1-13 over the flight, lands in a smoke puff, plays 13-18 at
//              0.34 d / 13 each, then the callback; between stages four speed streaks
//              ("InGame_Transmit_1" to "_3") sweep right to left over the flight
//   smoke      "Intro_Player_Smoke_" 1-14 at 0.08 s (scale 2.4, behind him) after 0.03 s; the
//              play field shakes for 0.42 s (strength 5)
//
// Every callback is called exactly once. Main thread only.

#include <functional>

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"
#include "game/play/tmorl_intro_run.h"

class TMorlInGameIntro : public engine::Layer {
public:
  static constexpr int kStreakZOrder = 1001;

  // A new, autoreleased, empty intro layer.
  static TMorlInGameIntro* getGameIntroLayer();

  void playPlayerIntroAnimation(engine::Vec2 from, engine::Vec2 to, std::function<void()> mid,
                                std::function<void()> end);
  void playPlayerJumpAniamtion(engine::Vec2 from, engine::Vec2 to, float duration, std::function<void()> callback);
  void playPlayerSmokeAniamtion(engine::Vec2 position);
  // The four streaks, added to `node`, cross the screen in `duration` seconds.
  void addWaveTransitionStreak(engine::Node* node, float duration);
  void removeObject();

protected:
  TMorlInGameIntro() = default;
  ~TMorlInGameIntro() override = default;
};

class TMorlInGameIntroRun final : public TMorlIntroRun {
public:
  void playPlayerIntroAnimation(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, std::function<void()> mid,
                                std::function<void()> end) override;
  void playPlayerJumpAniamtion(engine::Node* runner, engine::Node* parent, engine::Vec2 from, engine::Vec2 to,
                               float duration, std::function<void()> done) override;
  void playPlayerSmokeAniamtion(engine::Node* parent, engine::Vec2 position) override;
};
