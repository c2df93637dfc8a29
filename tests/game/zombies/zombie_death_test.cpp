/*
 * Follows corpses from the moment they are laid until they leave the layer, and checks what is
 * shown, when the kill counts and what it pays. Each test lays a corpse in the zombie layer,
 * starts one of its death animations and steps through short frames, noting the names of the
 * sprite frames that appear. After most guns the kill counts when the explosion ends and the ash
 * begins; after the ice gun, a nuke, thunder or the pit zombie's death it counts at once. Coins
 * are settled when the corpse is made and reach the player with the kill.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_progress_types.h"
#include "game/play/tmorl_field_seams.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/zombies/tmorl_zombie_control_layer.h"
#include "game/zombies/tmorl_zombie_field_link.h"
#include "game/zombies/tmorl_zombie_death.h"
#include "game/zombies/tmorl_zombie_kind_table.h"
#include "zombie_death_fixture.h"

namespace gt_testing {
namespace {

// The play field with its zombie layer, and corpses laid in that layer as the dying zombies lay
// them. Frames are short (5 ms) so that every explosion frame of 0.02 s shows.
class ZombieDeathTest : public CorpseStageTest {
protected:
  // An explosion frame of 0.02 s lasts four of these steps, so none can slip by between two looks.
  static constexpr float kStep = 0.005f;

  void SetUp() override {
    CorpseStageTest::SetUp();
    // The seam has to be filled before the play layer is made, or the layer would find no zombie
    // logic to take in.
    TMorlFieldSeams::zombies().fill(&link_);
    field_ = TMorlGamePlayBase::getGamePlayLayer();
    scene()->addChild(field_, 4);
    zombies_ = dynamic_cast<TMorlZombieControlLayer*>(field_->getZombieLogicBase());
    ASSERT_NE(zombies_, nullptr);
  }
  void TearDown() override {
    TMorlGamePlayBase::destroyInstance();
    TMorlFieldSeams::clear();
    CorpseStageTest::TearDown();
  }

  // A corpse of `kind` in the zombie layer at screen fractions `at`, as a dying zombie leaves it.
  engine::RefPtr<TMorlDeadZombieAnimation> lay(enumZombieType kind, engine::Vec2 at = kFar) {
    engine::RefPtr<TMorlDeadZombieAnimation> corpse(
        TMorlDeadZombieAnimation::getDeadZombie(kind, TMorlZombieKindTable::category(kind)));
    corpse->setPosition(screen(at.x, at.y));
    // Any angle but 0 will do: the bullet test checks that the death animation leaves it as it
    // was.
    corpse->setRotation(35);
    zombies_->addChild(corpse.get(), TMorlDeadZombieAnimation::kZOrder);
    return corpse;
  }
  int kills() const { return zombies_->getKilledZombieCount(); }
  int coins() { return gameManager()->getCoinCollected(); }
  // The manager's own tally of kills, kept apart from the layer's count, so a kill has to show up
  // in both.
  int gravetally() { return gameManager()->getCurrentProgressValue(PROGRESS_ZOMBIE_KILLED); }
  // The explosion is a child sprite of the corpse; null means that no explosion is showing.
  static engine::Sprite* explosionOf(TMorlDeadZombieAnimation* corpse) {
    for (engine::Node* child : corpse->getChildren())
      if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) return sprite;
    return nullptr;
  }
  static std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
  }
  // Adds a name only when it differs from the last one, so a frame that stays for several steps is
  // listed once. A frame that came back later would be listed again and spoil the comparison.
  static void noteFrame(std::vector<std::string>& shown, const std::string& name) {
    if (!name.empty() && (shown.empty() || shown.back() != name)) shown.push_back(name);
  }

  static constexpr engine::Vec2 kFar{0.85f, 0.5f};    // well away from the barrel
  // The limit is 0.25 x 0.5 = 0.125 of the screen's width. This point is 0.02 from the centre and
  // so close; kFar is 0.35 away.
  static constexpr engine::Vec2 kClose{0.52f, 0.5f};  // within 0.25 x the centre's x of it

  TMorlGamePlayBase* field_ = nullptr;
  TMorlZombieFieldLink link_;
  TMorlZombieControlLayer* zombies_ = nullptr;
};

// --- a bullet kill, gun by gun ----------------------------------------------------------------

struct BulletKillCase {
  enumGunType gun;
  // The start of the gun's frame names: "Drunkard" stands for Drunkard_Explosion_1 to
  // Drunkard_Explosion_15.
  const char* asset;
  enumZombieType kind;
  engine::Vec2 at;
  int explosionFrames;
  float delay;       // s per explosion frame
  float sizeFactor;  // explosion scale = corpse frame height / (explosion frame height x this)
  bool faded;        // the corpse at opacity 153
  // Seconds each ash frame shows. The whole ash lasts the same for all kinds, so a kind with more
  // frames shows each for a shorter time.
  float ashFrameDelay;
};

// The length of the whole ash in seconds. With 14 frames each one shows for 0.04 s; close to the
// barrel it runs in 0.4 of the time, 0.224 s.
constexpr float kAsh = 0.56f;

TEST_F(ZombieDeathTest, EachGunExplodesOverTheCorpseThenTheAshCountsTheKillOnceAndTheCorpseGoes) {
  // The size factor is a divisor, so a smaller one draws a larger explosion: 0.5, 0.3 and 0.2 are
  // the values by category, and extra factors for the gun or the kind are multiplied in. The
  // Plasma on the Box comes to 0.2535, the Sniper on the Wheel to 0.39.
  const BulletKillCase cases[] = {
      {GUN_DRUNKARD, "Drunkard", ZOMBIE_BOTTLE, kFar, 15, 0.04f, 0.5f, false, kAsh / 18},
      {GUN_POWERBOLT, "Powerbolt", ZOMBIE_CABLE, kFar, 17, 0.04f, 0.5f, false, kAsh / 17},
      {GUN_ELECTRO, "Electro", ZOMBIE_DOOR, kFar, 11, 0.04f, 0.5f, false, kAsh / 14},
      {GUN_SONAR, "Sonar", ZOMBIE_MINI, kFar, 10, 0.04f, 0.5f, false, kAsh / 20},
      {GUN_PEPPER, "Pepper", ZOMBIE_BLINDFOLDED, kFar, 11, 0.04f, 0.3f, false, kAsh / 16},
      // The Plasma always runs fast over a faded corpse, and draws larger; the Box draws smaller.
      {GUN_PLASMA, "Plasma", ZOMBIE_BOX, kFar, 25, 0.02f, 0.3f * 0.65f * 1.3f, true, kAsh / 18},
      {GUN_SNIPER, "Sniper", ZOMBIE_WHEEL, kFar, 20, 0.04f, 0.3f * 1.3f, false, kAsh / 16},
      {GUN_ACID, "Zombiespray", ZOMBIE_PAPERBOY, kFar, 16, 0.04f, 0.3f, false, kAsh / 14},
      {GUN_SKULLBOW, "Skullbow", ZOMBIE_CHEF, kFar, 18, 0.04f, 0.3f, false, kAsh / 16},
      {GUN_RADICAL, "Radical", ZOMBIE_LOLLIPOP, kFar, 18, 0.04f, 0.2f, false, kAsh / 16},
      // Close to the barrel: a fast explosion and a fast ash over a faded corpse.
      {GUN_DRUNKARD, "Drunkard", ZOMBIE_NURSE, kClose, 15, 0.02f, 0.2f, true, kAsh / 14 * 0.4f},
      {GUN_RADICAL, "Radical", ZOMBIE_TOMATO, kClose, 18, 0.02f, 0.3f, true, kAsh / 18 * 0.4f},
  };
  for (const BulletKillCase& c : cases) {
    const std::string kind = TMorlZombieKindTable::kindName(c.kind);
    SCOPED_TRACE(std::string(c.asset) + " on " + kind);
    gameManager()->setPlayerGun(c.gun);
    // Rows share one field and its counters keep growing, so each row compares with the values it
    // started from.
    const int killsBefore = kills(), coinsBefore = coins(), gravetallyBefore = gravetally();
    engine::RefPtr<TMorlDeadZombieAnimation> corpse = lay(c.kind, c.at);
    const int paid = corpse->getCoinRelease();
    corpse->playDeathAnimation();

    EXPECT_EQ(corpse->getScaleX(), 2.0f);
    EXPECT_EQ(corpse->getRotation(), 35.0f);
    // 153 is 0.6 x 255.
    EXPECT_EQ(corpse->getOpacity(), c.faded ? 153 : 255);
    engine::Sprite* explosion = explosionOf(corpse.get());
    ASSERT_NE(explosion, nullptr);
    EXPECT_EQ(frameName(explosion), std::string(c.asset) + "_Explosion_1");
    const float corpseHeight = corpse->getContentSize().height;
    const float explosionHeight = explosion->getContentSize().height;
    EXPECT_NEAR(explosion->getScaleX(), corpseHeight / (explosionHeight * c.sizeFactor), 1e-3f);
    EXPECT_NEAR(explosion->getScaleY(), corpseHeight / (explosionHeight * c.sizeFactor), 1e-3f);
    EXPECT_EQ(explosion->getPosition(), engine::Vec2(corpse->getContentSize().width / 2, corpseHeight / 2));
    // The explosion leaves the corpse during the loop below; this reference keeps it alive so that
    // its parent can still be asked for.
    engine::RefPtr<engine::Sprite> keepExplosion(explosion);

    // Frame by frame until the corpse has gone, noting when the kill counted and what showed.
    std::vector<std::string> explosionShown, ashShown;
    float killedAt = -1, goneAt = -1;
    // The longest row, the Sniper's, takes 20 x 0.04 + 0.56 = 1.36 s, so 3 s is ample. A corpse
    // that never goes leaves goneAt at -1 and fails the checks.
    for (float t = 0; t < 3.0f && goneAt < 0; t += kStep) {
      frame(kStep);
      if (killedAt < 0 && kills() > killsBefore) {
        killedAt = t;
        EXPECT_EQ(coins() - coinsBefore, paid) << "coins come with the kill";
      }
      if (explosion->getParent()) noteFrame(explosionShown, frameName(explosion));
      // Noted from the kill on, because until then the corpse shows the frame it was laid with,
      // which is not part of the ash.
      if (killedAt >= 0) noteFrame(ashShown, frameName(corpse.get()));
      if (!corpse->getParent()) goneAt = t;
    }
    EXPECT_EQ(explosionShown, numbered(std::string(c.asset) + "_Explosion_", c.explosionFrames));
    // The kill counts as the last explosion frame ends: 15 frames of 0.04 s put it at 0.6 s for
    // the first row. Two steps of slack allow for when the loop looks.
    EXPECT_NEAR(killedAt, c.explosionFrames * c.delay, 2 * kStep);
    EXPECT_EQ(ashShown, numbered(kind + "_Death_", TMorlDeadZombieAnimation::getDeathFrames(c.kind)));
    // Measured from the kill, so an error in the explosion's length does not show up here a second
    // time.
    EXPECT_NEAR(goneAt - killedAt, c.ashFrameDelay * TMorlDeadZombieAnimation::getDeathFrames(c.kind), 3 * kStep);
    EXPECT_EQ(corpse->getOpacity(), c.faded ? 153 : 255);
    EXPECT_EQ(explosion->getParent(), nullptr);
    EXPECT_EQ(kills(), killsBefore + 1);
    EXPECT_EQ(gravetally(), gravetallyBefore + 1);
    EXPECT_EQ(coins() - coinsBefore, paid);
  }
}

struct IceCase {
  enumZombieType kind;
  engine::Vec2 at;
  float delay;
  float sizeFactor;
};

// Ice turns the usual order round: the kill and its coins come first, then the corpse stays
// frozen, fades and goes while the ice plays over it.
TEST_F(ZombieDeathTest, AJumboiceKillCountsAtOnceAndTheFrozenCorpseMeltsWithoutAsh) {
  const IceCase cases[] = {
      {ZOMBIE_CABLE, kFar, 0.04f, 0.5f * 1.3f},
      {ZOMBIE_WHEEL, kFar, 0.04f, 0.3f * 1.3f * 1.3f},
      {ZOMBIE_DRILLER, kClose, 0.02f, 0.2f * 1.3f},
  };
  gameManager()->setPlayerGun(GUN_JUMBOICE);
  for (const IceCase& c : cases) {
    SCOPED_TRACE(TMorlZombieKindTable::kindName(c.kind));
    const int killsBefore = kills(), coinsBefore = coins();
    engine::RefPtr<TMorlDeadZombieAnimation> corpse = lay(c.kind, c.at);
    corpse->playDeathAnimation();
    EXPECT_EQ(kills(), killsBefore + 1) << "counted before any frame runs";
    EXPECT_EQ(coins() - coinsBefore, corpse->getCoinRelease());
    engine::RefPtr<engine::Sprite> ice(explosionOf(corpse.get()));
    ASSERT_NE(ice.get(), nullptr);
    EXPECT_NEAR(ice->getScaleX(), corpse->getContentSize().height / (ice->getContentSize().height * c.sizeFactor), 1e-3f);
    // The frame the corpse was laid with; it must still show at the end, as no ash may play.
    const std::string deathFrame = frameName(corpse.get());

    // 12 delays frozen, then the melt over 9 delays; the ice plays after the same 12 delays.
    std::vector<std::string> iceShown;
    float meltStarted = -1, goneAt = -1;
    for (float t = 0; t < 2.0f && goneAt < 0; t += kStep) {
      frame(kStep);
      // The melt is seen as the first drop below the opacity the corpse began with, which is 153
      // close to the barrel and 255 elsewhere.
      if (meltStarted < 0 && corpse->getOpacity() < 255 * (c.at == kClose ? 153.0f / 255 : 1.0f)) meltStarted = t;
      if (ice->getParent()) noteFrame(iceShown, frameName(ice.get()));
      if (!corpse->getParent()) goneAt = t;
      EXPECT_EQ(frameName(corpse.get()), deathFrame) << "no ash after ice";
    }
    // At 0.04 s a delay the melt starts at 0.48 s and the corpse goes at 0.84 s; close to the
    // barrel it is 0.24 s and 0.42 s.
    EXPECT_NEAR(meltStarted, 12 * c.delay, 2 * kStep);
    EXPECT_NEAR(goneAt, 21 * c.delay, 2 * kStep);
    // The ice's own 11 frames start after 12 delays, one a delay: the melted corpse takes them
    // away at 21, as the 10th is due.
    ASSERT_GE(iceShown.size(), 9u);
    // Nine or ten, because the tenth frame is due just as the corpse goes, and rounding decides
    // which of the two comes first.
    ASSERT_LE(iceShown.size(), 10u);
    EXPECT_EQ(iceShown, numbered("Jumboice_Explosion_", static_cast<int>(iceShown.size())));
    EXPECT_EQ(kills(), killsBefore + 1);
    EXPECT_EQ(coins() - coinsBefore, corpse->getCoinRelease());
  }
}

// --- nuke, thunder and the pit zombie ---------------------------------------------------------

TEST_F(ZombieDeathTest, NukeAndThunderKillsCountAtOnceAndShowOnlyTheAsh) {
  struct Case {
    const char* how;
    // A pointer to the member function, so that both ways to die run through the same checks.
    void (TMorlDeadZombieAnimation::*play)();
    enumZombieType kind;
    engine::Vec2 at;
    float ash;  // s
  };
  const Case cases[] = {
      {"nuke", &TMorlDeadZombieAnimation::playDeathByNuke, ZOMBIE_BOTTLE, kFar, kAsh},
      {"nuke", &TMorlDeadZombieAnimation::playDeathByNuke, ZOMBIE_RUGBY, kClose, kAsh * 0.4f},
      {"thunder", &TMorlDeadZombieAnimation::playDeathByThunder, ZOMBIE_MINI, kFar, kAsh},
      {"thunder", &TMorlDeadZombieAnimation::playDeathByThunder, ZOMBIE_CHEF, kClose, kAsh * 0.4f},
  };
  gameManager()->setPlayerGun(GUN_PLASMA);  // a gun that would otherwise show
  for (const Case& c : cases) {
    const std::string kind = TMorlZombieKindTable::kindName(c.kind);
    SCOPED_TRACE(std::string(c.how) + " on " + kind);
    const int killsBefore = kills(), coinsBefore = coins();
    engine::RefPtr<TMorlDeadZombieAnimation> corpse = lay(c.kind, c.at);
    (corpse.get()->*c.play)();
    // No frame has run yet, so the kill and its coins must come from the call itself.
    EXPECT_EQ(kills(), killsBefore + 1);
    EXPECT_EQ(coins() - coinsBefore, corpse->getCoinRelease());
    EXPECT_EQ(corpse->getChildrenCount(), 0u) << "no gun explosion";
    EXPECT_EQ(corpse->getOpacity(), c.at == kClose ? 153 : 255);
    std::vector<std::string> ashShown;
    const float gone = secondsUntil(
        [&] {
          // The condition is tested before each frame as well, so the first ash frame is noted at
          // time 0, before any time has passed.
          noteFrame(ashShown, frameName(corpse.get()));
          return corpse->getParent() == nullptr;
        },
        1.0f, kStep);
    // secondsUntil gives -1 if the corpse is still there after 1 s, which fails this check too.
    EXPECT_NEAR(gone, c.ash, 2 * kStep);
    EXPECT_EQ(ashShown, numbered(kind + "_Death_", TMorlDeadZombieAnimation::getDeathFrames(c.kind)));
    EXPECT_EQ(kills(), killsBefore + 1);
  }
}

TEST_F(ZombieDeathTest, ThePitCorpseIsAnEmptySpriteCountedAtOnceWithItsSixCoins) {
  engine::RefPtr<TMorlDeadZombieAnimation> corpse = lay(ZOMBIE_PIT);
  EXPECT_EQ(corpse->getSpriteFrame(), nullptr);
  // With no picture there is nothing to turn to ash, so the corpse is just a carrier for the kill
  // and its coins.
  EXPECT_EQ(corpse->getContentSize(), engine::Size(0, 0));
  EXPECT_EQ(corpse->getCoinRelease(), 6) << "the pit zombie always pays";
  const int coinsBefore = coins();
  corpse->playDeathForPitZombie();
  EXPECT_EQ(kills(), 1);
  EXPECT_EQ(coins() - coinsBefore, 6);
  // The corpse goes after 0.1 s; two more frames allow for rounding. The count is read again
  // afterwards, since the removal must not add a kill.
  runFor(0.1f + 2 * kFrame);
  EXPECT_EQ(corpse->getParent(), nullptr);
  EXPECT_EQ(kills(), 1);
}

// --- what a kill pays -------------------------------------------------------------------------

TEST_F(ZombieDeathTest, BossesPayTheirCoinsEveryTimeTheOthersOnAboutHalfTheirKills) {
  struct Case {
    enumZombieType kind;
    int coins;
    bool always;
  };
  const Case cases[] = {{ZOMBIE_DOOR, 2, false},   {ZOMBIE_TOMATO, 3, false}, {ZOMBIE_MINI, 1, false},
                        {ZOMBIE_LOLLIPOP, 15, true}, {ZOMBIE_RUGBY, 30, true}, {ZOMBIE_PIT, 6, true}};
  // Enough for a narrow range: of 400 corpses about 200 should pay, and the limits of 160 and 240
  // are four standard deviations away.
  constexpr int kCorpses = 400;
  for (const Case& c : cases) {
    SCOPED_TRACE(TMorlZombieKindTable::kindName(c.kind));
    int paying = 0;
    for (int i = 0; i < kCorpses; ++i) {
      // The corpse need not be laid or killed: what it will pay is already known once it is made.
      const int paid = TMorlDeadZombieAnimation::getDeadZombie(c.kind, TMorlZombieKindTable::category(c.kind))
                           ->getCoinRelease();
      // A corpse pays its kind's full price or nothing, never part of it.
      ASSERT_TRUE(paid == 0 || paid == c.coins) << paid;
      paying += paid > 0;
    }
    if (c.always) {
      EXPECT_EQ(paying, kCorpses);
    } else {
      EXPECT_GT(paying, kCorpses * 4 / 10);
      EXPECT_LT(paying, kCorpses * 6 / 10);
    }
  }
}

TEST_F(ZombieDeathTest, InTheTutorialEveryKillPaysOneCoin) {
  // Set before any corpse is made, since the coins are settled at that point. One coin then
  // replaces both the half chance of paying nothing and the higher prices, such as the pit
  // zombie's 6.
  field_->setHasTutorial(true);
  for (enumZombieType kind : {ZOMBIE_BOTTLE, ZOMBIE_DOOR, ZOMBIE_CHEF, ZOMBIE_NURSE, ZOMBIE_PIT})
    for (int i = 0; i < 20; ++i)
      EXPECT_EQ(TMorlDeadZombieAnimation::getDeadZombie(kind, TMorlZombieKindTable::category(kind))->getCoinRelease(), 1)
          << TMorlZombieKindTable::kindName(kind);
}

// --- the tables -------------------------------------------------------------------------------

TEST(ZombieDeathTables, FramesAndSizeFactors) {
  // The position in the array is the numeric value of the kind. Values without an ash are asked
  // for as well and must give 0 frames.
  const int death[] = {0, 18, 17, 14, 20, 16, 18, 16, 14, 18, 16, 0, 16, 14, 14, 15, 0};
  for (int kind = 0; kind <= 16; ++kind)
    EXPECT_EQ(TMorlDeadZombieAnimation::getDeathFrames(static_cast<enumZombieType>(kind)), death[kind]) << kind;
  // Laid out the same way by gun number; the first and the last number asked for have no explosion
  // and give 0.
  const int explosion[] = {0, 15, 17, 11, 10, 11, 25, 20, 16, 11, 18, 18, 14, 0};
  for (int gun = 0; gun <= 13; ++gun) EXPECT_EQ(TMorlDeadZombieAnimation::getExplosionFrames(gun), explosion[gun]) << gun;
  // The factor divides the height, so a corpse of a higher category gets an explosion that is
  // larger for its size: 2 times its height at 0.5, 5 times at 0.2.
  EXPECT_FLOAT_EQ(TMorlDeadZombieAnimation::getExplosionSizeFactor(CATEGORY_NORMAL), 0.5f);
  EXPECT_FLOAT_EQ(TMorlDeadZombieAnimation::getExplosionSizeFactor(CATEGORY_MEDIUM), 0.3f);
  EXPECT_FLOAT_EQ(TMorlDeadZombieAnimation::getExplosionSizeFactor(CATEGORY_BOSS), 0.2f);
}

}  // namespace
}  // namespace gt_testing
