/*
 * Puts tutorial lessons on screen and reports which one is showing. The public show functions
 * fetch a lesson, and show() then records it, turns the world point into this layer's space, fits
 * the bubble around the text and restarts the hand's loop. addUI builds the lesson parts and
 * addPlayerBubble drops them, so a null bubble_ means they must be built before use. The
 * constructor and destructor keep a shared list of overlays, which shownLesson and alive search.
 */
#include "game/play/tmorl_tutorial.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game/play/tmorl_player_bubble.h"
#include "game/tmorl_game_manager.h"

namespace {

constexpr int kTextZOrder = 1;
constexpr int kHandZOrder = 4;
constexpr float kMoveTime = 0.8f;          // each way
constexpr float kMoveShare = 0.03f;        // of the visible height
constexpr float kTapDelay = 0.03f;
constexpr float kSwipeDelay = 0.06f;
constexpr float kStrokeTime = 0.15f;
constexpr float kStrokeShare = 0.08f;      // of the visible width
constexpr float kBubbleTowardsCentre = 0.45f;  // of the way from the point to the screen centre
constexpr float kBubbleLift = 0.2f;        // of the visible height, for a point at the centre
constexpr float kPi = 3.14159265358979f;

// The overlays alive now, oldest first.
std::vector<TMorlTutorial*>& live() {
  static std::vector<TMorlTutorial*> overlays;
  return overlays;
}

TMorlGameManager& game() { return *TMorlGameManager::getInstance(); }

// A node counts as on screen when neither it nor an ancestor is hidden and its topmost ancestor is
// running. A detached node is its own topmost ancestor, and null gives false.
bool onScreen(const engine::Node* node) {
  for (; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
    if (!node->getParent()) return node->isRunning();
  }
  return false;
}

}  // namespace

TMorlTutorial::TMorlTutorial() : engine::LayerColor({0, 0, 0, kOpacity}) {
  setAnchorPoint({0.5f, 0.5f});
  live().push_back(this);
}

// Taking the overlay off the list here keeps dead pointers out of it, which alive and shownLesson
// depend on.
TMorlTutorial::~TMorlTutorial() { std::erase(live(), this); }

TMorlTutorial* TMorlTutorial::getTutorialForGamePlay() { return engine::autoreleased(new TMorlTutorial()); }

TMorlTutorial* TMorlTutorial::getTutorialForPopup() {
  TMorlTutorial* tutorial = getTutorialForGamePlay();
  tutorial->addUI();
  return tutorial;
}

// Searches newest first, so the latest of several overlays wins. Opacity is not checked, so an
// overlay made clear by showForInform still counts; one with an empty text does not.
TMorlTutorial* TMorlTutorial::shownLesson() {
  for (auto it = live().rbegin(); it != live().rend(); ++it)
    if (!(*it)->text_.empty() && onScreen(*it)) return *it;
  return nullptr;
}

// Compares addresses only and does not dereference `node`, so a pointer to a destroyed overlay may
// be passed in. Null matches no entry.
TMorlTutorial* TMorlTutorial::alive(engine::Node* node) {
  for (TMorlTutorial* overlay : live())
    if (overlay == node) return overlay;
  return nullptr;
}

void TMorlTutorial::addUI() {
  removeAllChildren();
  bubble_ = engine::Sprite::createWithSpriteFrameName(kBubbleFrame);
  addChild(bubble_);
  label_ = game().getLabel("", kFont, kFontSize, 0x000000u);
  // An anchor slightly below the middle lifts the text by 5 % of its own height above the bubble's
  // centre.
  label_->setAnchorPoint({0.5f, 0.45f});
  addChild(label_, kTextZOrder);
  hand_ = engine::Sprite::createWithSpriteFrameName(std::string(kHandFrames) + "1");
  hand_->setScale(kHandScale);
  addChild(hand_, kHandZOrder);
}

void TMorlTutorial::addPlayerBubble(engine::Vec2 position) {
  removeAllChildren();
  // removeAllChildren has just dropped these parts, so the pointers are cleared; the null bubble_
  // makes a later show() build them again.
  bubble_ = nullptr;
  label_ = nullptr;
  hand_ = nullptr;
  engine::Sprite* bubble = TMorlPlayerBubble::create(TMorlTutorialLessons::kGreeting);
  bubble->setPosition(position);
  addChild(bubble);
  lesson_ = {TMorlTutorialLessons::kGreeting};
  text_ = TMorlTutorialLessons::kGreeting;
  // Already in this layer's space, so it is stored without the conversion that show() does.
  handPoint_ = position;
  setOpacity(kOpacity);
  setVisible(true);
}

void TMorlTutorial::showTutorialPopup(engine::Vec2 position, int step) {
  const TMorlTutorialLesson lesson = TMorlTutorialLessons::forStep(step);
  // A step without a lesson, such as 7, leaves the overlay exactly as it was.
  if (!lesson.text) return;
  show(lesson, position, lesson.overlayOpacity);
}

void TMorlTutorial::showTapShoot(engine::Vec2 position) {
  TMorlTutorialLesson lesson = TMorlTutorialLessons::forStep(3);
  show(lesson, position, lesson.overlayOpacity);
}

void TMorlTutorial::showForInform() {
  setVisible(true);
  setOpacity(0);
}

// Clearing text_ as well as hiding the layer keeps shownLesson from reporting the finished lesson.
// The hand is newly built and has no animation until the next show().
void TMorlTutorial::resumeFromTutorial() {
  addUI();
  text_.clear();
  lesson_ = {};
  setVisible(false);
}

void TMorlTutorial::showTutorialForPowerup(enumHUDTypes type, engine::Vec2 position) {
  show(TMorlTutorialLessons::forPowerup(type), position, kOpacity);
}

