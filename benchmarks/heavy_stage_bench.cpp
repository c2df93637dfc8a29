// The heavy stage: undrawn frames of the busiest field the game makes, against a bare Chipmunk
// step of the same bodies and shapes.
//
// The game is launched headless without the bot (host/driver/autoplay_session.h), seed kSeed,
// and stage kStage is started as `--field` starts it (game/play/tmorl_field_scenario.h): a
// special stage late enough for the largest sub-waves, whose kind sets hold every walking kind,
// with a boss and up to three pit zombies. The old man holds the Skullbow, the fastest-firing
// gun, with a finger held down on the field from the stage's start. Set-up, not timed: the
// launch and the stage's play until its boss comes (about 5 minutes of game time, 40 % of its
// 500 zombies). The stage's rules seldom have three pit zombies beside the boss, nor every
// walking kind at once, so the missing ones are brought then through the zombie layer's own
// releases (createPitZombie, releaseZombieInGame). Then kTimedFrames frames are timed one by
// one; every kPowerupGapFrames the next power-up (shock wave, thunder, nuke, in turn) is fired
// through the play layer as the in-game menu's button fires it, so its frames are among the
// timed ones.
//
// The stage would end with the old man or his barrel long before: his beer is filled up and the
// barrel mended between frames (not timed) whenever they run low, so the field stays busy.
//
// One timed frame is one Driver::step(): the frame loop's frame (events, actions, updates and
// timers, the physics world's frame with its contact reports, the game's logic, the end-of-frame
// pool) and the virtual clock's advance; nothing is drawn. After each frame (not timed) a bare
// Chipmunk space is brought in line with the game's space: the same bodies (type, mass, moment,
// position, angle, velocities) and shapes (circles and polygons with their geometry, friction,
// elasticity) under the same space settings; each shape's collision filter carries the game's
// masks (categories = category, mask = collision | contact test), so Chipmunk itself drops the
// pairs the game never looks at and every other pair is Chipmunk's default: solved, no
// callbacks. Then one cpSpaceStep of 1/60 s of that space is timed: the bare step of the frame.
//
// Inside each timed frame the physics world's own frame (PhysicsWorld::update: node-to-body sync,
// the game space's step with its routing and the game's contact handlers, the after-step queue and
// body-to-node sync) is timed too, by two director frame hooks around the world's: frame hooks run
// in the order they were added, and the first is added before the launch makes the world, the
// second once the field is busy. Between them also runs the desktop host's hook, which only looks
// whether a simulated video ad is playing.
//
// Counters: the median and the 99th percentile of the frame and of the bare step (us), the ratio
// of the two medians, the median of the physics world's frame and its ratio to the bare step's,
// and what the field held over the timed frames (means of the live walkers, the walking kinds
// among them, pit zombies, projectiles in flight, bullets, bodies and shapes; the share of frames
// with a boss and with a power-up running; the walking kinds seen at all).
//
//   cmake --build build --target gt_heavy_stage_bench gt_resources
//   GT_RESOURCES=$PWD/build/resources SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/benchmarks/gt_heavy_stage_bench

#include <benchmark/benchmark.h>
#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_unsafe.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <chrono>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/app/director.h"
#include "engine/app/director_instance.h"
#include "engine/base/log.h"
#include "engine/physics/chipmunk_space.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_shape.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/frame_loop.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_field_scenario.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_powerup_types.h"
#include "game/tmorl_game_manager.h"
#include "game/zombies/tmorl_boss_zombie.h"
#include "game/zombies/tmorl_pit_zombie.h"
#include "game/zombies/tmorl_projectile.h"
#include "game/zombies/tmorl_zombie_control_layer.h"
#include "host/driver/autoplay_session.h"
#include "host/driver/driver.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStage = 50;
constexpr std::uint64_t kSeed = 1;
constexpr long long kLaunchFrames = 600;         // the launch takes about 420 frames
constexpr long long kStageStartFrames = 600;     // from --field's start to the stage's first zombies
constexpr long long kBusyFieldFrames = 72'000;   // at most 20 minutes of the stage until its boss comes
constexpr int kTimedFrames = 1'800;              // 30 s of game time
constexpr int kPowerupGapFrames = 450;           // a power-up every 7.5 s, the first 7.5 s in
constexpr int kPitZombiesWanted = 3;
constexpr int kWalkingKinds = ZOMBIE_CHEF;       // kinds 1..10
constexpr float kLowEnergyShare = 0.5f;          // the beer is filled up below this share
constexpr int kLowBarrelLife = 60;               // the barrel is mended below this life
constexpr double kDt = 1.0 / 60;
constexpr engine::Vec2 kFieldCentre{512, 384};   // where the finger holds fire

