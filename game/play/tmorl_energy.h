#pragma once
// One drop thrown out by the barrel: beer energy, or now and then a bonus gun.
//
// A drop is a node (anchor in the middle, the size of its sprite, scale 0.75) made at the screen
// centre, on the barrel, by `releaseEnergy()` or `releaseGun()`; the energy releaser
// (tmorl_energy_base.h) adds it as its child. Its life:
//   appearing  beer: "Energy_Appear_" 1..6 at 0.05 s, 0.1 s, then at once a hop of 0.4 s by
//              (0.4 W cos a, 0.4 H sin a) while it scales to 1.1 and to 0.6 (0.2 s each);
//              gun: from scale 0.001 it is put at that same landing offset and grows to 0.64 in
//              0.2 s ("Booster/Booster_Add" plays). (W, H) is the player node's size (1.5 track
//              radii) and a = 180 - the player node's rotation + (2u - 1) 20 degrees, u from the
//              shared rand48 source (lrand48 x 2^-31): the drop lands 0.6 track radii from the
//              barrel, opposite the old man, within +-20 degrees (in the tutorial a gun lands at
//              exactly 180). Inactive: contacts are ignored.
//   landed     `addPhysics`: active; beer pulses to 0.4 and back to 0.6 and blinks
//              ("Energy_Blink_" 1..11 at 0.1 s, for ever), a gun pulses 0.56 <-> 0.64 (0.3 s
//              each way, for ever); the body: a box of 0.3 x the node size, density 1,
//              restitution 0, friction 1, no rotation, category 0x18, masks 0x81.
//   taken      by the player, a zombie or the stage's end (`collectEnergy`), exactly once.
//
// Contacts (`contactBegin`, always false: nothing bounces). Only a landed drop reacts, and only
// to its first contact; it turns inactive at once, so a second report (the other side of the
// same pair, another zombie, the player and a zombie in one step) finds it inactive:
//   the player  his absorb effect is queued on him (playEnergyAnimation), and `moveToHUD`: the
//               drop leaves the scene at once (the engine takes its body out after the step)
//               and an icon flies to the HUD, as below;
//   a zombie    queued on the drop: the zombie eats it (TMorlEnergyEater::eatEnergy), a bonus gun
//               lets the releaser allow a new one (resetGunCollected), and the drop moves onto
//               the zombie in 0.1 s and goes.
// The player's and the zombies' own contactBegin accept the pair (the player keeps the default;
// the zombie base's filter accepts it while the zombie is active on the screen), so the drop
// hears of the contact whichever side the engine names first.
//
// The flight to the HUD (`moveToHUD`; "UI/Energy_Collect" plays), from the drop's place (x, y)
// on a Bezier curve with control points (0.7 x, 0.7 y) and (0.3 x, 0.7 target y), 0.7 s:
//   beer  "TMorl_Ingame_UI_Icons_Energy_01" (scale 1) to screen point (0.045, 0.925); then the
//         play layer's changeEnergyValue(15); in tutorial step 1 the next lesson at screen point
//         (0.05, 0.93) and the HUD's tutorial animation 2; then the HUD's heart animation.
//   gun   the gun is drawn at once: the progress manager's gift gun + 1 (u <= 0.5), + 2
//         (u <= 0.8) or + 3, at most the Radical gun (11), with rangeRandi(15, 40) shots, u a
//         32-bit draw x 2^-32; the play layer stores them (setInGameGunPower). The icon
//         "Tmorl_Ingame_Gun" (scale 0.5, growing to 0.52) flies to screen point (0.07, 0.8);
//         then the play layer's addInGameBonusGun.
// Both icons then fade out in 0.2 s and go. Icons are children of the drop's parent.
//
// The HUD (its heart and tutorial animations) is called directly, the tutorial's next lesson
// through TMorlFieldSeams::tutorial(). What a zombie must offer is `TMorlEnergyEater`, which the
// zombie base implements with its own eatEnergy(). Main thread only.

#include <functional>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "game/play/tmorl_collision_delegate.h"

namespace engine {
class Sprite;
}

// The zombie side of a drop's contact: a zombie that touches a landed drop eats it.
class TMorlEnergyEater {
public:
  virtual ~TMorlEnergyEater() = default;
  // The zombie's eating effect and sound (TMorlZombieBase::eatEnergy).
  virtual void eatEnergy() = 0;

protected:
  TMorlEnergyEater() = default;
  TMorlEnergyEater(const TMorlEnergyEater&) = default;
  TMorlEnergyEater& operator=(const TMorlEnergyEater&) = default;
};

class TMorlEnergy : public engine::Node, public TMorlCollisionDelegate {
public:
  static constexpr float kStartScale = 0.75f;
  static constexpr float kLandedEnergyScale = 0.6f;
  static constexpr float kLandedGunScale = 0.64f;
  static constexpr float kGunPulseScale = 0.56f;
  static constexpr float kBodyFactor = 0.3f;  // of the node size
  static constexpr float kEnergyValue = 15.0f;
  static constexpr float kFlightTime = 0.7f;
  static constexpr float kFadeTime = 0.2f;
  static constexpr float kEatTime = 0.1f;
  static constexpr const char* kEnergyFrames = "Energy_Blink_";  // 1..11
  static constexpr const char* kAppearFrames = "Energy_Appear_";  // 1..6
  static constexpr const char* kGunFrame = "Tmorl_Ingame_Gun";
  static constexpr const char* kEnergyIcon = "TMorl_Ingame_UI_Icons_Energy_01";
  static constexpr engine::Vec2 kEnergyTarget{0.045f, 0.925f};  // screen fractions
  static constexpr engine::Vec2 kGunTarget{0.07f, 0.8f};
  static constexpr engine::Vec2 kTutorialCollectPoint{0.05f, 0.93f};
  static constexpr engine::Vec2 kTutorialGunPoint{0.8f, 0.25f};
  static constexpr float kTutorialGunDelay = 0.21f;

  // A new, autoreleased beer drop, already playing its appearance.
  static TMorlEnergy* releaseEnergy();
  // A new, autoreleased bonus-gun drop, already popping out.
  static TMorlEnergy* releaseGun();

  virtual bool getIsEnergy() const { return isEnergy_; }
  virtual bool getObjectActive() const { return active_; }
  // Whether the player, a zombie or the stage's end has taken it.
  bool getTaken() const { return taken_; }
  engine::Sprite* getEnergySprite() const { return sprite_; }

  void playJumpAnimtion();
  void jumpAnimationCompleted();
  void playPopoutAnimation();
  void addPhysics();
  bool contactBegin(engine::Node* other) override;
  // Onto `position` (the parent's space) in 0.1 s, then away.
  void moveTowards(engine::Vec2 position);
  void moveToHUD();
  // Taken as if collected (the stage is over): inactive, and the flight to the HUD.
  void collectEnergy();

protected:
  explicit TMorlEnergy(bool isEnergy) : isEnergy_(isEnergy) {}
  ~TMorlEnergy() override = default;

private:
  void init();
  // Where the drop lands, from the barrel: opposite the old man; `exact` leaves out the jitter.
  engine::Vec2 landingOffset(bool exact) const;
  void eatenBy(engine::Node* zombie);
  // The flying icon's last steps: the curve to `target` (screen fractions), `arrive`, fade, away.
  void flyIcon(engine::Node* parent, const char* frame, float scale, float endScale, engine::Vec2 target,
               std::function<void()> arrive) const;

  bool isEnergy_;
  bool active_ = false;
  bool taken_ = false;
  engine::Sprite* sprite_ = nullptr;  // child
};
