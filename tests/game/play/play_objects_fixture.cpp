/*
 * Puts the play layer into the test scene and runs it up to the point where energy is being
 * released. The remaining helpers read frame names and world positions back from the nodes.
 */
#include "play_objects_fixture.h"

#include "engine/gfx/sprite_frame.h"
#include "game/play/tmorl_coin_base.h"
#include "game/play/tmorl_energy.h"
#include "game/play/tmorl_energy_base.h"
#include "game/play/tmorl_player.h"

namespace gt_testing {

void PlayObjectsTest::TearDown() {
  TMorlGamePlayBase::destroyInstance();
  FieldTest::TearDown();
}

TMorlGamePlayBase* PlayObjectsTest::field() {
  // Reuses a layer that already exists, so repeated calls never add it to the scene twice.
  if (TMorlGamePlayBase* existing = TMorlGamePlayBase::getExistingGamePlayLayer()) return existing;
  TMorlGamePlayBase* layer = TMorlGamePlayBase::getGamePlayLayer();
  scene()->addChild(layer, 4);
  return layer;
}

void PlayObjectsTest::startGame() {
  TMorlGameManager::getInstance()->setGameStarted(true);
  TMorlGameManager::getInstance()->setGameFailure(false);
}

void PlayObjectsTest::startStage() {
  TMorlGamePlayBase* layer = field();
  layer->uiForGameMenu();
  // Stops after 600 frames at the latest, so a stage that never gets going fails the assertion
  // below instead of hanging.
  for (int i = 0; i < 600 && !layer->getEnergyBase()->getReleasing(); ++i) frame(kFrame);
  ASSERT_TRUE(layer->getEnergyBase()->getReleasing());
  ASSERT_NE(layer->getPlayer(), nullptr);
  layer->getPlayer()->gamePaused();
}

std::string PlayObjectsTest::frameOf(const engine::Sprite* sprite) {
  // Accepts null, which lets countShowing() pass children that are not sprites.
  return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : "";
}

engine::Vec2 PlayObjectsTest::worldOf(const engine::Node* node) {
  return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

int PlayObjectsTest::countShowing(const engine::Node* parent, const std::string& frame) {
  int n = 0;
  for (engine::Node* child : parent->getChildren()) n += frameOf(dynamic_cast<engine::Sprite*>(child)) == frame;
  return n;
}

}  // namespace gt_testing
