#pragma once
// The old man's beer energy: what keeps him human, and the HUD's energy bar that shows it.
//
// The meter holds a current and a maximum value (both 100 when a game starts). `change(delta)`
// adds delta and shows current / maximum x 100 on the display, then keeps the value within
// 0..maximum; while a power-up runs a negative delta is ignored entirely (collected beer still
// counts). It answers whether the energy is gone, so the play layer can start the failure.
// The display is whatever the play layer hands in (the HUD's energy bar); a meter without one
// only counts. Main thread only.

#include <functional>
#include <utility>

class TMorlEnergyMeter {
public:
  static constexpr float kFullEnergy = 100.0f;

  // Receives the energy as a percentage of the maximum each time it is shown.
  using Display = std::function<void(float percent)>;

  explicit TMorlEnergyMeter(Display display = {}) : display_(std::move(display)) {}

  float getCurrent() const { return current_; }
  float getMax() const { return max_; }

  // A new game: current and maximum back to 100.
  void reset() { max_ = current_ = kFullEnergy; }
  // Current back to the maximum, shown.
  void refill();
  // Adds `delta` (ignored when negative while `powerupActive`) and shows it; true when the
  // energy is gone (current clamped to 0).
  bool change(float delta, bool powerupActive);
  // Shows current / maximum x 100.
  void show() const;

private:
  Display display_;
  float max_ = kFullEnergy;
  float current_ = kFullEnergy;
};
