/*
 * Checks how bullets are made, launched, flown, spent on zombies and removed, gun by gun. A test
 * gets a bullet from getBullet, puts it into the bullet layer and launches it, directly or through
 * `fire`; time then advances in fixed frames while zombie probes record the damage, splashes and
 * contacts they receive. The neighbours of a splash come through the shared zombies seam, which
 * SplashNeighbours fills for as long as it lives. A bullet takes itself out of the scene after its
 * flight or its last hit, so tests that read it afterwards hold a RefPtr.
 */
#include "game/play/tmorl_bullet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/physics/physics_body.h"
#include "engine/physics/physics_shape.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_math.h"
#include "field_seam_doubles.h"
#include "game/play/tmorl_field_seams.h"
#include "game/play/tmorl_gun_table.h"
#include "gun_fixture.h"

namespace gt_testing {
namespace {

// The zombie layer as a splash asks it: its neighbours come from `near`.
class SplashNeighbours final : public gt_testing::NearbyZombiesOnly {
public:
  // Registers itself in the seam on construction, so declaring one in a test is enough. Whatever
  // `near` captures by reference has to outlive this object.
  explicit SplashNeighbours(std::function<std::vector<engine::Node*>(engine::Vec2, float)> near)
      : near_(std::move(near)) {
    TMorlFieldSeams::zombies().fill(this);
  }
  // Empties the seam, so that no later splash calls into a dead object.
  ~SplashNeighbours() override { TMorlFieldSeams::zombies().fill(nullptr); }
  // The seam holds the address of one object; a copy would empty it on destruction while the
  // original still needs it.
  SplashNeighbours(const SplashNeighbours&) = delete;
  SplashNeighbours& operator=(const SplashNeighbours&) = delete;

