/*
 * Sets up and takes down the play field that the zombie layer tests run on, and gives them
 * shortcuts to start a stage, count walkers and report kills. SetUp fills the zombie seam before
 * it asks for the play layer, then fetches the zombie layer and stops the test if there is none.
 * TearDown destroys the play layer before it clears the seams.
 */
#include "zombie_control_layer_fixture.h"

#include "engine/platform/random.h"
#include "game/play/tmorl_field_seams.h"
#include "game/zombies/tmorl_zombie_base.h"
#include "game/zombies/tmorl_zombie_death.h"
#include "game/zombies/tmorl_zombie_seams.h"

namespace gt_testing {

void ZombieLayerTest::SetUp() {
  CorpseStageTest::SetUp();
  // A fatal assertion only leaves the function it stands in, so a failed base SetUp has to be
  // noticed here.
  if (HasFatalFailure()) return;
  // A fixed seed lets the random choices repeat from run to run.
  engine::setRandomSeed(1234);
  TMorlFieldSeams::zombies().fill(&link_);
  TMorlZombieFieldLink::registerDumpSection();
  field_ = TMorlGamePlayBase::getGamePlayLayer();
  scene()->addChild(field_, 4);
  layer_ = TMorlZombieControlLayer::current();
  ASSERT_NE(layer_, nullptr);
}

void ZombieLayerTest::TearDown() {
  TMorlGamePlayBase::destroyInstance();
  TMorlFieldSeams::clear();
  TMorlZombieSeams::clear();
  TMorlZombieFieldLink::unregisterDumpSection();
  CorpseStageTest::TearDown();
}

void ZombieLayerTest::startStage(int wave) {
  gameManager()->setWaveCount(wave);
  layer_->createGameZombie();
}

int ZombieLayerTest::walkersOnField() const {
  int n = 0;
  for (engine::Node* child : layer_->getChildren()) n += dynamic_cast<TMorlZombieBase*>(child) != nullptr;
  return n;
}

void ZombieLayerTest::killByNuke(enumZombieType kind, int tag) {
  TMorlDeadZombieAnimation* corpse = TMorlDeadZombieAnimation::getDeadZombie(
      kind, kind == ZOMBIE_PIT ? CATEGORY_BOSS : kind <= ZOMBIE_MINI ? CATEGORY_NORMAL : CATEGORY_MEDIUM);
  ASSERT_NE(corpse, nullptr);
  corpse->setTag(tag);
  corpse->setPosition(centre());
  layer_->addChild(corpse, TMorlDeadZombieAnimation::kZOrder);
  if (kind == ZOMBIE_PIT)
    corpse->playDeathForPitZombie();
  else
    corpse->playDeathByNuke();
}

}  // namespace gt_testing
