// The three power-ups on a running stage: who they reach, when, and how they end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/director.h"
#include "engine/base/ref.h"
#include "field_fixture.h"
#include "field_seam_doubles.h"
#include "game/play/tmorl_field_seams.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_game_powerup.h"
#include "game/play/tmorl_game_powerups.h"
#include "game/play/tmorl_nuke_powerup.h"
#include "game/play/tmorl_player.h"
#include "game/play/tmorl_powerup_target.h"
#include "game/play/tmorl_thunder_cloud.h"

namespace gt_testing {
namespace {

// A victim that notes when (seconds of game time) and how a power-up reached it.
class NotedVictim : public engine::Node, public TMorlPowerupTarget {
public:
  // The new node is autoreleased, so something has to retain it before the pool drains;
  // addVictims() does so at once with a RefPtr.
  static NotedVictim* make() { return autoreleased(new NotedVictim()); }
  void affectedByPowerup(enumPowerupTypes type) override { hits.push_back({type, now()}); }
  // This call carries no type, so the victim files it as a nuke itself and a test can tell both
  // ways of being reached apart.
  void removeByNukePowerup() override { hits.push_back({POWERUP_NUKE, now()}); }

  struct Hit {
    enumPowerupTypes type;
    double at;
  };
  // Hits are kept in order of arrival, so front() is the earliest.
  std::vector<Hit> hits;

private:
  static double now() { return engine::Director::getInstance()->getGameTime(); }
};

// The zombie layer: hands every query the same victims and notes each query.
class VictimZombies final : public gt_testing::NearbyZombiesOnly {
public:
  // Nothing is filtered by distance: a victim counts as near wherever it stands, and the tests
  // check the reach through the recorded centre and factor instead. The nodes come back in the
  // order they were added, which the thunder test relies on for its strike times.
  std::vector<engine::Node*> getAllZombie(engine::Vec2 centre, float radiusFactor) const override {
    queries.push_back({centre, radiusFactor});
    std::vector<engine::Node*> nodes;
    for (const auto& victim : victims) nodes.push_back(victim.get());
    return nodes;
  }

  struct Query {
    engine::Vec2 centre;
    float radiusFactor;
  };
  mutable std::vector<Query> queries;
  std::vector<engine::RefPtr<NotedVictim>> victims;
};

class GamePowerupTest : public FieldTest {
protected:
  // The seams take the addresses of this fixture's own members and are filled before the layer is
  // made and the stage starts. The 2.1 s then let the start play out until the man is active, so a
  // test begins on a running stage.
  void SetUp() override {
    FieldTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(loadSheets({"res/plist/GamePlay/GamePowerup1.plist"}));
    TMorlFieldSeams::zombies().fill(&zombies_);
    TMorlFieldSeams::powerups().fill(&powerups_);
    layer_ = TMorlGamePlayBase::getGamePlayLayer();
    scene()->addChild(layer_, 4);
    gameManager()->setSelectedCheckPoint(1);
    layer_->uiForGameMenu();
    runFor(2.1f);
    ASSERT_TRUE(layer_->getPlayer()->getObjectiveActive());
  }
  // The layer goes first, while the seams are still filled, and the seams are cleared before the
  // members they point to die with the fixture.
  void TearDown() override {
    TMorlGamePlayBase::destroyInstance();
    TMorlFieldSeams::clear();
    FieldTest::TearDown();
  }

  // Each victim is held both by its RefPtr and by the layer, so its hits stay readable after a
  // test takes it off the field.
  void addVictims(int n) {
    for (int i = 0; i < n; ++i) {
      zombies_.victims.emplace_back(NotedVictim::make());
      layer_->addChild(zombies_.victims.back().get());
    }
  }
  // Null once the power-up has ended, since the node leaves the layer by itself; take the pointer
  // after fire() and before untilEnded().
  TMorlGamePowerup* running() const {
    for (engine::Node* child : layer_->getChildren())
      if (auto* powerup = dynamic_cast<TMorlGamePowerup*>(child)) return powerup;
    return nullptr;
  }
  // Fires `type` and returns the game time it was fired at.
  double fire(enumPowerupTypes type) {
    layer_->activatePowerup(type);
    return now();
  }
  static double now() { return engine::Director::getInstance()->getGameTime(); }
  // Frames until the power-up has ended; the seconds that took.
  double untilEnded(double from, float limit = 5) {
    // The limit turns a power-up that never ends into a failed expectation instead of a hang. The
    // result counts from `from`, not from this call, so frames a test ran beforehand are included.
    for (float t = 0; t < limit && layer_->getIsPowerupActive(); t += kFrame) frame(kFrame);
    return now() - from;
  }

