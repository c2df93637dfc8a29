#pragma once
// The surface of a physics shape: how heavy it is per unit of area, how much it bounces and how
// much it grips. Chipmunk multiplies the restitution and the friction of the two shapes in a
// contact, so a partner with restitution 0 never bounces whatever the other one says.
//
// The defaults are the engine's "default material". The game's barrel, tomb, pit zombie and short
// sensor use it; every partner they meet has restitution 0, so the values never show in play.

namespace engine {

struct PhysicsMaterial {
  float density = 0.1f;      // mass per square point; 0 gives the body a default mass of 1
  float restitution = 0.5f;  // bounce, 0 (none) .. 1 (elastic)
  float friction = 0.5f;     // Coulomb friction, 0 (ice) .. 1 (rubber)
};

}  // namespace engine
