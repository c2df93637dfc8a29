/*
 * Answers, for a zombie kind, which stroke it plays and how its body sits on its art. The kinds
 * from ZOMBIE_BOTTLE to ZOMBIE_CHEF share one constant table, reached through a single
 * range-checked lookup that gives null for other kinds; the public methods turn that null into a
 * stroke without frames, a count of 0 or a body factor of 0. Strokes that belong to just one or
 * two kinds are spelled out as conditions instead of table columns. Results are returned by value,
 * and no call changes any state.
 */
#include "game/zombies/tmorl_zombie_base_strokes.h"

namespace {

constexpr int kWalkingKinds = 10;

// The table fills this by position, so a reordered field here or in TMorlZombieStroke needs the
// same change in each row.
struct KindStrokes {
  TMorlZombieStroke push;
  TMorlZombieStroke pull;
  TMorlZombieStroke attack;
  int deathFrames;
  TMorlWalkingZombieArt art;
};

constexpr const char* kPush = "_Push_";
constexpr const char* kPull = "_Pull_";
constexpr const char* kAttack = "_Attack_";

// Substitutions are written out: the Door and the Mini pull with their push, the Blindfolded
// pushes and the Wheel pushes and pulls with the attack.
constexpr KindStrokes kStrokes[kWalkingKinds] = {
    {{kPush, 12, 1.4f, 9, 0}, {kPull, 12, 1.4f, 8, 0}, {kAttack, 11, 1.8f, 6, 0}, 18, {0.5f, {0.35f, 0.55f}}},
    {{kPush, 17, 1.4f, 9, 0}, {kPull, 17, 1.4f, 12, 0}, {kAttack, 13, 2.0f, 7, 0}, 17, {0.55f, {0.4f, 0.5f}}},
    {{kPush, 16, 1.4f, 9, 0}, {kPush, 16, 1.4f, 9, 0}, {kAttack, 9, 2.5f, 7, 0}, 14, {0.7f, {0.55f, 0.5f}}},
    {{kPush, 9, 1.4f, 7, 0}, {kPush, 9, 1.4f, 7, 0}, {kAttack, 14, 1.0f, 7, 0}, 20, {0.7f, {0.5f, 0.5f}}},
    {{kAttack, 15, 1.3f, 10, 0}, {kPull, 13, 1.4f, 7, 0}, {kAttack, 15, 1.3f, 10, 0}, 16, {0.85f, {0.5f, 0.7f}}},
    {{kPush, 14, 1.4f, 11, 0}, {kPull, 14, 1.4f, 7, 0}, {kAttack, 14, 1.5f, 7, 13}, 18, {0.5f, {0.5f, 0.5f}}},
    {{kAttack, 15, 1.2f, 12, 0}, {kAttack, 15, 1.2f, 12, 0}, {kAttack, 15, 1.2f, 12, 0}, 16, {0.75f, {0.5f, 0.5f}}},
    {{kPush, 17, 1.4f, 13, 0}, {kPull, 12, 1.4f, 9, 0}, {kAttack, 12, 1.0f, 10, 0}, 14, {0.5f, {0.6f, 0.4f}}},
    {{kPush, 16, 1.4f, 14, 0}, {kPull, 15, 1.4f, 10, 0}, {kAttack, 15, 1.8f, 10, 15}, 18, {0.5f, {0.5f, 0.65f}}},
    {{kPush, 13, 1.4f, 9, 0}, {kPull, 11, 1.4f, 7, 0}, {kAttack, 10, 1.5f, 7, 8}, 16, {0.6f, {0.5f, 0.7f}}},
};

// Kinds count from 1 and rows from 0: kind 1 reads row 0, kind 10 reads row 9. The row order must
// follow the enum, and this range, kWalkingKinds and the table have to grow together.
const KindStrokes* row(enumZombieType kind) {
  return kind >= ZOMBIE_BOTTLE && kind <= ZOMBIE_CHEF ? &kStrokes[kind - 1] : nullptr;
}

// frames 0 is the mark of a missing stroke.
constexpr TMorlZombieStroke kNone{"", 0, 0, 0, 0};

}  // namespace

TMorlZombieStroke TMorlZombieStrokes::push(enumZombieType kind) { return row(kind) ? row(kind)->push : kNone; }
TMorlZombieStroke TMorlZombieStrokes::pull(enumZombieType kind) { return row(kind) ? row(kind)->pull : kNone; }
TMorlZombieStroke TMorlZombieStrokes::attack(enumZombieType kind) { return row(kind) ? row(kind)->attack : kNone; }

TMorlZombieStroke TMorlZombieStrokes::throwing(enumZombieType kind) {
  if (kind == ZOMBIE_PAPERBOY) return {"_Throw_", 12, 1.2f, 6, 0};
  if (kind == ZOMBIE_TOMATO) return {"_Throw_", 12, 1.8f, 6, 11};
  return kNone;
}

TMorlZombieStroke TMorlZombieStrokes::takeProjectile(enumZombieType kind) {
  if (kind == ZOMBIE_PAPERBOY) return {"_TakeProjectile_", 6, 0.5f, 0, 0};
  if (kind == ZOMBIE_TOMATO) return {"_TakeProjectile_", 9, 0.5f, 0, 0};
  return kNone;
}

TMorlZombieStroke TMorlZombieStrokes::eat(enumZombieType kind) {
  if (kind == ZOMBIE_CHEF) return {"_Eat_", 19, 3.0f, 0, 0};
  return kNone;
}

int TMorlZombieStrokes::deathFrames(enumZombieType kind) { return row(kind) ? row(kind)->deathFrames : 0; }

TMorlWalkingZombieArt TMorlZombieStrokes::art(enumZombieType kind) {
  return row(kind) ? row(kind)->art : TMorlWalkingZombieArt{0, {0.5f, 0.5f}};
}

// The table's first push, 12 frames in 1.4 s, gives about 0.117 s per frame. The test keeps a
// missing stroke from dividing by zero.
float TMorlZombieStrokes::frameDelay(const TMorlZombieStroke& stroke) {
  return stroke.frames > 0 ? stroke.duration / static_cast<float>(stroke.frames) : 0;
}