  std::vector<engine::Node*> getAllZombie(engine::Vec2 centre, float radiusFactor) const override {
    return near_(centre, radiusFactor);
  }

private:
  std::function<std::vector<engine::Node*>(engine::Vec2, float)> near_;
};

class BulletTest : public GunFieldTest {
protected:
  // A bullet of `gun` in the bullet layer, launched from a gun sprite at `from` (in the layer).
  TMorlBullet* fire(enumGunType gun, engine::Vec2 from, float angle, bool topGun = false) {
    TMorlBullet* bullet = TMorlBullet::getBullet(gun);
    // Guns without a bullet, such as GUN_ULTIMATE, give null here, and the caller has to check for
    // it.
    if (!bullet) return nullptr;
    bulletLayer_->addChild(bullet);
    // The skullbow's first leg is only a tenth of the visible width; at its end the bullet splits.
    // The ratio is set before the launch, which starts the flight.
    if (gun == GUN_SKULLBOW) bullet->setDistanceRatio(0.1f);
    bullet->setTopGun(topGun);
    bullet->addSplitBullet(from, angle);
    return bullet;
  }
  // A zombie in the bullet layer, `distance` points from `from` towards `angle`.
  GunZombieProbe* zombieAt(engine::Vec2 from, float angle, float distance, float radius = 20) {
    // Angles run counter-clockwise from the right: from {100, 100}, angle 0 and distance 200 give
    // {300, 100}, and angle 90 would give {100, 300}.
    return GunZombieProbe::place(
        bulletLayer_, Qvortalis::QvortalisMath::pointOnCircle(Qvortalis::QvortalisCircle(distance, from), angle),
        radius);
  }
  static float flightTime(enumGunType gun) {
    // Seconds for one whole visible width. A flight with a smaller distance ratio takes that share
    // of it, as the skullbow's first tenth does.
    return TMorlGunTable::getCrossingTime(TMorlGunTable::getBulletType(gun));
  }
};

// Each gun's bullet, a row per gun: what it weighs in, and what it does to a line of zombies.
struct BulletBehaviour {
  enumGunType gun;
  int bulletType;
  float crossingTime;  // seconds per visible width
  float damage;
  int zombiesHit;      // of three zombies in a row across its path
  // Bullets in the layer just after a tenth of the crossing, before the first zombie is reached;
  // only a splitting gun has more than one.
  int bulletsAfterSplit;
  // 0 means that the neighbour must record no splash at all, not a splash of zero.
  int splashDamage;    // to the hit zombie's neighbours
};

TEST_F(BulletTest, EveryGunsBulletFliesHitsPiercesSplitsAndSplashesAsItsRowSays) {
  const BulletBehaviour rows[] = {
      {GUN_DRUNKARD, 1, 1.0f, 1.0f, 1, 1, 0},   {GUN_POWERBOLT, 2, 1.1f, 1.5f, 1, 1, 0},
      {GUN_ELECTRO, 3, 1.1f, 1.7f, 1, 1, 0},    {GUN_SONAR, 4, 1.0f, 1.9f, 1, 1, 0},
      {GUN_PEPPER, 5, 1.0f, 2.1f, 1, 1, 0},     {GUN_PLASMA, 6, 0.9f, 2.6f, 1, 1, 0},
      {GUN_SNIPER, 9, 0.8f, 3.3f, 2, 1, 0},     {GUN_ACID, 10, 1.1f, 4.1f, 1, 1, 0},
      {GUN_JUMBOICE, 8, 1.1f, 4.6f, 1, 1, 4},   {GUN_SKULLBOW, 7, 1.0f, 5.2f, 1, 2, 0},
      {GUN_RADICAL, 11, 1.0f, 10.0f, 3, 1, 0},
  };
  const engine::Vec2 muzzle{100, 400};
  for (const BulletBehaviour& row : rows) {
    SCOPED_TRACE(TMorlGunTable::getAssetName(row.gun));
    // The bullets of the row before must be gone, or they would be counted in this row and could
    // hit its zombies.
    for (TMorlBullet* old : bullets()) old->removeFromParent();
    GunZombieProbe* near = nullptr;
    std::vector<GunZombieProbe*> line;
    const float w = visibleWidth();
    // The nearest zombie stands at 0.4 widths, well past the 0.1 widths where a skullbow bullet
    // splits, so the bullet count below is taken before any hit.
    for (float d : {0.4f * w, 0.55f * w, 0.7f * w}) line.push_back(zombieAt(muzzle, 0, d));
    near = zombieAt(muzzle, 0, 0.4f * w);  // beside the first one, for the splash
    near->setPositionY(near->getPositionY() + 60);
    // With all masks zero the bullet makes no contact with it, so any damage it records came
    // through the neighbour query.
    near->getPhysicsBody()->setBitmasks(0, 0, 0);  // reached only by the splash
    // Made anew for each row because it captures this row's `line` and `near`; it leaves the seam
    // at the end of the loop body, before they go out of scope.
    SplashNeighbours neighbours([&](engine::Vec2, float radius) {
      EXPECT_FLOAT_EQ(radius, 0.1f);
      // The hit zombie is handed back among its own neighbours on purpose: the bullet itself has
      // to leave it out.
      return std::vector<engine::Node*>{line[0], near};
    });

    TMorlBullet* bullet = fire(row.gun, muzzle, 0);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->getBulletType(), row.bulletType);
    EXPECT_FLOAT_EQ(bullet->getDamageValue(), row.damage);
    // A shorter crossing time means a faster bullet: the sniper's 0.8 s gives 1.25 visible widths
    // per second.
    EXPECT_FLOAT_EQ(bullet->getSpeed(), visibleWidth() / row.crossingTime);

    // A tenth of the crossing brings the skullbow to its split. The two extra frames cover the
    // first action step, which counts as time 0, and the step that performs the split.
    runFor(0.1f * row.crossingTime + 2 * kFrame);
    EXPECT_EQ(static_cast<int>(bullets().size()), row.bulletsAfterSplit);
    // Together with the run above this is 1.1 crossings, enough for the skullbow's short first leg
    // and the full width that its two bullets fly afterwards.
    runFor(row.crossingTime);

    int hit = 0;
    for (GunZombieProbe* zombie : line) {
      // Adds up damage records, not zombies, so one zombie damaged twice would also break the
      // expected count.
      hit += static_cast<int>(zombie->bulletDamage.size());
      for (float damage : zombie->bulletDamage) EXPECT_FLOAT_EQ(damage, row.damage);
    }
    // The split bullets leave at 10 degrees, so they miss zombies that far along the line.
    EXPECT_EQ(hit, row.zombiesHit);
    // Compares whole lists: a splash of 4 must arrive exactly once, as {4}, and a row with 0
    // expects an empty list.
    EXPECT_EQ(near->splashDamage, row.splashDamage ? std::vector<int>{row.splashDamage} : std::vector<int>{});
    EXPECT_TRUE(line[0]->splashDamage.empty()) << "the hit zombie takes no splash";
    for (GunZombieProbe* zombie : line) zombie->removeFromParent();
    near->removeFromParent();
  }
}

TEST_F(BulletTest, TheUltimateFiresNothingAndTheBulletFollowsThePlayersGun) {
  EXPECT_EQ(TMorlBullet::getBullet(GUN_ULTIMATE), nullptr);
  EXPECT_EQ(TMorlBullet::getBullet(GUN_NONE), nullptr);
  // getBullet without an argument takes the gun from the game manager, so it has to be set first.
  gameManager()->setPlayerGun(GUN_PLASMA);
  TMorlBullet* bullet = TMorlBullet::getBullet();
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->getGun(), GUN_PLASMA);
  EXPECT_TRUE(bullet->getObjectActive());
  // A ratio of 1 is a flight of one full visible width; only `fire` shortens it, for the skullbow.
  EXPECT_FLOAT_EQ(bullet->getDistanceRatio(), 1.0f);
  EXPECT_EQ(bullet->getHitCount(), 0);
  EXPECT_FLOAT_EQ(bullet->getGrowthFactor(), 0.2f);
}

