#pragma once
// The physics categories and masks of every body on the play field: they decide which pairs
// ever meet.
//
// The engine reports a contact between two bodies only when each body's category shares a bit
// with the other's contact-test mask, and lets them push each other only when the same holds for
// the collision masks and both sides accept (tmorl_collision_manager.h). In every body the
// collision mask equals the contact-test mask. With this table the pairs that meet are:
//   player - zombie, player - zombie projectile, player - beer energy,
//   barrel - zombie, zombie - bullet, zombie - zombie, zombie - beer energy,
//   bullet - pit zombie tomb, zombie - both aiming indicators,
// and, because the tomb carries the zombie's masks, the tomb with everything a zombie meets
// (its contactBegin declines all but live bullets; their end reports still arrive), and the
// player with another player (its test mask holds its own category; there is only one). Everything
// else passes through unnoticed: a spent bullet (masks 0) meets nothing, a projectile meets only
// the player. Chipmunk itself never tests the pairs that pass through: every body gets its masks
// before its first physics step, and those become its Chipmunk filter (engine/physics/
// physics_body.h); a spent bullet keeps that filter, its contacts decided by its masks of the moment.

#include <cstdint>

#include "engine/physics/physics_body.h"

struct TMorlPhysicsMasks {
  std::uint32_t category;
  std::uint32_t contactTest;  // = the collision mask
  // Gives `body` these masks.
  void applyTo(engine::PhysicsBody* body) const { body->setBitmasks(category, contactTest, contactTest); }
};

namespace TMorlPhysicsCategories {

inline constexpr TMorlPhysicsMasks kPlayer{0x80, 0x88};
inline constexpr TMorlPhysicsMasks kBarrel{0x40, 0x04};
inline constexpr TMorlPhysicsMasks kBullet{0x10, 0x01};
inline constexpr TMorlPhysicsMasks kSpentBullet{0, 0};  // a bullet after its hit
inline constexpr TMorlPhysicsMasks kBeerEnergy{0x18, 0x81};
inline constexpr TMorlPhysicsMasks kZombie{0x0F, 0xF1};  // every kind: normal, medium, boss, pit
inline constexpr TMorlPhysicsMasks kPitZombieTomb{0x0F, 0xF1};
inline constexpr TMorlPhysicsMasks kZombieProjectile{0x08, 0x80};
inline constexpr TMorlPhysicsMasks kCollisionIndicator{0x10, 0x01};  // short-range aiming sensor
inline constexpr TMorlPhysicsMasks kLongFocusIndicator{0x10, 0x01};  // long-range aiming sensor

}  // namespace TMorlPhysicsCategories
