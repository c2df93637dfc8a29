/*
 * Honours the callbacks of the intro run without drawing anything. The entry calls back before it
 * returns, so its caller must have its state ready beforehand, while the jump calls back later
 * from an action.
 */
#include "game/play/tmorl_instant_intro_run.h"

#include <utility>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace {
void noteOnce() { engine::logOnce("instant-intro-run", "intro run: the old man's runs and jumps are not animated"); }
}  // namespace

void TMorlInstantIntroRun::playPlayerIntroAnimation(engine::Node*, engine::Vec2, engine::Vec2, std::function<void()> mid,
                                                    std::function<void()> end) {
  noteOnce();
  // Both callbacks must be set, since calling an empty std::function throws.
  mid();
  end();
}

void TMorlInstantIntroRun::playPlayerJumpAniamtion(engine::Node* runner, engine::Node*, engine::Vec2, engine::Vec2,
                                                   float duration, std::function<void()> done) {
  noteOnce();
  // The runner must not be null, and `done` waits as long as its actions are paused.
  runner->runAction(engine::Sequence::create({engine::DelayTime::create(duration), engine::CallFunc::create(std::move(done))}));
}

void TMorlInstantIntroRun::playPlayerSmokeAniamtion(engine::Node*, engine::Vec2) { noteOnce(); }
