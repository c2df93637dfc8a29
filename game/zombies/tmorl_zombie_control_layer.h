#pragma once
// The zombie layer: the play field's layer (z 20 in the play layer) that releases every zombie.
//
// `TMorlZombieControlLayer` runs a stage (`createGameZombie`): 10 x W zombies for stage W, in
// sub-waves (zombie_wave_plan.h) released one zombie every 1 to 2 s, the first at once, the next
// ones on a self-arming timer and whenever kills leave few alive (<= min(W, 15)). While the layer
// holds 35 children or more (corpses included) the timer releases nothing and waits 4 s per
// zombie of the next sub-wave. Each zombie comes from the left or right sector (every fourth
// from the top), alternating with `sideToggle`. It counts generated and killed zombies, pays
// the coins of each kill, and when killed = total the play layer's gameCompletedAction() ends
// the stage. It also answers which live zombies are near a point (splash damage, power-ups),
// places the main menu's intro zombies and the tutorial's scripted zombies.
//
// Bosses and pit zombies come from their makers (TMorlZombieSeams::bosses(), pitZombies()). A
// stage reserves their places in its total (`bossPending`, `pitPending`: the last walkers wait
// for them). A maker that makes none is never asked: no boss is chosen, and the rules that would
// bring a pit zombie bring the sub-wave instead, so every place of the total goes to a walker and
// the stage can be cleared.
//
// The play field reaches this layer through TMorlZombieFieldLink (tmorl_zombie_field_link.h).
// The tutorial's steps go to TMorlFieldSeams::tutorial(), its HUD lesson to the HUD. Timing uses
// the layer's actions and timers, so pausing the layer freezes pending releases too. Main thread
// only.

#include <deque>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"
#include "game/zombies/tmorl_zombie_types.h"

class TMorlDeadZombieAnimation;
class TMorlZombieBase;

class TMorlZombieControlLayer : public engine::Layer {
public:
  static constexpr int kWalkerZOrder = 2;
  static constexpr int kBossZOrder = 5;
  static constexpr int kPitZOrder = -1;
  static constexpr int kCrowdedChildren = 35;
  static constexpr float kTimerFactor = 2.5f;         // s per zombie of the next sub-wave
  static constexpr float kCrowdedTimerFactor = 4.0f;  // the same while crowded
  static constexpr float kFirstTimerFactor = 0.5f;    // after the first sub-wave
  static constexpr float kMinReleaseGap = 1.0f;       // s between two zombies of a sub-wave
  static constexpr float kMaxReleaseGap = 2.0f;
  static constexpr float kBossShare = 0.4f;      // of the total released before the boss comes
  static constexpr int kBossSector = 30;          // degrees either side of left or right
  static constexpr int kMaxAliveForRush = 15;     // few alive: <= min(W, this)
  static constexpr float kPitRadius = 0.2f;       // of the visible width, from the centre
  static constexpr int kPitJitter = 6;            // degrees either way
  static constexpr int kPitQuadrants = 4;
  static constexpr const char* kTimerKey = "generateTimerZombie";

  // A new autoreleased layer (anchor in the middle, `sideSpread` 30, counts and flags 0).
  static TMorlZombieControlLayer* getZombieLogicBase();
  // The zombie layer of the play field, or null when the field has none of this class.
  static TMorlZombieControlLayer* current();

  virtual int getTotalZombieCount() const { return totalZombieCount_; }
  virtual int getKilledZombieCount() const { return killedZombieCount_; }
  virtual int getZombieGenerateCount() const { return zombieGenerateCount_; }

  // --- a stage ----------------------------------------------------------------------------------
  void createGameZombie();
  std::vector<enumZombieType> getZombieGenerationTypes();
  void generateSubWaveZombie();
  void generateTimerZombie(float dt);
  void releaseZombieInGame(std::vector<enumZombieType> kinds, int count);
  void checkBossZombie();
  void checkForBossSpawn();
  void createPitZombie();
  // Once per corpse, when the kill counts (tmorl_zombie_death.h).
  void zombieKilled(TMorlDeadZombieAnimation* dead);
  // `position` in this layer's space; the coin releaser flies `coins` coins from there.
  void releaseCoinByZombie(engine::Vec2 position, int coins);
  // Active zombies whose distance from `centre` (world point) minus half their width is at most
  // radiusFactor x visible width, in child order.
  std::vector<TMorlZombieBase*> getAllZombie(engine::Vec2 centre, float radiusFactor) const;
  void gamePaused();
  void gameResume();
  void gameCompleted();  // game over: no more spawning, every action and timer stopped
  void backToMainmenu();  // resumed and stopped as at game over; the play layer empties it

  // --- the menu and the tutorial ----------------------------------------------------------------
  void createIntroZombie();
  void pushIntroZombie();
  void actionForTutorial(int step);

  // --- state for the tests and the dump ---------------------------------------------------------
  bool getSpawnEnabled() const { return spawnEnabled_; }
  int getSideSpread() const { return sideSpread_; }
  int getBossPending() const { return bossPending_; }
  int getPitPending() const { return pitPending_; }
  int getPitZombiesAlive() const { return pitZombiesAlive_; }
  int getBossesSpawned() const { return bossesSpawned_; }
  bool getSideToggle() const { return sideToggle_; }
  const std::vector<enumZombieType>& getUsedBosses() const { return usedBosses_; }
  enumZombieType getNextBoss() const { return nextBoss_; }
  const std::vector<int>& getPitSlotsUsed() const { return pitSlotsUsed_; }
  const std::deque<int>& getSubWaveSizes() const { return subWaveSizes_; }
  int zombiesAlive() const { return zombieGenerateCount_ - killedZombieCount_; }

protected:
  TMorlZombieControlLayer();
  ~TMorlZombieControlLayer() override;

private:
  // Every child but the play layer's energy-release effect goes; timers and actions stop.
  void clearForStage();
  void resetCounts();
  void armTimer(float delay);
  void killedInTutorial(TMorlDeadZombieAnimation* dead, int step);
  void addTutorialBottle(float angle);
  // The angle's zombie of `kind`, added at kWalkerZOrder; null for a kind no walker class has.
  engine::Node* makeWalker(enumZombieType kind, float angle);
  int waveNumber() const;

  bool spawnEnabled_ = false;
  int sideSpread_ = 30;
  int bossPending_ = 0;
  int pitPending_ = 0;
  int pitZombiesAlive_ = 0;
  int bossesSpawned_ = 0;
  bool sideToggle_ = false;
  std::vector<enumZombieType> usedBosses_;
  enumZombieType nextBoss_ = ZOMBIE_NONE;
  std::vector<int> pitSlotsUsed_;
  std::deque<int> subWaveSizes_;
  int totalZombieCount_ = 0;
  int killedZombieCount_ = 0;
  int zombieGenerateCount_ = 0;
};
