#include "game/zombies/tmorl_zombie_kind_table.h"

#include <cstdint>

namespace {

constexpr int N = TMorlZombieKindTable::kKindCount;

// A short list would still compile and leave null pointers at the end, which std::string must not
// be built from, so a new kind needs an entry here and in each column below.
constexpr const char* kNames[N] = {"Bottle", "Cable",  "Door",     "Mini",  "Blindfolded",
                                   "Box",    "Wheel",  "Paperboy", "Tomato", "Chef",
                                   "Pit",    "Lollipop", "Nurse",  "Driller", "Rubgy"};

constexpr std::int8_t kDivisorMin[N] = {35, 45, 55, 8, 30, 25, 50, 60, 70, 80, 0, 90, 90, 100, 85};
// Unsigned because the largest entry, 130, does not fit a signed byte, which ends at 127.
constexpr std::uint8_t kDivisorMax[N] = {60, 75, 85, 18, 50, 60, 85, 85, 95, 110, 0, 110, 120, 130, 110};
constexpr std::int8_t kAttack[N] = {10, 5, 15, 5, 12, 8, 15, 8, 10, 20, 10, 35, 40, 45, 50};
constexpr float kDelayMin[N] = {0.2f, 0.4f, 0.4f, 0.1f, 0.3f, 0.3f, 0.5f, 0.6f,
                                0.7f, 0.5f, 0.4f, 0.4f, 0.5f, 0.4f, 0.5f};
constexpr float kDelayMax[N] = {0.7f, 0.8f, 0.8f, 0.4f, 0.7f, 0.6f, 0.8f, 1.1f,
                                1.3f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.9f};
constexpr std::int8_t kCoins[N] = {1, 1, 2, 1, 1, 1, 1, 2, 3, 2, 6, 15, 20, 25, 30};
constexpr std::int16_t kHealth[N] = {10, 8, 16, 7, 13, 11, 18, 22, 28, 34, 45, 190, 220, 250, 280};
constexpr std::int8_t kWalkFrames[N] = {13, 13, 13, 8, 10, 17, 15, 15, 16, 18, 0, 20, 15, 4, 20};
constexpr float kWalkCycle[N] = {1.4f, 1.0f, 1.0f, 0.6f, 0.6f, 0.7f, 0.6f, 1.3f,
                                 1.8f, 1.6f, 0.0f, 3.0f, 2.0f, 0.4f, 0.8f};

constexpr TMorlWalkerTraits kNormalWalker{50.0f, 0.6f, 0.5f, 0.9f, 0};
constexpr TMorlWalkerTraits kMediumWalker{200.0f, 0.4f, 0.4f, 0.75f, 1};

// The row of a kind, or -1.
int row(int kind) { return TMorlZombieKindTable::isKind(kind) ? kind - 1 : -1; }

// T is taken from the column, so the zero for an unknown kind has the column's own type; byte and
// 16-bit values widen to int in the getters.
template <class T>
T at(const T (&column)[N], int kind) {
  const int r = row(kind);
  return r < 0 ? T{} : column[r];
}

}  // namespace

std::string TMorlZombieKindTable::kindName(int kind) {
  const int r = row(kind);
  return r < 0 ? std::string() : std::string(kNames[r]);
}

// The comparisons rely on the enum's numeric order: 4 is still normal, 5 to 10 are medium, and 11
// and up fall through to boss.
enumZombieCategoryType TMorlZombieKindTable::category(int kind) {
  if (!isKind(kind)) return CATEGORY_NONE;
  if (kind <= ZOMBIE_MINI) return CATEGORY_NORMAL;
  if (kind <= ZOMBIE_CHEF) return CATEGORY_MEDIUM;
  return CATEGORY_BOSS;
}

int TMorlZombieKindTable::speedDivisorMin(int kind) { return at(kDivisorMin, kind); }
int TMorlZombieKindTable::speedDivisorMax(int kind) { return at(kDivisorMax, kind); }

// The sum is made in int and halved in float, which keeps the half: kind 1 gives (35 + 60) * 0.5 =
// 47.5.
float TMorlZombieKindTable::averageSpeedDivisor(int kind) {
  return static_cast<float>(speedDivisorMin(kind) + speedDivisorMax(kind)) * 0.5f;
}

int TMorlZombieKindTable::attackValue(int kind) { return at(kAttack, kind); }
float TMorlZombieKindTable::attackDelayMin(int kind) { return at(kDelayMin, kind); }
float TMorlZombieKindTable::attackDelayMax(int kind) { return at(kDelayMax, kind); }
int TMorlZombieKindTable::health(int kind) { return at(kHealth, kind); }
int TMorlZombieKindTable::coins(int kind) { return at(kCoins, kind); }
int TMorlZombieKindTable::walkFrames(int kind) { return at(kWalkFrames, kind); }
float TMorlZombieKindTable::walkCycle(int kind) { return at(kWalkCycle, kind); }

TMorlWalkerTraits TMorlZombieKindTable::walkerTraits(int kind) {
  switch (category(kind)) {
    case CATEGORY_NORMAL: return kNormalWalker;
    case CATEGORY_MEDIUM: return kMediumWalker;
    default: return {};
  }
}
