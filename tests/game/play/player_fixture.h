#pragma once
// A stage for the tests of the old man and his aim: the play field in the scene (play layer,
// collision routing, backgrounds and barrel), a game started on stage 1 so that the layer's
// player stands active on the track, and test zombies for the aim.
//
// `AimTestZombie` is what the aim and the sensors see of a zombie (TMorlAimTarget) with every
// attribute a plain field; `withBody` gives it the zombie masks of the collision table and an
// infinite mass, so that it stays where the test puts it.

#include <functional>
#include <utility>

#include "engine/scene/node.h"
#include "field_fixture.h"
#include "game/play/tmorl_aim_target.h"
#include "game/play/tmorl_collision_delegate.h"
#include "game/play/tmorl_field_seams.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_player.h"

namespace gt_testing {

class AimTestZombie : public engine::Node, public TMorlCollisionDelegate, public TMorlAimTarget {
public:
  // A zombie at `position` of the play layer's zombie layer (or of `parent`).
  static AimTestZombie* place(engine::Node* parent, engine::Vec2 position, bool withBody = false);

  bool getObjectActive() const override { return active; }
  bool getHittingPlayer() const override { return hittingPlayer; }
  bool getHittingBarrel() const override { return hittingBarrel; }
  int getAttackValue() const override { return attackValue; }
  bool getCardinalMove() const override { return cardinalMove; }
  enumZombieType getZombieType() const override { return type; }
  TMorlAimTarget* aimTarget() override { return this; }

  bool active = true;
  bool hittingPlayer = false;
  bool hittingBarrel = false;
  int attackValue = 10;
  bool cardinalMove = false;
  enumZombieType type = ZOMBIE_BOTTLE;

private:
  AimTestZombie() = default;
};

class PlayerFieldTest : public FieldTest {
protected:
  void SetUp() override;
  void TearDown() override;

  TMorlPlayer* player() const { return layer_->getPlayer(); }
  engine::Node* zombieLayer() const { return layer_->getZombieLogicBase(); }
  // A zombie `distance` visible widths from the player's track spot, straight out from the barrel
  // turned by `turn` degrees, in the zombie layer.
  AimTestZombie* zombieFromPlayer(float distance, float turn = 0, bool withBody = false);
  // A play-layer point in the zombie layer's space.
  engine::Vec2 inZombieLayer(engine::Vec2 layerPoint) const;
  // The player's bearing from the barrel (counter-clockwise degrees, 0..359).
  int playerBearing() const;

  // The intro run without its animations, counting the smoke puffs of swipe jumps.
  class PuffCountingIntroRun final : public TMorlIntroRun {
  public:
    void playPlayerIntroAnimation(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, std::function<void()> mid,
                                  std::function<void()> end) override {
      TMorlFieldSeams::introRun().fallback().playPlayerIntroAnimation(parent, from, to, std::move(mid), std::move(end));
    }
    void playPlayerJumpAniamtion(engine::Node* runner, engine::Node* parent, engine::Vec2 from, engine::Vec2 to,
                                 float duration, std::function<void()> done) override {
      TMorlFieldSeams::introRun().fallback().playPlayerJumpAniamtion(runner, parent, from, to, duration, std::move(done));
    }
    void playPlayerSmokeAniamtion(engine::Node*, engine::Vec2) override { ++puffs; }
    int puffs = 0;
  };

  TMorlGamePlayBase* layer_ = nullptr;
  PuffCountingIntroRun introRun_;
};

}  // namespace gt_testing
