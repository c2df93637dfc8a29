#pragma once
// What the beer barrel is doing: the short shake of a hit, or standing still.

enum enumBarrelAction : int {
  BARREL_HIT = 0,     // the shake after a zombie's blow ("Barrel_Attack_" 1..5 at 0.02 s)
  BARREL_NORMAL = 1,  // at rest
};
