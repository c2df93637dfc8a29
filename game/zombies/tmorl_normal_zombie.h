#pragma once
// The normal walking zombies: Bottle, Cable, Door and Mini (kinds 1 to 4).
//
// They are the zombie base's walker (tmorl_zombie_base.h) with the normal family's numbers
// (walking mass 50, tmorl_zombie_kind_table.h): they walk straight at the barrel, push it from
// below and pull it from above (the Door and the Mini pull with their push animation), attack the
// old man when he runs into them and flinch with the current gun's bullet-hit effect when shot.
// The Mini wanders round the barrel on a spline path when it enters while many zombies are
// alive, until it is told to stop (after 5 s per zombie alive, or earlier by the zombie layer).
//
// Their own: in the guided game a normal zombie's entry in steps 2, 8 and 12 shows the next
// lesson, and a normal zombie plays its action while it still walks in from off screen.

#include "engine/base/geometry.h"
#include "game/zombies/tmorl_zombie_base.h"

class TMorlNormalZombie : public TMorlZombieBase {
public:
  static constexpr int kTutorialSteps[3] = {2, 8, 12};  // the entry shows the tutorial step
  static constexpr engine::Vec2 kTutorialPoint{0.8f, 0.2f};  // screen fractions

  // A new, autoreleased zombie of `kind` (1..4) placed at the spawn angle `angle` (degrees) and
  // walking; null for another kind or when its art is missing.
  static TMorlNormalZombie* getNormalZombie(enumZombieType kind, float angle);

  void onEnterScreen() override;
  void changeZombieAnimation() override;

protected:
  TMorlNormalZombie() = default;
  ~TMorlNormalZombie() override = default;
};
