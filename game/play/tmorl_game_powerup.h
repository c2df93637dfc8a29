#pragma once
// A fired power-up (booster): the node that plays it on the play field and ends it.
//
// The play layer makes one with `TMorlGamePowerup::activatePowerup(type)` when the player taps a
// power-up button, adds it at z 31, and keeps the game manager and the old man paused until the
// power-up calls the play layer's powerupCompleted() and removes itself. The zombies keep moving
// under physics meanwhile. By type:
//   shock wave  the barrel gathers energy (19 frames, 1.35 s) and bursts; every active zombie
//               whose edge is within 0.425 visible widths of the centre is pushed back (each
//               kind by its own fraction, its affectedByPowerup); the node ends 0.9 s later
//   thunder     a thunder cloud (tmorl_thunder_cloud.h) gathers over the barrel in the base
//               scene; after 0.6 s every active zombie is struck, one every 0.07 s in the zombie
//               layer's order, lightning falls, and the node ends n x 0.07 + 0.7 s later
//   nuke        four missiles (tmorl_nuke_powerup.h) fall on the quarter points of the screen
//               in random order at 0.25, 0.40, 0.55 and 0.70 s; each burns the zombies near its
//               impact; the node ends 0.5 s after the last drop
// With no victim a power-up still plays and ends on time. Victims are asked through the zombie
// seam (TMorlFieldSeams::zombies()) and reached through their TMorlPowerupTarget side; one that
// has left the field before its turn is skipped.
//
// `getTimeLeft()` is the planned time to the end (thunder's is known once its victims are
// chosen; before that it counts no victim). Main thread only; timing uses the node's actions
// and timers.

#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "game/play/tmorl_powerup_types.h"

class TMorlThunderCloud;

class TMorlGamePowerup : public engine::Node {
public:
  static constexpr float kShockWaveReach = 0.85f * 0.5f;  // of the visible width
  static constexpr float kThunderReach = 0.8f * 0.5f;
  static constexpr float kNukeReach = 1.0f * 0.5f;
  static constexpr float kThunderVictimRadius = 1.5f;  // every zombie in play
  static constexpr float kThunderStep = 0.07f;         // s between two struck zombies
  static constexpr float kThunderCallDelay = 0.6f;     // s from the cloud to the strike
  static constexpr float kThunderEndDelay = 0.7f;      // s after the last strike
  static constexpr float kShockWaveEndDelay = 0.9f;    // s after the push
  static constexpr float kNukeFirstDrop = 0.25f;       // s
  static constexpr float kNukeDropGap = 0.15f;         // s
  static constexpr float kNukeEndDelay = 0.5f;         // s after the last drop
  static constexpr int kThunderCloudZOrder = 14;       // in the base scene
  static constexpr const char* kCallbackTimer = "powerupCallback";
  static constexpr const char* kDropTimer = "dropNuke";
  static constexpr const char* kRemoveTimer = "removeBasePowerup";

  // A new autoreleased power-up of `type` (1 to 3), already playing; null for another type.
  static TMorlGamePowerup* activatePowerup(enumPowerupTypes type);

  enumPowerupTypes getPowerupType() const { return powerupType_; }
  float getReachFactor() const { return reachFactor_; }
  // The nuke's quarter points (screen fractions) still to be hit.
  const std::vector<engine::Vec2>& getDropPoints() const { return dropPoints_; }
  TMorlThunderCloud* getThunderCloud() const { return thunderCloud_.get(); }
  // Seconds until the power-up ends as planned, at least 0.
  float getTimeLeft() const;

  void powerupCallback(float dt);
  void dropNuke(float dt);
  void removeBasePowerup(float dt);
  void playShockWaveAnimation();
  void addThunderCloud();

  void update(float dt) override;

protected:
  explicit TMorlGamePowerup(enumPowerupTypes type);
  ~TMorlGamePowerup() override;

private:
  // Each victim's own reaction to this power-up, the i-th after i x step seconds.
  void strikeVictims(const std::vector<engine::Node*>& victims, float step);

  enumPowerupTypes powerupType_;
  float reachFactor_ = 0;
  std::vector<engine::Vec2> dropPoints_;
  engine::RefPtr<TMorlThunderCloud> thunderCloud_;  // in the base scene while thunder runs
  float elapsed_ = 0;   // s since creation
  float plannedEnd_ = 0;  // s from creation
};
