#pragma once
// The old man's calls into parts of the game built after him: the in-game intro layer and the
// tutorial (the swipe jump's smoke puff and lesson), and the in-game menu (the end of a revive).
//
// `TMorlPlayer` makes each call at its moment through the matching member of `TMorlPlayerHooks`,
// named after the receiver's own operation; each receiver fills its members when it exists
// (`TMorlPlayer::setHooks`). An empty member is skipped: the jump then lands without a puff, and
// a revive ends without the menu resuming play. Main thread only.

#include <functional>

#include "engine/base/geometry.h"

namespace engine {
class Node;
}

struct TMorlPlayerHooks {
  // The in-game intro layer (TMorlInGameIntro), added to `parent` (the play layer): it plays its
  // smoke puff at `position` (the new track spot, in the parent's space) and removes itself after
  // 1.18 s.
  std::function<void(engine::Node* parent, engine::Vec2 position)> playPlayerSmokeAniamtion;
  // The play layer's tutorial step (TMorlGamePlayBase::showTutorialStep), shown at the screen
  // point `position`: after a swipe jump in tutorial steps 10 and 14.
  std::function<void(engine::Vec2 position)> showTutorialStep;
  // The in-game menu's end of a revive (QvortalisGameMenuScene::reviveAnimationCallback): it
  // resumes play and fires a power-up.
  std::function<void()> reviveAnimationCallback;
};
