/*
 * Pins the static gun table from two sides: literal expected values for names, timings, bullet
 * types and effects, then a check that the frame names built from the table exist in the loaded
 * gun art. The value tests are plain TESTs that call TMorlGunTable directly and need no art. The
 * art test uses a fixture that fills the sprite frame cache before the body runs and destroys it
 * afterwards. Gun numbers run from 1 to 12, so the expected arrays are indexed with the number
 * minus one.
 */
#include "game/play/tmorl_gun_table.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/gfx/sprite_frame_cache.h"
#include "gun_fixture.h"

namespace {

// One expected row; lookups go through the gun field, so the order of the rows carries no meaning.
struct GunRowCase {
  int gun;
  const char* asset;
  const char* display;
  float lapTime;
  float bulletDelay;
  int bulletType;
  const char* image;
};

TEST(GunTableTest, EveryGunHasItsNamesLapTimeRateAndBulletType) {
  // Bullet type is not the gun number: guns 7 to 10 map to types 9, 10, 8 and 7, and gun 12 has
  // type 0. Delays written as 60 / n stay unrounded, for example 60 / 170 is about 0.353.
  const GunRowCase cases[] = {
      {1, "Drunkard", "Drunkard's Gun", 4.2f, 0.4f, 1, "Drunkard_Gun"},
      {2, "Powerbolt", "Powerbolt", 4.2f, 0.375f, 2, "Powerbolt_Gun"},
      {3, "Electro", "Electro Gun", 4.2f, 60.0f / 170, 3, "Electro_Gun"},
      {4, "Sonar", "Sonar Gun", 4.2f, 60.0f / 180, 4, "Sonar_Gun"},
      {5, "Pepper", "Pepper Gun", 4.3f, 60.0f / 170, 5, "Pepper_Gun"},
      {6, "Plasma", "Plasma Gun", 4.2f, 60.0f / 180, 6, "Plasma_Gun"},
      {7, "Sniper", "Sniper", 4.3f, 60.0f / 180, 9, "Sniper_Gun"},
      {8, "Zombiespray", "Acid Gun", 4.5f, 60.0f / 170, 10, "Zombiespray_Gun"},
      {9, "Jumboice", "Jumbo-ice Gun", 4.5f, 60.0f / 170, 8, "Jumboice_Gun"},
      {10, "Skullbow", "Skullbow Gun", 4.3f, 60.0f / 190, 7, "Skullbow_Gun_1"},
      {11, "Radical", "Radical Gun", 5.0f, 60.0f / 170, 11, "Radical_Gun"},
      {12, "Ultimate", "Ultimate Gun", 6.0f, 1.5f, 0, "Ultimate_Gun"},
  };
  for (const GunRowCase& c : cases) {
    SCOPED_TRACE(c.gun);
    EXPECT_EQ(TMorlGunTable::getAssetName(c.gun), c.asset);
    EXPECT_EQ(TMorlGunTable::getDisplayName(c.gun), c.display);
    EXPECT_FLOAT_EQ(TMorlGunTable::getLapTime(c.gun), c.lapTime);
    EXPECT_FLOAT_EQ(TMorlGunTable::getBulletDelay(c.gun), c.bulletDelay);
    EXPECT_EQ(TMorlGunTable::getBulletType(c.gun), c.bulletType);
    // The image is listed in full because it can't be derived from the asset name: gun 10 ends in
    // "_Gun_1", the others in "_Gun".
    EXPECT_EQ(TMorlGunTable::getGunImage(c.gun), c.image);
    EXPECT_EQ(TMorlGunTable::getBulletImage(c.gun), std::string(c.asset) + "_Bullet");
  }
}

TEST(GunTableTest, AValueOutsideTheTableIsNoGun) {
  for (int gun : {0, -1, 13, 99}) {
    SCOPED_TRACE(gun);
    EXPECT_EQ(TMorlGunTable::getGun(gun), nullptr);
    EXPECT_EQ(TMorlGunTable::getAssetName(gun), "");
    EXPECT_EQ(TMorlGunTable::getGunImage(gun), "");
    // The timings fall back to usable non-zero values, 6.0 and about 0.667. A lap time of 6.0
    // therefore doesn't reveal a bad number, since gun 12 has the same one; a null getGun does.
    EXPECT_FLOAT_EQ(TMorlGunTable::getLapTime(gun), 6.0f);
    EXPECT_FLOAT_EQ(TMorlGunTable::getBulletDelay(gun), 60.0f / 90);
    EXPECT_EQ(TMorlGunTable::getBulletType(gun), 0);
    EXPECT_EQ(TMorlGunTable::getSparkFrames(gun), 0);
    EXPECT_EQ(TMorlGunTable::getBulletHitEffect(gun).frames, 0);
  }
  EXPECT_EQ(TMorlGunTable::getBullet(0), nullptr);
  EXPECT_EQ(TMorlGunTable::getBullet(12), nullptr);
}

TEST(GunTableTest, TheCrossingTimesFillEighteenEntries) {
  // Entry type - 1 belongs to a type, so type 9 expects 0.8. Types 12 to 18 share 0.7, and the
  // neighbours 0 and 19 give zero.
  const float expected[] = {1.0f, 1.1f, 1.1f, 1.0f, 1.0f, 0.9f, 1.0f, 1.1f, 0.8f, 1.1f, 1.0f,
                            0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f};
  for (int type = 1; type <= 18; ++type)
    EXPECT_FLOAT_EQ(TMorlGunTable::getCrossingTime(type), expected[type - 1]) << "type " << type;
  EXPECT_EQ(TMorlGunTable::getCrossingTime(0), 0);
  EXPECT_EQ(TMorlGunTable::getCrossingTime(19), 0);
}

TEST(GunTableTest, TheTunedValuesStayWithinTheirRanges) {
  for (int gun = GUN_DRUNKARD; gun <= GUN_ULTIMATE; ++gun) {
    SCOPED_TRACE(gun);
    TMorlGunPlacement placement = TMorlGunTable::getPlacement(gun);
    EXPECT_GE(placement.muzzleX, 0.5f);
    EXPECT_LE(placement.muzzleX, 0.8f);
    // These are exact float comparisons, so a new scale step has to be added here as well.
    EXPECT_TRUE(placement.scale == 1.0f || placement.scale == 1.1f || placement.scale == 1.15f ||
                placement.scale == 1.2f);
    EXPECT_LT(placement.restAnchor.x, 0.5f) << "the bottom gun rests on its own side";
  }
  EXPECT_FLOAT_EQ(TMorlGunTable::getPlacement(GUN_NONE).muzzleX, TMorlGunTable::kDefaultMuzzleX);
}

TEST(GunTableTest, OnlyFourGunsHaveAMuzzleEffect) {
  for (int gun = GUN_DRUNKARD; gun <= GUN_ULTIMATE; ++gun) {
    TMorlMuzzleEffect effect = TMorlGunTable::getMuzzleEffect(gun);
    SCOPED_TRACE(gun);
    switch (gun) {
      case GUN_DRUNKARD:
        EXPECT_STREQ(effect.prefix, "Drunkard_Shoot_");
        EXPECT_FLOAT_EQ(effect.position.x, -1.4f);
        EXPECT_FLOAT_EQ(effect.position.y, 1.1f);
        break;
      case GUN_POWERBOLT:
        EXPECT_STREQ(effect.prefix, "Powerbolt_Shoot_");
        EXPECT_FLOAT_EQ(effect.position.x, -0.2f);
        EXPECT_FLOAT_EQ(effect.position.y, 0.58f);
        break;
      case GUN_PEPPER:
        EXPECT_STREQ(effect.prefix, "Peppergun_Smoke_");
        EXPECT_FLOAT_EQ(effect.position.x, -0.35f);
        EXPECT_FLOAT_EQ(effect.position.y, 0.6f);
        break;
      case GUN_SKULLBOW:
        EXPECT_STREQ(effect.prefix, "Skullbow_Gun_");
        EXPECT_TRUE(effect.onGun);
        break;
      default:
        // A gun that gains a muzzle effect needs its own case above, or it fails here.
        EXPECT_EQ(effect.prefix, nullptr);
    }
  }
}

TEST(GunTableTest, TheHitEffectsFollowTheGunNames) {
  // Both arrays need one entry per gun in number order: gun 6 reads index 5, giving 4 frames and
  // factor 1.0.
  const int frames[] = {8, 15, 10, 16, 12, 4, 17, 17, 14, 8, 14, 18};
  const float factors[] = {1.2f, 1.0f, 0.8f, 0.8f, 1.2f, 1.0f, 0.8f, 0.8f, 1.0f, 0.8f, 0.8f, 0.8f};
  for (int gun = GUN_DRUNKARD; gun <= GUN_ULTIMATE; ++gun) {
    TMorlBulletHitEffect effect = TMorlGunTable::getBulletHitEffect(gun);
    EXPECT_EQ(effect.prefix, TMorlGunTable::getAssetName(gun) + "_BulletHitEffect_");
    EXPECT_EQ(effect.frames, frames[gun - 1]) << gun;
    EXPECT_FLOAT_EQ(effect.sizeFactor, factors[gun - 1]) << gun;
  }
}

// The art must hold every frame the table names, or the game falls back to loose files.
class GunTableArtTest : public ::testing::Test {
protected:
  void SetUp() override { gt_testing::loadGunArt(); }
  // The cache is a shared instance, so it is dropped here to keep the loaded frames out of later
  // tests.
  void TearDown() override { engine::SpriteFrameCache::destroyInstance(); }
  static bool has(const std::string& frame) {
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame) != nullptr;
  }
};

