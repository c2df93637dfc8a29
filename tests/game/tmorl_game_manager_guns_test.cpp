// The progress manager's guns: renting (with the sheets it keeps loaded), bonus guns and the way
// back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/file_utils.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/gfx/texture_cache.h"
#include "game/gun_sheets.h"
#include "game/tmorl_game_manager.h"
#include "progress_fixture.h"

namespace {

// The progress stage with a resource folder that holds a one-frame sheet for every gun.
class GunManagerTest : public gt_testing::ProgressTest {
protected:
  // The old resource root is saved before anything can fail, because TearDown also runs after a
  // fatal failure in SetUp and puts that value back. The new root is set only once all twelve
  // sheets and their images exist.
  void SetUp() override {
    ProgressTest::SetUp();
    oldRoot_ = engine::FileUtils::getInstance()->getResourceRoot();
    std::string root = folder() + "/resources";
    std::filesystem::create_directories(root + "/res/plist/Guns");
    for (int gun = 1; gun <= 12; ++gun) {
      std::string path = root + "/" + getGunSheetPath(gun);
      std::string name = std::filesystem::path(path).stem().string();
      // The stream is a temporary, so the sheet is flushed and closed at the end of this
      // statement, before anything can load it.
      std::ofstream(path) << sheetText(name);
      ASSERT_TRUE(engine::saveImageFile(engine::Image(2, 2), root + "/res/plist/Guns/" + name + ".png"));
    }
    engine::FileUtils::getInstance()->setResourceRoot(root);
  }
  // The base teardown comes first and destroys the manager. The texture cache then goes too, so
  // images loaded from this test's folder do not stay behind for the next test.
  void TearDown() override {
    ProgressTest::TearDown();
    engine::TextureCache::destroyInstance();
    engine::FileUtils::getInstance()->setResourceRoot(oldRoot_);
  }