constexpr std::array<int, 3> kPowerupTurns = {POWERUP_SHOCKWAVE, POWERUP_THUNDER, POWERUP_NUKE};

void silentLog(const std::string&) {}

// Silences the log from the moment it is made (before the launch).
struct SilentLog {
  SilentLog() { engine::setLogSink(&silentLog); }
};

// What the field holds at one moment.
struct FieldCensus {
  int walkers = 0;
  std::bitset<kWalkingKinds + 1> kinds;
  int bosses = 0;
  int pitZombies = 0;
  int projectiles = 0;
  int bullets = 0;
};

FieldCensus takeCensus() {
  FieldCensus census;
  TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  TMorlZombieControlLayer* zombies = TMorlZombieControlLayer::current();
  if (!play || !zombies) return census;
  for (engine::Node* child : zombies->getChildren()) {
    auto* zombie = dynamic_cast<TMorlZombieBase*>(child);
    if (!zombie || !zombie->getObjectActive()) continue;
    if (dynamic_cast<TMorlBossZombie*>(zombie)) {
      ++census.bosses;
    } else if (dynamic_cast<TMorlPitZombie*>(zombie)) {
      // Counted below: one down in its pit is not active, but it lives.
    } else if (zombie->getZombieType() >= ZOMBIE_BOTTLE && zombie->getZombieType() <= kWalkingKinds) {
      ++census.walkers;
      census.kinds.set(static_cast<std::size_t>(zombie->getZombieType()));
    }
  }
  census.pitZombies = zombies->getPitZombiesAlive();
  for (engine::Node* child : play->getProjectileLayer()->getChildren()) {
    auto* projectile = dynamic_cast<TMorlProjectile*>(child);
    census.projectiles += projectile && projectile->getInFlight();
  }
  census.bullets = static_cast<int>(play->getBulletLayer()->getChildrenCount());
  return census;
}

// A Chipmunk space that copies another's bodies and shapes, and steps them with nothing of ours.
class BareTwinSpace {
public:
  BareTwinSpace() : space_(engine::physics_detail::newQuietSpace()) {}
  ~BareTwinSpace() {
    for (auto& [live, twin] : shapes_) freeShape(twin.shape);
    for (auto& [live, twin] : bodies_) freeBody(twin.body);
    cpSpaceFree(space_);
  }
  BareTwinSpace(const BareTwinSpace&) = delete;
  BareTwinSpace& operator=(const BareTwinSpace&) = delete;

  // Brings this space in line with `live`: its settings, bodies and shapes as they are now.
  void follow(cpSpace* live) {
    cpSpaceSetGravity(space_, cpSpaceGetGravity(live));
    cpSpaceSetDamping(space_, cpSpaceGetDamping(live));
    cpSpaceSetIterations(space_, cpSpaceGetIterations(live));
    cpSpaceSetCollisionSlop(space_, cpSpaceGetCollisionSlop(live));
    cpSpaceSetCollisionBias(space_, cpSpaceGetCollisionBias(live));
    cpSpaceSetCollisionPersistence(space_, cpSpaceGetCollisionPersistence(live));
    cpSpaceSetIdleSpeedThreshold(space_, cpSpaceGetIdleSpeedThreshold(live));
    cpSpaceSetSleepTimeThreshold(space_, cpSpaceGetSleepTimeThreshold(live));
    ++generation_;
    cpSpaceEachBody(live, [](cpBody* body, void* self) { static_cast<BareTwinSpace*>(self)->followBody(body); }, this);
    cpSpaceEachShape(live, [](cpShape* shape, void* self) { static_cast<BareTwinSpace*>(self)->followShape(shape); }, this);
    dropUnseen(shapes_, [this](TwinShape& twin) { freeShape(twin.shape); });
    dropUnseen(bodies_, [this](TwinBody& twin) { freeBody(twin.body); });
  }

