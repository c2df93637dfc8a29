#pragma once
// The tutorial overlay: a half-dark layer over the screen with a speech bubble, a text and an
// animated hand that points at what the lesson is about.
//
// `TMorlTutorial` is a colour layer (black, opacity 127, anchor (0.5, 0.5)). The guided first
// game makes it empty (`getTutorialForGamePlay`) and first shows the old man's greeting in his own
// bubble (`addPlayerBubble`); after the greeting `resumeFromTutorial` builds the lesson parts
// (`addUI`): the bubble "TutorialBubble", a "Boogaloo-Regular.otf" 25 text (z 1, anchor
// (0.5, 0.45)) and the hand "Tutorial_Hand_1" (z 4, scale 0.8). Popups and menus take it ready
// built (`getTutorialForPopup`).
//
// Showing a lesson puts the text in the bubble (stretched so the text fits 70 % of its width and
// 50 % of its height), the bubble beside the point p, towards the screen's centre, and the hand at
// p with its animation: moving down onto p from above (rotated 180) or up onto p from below
// (0.8 s each way, repeated), tapping ("Tutorial_Hand_" 1 to 23 at 0.03 s, repeated) or swiping
// (frames 1 to 7 at 0.06 s, a 0.15 s stroke in the lesson's direction, frames 17 to 23 at 0.06 s,
// repeated; mirrored for a stroke to the left). `showForInform` keeps the text and hand but makes
// the overlay clear, so play shows through while the lesson stays readable.
//
// What is on screen is readable for the state dump and the autoplay bot: the text, the hand's
// kind, its point (world space) and a swipe's direction; `shownLesson()` is the lesson on screen
// (visible, in the running scene), if any. Main thread only.

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"
#include "framework/qvortalis_hud_types.h"
#include "game/play/tmorl_tutorial_lessons.h"

namespace engine {
class Sprite;
class Label;
}

class TMorlTutorial : public engine::LayerColor {
public:
  static constexpr int kOpacity = 127;
  static constexpr const char* kBubbleFrame = "TutorialBubble";
  static constexpr const char* kHandFrames = "Tutorial_Hand_";
  static constexpr const char* kFont = "Boogaloo-Regular.otf";
  static constexpr float kFontSize = 25;
  static constexpr float kHandScale = 0.8f;

  // Both autoreleased: the guided game's (no parts yet) and the popups' (parts built).
  static TMorlTutorial* getTutorialForGamePlay();
  static TMorlTutorial* getTutorialForPopup();
  // The lesson on screen now, or null.
  static TMorlTutorial* shownLesson();
  // `node` as a tutorial overlay that still exists, or null (a popup pointer may outlive it).
  static TMorlTutorial* alive(engine::Node* node);

  // Removes every child and builds the bubble, the text and the hand.
  void addUI();
  // The greeting of the guided game in the old man's bubble at `position` (this layer's space).
  void addPlayerBubble(engine::Vec2 position);
  // The guided game's lesson of `step`, pointing at the world point `position`.
  void showTutorialPopup(engine::Vec2 position, int step);
  void showTapShoot(engine::Vec2 position);
  void showForInform();
  // After the greeting: the lesson parts replace the bubble, and the overlay hides.
  void resumeFromTutorial();
  void showTutorialForPowerup(enumHUDTypes type, engine::Vec2 position);
  void showStoreTutorial(engine::Vec2 position);
  void showRentGunTutorial();

  // --- what the lesson shows --------------------------------------------------------------------
  const std::string& getLessonText() const { return text_; }
  TMorlLessonHand getHand() const { return lesson_.hand; }
  float getSwipeAngle() const { return lesson_.swipeAngle; }
  // Where the hand points, in world space.
  engine::Vec2 getHandPoint() const { return convertToWorldSpace(handPoint_); }

protected:
  TMorlTutorial();
  ~TMorlTutorial() override;

private:
  void show(const TMorlTutorialLesson& lesson, engine::Vec2 worldPoint, int opacity);
  void placeBubble(engine::Vec2 point);
  void playClickAnimation();
  void playSwipeAnimation(float degrees);
  void playMoveUpAnimation(bool downwards);

  engine::Sprite* bubble_ = nullptr;  // children once addUI ran
  engine::Label* label_ = nullptr;
  engine::Sprite* hand_ = nullptr;
  TMorlTutorialLesson lesson_;
  std::string text_;
  engine::Vec2 handPoint_;  // this layer's space
};