TEST_F(GunTableArtTest, EveryNamedFrameIsInTheGunSheets) {
  for (int gun = GUN_DRUNKARD; gun <= GUN_ULTIMATE; ++gun) {
    SCOPED_TRACE(gun);
    EXPECT_TRUE(has(TMorlGunTable::getGunImage(gun)));
    // Type 0 is skipped because getBulletImage still builds a name for gun 12, "Ultimate_Bullet",
    // so a name alone doesn't promise a frame.
    if (TMorlGunTable::getBulletType(gun) != 0) {
      EXPECT_TRUE(has(TMorlGunTable::getBulletImage(gun)));
    }
    const int sparks = TMorlGunTable::getSparkFrames(gun);
    EXPECT_TRUE(has(TMorlGunTable::getSparkPrefix(gun) + std::to_string(sparks)));
    // Together with the line above this makes the count exact: with 8 sparks, frame 8 must exist
    // and frame 9 must not.
    EXPECT_FALSE(has(TMorlGunTable::getSparkPrefix(gun) + std::to_string(sparks + 1)));
    TMorlMuzzleEffect muzzle = TMorlGunTable::getMuzzleEffect(gun);
    // The prefix is a null pointer for guns without an effect and must not reach the string
    // concatenation.
    if (muzzle.prefix) {
      EXPECT_TRUE(has(muzzle.prefix + std::to_string(muzzle.frames)));
    }
    TMorlBulletHitEffect hit = TMorlGunTable::getBulletHitEffect(gun);
    // As with the muzzle effect, only the frame numbered by the count is looked up; the sheets may
    // hold more.
    EXPECT_TRUE(has(hit.prefix + std::to_string(hit.frames)));
  }
  EXPECT_EQ(TMorlGunTable::getSparkFrames(GUN_DRUNKARD), 8);
  EXPECT_EQ(TMorlGunTable::getSparkFrames(GUN_RADICAL), 8);
  EXPECT_EQ(TMorlGunTable::getSparkFrames(GUN_SNIPER), 9);
}

}  // namespace