  VictimZombies zombies_;
  TMorlGamePowerups powerups_;
  TMorlGamePlayBase* layer_ = nullptr;
};

// Each timer fires on the first frame at or after its time, so a chain of timers may run a frame
// late per link.
constexpr double kFrameSlack = 2.5 / 60;

// --- while one runs -------------------------------------------------------------------------------

TEST_F(GamePowerupTest, EveryPowerupPausesTheManagerAndTheManUntilItEndsThenTheStageGoesOn) {
  // All three run on the same stage, so each one can only start properly if the one before it has
  // cleaned up.
  for (enumPowerupTypes type : {POWERUP_SHOCKWAVE, POWERUP_THUNDER, POWERUP_NUKE}) {
    SCOPED_TRACE(type);
    const double start = fire(type);
    ASSERT_NE(running(), nullptr);
    EXPECT_EQ(running()->getPowerupType(), type);
    EXPECT_EQ(running()->getLocalZOrder(), TMorlGamePlayBase::kEffectZOrder);
    EXPECT_TRUE(gameManager()->getGamePaused());
    EXPECT_TRUE(layer_->getIsPowerupActive());
    runFor(0.2f);
    EXPECT_TRUE(gameManager()->getGamePaused()) << "no per-frame broadcast while it runs";
    untilEnded(start);
    EXPECT_FALSE(layer_->getIsPowerupActive());
    EXPECT_FALSE(gameManager()->getGamePaused());
    EXPECT_EQ(running(), nullptr) << "the node removed itself";
  }
}

TEST_F(GamePowerupTest, TheReachFactorsFollowEachPowerupsReachPercent) {
  EXPECT_FLOAT_EQ(TMorlGamePowerup::kShockWaveReach, 0.425f);
  EXPECT_FLOAT_EQ(TMorlGamePowerup::kThunderReach, 0.4f);
  EXPECT_FLOAT_EQ(TMorlGamePowerup::kNukeReach, 0.5f);
  // A value without a power-up behind it yields no node, so the result must be checked for null
  // before use.
  EXPECT_EQ(TMorlGamePowerup::activatePowerup(POWERUP_NONE), nullptr);
  EXPECT_EQ(TMorlGamePowerup::activatePowerup(static_cast<enumPowerupTypes>(4)), nullptr);
}

// --- the shock wave -----------------------------------------------------------------------------

TEST_F(GamePowerupTest, TheShockWavePushesTheZombiesNearTheBarrelAtOnceWhenItBurstsAndEnds09sLater) {
  addVictims(3);
  const double start = fire(POWERUP_SHOCKWAVE);
  // Read before a frame has run, so this is the full length: the burst at 1.35 s plus 0.9 s after
  // it.
  EXPECT_NEAR(running()->getTimeLeft(), 2.25f, 1e-4f);
  // The two runs bracket the burst: 1.3 s lies just before 1.35 s and 1.4 s just after it.
  runFor(1.3f);
  EXPECT_TRUE(zombies_.queries.empty()) << "the barrel still gathers its energy";
  runFor(0.1f);
  ASSERT_EQ(zombies_.queries.size(), 1u);
  EXPECT_FLOAT_EQ(zombies_.queries[0].radiusFactor, 0.425f);
  const engine::Vec2 centre = gameManager()->getCenterScreen();
  EXPECT_FLOAT_EQ(zombies_.queries[0].centre.x, centre.x);
  EXPECT_FLOAT_EQ(zombies_.queries[0].centre.y, centre.y);
  for (const auto& victim : zombies_.victims) {
    ASSERT_EQ(victim->hits.size(), 1u);
    EXPECT_EQ(victim->hits[0].type, POWERUP_SHOCKWAVE);
    EXPECT_NEAR(victim->hits[0].at - start, 1.35, kFrameSlack) << "all at once";
  }
  EXPECT_NEAR(untilEnded(start), 2.25, kFrameSlack);
}

// --- thunder ------------------------------------------------------------------------------------

TEST_F(GamePowerupTest, ThunderStrikesTenZombies007sApartAndEnds14sAfterItsCall) {
  addVictims(10);
  const double start = fire(POWERUP_THUNDER);
  TMorlThunderCloud* cloud = running()->getThunderCloud();
  ASSERT_NE(cloud, nullptr);
  EXPECT_EQ(cloud->getParent(), engine::Director::getInstance()->getRunningScene()) << "over the field";
  EXPECT_EQ(cloud->getLocalZOrder(), TMorlGamePowerup::kThunderCloudZOrder);
  EXPECT_EQ(cloud->getChildrenCount(), 12u + 8u + 5u) << "two rings of puffs and five glows";
  // The cloud leaves the scene during the run; without this reference it could be freed before its
  // missing parent is checked at the end.
  engine::RefPtr<TMorlThunderCloud> keep(cloud);
  runFor(0.65f);
  ASSERT_EQ(zombies_.queries.size(), 1u);
  EXPECT_FLOAT_EQ(zombies_.queries[0].radiusFactor, 1.5f) << "every zombie in play";
  // The whole run is 2.0 s: 0.6 s until the call, ten strikes at 0.07 s and 0.7 s after them. At
  // 0.65 s about 1.35 s are left.
  EXPECT_NEAR(running()->getTimeLeft(), 0.6 + 0.7 + 0.7 - (now() - start), kFrameSlack);
  const double ended = untilEnded(start);
  for (std::size_t i = 0; i < zombies_.victims.size(); ++i) {
    ASSERT_EQ(zombies_.victims[i]->hits.size(), 1u) << i;
    // Timed against the first strike rather than the start, so the lateness of that first link
    // drops out; the tenth victim is due 9 x 0.07 = 0.63 s after the first.
    EXPECT_NEAR(zombies_.victims[i]->hits[0].at - zombies_.victims[0]->hits[0].at, 0.07 * static_cast<double>(i),
                kFrameSlack)
        << i;
  }
  EXPECT_NEAR(zombies_.victims[0]->hits[0].at - start, 0.6, 2 * kFrameSlack) << "the first strike 0.6 s after the cloud";
  EXPECT_NEAR(ended, 0.6 + 1.4, kFrameSlack);
  EXPECT_EQ(keep->getParent(), nullptr) << "the cloud faded out and went";
}

TEST_F(GamePowerupTest, ThunderWithNobodyInPlayStillEnds07sAfterItsCall) {
  const double start = fire(POWERUP_THUNDER);
  // With no victims the 0.07 s per strike falls away and only 0.6 + 0.7 = 1.3 s remain.
  EXPECT_NEAR(untilEnded(start), 0.6 + 0.7, kFrameSlack);
}

TEST_F(GamePowerupTest, AZombieGoneBeforeItsTurnIsNotStruck) {
  addVictims(3);
  const double start = fire(POWERUP_THUNDER);
  // At 0.62 s the call at 0.6 s has already picked its victims, but the third one's turn, at 0.6 +
  // 2 x 0.07 = 0.74 s, is still to come.
  runFor(0.62f);
  zombies_.victims[2]->removeFromParent();  // killed by a bullet before its turn
  untilEnded(start);
  EXPECT_EQ(zombies_.victims[0]->hits.size(), 1u);
  EXPECT_EQ(zombies_.victims[1]->hits.size(), 1u);
  EXPECT_TRUE(zombies_.victims[2]->hits.empty());
}

// --- the nuke -----------------------------------------------------------------------------------

TEST_F(GamePowerupTest, FourNukesFallOnTheQuarterPoints015sApartAndBurnAroundTheirImpacts) {
  addVictims(1);
  const double start = fire(POWERUP_NUKE);
  EXPECT_EQ(running()->getDropPoints().size(), 4u);
  std::vector<engine::Vec2> impacts;
  std::vector<double> drops;
  TMorlGamePowerup* powerup = running();
  // The power-up removes itself within frame(), yet the loop body still walks its children
  // afterwards; this reference keeps it alive for that last pass.
  engine::RefPtr<TMorlGamePowerup> keep(powerup);
  while (layer_->getIsPowerupActive() && now() - start < 3) {
    frame(kFrame);
    for (engine::Node* child : powerup->getChildren()) {
      auto* nuke = dynamic_cast<TMorlNukePowerup*>(child);
      if (!nuke) continue;
      const engine::Vec2 at = layer_->convertToWorldSpace(nuke->getImpactPoint());
      // A nuke is seen again in many frames, so its impact point serves as its identity. The
      // comparison is exact: the point must not drift between frames, or one nuke would be counted
      // twice.
      if (std::none_of(impacts.begin(), impacts.end(), [&](engine::Vec2 p) { return p == at; })) {
        impacts.push_back(at);
        drops.push_back(now() - start);
        // Checked only at the first sighting, because later the nuke has fallen into view. Both
        // heights are in world space, as the layer has its own transform.
        EXPECT_GT(layer_->convertToWorldSpace(nuke->getPosition()).y, screen(0, 1.0f).y) << "falls from above the screen";
      }
    }
  }
  // The last drop is at 0.25 + 3 x 0.15 = 0.7 s, and 0.5 s more gives 1.2 s.
  EXPECT_NEAR(now() - start, 1.2, kFrameSlack) << "0.5 s after the last drop";
  ASSERT_EQ(impacts.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(drops[static_cast<std::size_t>(i)], 0.25 + 0.15 * i, kFrameSlack);
  // The order in which the quarter points are hit is left open; each one only needs an impact
  // within 0.01 of it.
  for (engine::Vec2 fractions : {engine::Vec2{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.25f}, {0.75f, 0.75f}}) {
    const engine::Vec2 p = screen(fractions.x, fractions.y);
    EXPECT_TRUE(std::any_of(impacts.begin(), impacts.end(),
                            [&](engine::Vec2 q) { return std::hypot(p.x - q.x, p.y - q.y) < 0.01f; }))
        << fractions.x << ", " << fractions.y;
  }
  ASSERT_FALSE(zombies_.queries.empty());
  for (const auto& query : zombies_.queries) EXPECT_FLOAT_EQ(query.radiusFactor, 0.27f);
  const auto& hits = zombies_.victims[0]->hits;
  ASSERT_FALSE(hits.empty());
  // The first nuke drops at 0.25 s and needs 0.2 s to fall, so the earliest hit is due at 0.45 s,
  // less the slack.
  EXPECT_GE(hits.front().at - start, 0.25 + 0.2 - kFrameSlack) << "nothing burns before the first impact";
}

}  // namespace
}  // namespace gt_testing
