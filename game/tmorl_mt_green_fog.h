#pragma once
// The toxic green fog between the play field and the menus.
//
// One full-screen layer of the base scene (z-order 5, between the play field at 4 and the
// display scenes at 6) that lives for the whole run. It frames the main menu with slowly turning
// fog and blinking zombie eyes, rushes outwards with speed streaks when a game starts, and closes
// in again when the player returns to the menu or loses.
//
// Build (children of the layer, all anchored at their centres, the visible size, at the layer's
// centre):
//   fog      z 2   four quadrants of "res/PNG/TMorl_MenuToGameTransition_ToxicFogQuadrant.png",
//                  one picture mirrored into a full frame round the centre, scale 1.2
//   overlay  z 1   the same with the frame "..._ToxicFogQuadrant_overlay", opacity 0; it flashes
//                  (0.1 s in, 0.1 s out) after a random 1.5 to 6.5 s, again and again
//   streaks  z 0   four quadrants of "TMorl_MenuToGameTransition_Assets_SpeedStreaks01", hidden,
//                  opacity 153
//   eyes     z -1  the blinking eyes (at the layer's origin)
// The fog and the overlay turn for ever at -10 degrees a second.
//
// Looks (each makes the layer visible and cancels every schedule of the layer, the flashes with
// them, so after the first look the overlay no longer flashes):
//   playAnimaitonForMainMenu(t)        scale to 1.2 in t, then a fresh set of eyes
//   playAnimaitonForMainMenuInGame(t)  from scale 2.0 with streaks (3.0 -> 1.0 in 0.6 t), to 1.2
//                                      in t, then eyes
//   playAnimationForGamePlay(t)        every eye removed, streaks 3.0 in 0.6 t, the layer to 2.0
//                                      in t, then hidden
//   playAnimationForPopup(t)           from scale 2.0 to 1.7 in t, streaks hidden
//
// Eyes: 6 to 9 eyes on a ring round the centre (radius 0.10 to 0.25 of the layer's width), 30 to
// 39 degrees apart, each blinking 3 to 6 times (fade to 12 and back to 76, 0.7 s each way), then
// fading out and wandering on to the next place for as long as they live.
//
// Random numbers come from the game's seedable source (engine/platform/random.h). The singleton:
// getFogLayer() makes it on the first call, autoreleased (the base scene keeps it as a child);
// the destructor forgets it. Main thread only.

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace engine {
class FiniteTimeAction;
class Sprite;
}  // namespace engine

class TMorlMTGreenFog : public engine::Node {
public:
  static constexpr const char* kFogQuadrantFile = "res/PNG/TMorl_MenuToGameTransition_ToxicFogQuadrant.png";
  static constexpr const char* kOverlayFrame = "TMorl_MenuToGameTransition_ToxicFogQuadrant_overlay";
  static constexpr const char* kStreaksFrame = "TMorl_MenuToGameTransition_Assets_SpeedStreaks01";
  static constexpr const char* kEyeFrame1 = "TMorl_MenuToGameTransition_Eyes01";
  static constexpr const char* kEyeFrame2 = "TMorl_MenuToGameTransition_Eyes02";
  static constexpr int kFogZOrder = 2;
  static constexpr int kOverlayZOrder = 1;
  static constexpr int kStreaksZOrder = 0;
  static constexpr int kEyesZOrder = -1;
  static constexpr float kQuadrantScale = 1.2f;     // fog and overlay quadrants
  static constexpr float kRotationPerSecond = -10;  // degrees, fog and overlay
  static constexpr int kStreaksOpacity = 153;
  static constexpr int kEyesOpacity = 76;
  static constexpr float kMenuScale = 1.2f;        // the layer framing the main menu
  static constexpr float kOpenScale = 2.0f;        // wide open, game play
  static constexpr float kPopupScale = 1.7f;       // part-closed behind the result popup
  static constexpr float kStreaksWideScale = 3.0f;
  static constexpr const char* kFlashKey = "TMorlMTGreenFog flash";

  // The one fog layer, made on the first call (autoreleased: the base scene keeps it).
  static TMorlMTGreenFog* getFogLayer();
  // The fog layer if it has been made; never makes it.
  static TMorlMTGreenFog* existingFogLayer();

  // The four looks, t in seconds (0.6 or 0.4), see above.
  void playAnimaitonForMainMenu(float t);
  void playAnimaitonForMainMenuInGame(float t);
  void playAnimationForGamePlay(float t);
  void playAnimationForPopup(float t);

  // Adds `sprite` to `holder` as the bottom-left quadrant (anchor (0, 0), at the layer's centre,
  // scale 1.2) and three mirrored copies for the other quadrants.
  void addUI(engine::Node* holder, engine::Sprite* sprite);
  // The four speed-streak quadrants into the streaks node, scale 1.
  void addUIStreaks();
  // A fresh set of 6 to 9 blinking eyes; the streaks hide.
  void addEyes();
  // Moves `eye` on to the next place round the ring and blinks it again, for ever.
  void changeEyesPosition(engine::Sprite* eye);
  // One flash of the overlay, then the next flash after a new random delay.
  void playFlashEffect(float dt);

  // The parts, for tests and the state dump.
  engine::Node* getFogNode() const { return fog_; }
  engine::Node* getEyesNode() const { return eyes_; }
  engine::Node* getStreaksNode() const { return streaks_; }
  engine::Node* getOverlayNode() const { return overlay_; }
  float getEyeAngle() const { return eyeAngle_; }  // degrees, 0 to 359

protected:
  TMorlMTGreenFog() = default;
  ~TMorlMTGreenFog() override;
  bool init();

private:
  // A node of the visible size at the layer's centre, anchored at its centre.
  engine::Node* makeHolder(int zOrder);
  // A random delay of (u + 0.3) x 5 s before the next flash.
  void scheduleFlash();
  // The eye angle grows by 30 to 39 degrees, wrapped into 0 to 359.
  void advanceEyeAngle();
  // Places `eye` on the ring at the eye angle with a new random radius, facing outwards.
  void placeEye(engine::Sprite* eye);
  // The blink [fade to 12 in 0.7 s, back to 76 in 0.7 s], repeated 3 to 6 times.
  engine::FiniteTimeAction* makeBlink();
  // The look's common start: visible, actions of the layer stopped (when `stopActions`), every
  // schedule cancelled, the streaks' actions stopped.
  void beginLook(bool stopActions);

  engine::Node* fog_ = nullptr;
  engine::Node* eyes_ = nullptr;
  engine::Node* streaks_ = nullptr;
  engine::Node* overlay_ = nullptr;
  float eyeAngle_ = 0;
};
