#pragma once
// The animations of the walking kinds (1 to 10) besides the walk: every stroke at the barrel or
// the old man, and how each kind's body and shadow sit on its art.
//
// A stroke plays kind name + part + frame number ("Bottle_Push_1" ...) at duration / frames per
// frame and lands after its hit frame (the Box, Tomato and Chef land twice on the old man). Where
// a kind has no animation of its own for an action it plays another one with its frames,
// duration and hit frame while the action stays what it was (so a Wheel's barrel stroke, played
// with the attack animation, still hurts the barrel).
//
// Body: the node is a square of side `bodyFactor` x the "_Walk_1" frame's width; the circle body
// (radius side / 2) and the shadow sit at `shadowAnchor` of it. Pure data; any thread.

#include "engine/base/geometry.h"
#include "game/zombies/tmorl_zombie_types.h"

struct TMorlZombieStroke {
  const char* part;   // "_Push_", "_Pull_", "_Attack_", "_Throw_", "_TakeProjectile_", "_Eat_"
  int frames;         // 0: the kind has no such stroke
  float duration;     // s for all frames
  int hitFrame;       // the stroke lands after this frame
  int secondHitFrame; // 0, or the second landing (the old man's double strike; the Tomato's throw)
};

struct TMorlWalkingZombieArt {
  float bodyFactor;
  engine::Vec2 shadowAnchor;
};

class TMorlZombieStrokes {
public:
  // The stroke played for the barrel from below (push) or above (pull) and for the old man
  // (attack), with the substitutions applied. frames 0 for a kind outside 1..10.
  static TMorlZombieStroke push(enumZombieType kind);
  static TMorlZombieStroke pull(enumZombieType kind);
  static TMorlZombieStroke attack(enumZombieType kind);
  // Paperboy 12 / 1.2 s / after 6; Tomato 12 / 1.8 s / after 6 and 11; others none.
  static TMorlZombieStroke throwing(enumZombieType kind);
  // "_TakeProjectile_": Paperboy 6, Tomato 9 frames, 0.5 s; others none.
  static TMorlZombieStroke takeProjectile(enumZombieType kind);
  // "_Eat_": Chef 19 frames in 3.0 s; others none.
  static TMorlZombieStroke eat(enumZombieType kind);
  // The "_Death_" frames of the kind (for the statistics; the corpse plays them).
  static int deathFrames(enumZombieType kind);
  static TMorlWalkingZombieArt art(enumZombieType kind);
  // Seconds per frame: duration / frames (0 without frames).
  static float frameDelay(const TMorlZombieStroke& stroke);
};
