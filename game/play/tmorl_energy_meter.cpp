#include "game/play/tmorl_energy_meter.h"

void TMorlEnergyMeter::refill() {
  current_ = max_;
  show();
}

bool TMorlEnergyMeter::change(float delta, bool powerupActive) {
  if (powerupActive && delta < 0) return false;
  current_ += delta;
  // Shown before the cap: a gain past full reaches the bar as more than 100 %.
  show();
  if (current_ > max_) current_ = max_;
  if (current_ > 0) return false;
  current_ = 0;
  return true;
}

void TMorlEnergyMeter::show() const {
  if (display_) display_(current_ / max_ * 100.0f);
}