  void step() { cpSpaceStep(space_, kDt); }
  int bodies() const { return static_cast<int>(bodies_.size()); }
  int shapes() const { return static_cast<int>(shapes_.size()); }

private:
  struct TwinBody {
    cpBody* body;
    unsigned generation;
  };
  struct TwinShape {
    cpShape* shape;
    cpBody* body;  // the twin body it was made on
    engine::PhysicsShape::Type type;
    unsigned generation;
  };

  // Frees and forgets the twins whose originals left the game's space.
  template <typename Map, typename Free>
  void dropUnseen(Map& twins, Free free) {
    for (auto it = twins.begin(); it != twins.end();) {
      if (it->second.generation == generation_) {
        ++it;
        continue;
      }
      free(it->second);
      it = twins.erase(it);
    }
  }

  void followBody(cpBody* live) {
    TwinBody& twin = bodies_.try_emplace(live, TwinBody{nullptr, 0}).first->second;
    const cpBodyType type = cpBodyGetType(live);
    if (!twin.body) {
      twin.body = cpSpaceAddBody(space_, type == CP_BODY_TYPE_DYNAMIC ? cpBodyNew(1, INFINITY) : cpBodyNewKinematic());
    }
    if (cpBodyGetType(twin.body) != type) cpBodySetType(twin.body, type);
    if (type == CP_BODY_TYPE_DYNAMIC) {
      if (cpBodyGetMass(twin.body) != cpBodyGetMass(live)) cpBodySetMass(twin.body, cpBodyGetMass(live));
      if (cpBodyGetMoment(twin.body) != cpBodyGetMoment(live)) cpBodySetMoment(twin.body, cpBodyGetMoment(live));
    }
    cpBodySetPosition(twin.body, cpBodyGetPosition(live));
    cpBodySetAngle(twin.body, cpBodyGetAngle(live));
    cpBodySetVelocity(twin.body, cpBodyGetVelocity(live));
    cpBodySetAngularVelocity(twin.body, cpBodyGetAngularVelocity(live));
    twin.generation = generation_;
  }

  void followShape(cpShape* live) {
    const auto* ours = static_cast<const engine::PhysicsShape*>(cpShapeGetUserData(live));
    cpBody* body = bodies_.at(cpShapeGetBody(live)).body;
    TwinShape& twin = shapes_.try_emplace(live, TwinShape{nullptr, nullptr, ours->getType(), 0}).first->second;
    // A shape freed and another made at its address is a new shape.
    if (twin.shape && (twin.body != body || twin.type != ours->getType())) {
      freeShape(twin.shape);
      twin.shape = nullptr;
    }
    if (!twin.shape) {
      twin.shape = cpSpaceAddShape(space_, makeShape(live, body, ours->getType()));
      twin.body = body;
      twin.type = ours->getType();
    }
    copyGeometry(live, twin.shape, twin.type);
    if (cpShapeGetSensor(twin.shape) != cpShapeGetSensor(live)) cpShapeSetSensor(twin.shape, cpShapeGetSensor(live));
    cpShapeSetFriction(twin.shape, cpShapeGetFriction(live));
    cpShapeSetElasticity(twin.shape, cpShapeGetElasticity(live));
    const engine::PhysicsBody* owner = ours->getBody();
    const cpShapeFilter filter = cpShapeFilterNew(
        CP_NO_GROUP, owner->getCategoryBitmask(), owner->getCollisionBitmask() | owner->getContactTestBitmask());
    const cpShapeFilter now = cpShapeGetFilter(twin.shape);
    if (now.categories != filter.categories || now.mask != filter.mask) cpShapeSetFilter(twin.shape, filter);
    twin.generation = generation_;
  }

