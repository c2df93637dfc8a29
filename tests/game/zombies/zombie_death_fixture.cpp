#include "zombie_death_fixture.h"

#include <cmath>
#include <cstdlib>

#include "engine/files/file_utils.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/scene/sprite.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "game/gun_sheets.h"

namespace gt_testing {

namespace {
constexpr const char* kSheets[] = {
    "res/plist/BG/GamePlayBG1.plist",           "res/plist/GamePlay/GamePlayer1.plist",
    "res/plist/UI/GameUI1.plist",               "res/plist/GamePlay/PlayerIntro1.plist",
    "res/plist/Zombie/GameNormalZombie1.plist", "res/plist/Zombie/GameMediumZombie1.plist",
    "res/plist/Zombie/GameBossZombie1.plist",   "res/plist/Zombie/GameBossZombie2.plist",
    "res/plist/Zombie/GamePitZombie1.plist"};
}  // namespace

void CorpseStageTest::SetUp() {
  ProgressTest::SetUp();
  QVortalisSoundManager::setSoundPlayer(&sounds_);
  world_ = engine::PhysicsWorld::createFor(scene());
  world_->setGravity({0, 0});
  const char* resources = std::getenv("GT_RESOURCES");
  ASSERT_NE(resources, nullptr) << "the tests read the generated sheets from GT_RESOURCES";
  engine::FileUtils::getInstance()->setResourceRoot(resources);
  for (const char* sheet : kSheets)
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
  for (int gun = GUN_DRUNKARD; gun <= GUN_ULTIMATE; ++gun)
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(getGunSheetPath(gun))) << gun;
  gameManager();  // made now, so its start does not fall into a test's frames
}

void CorpseStageTest::TearDown() {
  ProgressTest::TearDown();
  QVortalisSoundManager::setSoundPlayer(nullptr);
}

void CorpseStageTest::runFor(float seconds, float dt) {
  frames(static_cast<int>(std::ceil(seconds / dt - 1e-4f)), dt);
}

engine::Size CorpseStageTest::visibleSize() const { return TMorlGameManager::getInstance()->getVisibleSize(); }

engine::Vec2 CorpseStageTest::screen(float fx, float fy) const {
  return TMorlGameManager::getInstance()->getScreenPosition(fx, fy);
}

std::string CorpseStageTest::frameName(const engine::Node* node) {
  const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
  return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : std::string();
}

}  // namespace gt_testing
