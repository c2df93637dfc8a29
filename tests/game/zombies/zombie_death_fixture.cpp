/*
 * Prepares the shared stage with a physics world, sprite sheets and the game manager, and names
 * the frame a node shows.
 */
#include "zombie_death_fixture.h"

#include "engine/scene/sprite.h"

namespace gt_testing {

void CorpseStageTest::SetUp() {
  StageTest::SetUp();
  world_ = addPhysicsWorld();
  // A fatal failure inside a helper ends only that helper; the wrapper ends SetUp() too.
  ASSERT_NO_FATAL_FAILURE(loadSheets(
      {"res/plist/BG/GamePlayBG1.plist", "res/plist/GamePlay/GamePlayer1.plist", "res/plist/UI/GameUI1.plist",
       "res/plist/GamePlay/PlayerIntro1.plist", "res/plist/Zombie/GameNormalZombie1.plist",
       "res/plist/Zombie/GameMediumZombie1.plist", "res/plist/Zombie/GameBossZombie1.plist",
       "res/plist/Zombie/GameBossZombie2.plist", "res/plist/Zombie/GamePitZombie1.plist"}));
  ASSERT_NO_FATAL_FAILURE(loadGunSheets());
  gameManager();  // made now, so its start does not fall into a test's frames
}

std::string CorpseStageTest::frameName(const engine::Node* node) {
  // A null node or a non-sprite gives null here, hence an empty name.
  const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
  return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : std::string();
}

}  // namespace gt_testing
