/*
 * Sets up a popup test so that the popup manager gets its popups from the maker installed in
 * SetUp, which looks up the height for the type, keeps a reference to the new popup and then
 * passes it to the test's hook. TearDown ends open touches first and drops the manager and the
 * kept popups before the base state goes. The other methods drive a running test: time in whole
 * frames, taps through the dispatcher, music through the sound manager.
 */
#include "popup_fixture.h"

#include <cmath>
#include <cstdlib>

#include "engine/app/director.h"
#include "engine/files/file_utils.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "framework/qvortalis_popup_maker.h"
#include "framework/services/qvortalis_sound_manager.h"

namespace gt_testing {

TestPopup* TestPopup::create(enumPopupTypes type, float height, bool withTitle) {
  auto* popup = new TestPopup();
  popup->initBase(type, withTitle);  // hands the first reference to the pool
  // Only the difference is added: a 400 high board asked to be 500 grows by 100.
  if (height > 0) {
    popup->addContentSize({0, height - popup->getPopupSize().height});
    popup->setScaleBasedOnParent();
  }
  popup->addUIDetails();
  return popup;
}

void PopupTest::SetUp() {
  ProgressTest::SetUp();
  QVortalisSoundManager::setSoundPlayer(&sounds);
  const char* resources = std::getenv("GT_RESOURCES");
  ASSERT_NE(resources, nullptr) << "the tests read the generated sheets from GT_RESOURCES";
  engine::FileUtils::getInstance()->setResourceRoot(resources);
  ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/plist/UI/GameUI1.plist"));
  gameManager();  // made now, so its start does not fall into a test's frames

  setPopupMaker([this](enumPopupTypes type) -> QvortalisPopupBase* {
    if (type < POPUP_GAME_RESULT || type > POPUP_FRIENDS_SCORES || unbuilt.count(type)) return nullptr;
    auto found = popupHeight.find(type);
    TestPopup* popup = TestPopup::create(type, found == popupHeight.end() ? 0 : found->second);
    made_.emplace_back(popup);
    // create has already run addUIDetails, so the hook sees a popup with its details counted.
    if (onMake) onMake(popup);
    return popup;
  });
  QvortalisPopupManager* manager = QvortalisPopupManager::getInstance();
  // No base scene here: the stand-in scene holds the manager, so its actions run.
  if (!manager->getParent()) scene()->addChild(manager, QvortalisPopupManager::kSceneZOrder);
}

void PopupTest::TearDown() {
  engine::Director::getInstance()->getEventDispatcher()->cancelAllTouches();
  setPopupMaker(nullptr);
  QvortalisPopupManager::destroyInstance();
  made_.clear();
  ProgressTest::TearDown();
  QVortalisSoundManager::setSoundPlayer(nullptr);
}

// Rounds up to whole frames. The small subtraction absorbs float error: 0.25 s is 15 frames, and a
// quotient a hair above 15 would otherwise run a 16th.
void PopupTest::runFor(float seconds) {
  frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-4f)), kFrame);
}

void PopupTest::tap(engine::Vec2 point) {
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  dispatcher->touchesBegan(1, point);
  dispatcher->touchesEnded(1, point);
}

engine::Size PopupTest::visibleSize() const { return TMorlGameManager::getInstance()->getVisibleSize(); }

void PopupTest::startMusic() {
  TMorlGameManager::getInstance()->setPlaySound(true);
  QVortalisSoundManager::getInstance()->playMenuBGMusic();
}

}  // namespace gt_testing
