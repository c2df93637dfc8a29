#pragma once
// The overlay "Congratulations! You have Unlocked:" that the result popup puts over the screen
// when a game raised the player's rank to one that unlocks guns.
//
// A black backdrop (opacity 229) over the whole visible area takes every touch and hands its
// release to the owner's callback; over it, each gun unlocked by the ranks from the previous rank
// + 1 to the current rank, in rank order: its picture twice (the right one mirrored) on a pulse
// glow, with its title under it. Pictures fill rows of three, placed middle, left, right at screen
// x 0.5, 0.3 and 0.7; the first row at height 0.65, each further row 0.25 lower. The overlay sits
// in the base scene at z-order 105 until its owner removes it. Main thread only.

#include <functional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"
#include "game/tmorl_gun_types.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class QvortalisTouchLayer;

class TMorlUnlockGunPopup final : public engine::Layer {
public:
  using TouchCallback = std::function<void(engine::Touch* touch, engine::Node* node)>;

  static constexpr int kSceneZOrder = 105;
  static constexpr std::uint8_t kBackdropOpacity = 229;
  static constexpr const char* kTitle = "Congratulations! You have Unlocked:";
  static constexpr const char* kFont = "Boogaloo-Regular.otf";
  static constexpr const char* kPulseFrame = "Pulse_effect";
  static constexpr float kPulseScale = 1.7f;
  static constexpr std::uint8_t kPulseOpacity = 102;

  // Makes the overlay for the guns the last game unlocked and adds it to the base scene; the
  // overlay (for its owner to remove), or null without a base scene.
  static TMorlUnlockGunPopup* showUnlockGun(TouchCallback callback);
  // The guns unlocked by reaching ranks previousRank + 1 .. currentRank, in rank order.
  static std::vector<enumGunType> unlockedGuns(int previousRank, int currentRank);
  // The screen point (fractions) of the n-th picture (from 0).
  static engine::Vec2 picturePlace(int n);
  // The scale a gun's picture shows at.
  static engine::Vec2 pictureScale(enumGunType gun);

  QvortalisTouchLayer* getBackdrop() const { return backdrop_; }
  const std::vector<engine::Sprite*>& getPictures() const { return pictures_; }
  const std::vector<enumGunType>& getGuns() const { return guns_; }

private:
  explicit TMorlUnlockGunPopup(TouchCallback callback);
  void addGunsImage();
  engine::Sprite* getGunImages(enumGunType gun);

  QvortalisTouchLayer* backdrop_ = nullptr;  // a child at z -5
  std::vector<engine::Sprite*> pictures_;    // children
  std::vector<enumGunType> guns_;
};
