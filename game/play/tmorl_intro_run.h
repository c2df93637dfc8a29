#pragma once
// The old man's runs and jumps between the stages' moments: the entry run when a game begins, the
// jump to the next background at a stage change, and the smoke puff where a swipe jump lands.
//
// Each animation is added to `parent` (the current background, or the play layer for the puff)
// and leaves it when done; the callbacks carry the stage flow on, so an implementation must call
// each of them exactly once. Reached through `TMorlFieldSeams::introRun()`.

#include <functional>

#include "engine/base/geometry.h"

namespace engine {
class Node;
}

class TMorlIntroRun {
public:
  virtual ~TMorlIntroRun() = default;

  // The entry run from `from` to `to`: `mid` halfway, `end` when he stands on the track.
  virtual void playPlayerIntroAnimation(engine::Node* parent, engine::Vec2 from, engine::Vec2 to,
                                        std::function<void()> mid, std::function<void()> end) = 0;
  // The jump to the next background in `duration` seconds, with the speed streaks, then `done`.
  // `runner` is the node whose actions time the jump (the play layer).
  virtual void playPlayerJumpAniamtion(engine::Node* runner, engine::Node* parent, engine::Vec2 from, engine::Vec2 to,
                                       float duration, std::function<void()> done) = 0;
  // The smoke puff at `position` (the new track spot, in the parent's space); it goes after 1.18 s.
  virtual void playPlayerSmokeAniamtion(engine::Node* parent, engine::Vec2 position) = 0;

protected:
  TMorlIntroRun() = default;
  TMorlIntroRun(const TMorlIntroRun&) = default;
  TMorlIntroRun& operator=(const TMorlIntroRun&) = default;
};