void TMorlTutorial::showStoreTutorial(engine::Vec2 position) {
  show(TMorlTutorialLessons::tapping(TMorlTutorialLessons::kStore), position, kOpacity);
}

void TMorlTutorial::showRentGunTutorial() {
  // The premium gun waits in the middle of the gun list.
  show(TMorlTutorialLessons::tapping(TMorlTutorialLessons::kRentGun), game().getScreenPosition(0.5f, 0.45f), kOpacity);
}

void TMorlTutorial::show(const TMorlTutorialLesson& lesson, engine::Vec2 worldPoint, int opacity) {
  if (!bubble_) addUI();
  lesson_ = lesson;
  // A std::string must not be assigned a null pointer, so a lesson without text becomes an empty
  // string.
  text_ = lesson.text ? lesson.text : "";
  handPoint_ = convertToNodeSpace(worldPoint);
  setVisible(true);
  setOpacity(static_cast<std::uint8_t>(opacity));

  // The text goes in first because placeBubble measures the label to find the stretch.
  label_->setString(text_);
  placeBubble(handPoint_);

  // The hand is reused between lessons, so its old loop, rotation and mirroring are undone first.
  // Otherwise a tap after a downward lesson would show the hand upside down.
  hand_->stopAllActions();
  hand_->setRotation(0);
  hand_->setAnchorPoint({0.5f, 0.5f});
  hand_->setFlippedX(false);
  hand_->setPosition(handPoint_);
  hand_->setVisible(lesson.hand != TMorlLessonHand::NONE);
  switch (lesson.hand) {
    case TMorlLessonHand::TAP: playClickAnimation(); break;
    case TMorlLessonHand::SWIPE: playSwipeAnimation(lesson.swipeAngle); break;
    case TMorlLessonHand::MOVE_DOWN: playMoveUpAnimation(true); break;
    case TMorlLessonHand::MOVE_UP: playMoveUpAnimation(false); break;
    case TMorlLessonHand::NONE: break;
  }
}

void TMorlTutorial::placeBubble(engine::Vec2 point) {
  bubble_->setScale(1);
  const engine::Vec2 stretch = TMorlPlayerBubble::stretchFor(bubble_->getContentSize(), label_->getContentSize());
  bubble_->setScaleX(stretch.x);
  bubble_->setScaleY(stretch.y);

  const engine::Size visible = game().getVisibleSize();
  const engine::Vec2 centre = convertToNodeSpace(game().getCenterScreen());
  // Moves 45 % of the way to the centre: from (100, 100) with the centre at (500, 300) the bubble
  // lands at (280, 190).
  engine::Vec2 at = point + (centre - point) * kBubbleTowardsCentre;
  // A point at the centre would get no shift and be covered by the bubble, so the bubble is raised
  // instead.
  if (point.distance(centre) < 1) at = point + engine::Vec2{0, kBubbleLift * visible.height};
  // Keep the whole bubble in sight.
  const engine::Vec2 origin = convertToNodeSpace(game().getScreenPosition());
  const float halfW = 0.5f * bubble_->getContentSize().width * stretch.x;
  const float halfH = 0.5f * bubble_->getContentSize().height * stretch.y;
  // std::clamp needs its lower bound not to exceed the upper. With the origin at 0, a visible
  // width of 960 and a half width of 200, x stays within 200..760; with a half width of 500 the
  // max makes both bounds 500, which lines up the left edges.
  at.x = std::clamp(at.x, origin.x + halfW, std::max(origin.x + halfW, origin.x + visible.width - halfW));
  at.y = std::clamp(at.y, origin.y + halfH, std::max(origin.y + halfH, origin.y + visible.height - halfH));
  bubble_->setPosition(at);
  label_->setPosition(at);
}

void TMorlTutorial::playClickAnimation() {
  hand_->runAction(engine::RepeatForever::create(game().getSpriteAnimation(kHandFrames, 1, 23, kTapDelay, false)));
}

void TMorlTutorial::playSwipeAnimation(float degrees) {
  // Both components scale with the visible width, so a stroke has the same length at any angle. At
  // 180 degrees and a width of 960 it is 76.8 to the left.
  const float width = kStrokeShare * game().getVisibleSize().width;
  const engine::Vec2 stroke{std::cos(degrees * kPi / 180.0f) * width, std::sin(degrees * kPi / 180.0f) * width};
  hand_->setFlippedX(stroke.x < 0);
  // The closing move takes no time and puts the hand back at its start; without it the hand would
  // drift by one stroke each round.
  hand_->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {game().getSpriteAnimation(kHandFrames, 1, 7, kSwipeDelay, false), engine::MoveBy::create(kStrokeTime, stroke),
       game().getSpriteAnimation(kHandFrames, 17, 23, kSwipeDelay, false), engine::MoveBy::create(0, stroke * -1.0f)})));
}

void TMorlTutorial::playMoveUpAnimation(bool downwards) {
  const float reach = kMoveShare * game().getVisibleSize().height;
  // Half the hand's drawn height, so that its edge rather than its centre meets the point: a 100
  // high hand at scale 0.8 stands 40 away.
  const float offset = 0.5f * hand_->getContentSize().height * kHandScale;
  // The hand stands off the point on the side it comes from, its finger towards it.
  if (downwards) hand_->setRotation(180);
  hand_->setPosition(handPoint_ + engine::Vec2{0, downwards ? offset : -offset});
  const engine::Vec2 move{0, downwards ? -reach : reach};
  hand_->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::MoveBy::create(kMoveTime, move), engine::MoveBy::create(kMoveTime, move * -1.0f)})));
}
