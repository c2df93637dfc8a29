#pragma once
// The guns of the old man, by number. Guns 1 to 11 can be chosen, rented and unlocked by rank;
// gun 12 exists in the art only. 13 stands for "no gun" where a gun is remembered (the gun to
// return to after a bonus gun).

enum enumGunType : int {
  GUN_DRUNKARD = 1,
  GUN_POWERBOLT = 2,
  GUN_ELECTRO = 3,
  GUN_SONAR = 4,
  GUN_PEPPER = 5,
  GUN_PLASMA = 6,
  GUN_SNIPER = 7,
  GUN_ACID = 8,
  GUN_JUMBOICE = 9,
  GUN_SKULLBOW = 10,
  GUN_RADICAL = 11,
  GUN_ULTIMATE = 12,
  GUN_NONE = 13,
};

// The last gun a player can hold (the Ultimate gun has no bullets).
inline constexpr int kLastPlayableGun = GUN_RADICAL;

// True for the guns a player can hold: 1 to 11.
constexpr bool isPlayableGun(int gun) { return gun >= GUN_DRUNKARD && gun <= kLastPlayableGun; }
