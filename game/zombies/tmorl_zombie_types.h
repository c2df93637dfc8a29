#pragma once
// The zombie kinds, by number. The kind decides the zombie's class, strength, art and sounds;
// kinds 1-4 are the normal walkers, 5-10 the medium ones, 11 the pit zombie and 12-15 the
// bosses. 0 stands for "no zombie".

enum enumZombieType : int {
  ZOMBIE_NONE = 0,
  ZOMBIE_BOTTLE = 1,
  ZOMBIE_CABLE = 2,
  ZOMBIE_DOOR = 3,
  ZOMBIE_MINI = 4,
  ZOMBIE_BLINDFOLDED = 5,
  ZOMBIE_BOX = 6,
  ZOMBIE_WHEEL = 7,
  ZOMBIE_PAPERBOY = 8,
  ZOMBIE_TOMATO = 9,
  ZOMBIE_CHEF = 10,
  ZOMBIE_PIT = 11,
  ZOMBIE_LOLLIPOP = 12,
  ZOMBIE_NURSE = 13,
  ZOMBIE_DRILLER = 14,
  ZOMBIE_RUGBY = 15,
};

// The strength class of a kind: 1 normal (kinds 1-4), 2 medium (5-10), 3 boss (11-15; the pit
// zombie shares it, so code that means "a boss" also checks that the kind is not the pit zombie).
enum enumZombieCategoryType : int {
  CATEGORY_NONE = 0,
  CATEGORY_NORMAL = 1,
  CATEGORY_MEDIUM = 2,
  CATEGORY_BOSS = 3,
};
