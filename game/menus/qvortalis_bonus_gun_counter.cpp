#include "game/menus/qvortalis_bonus_gun_counter.h"

#include <algorithm>

std::string QvortalisBonusGunCounter::text(int bullets) {
  // A space parts the count from the gun's picture.
  std::string text(1, ' ');
  text.append(std::to_string(bullets));
  return text;
}

QvortalisBonusGunCounter::Shot QvortalisBonusGunCounter::shot(int bullets) {
  Shot result{text(std::max(bullets, 0)), bullets <= kPulseAtOrBelow, bullets <= 0};
  if (result.gone) shown_ = false;
  return result;
}