TEST_F(BulletTest, ACircleBulletsNodeIsFourTenthsOfItsImageAndCarriesTheBodyOfItsType) {
  // Stops before GUN_RADICAL, whose body is a polygon on a scaled node and has its own test. The
  // loop relies on each enum value in between having a bullet.
  for (int gun = GUN_DRUNKARD; gun < GUN_RADICAL; ++gun) {
    SCOPED_TRACE(gun);
    TMorlBullet* bullet = TMorlBullet::getBullet(static_cast<enumGunType>(gun));
    ASSERT_NE(bullet, nullptr);
    const TMorlBulletRow& row = *TMorlGunTable::getBullet(bullet->getBulletType());
    engine::Sprite* image = bullet->getImage();
    const engine::Size imageSize = image->getContentSize();
    ASSERT_GT(imageSize.width, 0);
    // An image 50 points wide gives a node 20 wide. The node's size matters beyond its looks,
    // because the circle's radius below is taken from its width and not from the image's.
    EXPECT_FLOAT_EQ(bullet->getContentSize().width, imageSize.width * 0.4f);
    EXPECT_FLOAT_EQ(bullet->getContentSize().height, imageSize.height * 0.4f);
    EXPECT_EQ(image->getAnchorPoint(), row.imageAnchor);
    EXPECT_EQ(image->getPosition(), engine::Vec2(bullet->getContentSize().width / 2, bullet->getContentSize().height / 2));
    EXPECT_EQ(image->getChildrenCount(), gun == GUN_POWERBOLT ? 3u : 0u);

    engine::PhysicsBody* body = bullet->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->getMass(), 0.2f);
    EXPECT_FALSE(body->isRotationEnabled());
    // The bullet's own bit is 0x10 and it tests only against 0x01. As 0x10 & 0x01 is 0, bullets
    // neither touch nor push one another.
    EXPECT_EQ(body->getCategoryBitmask(), 0x10u);
    EXPECT_EQ(body->getContactTestBitmask(), 0x01u);
    EXPECT_EQ(body->getCollisionBitmask(), 0x01u);
    ASSERT_EQ(body->getShapes().size(), 1u);
    engine::PhysicsShape* shape = body->getShapes()[0];
    EXPECT_EQ(shape->getType(), engine::PhysicsShape::Type::Circle);
    EXPECT_FLOAT_EQ(shape->getRadius(), bullet->getContentSize().width * row.radiusFactor);
    EXPECT_EQ(shape->getOffset(), row.bodyOffset);
    EXPECT_FLOAT_EQ(shape->getMaterial().density, 1);
    EXPECT_FLOAT_EQ(shape->getMaterial().restitution, 0);
    EXPECT_FLOAT_EQ(shape->getMaterial().friction, 1);
  }
}