  static cpShape* makeShape(cpShape* live, cpBody* body, engine::PhysicsShape::Type type) {
    if (type == engine::PhysicsShape::Type::Circle)
      return cpCircleShapeNew(body, cpCircleShapeGetRadius(live), cpCircleShapeGetOffset(live));
    std::vector<cpVect> verts = vertsOf(live);
    return cpPolyShapeNewRaw(body, static_cast<int>(verts.size()), verts.data(), cpPolyShapeGetRadius(live));
  }

  static void copyGeometry(cpShape* live, cpShape* twin, engine::PhysicsShape::Type type) {
    if (type == engine::PhysicsShape::Type::Circle) {
      if (cpCircleShapeGetRadius(twin) != cpCircleShapeGetRadius(live)) cpCircleShapeSetRadius(twin, cpCircleShapeGetRadius(live));
      if (!cpveql(cpCircleShapeGetOffset(twin), cpCircleShapeGetOffset(live))) cpCircleShapeSetOffset(twin, cpCircleShapeGetOffset(live));
      return;
    }
    std::vector<cpVect> verts = vertsOf(live);
    const std::vector<cpVect> had = vertsOf(twin);
    if (!std::equal(verts.begin(), verts.end(), had.begin(), had.end(), cpveql)) cpPolyShapeSetVertsRaw(twin, static_cast<int>(verts.size()), verts.data());
  }

  static std::vector<cpVect> vertsOf(const cpShape* shape) {
    std::vector<cpVect> verts(static_cast<std::size_t>(cpPolyShapeGetCount(shape)));
    for (std::size_t i = 0; i < verts.size(); ++i) verts[i] = cpPolyShapeGetVert(shape, static_cast<int>(i));
    return verts;
  }

  void freeShape(cpShape* shape) {
    cpSpaceRemoveShape(space_, shape);
    cpShapeFree(shape);
  }
  void freeBody(cpBody* body) {
    cpSpaceRemoveBody(space_, body);
    cpBodyFree(body);
  }

  cpSpace* space_;
  unsigned generation_ = 0;
  std::unordered_map<cpBody*, TwinBody> bodies_;
  std::unordered_map<cpShape*, TwinShape> shapes_;
};

// Times what runs between two director frame hooks: the first is added as the stopwatch is made,
// the second by `close`; every frame after that, `last()` is the time from the first to the second.
class FrameHookStopwatch {
public:
  FrameHookStopwatch()
      : director_(engine::Director::getInstance()),
        first_(director_->addFrameHook([this](float) { started_ = Clock::now(); })) {}
  ~FrameHookStopwatch() {
    // The session takes the director down with it; one made later never had our hooks.
    if (engine::existingDirector() != director_) return;
    for (int hook : {first_, second_})
      if (hook >= 0) director_->removeFrameHook(hook);
  }
  FrameHookStopwatch(const FrameHookStopwatch&) = delete;
  FrameHookStopwatch& operator=(const FrameHookStopwatch&) = delete;

  void close() { second_ = director_->addFrameHook([this](float) { last_ = Clock::now() - started_; }); }
  Clock::duration last() const { return last_; }

private:
  engine::Director* director_;
  int first_;
  int second_ = -1;
  Clock::time_point started_;
  Clock::duration last_{};
};

// The game on stage kStage, played with fire held down; the old man and his barrel kept alive.
class HeavyStage {
public:
  HeavyStage() : session_(kSeed, "gt-heavy-stage-bench", host::AutoplaySession::Player::Caller) {
    if (!session_.ok()) error_ = session_.error();
  }

  const std::string& error() const { return error_; }

