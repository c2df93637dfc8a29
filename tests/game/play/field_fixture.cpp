#include "field_fixture.h"

namespace gt_testing {

void FieldTest::SetUp() {
  StageTest::SetUp();
  world_ = addPhysicsWorld();
  ASSERT_NO_FATAL_FAILURE(loadSheets({"res/plist/BG/GamePlayBG1.plist", "res/plist/GamePlay/GamePlayer1.plist",
                                      "res/plist/UI/GameUI1.plist", "res/plist/GamePlay/PlayerIntro1.plist"}));
  gameManager();  // made now, so its start does not fall into a test's frames
}

}  // namespace gt_testing