TEST_F(BulletTest, TheRadicalWaveIsASevenPointArcBelowItsImageOnAFlattenedNode) {
  TMorlBullet* wave = TMorlBullet::getBullet(GUN_RADICAL);
  ASSERT_NE(wave, nullptr);
  const engine::Size image = wave->getImage()->getContentSize();
  EXPECT_FLOAT_EQ(wave->getScaleX(), 0.3f);
  EXPECT_FLOAT_EQ(wave->getScaleY(), 0.5f);
  // An anchor three image heights up hangs the image below its position: it reaches from 3 to 2
  // heights under it. The arc's points, at -2.1 to -2.8 heights, lie within that band.
  EXPECT_EQ(wave->getImage()->getAnchorPoint(), engine::Vec2(0.5f, 3.0f));
  ASSERT_EQ(wave->getImage()->getChildrenCount(), 2u);
  engine::Node* second = wave->getImage()->getChildren()[0];
  engine::Node* third = wave->getImage()->getChildren()[1];
  EXPECT_EQ(second->getPosition(), engine::Vec2(0.5f * image.width, 1.5f * image.height));
  EXPECT_FLOAT_EQ(second->getScale(), 0.75f);
  EXPECT_EQ(third->getPosition(), engine::Vec2(0.5f * image.width, 3.0f * image.height));
  EXPECT_FLOAT_EQ(third->getScale(), 0.5f);

  ASSERT_EQ(wave->getPhysicsBody()->getShapes().size(), 1u);
  engine::PhysicsShape* shape = wave->getPhysicsBody()->getShapes()[0];
  ASSERT_EQ(shape->getType(), engine::PhysicsShape::Type::Polygon);
  std::vector<engine::Vec2> points = shape->getPoints();
  const std::vector<engine::Vec2> expected = {
      {0.47f, -2.1f}, {0.4f, -2.4f}, {0.2f, -2.7f}, {0, -2.8f}, {-0.2f, -2.7f}, {-0.4f, -2.4f}, {-0.47f, -2.1f}};
  // The size check rules out extra points; the loop then looks each expected point up by distance,
  // so the order in which the shape keeps them does not matter. For an image of 100 by 20 the
  // lowest point is {0, -56}.
  ASSERT_EQ(points.size(), expected.size());
  for (const engine::Vec2& e : expected) {
    engine::Vec2 p{e.x * image.width, e.y * image.height};
    EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](engine::Vec2 q) { return q.distance(p) < 1e-3f; }))
        << p.x << ", " << p.y;
  }
}

