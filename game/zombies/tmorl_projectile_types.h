#pragma once
// What a zombie throws at the old man: the Paperboy's newspaper, the Tomato zombie's tomato and
// the pit zombie's cup and bottle. 0 stands for "nothing".

enum enumZombieProjectileType : int {
  PROJECTILE_NONE = 0,
  PROJECTILE_PAPERBOY = 1,
  PROJECTILE_TOMATO = 2,
  PROJECTILE_PIT_CUP = 3,
  PROJECTILE_PIT_BOTTLE = 4,
};
