/*
 * Turns touches on the play layer into holding, letting go and jumping. The three callbacks share
 * one swipe flag: touching down clears it, moving far enough sets it, and lifting reads it to
 * decide on a jump. A timer on the play layer also clears the flag, so a lift after the window has
 * passed is no jump.
 */
#include "game/play/tmorl_field_scenario_touch.h"

#include <memory>

#include "engine/app/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener_touch.h"
#include "engine/events/touch.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_game_play_context.h"

using namespace tmorl_play;

namespace {

constexpr const char* kSwipeResetTimer = "resetTouchMove";

struct FingerState {
  bool swipe = false;
};

}  // namespace

void addFieldScenarioTouch(TMorlGamePlayBase* layer) {
  // The tag marks a layer already served; a second receiver would handle each touch twice.
  if (!layer || layer->getChildByTag(kFieldTouchTag)) return;
  engine::Node* receiver = engine::Node::create();
  layer->addChild(receiver, 0, kFieldTouchTag);

  // Shared ownership, because the callbacks and the timer use the flag after this function has
  // returned.
  auto finger = std::make_shared<FingerState>();
  engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [layer, finger](engine::Touch*) {
    finger->swipe = false;
    if (!gameManager().getGamePaused()) layer->setUserTapped(true);
    // The touch is claimed even during a pause, since an unclaimed touch would get no moved or
    // ended call.
    return true;
  };
  listener->onTouchMoved = [layer, finger](engine::Touch* touch) {
    if (!layer->getUserTapped() || finger->swipe) return;
    if (touch->getLocation().distance(touch->getStartLocation()) <= kFieldSwipeDistance) return;
    finger->swipe = true;
    layer->scheduleOnce([finger](float) { finger->swipe = false; }, kSwipeResetTimer, kFieldSwipeWindow);
  };
  auto ended = [layer, finger](engine::Touch* touch) {
    // Letting go comes before the pause test, so the hold ends even when the game was paused
    // meanwhile.
    layer->setUserTapped(false);
    const bool swipe = finger->swipe;
    finger->swipe = false;
    if (gameManager().getGamePaused() || !swipe) return;
    layer->unschedule(kSwipeResetTimer);
    const int angle = Qvortalis::QvortalisMath::angleAtPoint(touch->getStartLocation(), touch->getLocation());
    layer->jumpPlayerByUser(static_cast<float>(angle));
    sound().playMCSwipeSound();
  };
  listener->onTouchEnded = ended;
  listener->onTouchCancelled = ended;
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, receiver);
}