TEST_F(BulletTest, AHitClearsTheMasksAtOnceSoTheBulletPassesThroughEveryOtherBody) {
  const engine::Vec2 muzzle{200, 300};
  // Two big zombies both covering the muzzle: the bullet starts touching both in its first step.
  GunZombieProbe* first = zombieAt(muzzle, 0, 10, 60);
  GunZombieProbe* second = zombieAt(muzzle, 0, 30, 60);
  TMorlBullet* bullet = fire(GUN_ELECTRO, muzzle, 0);
  // The hit takes the bullet out of the layer, which would otherwise free it before the last
  // checks read it.
  engine::RefPtr<TMorlBullet> keep(bullet);
  frames(1, kFrame);
  // Which zombie is reported first is up to the physics step, so only the sum is checked. It stays
  // at 1 because the masks are cleared while the first contact is handled.
  EXPECT_EQ(first->bulletContacts + second->bulletContacts, 1) << "the second one never hears of it";
  EXPECT_EQ(bullet->getPhysicsBody()->getCategoryBitmask(), 0u);
  // The masks go in the frame of the contact; by the end of this next frame the bullet has also
  // left its layer and lost its body.
  frames(1, kFrame);
  EXPECT_EQ(first->bulletDamage.size() + second->bulletDamage.size(), 1u) << "one hit only";
  EXPECT_EQ(bullet->getParent(), nullptr);
  EXPECT_EQ(bullet->getPhysicsBody(), nullptr);
  EXPECT_FALSE(bullet->getObjectActive());
  EXPECT_EQ(bullet->getHitCount(), 1);
}

TEST_F(BulletTest, RemovePhysicsZeroesCategoryAndBothMasks) {
  TMorlBullet* bullet = fire(GUN_DRUNKARD, {100, 100}, 45);
  ASSERT_NE(bullet, nullptr);
  // Only the masks are cleared: the body stays attached and can still be read, unlike after the
  // bullet's removal, when getPhysicsBody gives null.
  bullet->removePhysics();
  engine::PhysicsBody* body = bullet->getPhysicsBody();
  EXPECT_EQ(body->getCategoryBitmask(), 0u);
  EXPECT_EQ(body->getContactTestBitmask(), 0u);
  EXPECT_EQ(body->getCollisionBitmask(), 0u);
}

TEST_F(BulletTest, ASniperBulletDamagesTwoZombiesAndGoesAtTheSecond) {
  const engine::Vec2 muzzle{100, 200};
  GunZombieProbe* first = zombieAt(muzzle, 30, 150);
  const engine::Vec2 firstPlace = first->getPosition();
  GunZombieProbe* second = zombieAt(muzzle, 30, 300);
  GunZombieProbe* third = zombieAt(muzzle, 30, 450);
  TMorlBullet* bullet = fire(GUN_SNIPER, muzzle, 30);
  engine::RefPtr<TMorlBullet> keep(bullet);
  // Half of the sniper's 0.8 s crossing. The zombies stand 150 points apart on one line, so the
  // third would be next in the path if the second hit did not end the flight.
  runFor(0.4f);
  EXPECT_EQ(first->bulletDamage, std::vector<float>{3.3f});
  EXPECT_EQ(second->bulletDamage, std::vector<float>{3.3f});
  EXPECT_TRUE(third->bulletDamage.empty());
  EXPECT_EQ(bullet->getParent(), nullptr);
  EXPECT_EQ(bullet->getHitCount(), 2);
  // Flying on through the first zombie, it never pushed it.
  EXPECT_LT(first->getPosition().distance(firstPlace), 1e-3f);
}

