#include "field_fixture.h"

#include <cmath>
#include <cstdlib>

#include "engine/files/file_utils.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "framework/services/qvortalis_sound_manager.h"

namespace gt_testing {

namespace {
constexpr const char* kFieldSheets[] = {"res/plist/BG/GamePlayBG1.plist", "res/plist/GamePlay/GamePlayer1.plist",
                                        "res/plist/UI/GameUI1.plist", "res/plist/GamePlay/PlayerIntro1.plist"};
}

QvortalisSoundPlayer::EffectId FieldSoundRecorder::playEffect(const std::string& file) {
  played.push_back(file);
  return static_cast<EffectId>(played.size());
}

int FieldSoundRecorder::count(const std::string& name) const {
  int n = 0;
  for (const std::string& file : played) n += file == "res/sound/" + name + ".mp3";
  return n;
}

int FieldSoundRecorder::countStartingWith(const std::string& prefix) const {
  int n = 0;
  for (const std::string& file : played) n += file.rfind("res/sound/" + prefix, 0) == 0;
  return n;
}

void FieldTest::SetUp() {
  ProgressTest::SetUp();
  QVortalisSoundManager::setSoundPlayer(&sounds_);
  world_ = engine::PhysicsWorld::createFor(scene());
  world_->setGravity({0, 0});
  const char* resources = std::getenv("GT_RESOURCES");
  ASSERT_NE(resources, nullptr) << "the tests read the generated sheets from GT_RESOURCES";
  engine::FileUtils::getInstance()->setResourceRoot(resources);
  for (const char* sheet : kFieldSheets)
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
  gameManager();  // made now, so its start does not fall into a test's frames
}

void FieldTest::TearDown() {
  ProgressTest::TearDown();
  QVortalisSoundManager::setSoundPlayer(nullptr);
}

void FieldTest::runFor(float seconds, float dt) { frames(static_cast<int>(std::ceil(seconds / dt - 1e-4f)), dt); }

engine::Size FieldTest::visibleSize() const { return TMorlGameManager::getInstance()->getVisibleSize(); }

engine::Vec2 FieldTest::screen(float fx, float fy) const {
  return TMorlGameManager::getInstance()->getScreenPosition(fx, fy);
}

}  // namespace gt_testing