  // The guns whose sheets are in the frame cache.
  static std::vector<int> loadedGuns() {
    // Gun 12 is scanned as well, so a wrongly loaded Ultimate sheet would show up. The ascending
    // order lets tests compare with a plain sorted list.
    std::vector<int> guns;
    for (int gun = 1; gun <= 12; ++gun)
      if (engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(getGunSheetPath(gun)))
        guns.push_back(gun);
    return guns;
  }

private:
  static std::string sheetText(const std::string& name) {
    // The single frame covers the whole 2x2 image. The texture is given by bare file name, which
    // is why SetUp saves the image in the sheets' folder.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>frames</key><dict><key>" + name + "_Gun</key><dict>"
           "<key>frame</key><string>{{0,0},{2,2}}</string><key>offset</key><string>{0,0}</string>"
           "<key>rotated</key><false/><key>sourceSize</key><string>{2,2}</string></dict></dict>"
           "<key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>" + name + ".png</string></dict></dict></plist>\n";
  }
  std::string oldRoot_;
};

using Guns = std::vector<int>;

TEST_F(GunManagerTest, RentingSwapsTheSheetsAroundTheRentedGun) {
  TMorlGameManager* manager = gameManager();
  // Renting gun g keeps the sheets g to g + 3 loaded, cut off at gun 11. Gun 1 therefore loads 1
  // to 4.
  manager->setPlayerGunByRent(GUN_DRUNKARD);
  EXPECT_EQ(loadedGuns(), (Guns{1, 2, 3, 4}));

  // Gun 9 would reach to 12, but the window ends at 11, and the sheets of guns 1 to 4 must be
  // gone.
  manager->setPlayerGunByRent(GUN_JUMBOICE);
  EXPECT_EQ(manager->getGiftGun(), GUN_JUMBOICE);
  EXPECT_EQ(manager->getPlayerGun(), GUN_JUMBOICE);
  EXPECT_EQ(loadedGuns(), (Guns{9, 10, 11}));  // never the Ultimate sheet

  manager->setPlayerGunByRent(GUN_SONAR);
  EXPECT_EQ(loadedGuns(), (Guns{4, 5, 6, 7}));
  // Going from 4 to 7 over to 7 to 10, sheet 7 belongs to both windows and must still be loaded
  // after the swap, while 4, 5 and 6 are dropped.
  manager->setPlayerGunByRent(GUN_SNIPER);  // the windows overlap
  EXPECT_EQ(loadedGuns(), (Guns{7, 8, 9, 10}));
  manager->setPlayerGunByRent(GUN_RADICAL);
  EXPECT_EQ(loadedGuns(), (Guns{11}));
}

TEST_F(GunManagerTest, ABonusGunGoesBackToTheGunInHand) {
  TMorlGameManager* manager = gameManager();
  manager->setPlayerGunByRent(GUN_POWERBOLT);
  // A bonus replaces only the gun in hand. The gun held before is remembered as the previous gun,
  // and the rented gift gun stays as it was.
  manager->setPlayerGunByBonus(GUN_SNIPER);
  EXPECT_TRUE(manager->getHasBonusGun());
  EXPECT_EQ(manager->getPlayerGun(), GUN_SNIPER);
  EXPECT_EQ(manager->getPreviousGun(), GUN_POWERBOLT);
  EXPECT_EQ(manager->getGiftGun(), GUN_POWERBOLT);

  // The expectation has to be set before the call it watches. Going back from the bonus must ask
  // for this sound exactly once.
  EXPECT_CALL(services, playPlayerGunPreviousSFX()).Times(1);
  manager->setPlayerGunToDefault();
  EXPECT_FALSE(manager->getHasBonusGun());
  EXPECT_EQ(manager->getPlayerGun(), GUN_POWERBOLT);
  EXPECT_EQ(manager->getPreviousGun(), GUN_NONE);
}

TEST_F(GunManagerTest, TheWayBackWithoutABonusKeepsAGunInHand) {
  TMorlGameManager* manager = gameManager();
  manager->setPlayerGunByRent(GUN_PEPPER);
  // No bonus was given, so there is no gun to go back to, and the call must leave the rented gun
  // in hand rather than GUN_NONE.
  manager->setPlayerGunToDefault();
  EXPECT_EQ(manager->getPlayerGun(), GUN_PEPPER);
}

TEST_F(GunManagerTest, TheEndOfAGameDropsTheBonusAndRentsGunOne) {
  TMorlGameManager* manager = gameManager();
  manager->setPlayerGunByRent(GUN_PLASMA);
  manager->setPlayerGunByBonus(GUN_RADICAL);
  manager->handleGameRestart();
  // The failed game rents gun 1 again, which also brings the loaded sheets back to 1 to 4. The
  // checks follow both calls, so they fix the final state and not which call dropped the bonus.
  manager->handleGameFailed();
  EXPECT_FALSE(manager->getHasBonusGun());
  EXPECT_EQ(manager->getPreviousGun(), GUN_NONE);
  EXPECT_EQ(manager->getPlayerGun(), GUN_DRUNKARD);
  EXPECT_EQ(manager->getGiftGun(), GUN_DRUNKARD);
  EXPECT_EQ(loadedGuns(), (Guns{1, 2, 3, 4}));

  manager->setPlayerGunByBonus(GUN_ACID);
  // Unlike setPlayerGunToDefault, which also clears the previous gun to GUN_NONE, this leaves the
  // previous gun in place.
  manager->resetBonusGun();
  EXPECT_FALSE(manager->getHasBonusGun());
  EXPECT_EQ(manager->getPreviousGun(), GUN_DRUNKARD);  // only the flag is dropped
}

TEST_F(GunManagerTest, GunsOutsideTheArmouryBecomeGunOne) {
  TMorlGameManager* manager = gameManager();
  struct Case {
    int gun;
    enumGunType held;
  };
  // Accepted guns run from 1 to 11. Number 12 is refused like 0, 13 and -3, and each of these
  // turns into gun 1.
  for (Case c : {Case{0, GUN_DRUNKARD}, Case{12, GUN_DRUNKARD}, Case{13, GUN_DRUNKARD},
                 Case{-3, GUN_DRUNKARD}, Case{11, GUN_RADICAL}, Case{6, GUN_PLASMA}}) {
    auto gun = static_cast<enumGunType>(c.gun);
    // All three ways of handing out a gun must apply the same range rule. The manager is not reset
    // between cases, so each starts with the bonus left by the one before.
    manager->setPlayerGun(gun);
    EXPECT_EQ(manager->getPlayerGun(), c.held) << c.gun;
    manager->setPlayerGunByRent(gun);
    EXPECT_EQ(manager->getGiftGun(), c.held) << c.gun;
    manager->setPlayerGunByBonus(gun);
    EXPECT_EQ(manager->getPlayerGun(), c.held) << c.gun;
  }
}

}  // namespace