TEST_F(BulletTest, AJumboiceHitSplashesFourOnEveryOtherZombieNearby) {
  const engine::Vec2 muzzle{100, 100};
  GunZombieProbe* hit = zombieAt(muzzle, 0, 200);
  // The neighbours stand in the scene, not in the bullet layer, and far from the path: who gets
  // splashed depends only on the list the query returns.
  GunZombieProbe* left = GunZombieProbe::place(scene(), {0, 0});
  GunZombieProbe* right = GunZombieProbe::place(scene(), {900, 0});
  left->getPhysicsBody()->setBitmasks(0, 0, 0);
  right->getPhysicsBody()->setBitmasks(0, 0, 0);
  engine::Vec2 asked;
  SplashNeighbours neighbours([&](engine::Vec2 centre, float) {
    asked = centre;
    // The hit zombie sits in the middle of the list, so leaving it out must not end the walk
    // before `right` gets its share.
    return std::vector<engine::Node*>{left, hit, right};
  });
  fire(GUN_JUMBOICE, muzzle, 0);
  runFor(0.5f);
  EXPECT_EQ(hit->bulletDamage, std::vector<float>{4.6f});
  EXPECT_TRUE(hit->splashDamage.empty());
  EXPECT_EQ(left->splashDamage, std::vector<int>{4});
  EXPECT_EQ(right->splashDamage, std::vector<int>{4});
  // The query is centred on the hit zombie, in world points.
  EXPECT_LT(asked.distance(bulletLayer_->convertToWorldSpace(hit->getPosition())), 1e-3f);
}

TEST_F(BulletTest, WithoutTheZombieLayerASplashReachesNobody) {
  GunZombieProbe* hit = zombieAt({100, 100}, 0, 200);
  // No SplashNeighbours is made here. The direct hit still deals its full 4.6, and the bullet
  // still goes.
  fire(GUN_JUMBOICE, {100, 100}, 0);
  runFor(0.5f);
  EXPECT_EQ(hit->bulletDamage, std::vector<float>{4.6f});
  EXPECT_TRUE(bullets().empty());
}

