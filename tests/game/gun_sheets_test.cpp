/*
 * Checks which sprite sheet belongs to each gun number and which sheets are wanted together for a
 * given gun.
 */
#include "game/gun_sheets.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(GunSheetsTest, EveryGunHasItsSheet) {
  EXPECT_EQ(getGunSheetPath(1), "res/plist/Guns/Drunkard.plist");
  EXPECT_EQ(getGunSheetPath(8), "res/plist/Guns/Zombiespray.plist");
  EXPECT_EQ(getGunSheetPath(11), "res/plist/Guns/Radical.plist");
  EXPECT_EQ(getGunSheetPath(12), "res/plist/Guns/Ultimate.plist");
  // Valid guns are 1 to 12; the numbers just outside give an empty path.
  EXPECT_EQ(getGunSheetPath(0), "");
  EXPECT_EQ(getGunSheetPath(13), "");
}

TEST(GunSheetsTest, TheWindowIsTheGunAndThreeAboveUpToGunEleven) {
  using Guns = std::vector<int>;
  EXPECT_EQ(getGunSheetWindow(1), (Guns{1, 2, 3, 4}));
  EXPECT_EQ(getGunSheetWindow(7), (Guns{7, 8, 9, 10}));
  EXPECT_EQ(getGunSheetWindow(8), (Guns{8, 9, 10, 11}));
  // The window would reach 12 but is cut at 11; gun 12 itself gets an empty window.
  EXPECT_EQ(getGunSheetWindow(9), (Guns{9, 10, 11}));
  EXPECT_EQ(getGunSheetWindow(11), (Guns{11}));
  EXPECT_EQ(getGunSheetWindow(12), (Guns{}));
}

}  // namespace