  // The launch, the stage's start with the Skullbow and fire held, its play until the boss
  // comes, and the pit zombies and walking kinds that are missing then.
  bool reachBusyField() {
    TMorlGameManager* manager = TMorlGameManager::getInstance();
    if (!stepUntil([manager] { return manager->getGameLaunched(); }, kLaunchFrames, "the game did not finish its launch"))
      return false;
    if (!startFieldScenario(kStage)) return fail("the game could not start stage " + std::to_string(kStage));
    if (!stepUntil([] { return stageRunning(); }, kStageStartFrames, "the stage did not start")) return false;
    manager->setPlayerGunByRent(GUN_SKULLBOW);
    session_.driver().input().touchBegan(0, kFieldCentre);
    if (!stepUntil([] { return takeCensus().bosses > 0; }, kBusyFieldFrames, "the stage brought no boss")) return false;
    fillField();
    physicsFrame_.close();
    return true;
  }

  // The physics world's frame within the last frame.
  Clock::duration lastPhysicsFrame() const { return physicsFrame_.last(); }

  // One frame of the stage; false (with the reason) when the run ended.
  bool step() {
    if (!session_.driver().step()) return fail("the game ended");
    if (TMorlGameManager::getInstance()->getGameFailure()) return fail("the old man lost the stage");
    keepAlive();
    return true;
  }

  // Fires a power-up as the in-game menu's button does (no booster is spent); false while one runs.
  static bool firePowerup(int type) {
    TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
    if (!play || play->getIsPowerupActive()) return false;
    play->activatePowerup(type);
    return true;
  }
  static bool powerupRunning() {
    TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
    return play && play->getIsPowerupActive();
  }

  static cpSpace* liveSpace() {
    engine::PhysicsWorld* world = engine::PhysicsWorld::of(TMorlGamePlayBase::getExistingGamePlayLayer());
    return world ? world->getChipmunkSpace() : nullptr;
  }

private:
  // The stage's rules bring pit zombies one at a time and seldom three beside a boss, and a
  // stretch of its walkers holds only some of the kinds: the missing ones come the layer's way.
  static void fillField() {
    TMorlZombieControlLayer* zombies = TMorlZombieControlLayer::current();
    while (zombies->getPitZombiesAlive() < kPitZombiesWanted) zombies->createPitZombie();
    const FieldCensus census = takeCensus();
    for (int kind = ZOMBIE_BOTTLE; kind <= kWalkingKinds; ++kind) {
      if (!census.kinds.test(static_cast<std::size_t>(kind))) zombies->releaseZombieInGame({static_cast<enumZombieType>(kind)}, 1);
    }
  }

  static bool stageRunning() {
    TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
    TMorlGameManager* manager = TMorlGameManager::getInstance();
    return play && play->isWaveRunning() && manager->getGameStarted() && !manager->getGamePaused();
  }

  // Beer and barrel, filled up and mended between frames.
  static void keepAlive() {
    TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
    if (!play) return;
    if (play->getCurrentEnergyLevel() < kLowEnergyShare * play->getMaxEnergyLevel())
      play->changeEnergyValue(play->getMaxEnergyLevel() - play->getCurrentEnergyLevel());
    TMorlBarrel* barrel = play->getCurrentBarrel();
    if (barrel && barrel->getLifeValue() < kLowBarrelLife)
      barrel->reduceBarrelLife(barrel->getLifeValue() - static_cast<int>(TMorlBarrel::kMaxLife));
  }

  template <typename Condition>
  bool stepUntil(Condition done, long long maxFrames, const char* failure) {
    for (long long frames = 0; !done(); ++frames) {
      if (frames >= maxFrames) return fail(failure);
      if (!step()) return false;
    }
    return true;
  }

  bool fail(const std::string& why) {
    if (error_.empty()) error_ = why;
    return false;
  }

  SilentLog silent_;  // first, so that the launch is silent too
  // Before the session, whose launch makes the physics world and adds its frame hook.
  FrameHookStopwatch physicsFrame_;
  host::AutoplaySession session_;
  std::string error_;
};

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// The q-quantile (0..1) of `values`, by rank.
double quantile(std::vector<double> values, double q) {
  const auto at = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
  return values[at];
}

