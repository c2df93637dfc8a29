#pragma once
// A play field with the real zombie layer: the corpse stage (sheets, physics world, silent
// sounds) plus the play layer built with the zombie seam filled as at launch, so that its calls
// reach the layer as in the game. Every seam is emptied again at the end.

#include "game/play/tmorl_game_play_base.h"
#include "game/zombies/tmorl_zombie_control_layer.h"
#include "game/zombies/tmorl_zombie_field_link.h"
#include "zombie_death_fixture.h"

namespace gt_testing {

class ZombieLayerTest : public CorpseStageTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // Starts stage `wave` on the layer.
  void startStage(int wave);
  // The walking zombies (TMorlZombieBase) among the layer's children.
  int walkersOnField() const;
  // A corpse of `kind` added to the layer, its kill reported as a nuke kill reports it.
  void killByNuke(enumZombieType kind, int tag = -1);

  TMorlGamePlayBase* field_ = nullptr;
  TMorlZombieControlLayer* layer_ = nullptr;
  TMorlZombieFieldLink link_;
};

}  // namespace gt_testing
