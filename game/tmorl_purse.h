#pragma once
// Purchases against the coin purse.
//
// Each purchase checks the coins, pays and hands over what was bought in one step, before
// anything is shown: overlapping purchases therefore never spend coins the purse no longer
// holds, and a popup that closes while its coins are still flying loses neither the coins nor
// the goods (the flying coins only show the payment). Everything is stored as it changes
// (through the progress manager). Main thread only.

#include <optional>

#include "framework/qvortalis_hud_types.h"
#include "game/tmorl_gun_types.h"

namespace TMorlPurse {

// Each power-up buy adds this many; a count never goes above the cap.
inline constexpr int kPowerupsPerBuy = 5;
inline constexpr int kPowerupCap = 99;

// Whether the purse holds at least `price` (a price below 0 is never affordable).
bool canAfford(int price);
// Pays `cost` and rents `gun` for the coming games; the play layer switches to it when play
// resumes. False, and nothing changes, when the purse holds less than `cost`.
bool rentGun(enumGunType gun, int cost);
// Pays `price` and raises the power-up's count by five (at most 99, the full price even so);
// the new count, or nothing when the purse holds less than `price`.
std::optional<int> buyPowerup(enumHUDTypes type, int price);
// Pays `cost` for going on with a lost game (the revive offer brings the game back once its coins
// have flown). False, and nothing changes, when the purse holds less than `cost`.
bool payRevive(int cost);

}  // namespace TMorlPurse