// Sums of what the field held, for the means.
struct FieldTotals {
  double walkers = 0, kinds = 0, pitZombies = 0, projectiles = 0, bullets = 0, bodies = 0, shapes = 0;
  int bossFrames = 0, powerupFrames = 0, powerupsFired = 0;
  std::bitset<kWalkingKinds + 1> kindsSeen;

  void add(const FieldCensus& census, const BareTwinSpace& bare) {
    walkers += census.walkers;
    kinds += static_cast<double>(census.kinds.count());
    pitZombies += census.pitZombies;
    projectiles += census.projectiles;
    bullets += census.bullets;
    bodies += bare.bodies();
    shapes += bare.shapes();
    bossFrames += census.bosses > 0;
    powerupFrames += HeavyStage::powerupRunning();
    kindsSeen |= census.kinds;
  }
};

void BM_HeavyStageFrame(benchmark::State& state) {
  HeavyStage stage;
  if (!stage.error().empty() || !stage.reachBusyField()) {
    state.SkipWithError(stage.error().c_str());
    return;
  }
  BareTwinSpace bare;
  std::vector<double> frameUs, physicsUs, bareUs;
  frameUs.reserve(kTimedFrames);
  physicsUs.reserve(kTimedFrames);
  bareUs.reserve(kTimedFrames);
  FieldTotals totals;
  std::size_t nextPowerup = 0;
  for (auto _ : state) {
    const auto frame = static_cast<int>(frameUs.size());
    if (frame > 0 && frame % kPowerupGapFrames == 0 && HeavyStage::firePowerup(kPowerupTurns[nextPowerup])) {
      nextPowerup = (nextPowerup + 1) % kPowerupTurns.size();
      ++totals.powerupsFired;
    }
    Clock::time_point start = Clock::now();
    const bool stepped = stage.step();
    const Clock::duration spent = Clock::now() - start;
    if (!stepped) {
      state.SkipWithError(stage.error().c_str());
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(spent).count());
    frameUs.push_back(microseconds(spent));
    physicsUs.push_back(microseconds(stage.lastPhysicsFrame()));

    cpSpace* live = HeavyStage::liveSpace();
    if (!live) {
      state.SkipWithError("the play field has no physics world");
      return;
    }
    bare.follow(live);
    start = Clock::now();
    bare.step();
    bareUs.push_back(microseconds(Clock::now() - start));
    totals.add(takeCensus(), bare);
  }
  const auto frames = static_cast<double>(frameUs.size());
  const double frameMedian = quantile(frameUs, 0.5);
  const double bareMedian = quantile(bareUs, 0.5);
  state.counters["frameMedianUs"] = frameMedian;
  state.counters["frameP99Us"] = quantile(frameUs, 0.99);
  state.counters["bareMedianUs"] = bareMedian;
  state.counters["bareP99Us"] = quantile(bareUs, 0.99);
  state.counters["ratio"] = frameMedian / bareMedian;
  const double physicsMedian = quantile(physicsUs, 0.5);
  state.counters["physicsMedianUs"] = physicsMedian;
  state.counters["physicsRatio"] = physicsMedian / bareMedian;
  state.counters["walkers"] = totals.walkers / frames;
  state.counters["kinds"] = totals.kinds / frames;
  state.counters["kindsSeen"] = static_cast<double>(totals.kindsSeen.count());
  state.counters["pits"] = totals.pitZombies / frames;
  state.counters["projectiles"] = totals.projectiles / frames;
  state.counters["bullets"] = totals.bullets / frames;
  state.counters["bodies"] = totals.bodies / frames;
  state.counters["shapes"] = totals.shapes / frames;
  state.counters["boss"] = totals.bossFrames / frames;
  state.counters["powerup"] = totals.powerupFrames / frames;
  state.counters["powerups"] = totals.powerupsFired;
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_HeavyStageFrame)->Iterations(kTimedFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