TEST_F(BulletTest, TheRadicalWaveGrowsToFullSizeOverTheFirstThreeTenthsOfItsFlight) {
  TMorlBullet* wave = fire(GUN_RADICAL, {300, 300}, 0);
  const float flight = flightTime(GUN_RADICAL);
  runFor(0.15f * flight);
  // Half of the growth time: 0.3 + 0.35 = 0.65 across and 0.5 + 0.25 = 0.75 along. The margin
  // absorbs the frame or so by which an action lags behind the clock.
  EXPECT_NEAR(wave->getScaleX(), 0.3f + 0.7f * 0.5f, 0.05f);
  EXPECT_NEAR(wave->getScaleY(), 0.5f + 0.5f * 0.5f, 0.05f);
  // The extra frame makes up for the first step, which counts as time 0; without it the growth
  // could end just short of 1.
  runFor(0.15f * flight + kFrame);
  EXPECT_FLOAT_EQ(wave->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(wave->getScaleY(), 1.0f);
  runFor(0.5f * flight);
  EXPECT_FLOAT_EQ(wave->getScaleX(), 1.0f);
}

TEST_F(BulletTest, TheWaveWidensWithHitsFarFromTheCentreAndGoesOnceItsFactorPassesOneAndAHalf) {
  TMorlBullet* wave = fire(GUN_RADICAL, {0, 0}, 0);
  // The last hit removes the wave, and its parent and hit count are read after that.
  engine::RefPtr<TMorlBullet> keep(wave);
  GunZombieProbe* zombie = GunZombieProbe::place(scene(), {0, 0});
  const engine::Vec2 centre = gameManager()->getCenterScreen();
  const float width = visibleWidth();
  // Within 0.2 visible width of the centre: the factor stays.
  wave->setPosition(bulletLayer_->convertToNodeSpace(centre + engine::Vec2(0.1f * width, 0)));
  // Calls the hit handling directly. No frame runs in this test, so the wave stays exactly where
  // setPosition puts it and each call is one hit.
  wave->removeBullet(zombie);
  EXPECT_FLOAT_EQ(wave->getGrowthFactor(), 0.2f);
  // Far out (two widths away): every hit grows it by 0.1, and the wave stays while it is <= 1.5.
  wave->setPosition(bulletLayer_->convertToNodeSpace(centre + engine::Vec2(2 * width, 0)));
  int hits = 1;
  // The hit near the centre is number 1 and leaves 0.2. Fourteen far hits then add 1.4, which
  // gives 1.6 at hit 15 and ends the loop. The limit of 40 only stops the loop if the factor no
  // longer grows.
  while (wave->getGrowthFactor() <= 1.5f && hits < 40) {
    wave->removeBullet(zombie);
    ++hits;
    ASSERT_EQ(wave->getParent(), bulletLayer_) << "hit " << hits;
  }
  EXPECT_NEAR(wave->getGrowthFactor(), 1.6f, 1e-4f);
  EXPECT_EQ(hits, 15);
  // The limit is tested before the factor grows: hit 15 took it past 1.5 but left the wave flying,
  // and only this sixteenth hit, finding 1.6, removes it.
  wave->removeBullet(zombie);
  EXPECT_EQ(wave->getParent(), nullptr);
  EXPECT_EQ(wave->getHitCount(), 16);
}

TEST_F(BulletTest, ABulletLeavesTheMuzzleOfItsGunSpriteInTheBulletLayersSpace) {
  // A gun sprite deep in a rotated, scaled chain, as on the old man's body.
  engine::Node* body = engine::Node::create();
  body->setPosition(500, 380);
  body->setRotation(-90);
  body->setScale(1.2f);
  scene()->addChild(body);
  engine::Sprite* gun = engine::Sprite::createWithSpriteFrameName("Drunkard_Gun");
  gun->setPosition(10, -15);
  // The mirroring flips the muzzle to the other side, which a position computed without the
  // sprite's full transform would miss.
  gun->setRotationSkewY(180);  // the mirrored top gun
  body->addChild(gun);
  const engine::Size size = gun->getContentSize();

  for (enumGunType type : {GUN_DRUNKARD, GUN_RADICAL}) {
    SCOPED_TRACE(type);
    TMorlBullet* bullet = TMorlBullet::getBullet(type);
    bulletLayer_->addChild(bullet);
    bullet->setTargetPosition(gun, 60, 0.65f);
    // The muzzle's height on the sprite depends on the gun: for a sprite of 100 by 40 it is {65,
    // 16} for the Drunkard and {65, 4} for the radical.
    const float y = type == GUN_RADICAL ? 0.1f : 0.4f;
    // Goes from the gun's space to world and on to the layer, so the body's turn, its scale of 1.2
    // and the mirroring all count.
    engine::Vec2 expected = bulletLayer_->convertToNodeSpace(gun->convertToWorldSpace({0.65f * size.width, y * size.height}));
    EXPECT_LT(bullet->getPosition().distance(expected), 1e-3f);
    // Node rotation runs clockwise while firing angles run counter-clockwise, hence -90 - angle:
    // 60 gives -150. The turned body adds nothing to it.
    EXPECT_FLOAT_EQ(bullet->getRotation(), -150);
    EXPECT_FLOAT_EQ(bullet->getFiringAngle(), 60);
  }
}

TEST_F(BulletTest, ABulletFadesInCrossesOneVisibleWidthInItsTimeAndRemovesItself) {
  for (enumGunType gun : {GUN_DRUNKARD, GUN_PLASMA, GUN_SNIPER}) {
    SCOPED_TRACE(gun);
    TMorlBullet* bullet = TMorlBullet::getBullet(gun);
    engine::RefPtr<TMorlBullet> keep(bullet);
    bulletLayer_->addChild(bullet);
    engine::Sprite* gunSprite = engine::Sprite::createWithSpriteFrameName("Drunkard_Gun");
    bulletLayer_->addChild(gunSprite);
    bullet->setTargetPosition(gunSprite, 135, 0.5f);
    const engine::Vec2 start = bullet->getPosition();
    const float flight = flightTime(gun);
    // Rounded, not truncated, as a quotient like 0.8 / kFrame may fall just under the whole
    // number.
    const int flightFrames = static_cast<int>(std::lround(flight / kFrame));
    // The image fades in over the first 0.12 of the flight. With 60 frames a second, the
    // Drunkard's 1 s gives 7.2 frames, rounded up to 8, plus one for the step at time 0: 9.
    const int fadeFrames = static_cast<int>(std::ceil(0.12f * flight / kFrame)) + 1;
    EXPECT_EQ(bullet->getImage()->getOpacity(), 0);
    frames(fadeFrames, kFrame);
    EXPECT_EQ(bullet->getImage()->getOpacity(), 255);
    // The first step of an action counts as time 0: after n + 1 frames it has flown n frames.
    frames(flightFrames - fadeFrames - 1, kFrame);
    ASSERT_EQ(bullet->getParent(), bulletLayer_) << "still flying just before its time";
    // For a flight of 60 frames this is frame 61, so 60 have been flown and the bullet stands at
    // its end point, still in the layer.
    frames(2, kFrame);
    const engine::Vec2 end =
        Qvortalis::QvortalisMath::pointOnCircle(Qvortalis::QvortalisCircle(visibleWidth(), start), 135);
    EXPECT_LT(bullet->getPosition().distance(end), 0.5f);
    // Removal comes one step after arrival, which is why the end point could be measured above.
    frames(1, kFrame);
    EXPECT_EQ(bullet->getParent(), nullptr);
    EXPECT_EQ(bullet->getPhysicsBody(), nullptr);
    EXPECT_EQ(bullet->getChildrenCount(), 0u);
    gunSprite->removeFromParent();
  }
}

TEST_F(BulletTest, ASkullbowShotAtNinetyBecomesFourBulletsAtNinetyNinetyHundredAndEighty) {
  const engine::Vec2 muzzle{400, 100};
  TMorlBullet* bottom = fire(GUN_SKULLBOW, muzzle, 90, false);
  fire(GUN_SKULLBOW, muzzle + engine::Vec2(40, 0), 90, true);
  EXPECT_FLOAT_EQ(bottom->getDistanceRatio(), 0.1f);
  // Each shot flies its first tenth alone, then goes on straight and adds one bullet 10 degrees to
  // the side: 80 for the bottom gun, 100 for the top one.
  runFor(0.1f * flightTime(GUN_SKULLBOW) + 2 * kFrame);
  std::vector<TMorlBullet*> all = bullets();
  ASSERT_EQ(all.size(), 4u);
  std::vector<float> angles;
  for (TMorlBullet* bullet : all) {
    angles.push_back(bullet->getFiringAngle());
    // After the split all four fly a full visible width, the two original bullets included, so
    // none of them may split again.
    EXPECT_FLOAT_EQ(bullet->getDistanceRatio(), 1.0f);
    EXPECT_FLOAT_EQ(bullet->getRotation(), -90 - bullet->getFiringAngle());
  }
  // Sorted because the order of the bullets in the layer is not what is tested.
  std::sort(angles.begin(), angles.end());
  EXPECT_EQ(angles, (std::vector<float>{80, 90, 90, 100}));
  // The split happened 0.1 visible width up from each muzzle.
  for (TMorlBullet* bullet : all) {
    if (bullet->getFiringAngle() == 80) {
      EXPECT_FALSE(bullet->getTopGun());
    }
    if (bullet->getFiringAngle() == 100) {
      EXPECT_TRUE(bullet->getTopGun());
    }
  }
  // The original bullet keeps its angle, so it stays straight above its muzzle. Its height may
  // exceed the split point by at most two frames of flight.
  EXPECT_NEAR(bottom->getPositionX(), muzzle.x, 1e-3f);
  EXPECT_GT(bottom->getPositionY(), muzzle.y + 0.1f * visibleWidth() - 1e-3f);
  EXPECT_LT(bottom->getPositionY(), muzzle.y + 0.1f * visibleWidth() + 2 * bottom->getSpeed() * kFrame);
  runFor(flightTime(GUN_SKULLBOW) + 2 * kFrame);
  EXPECT_TRUE(bullets().empty());
}

}  // namespace
}  // namespace gt_testing
