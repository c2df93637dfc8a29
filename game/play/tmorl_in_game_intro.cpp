/*
 * Plays the old man's entry, jump, smoke and speed streaks as chains of actions on sprites that
 * live on a short-lived layer. The run class makes a layer for each call, adds it to the given
 * parent and then starts the animation on it. The entry flows into the jump, and the jump into the
 * smoke, all on that same layer. A jump removes its layer when it is done, while the smoke alone
 * does not, so whoever starts only the smoke must remove the layer. The caller's callbacks are
 * moved down the chain and fire as steps of it.
 */
#include "game/play/tmorl_in_game_intro.h"

#include <string>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_shake.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/tmorl_game_manager.h"

namespace {

constexpr const char* kGatherFrames = "Barrel_Gather_Energy_";
constexpr const char* kPushFrames = "Barrel_Push_Zombie_";
constexpr const char* kJumpFrames = "Player_Jump_";
constexpr const char* kSmokeFrames = "Intro_Player_Smoke_";
constexpr const char* kStreakFrame = "InGame_Transmit_";
constexpr float kEntryJumpTime = 0.975f;
constexpr float kStreakStretch = 1.375f;  // of the visible size
// Behind the old man (z 30) on the play field.
constexpr int kSmokeLayerZOrder = TMorlGamePlayBase::kPlayerZOrder - 1;

TMorlGameManager& game() { return *TMorlGameManager::getInstance(); }
QVortalisSoundManager& sound() { return *QVortalisSoundManager::getInstance(); }

// Numbers are not padded with zeros: prefix "Player_Jump_" and number 1 give "Player_Jump_1".
std::string frame(const char* prefix, int number) { return prefix + std::to_string(number); }

}  // namespace

TMorlInGameIntro* TMorlInGameIntro::getGameIntroLayer() {
  // The layer starts out owned by the autorelease pool alone, so the caller must add it to a
  // parent or retain it before the pool drains.
  auto* layer = new TMorlInGameIntro();
  layer->autorelease();
  layer->setAnchorPoint({0.5f, 0.5f});
  return layer;
}

void TMorlInGameIntro::removeObject() { removeFromParent(); }

// Both end frames of a range count, so the charge takes 17 x 0.07 + 0.1 + 3 x 0.02 = 1.35 s before
// `mid`. The blast adds 21 x 0.02 = 0.42 s, and the jump starts at about 1.77 s.
void TMorlInGameIntro::playPlayerIntroAnimation(engine::Vec2 from, engine::Vec2 to, std::function<void()> mid,
                                                std::function<void()> end) {
  engine::Sprite* barrel = engine::Sprite::createWithSpriteFrameName(frame(kGatherFrames, 1));
  barrel->setPosition(game().getScreenPosition(0.5f, 0.51f));
  barrel->setScale(4);
  addChild(barrel);
  sound().playBarrelIntroChargeSFX();
  // The actions run on children, which go with this layer: `this` outlives them.
  barrel->runAction(engine::Sequence::create(
      {game().getSpriteAnimation(kGatherFrames, 1, 17, 0.07f, false),
       engine::CallFunc::create([barrel] { barrel->setSpriteFrame(frame(kGatherFrames, 1)); }),
       engine::DelayTime::create(0.1f), game().getSpriteAnimation(kGatherFrames, 17, 19, 0.02f, false),
       engine::CallFunc::create(std::move(mid)), game().getSpriteAnimation(kPushFrames, 1, 21, 0.02f, false),
       engine::CallFunc::create([this, from, to, end = std::move(end)]() mutable {
         // The lambda is mutable so that `end` can be moved out of it rather than copied; it may
         // therefore run only once. The jump is started on the layer, so it goes on when the
         // barrel removes itself in the next step.
         playPlayerJumpAniamtion(from, to, kEntryJumpTime, std::move(end));
       }),
       engine::RemoveSelf::create()}));
}

// Flies a sprite from `from` to `to`, starts the smoke on landing, plays the landing frames and
// only then calls back. Both the entry and the stage change end here, and this is where the layer
// gets removed, so nothing else may count on the layer after `callback`.
void TMorlInGameIntro::playPlayerJumpAniamtion(engine::Vec2 from, engine::Vec2 to, float duration,
                                               std::function<void()> callback) {
  sound().playPlayerIntroJumpSFX();
  // The zombies are cleared as the flight starts, not when it lands; without a play layer this
  // step is skipped.
  if (TMorlGamePlayBase* field = TMorlGamePlayBase::getExistingGamePlayLayer()) field->clearZomibieLayer();
  const float top = 0.95f * game().getVisibleSize().height;
  engine::Sprite* jumper = engine::Sprite::createWithSpriteFrameName(frame(kJumpFrames, 1));
  jumper->setPosition(from);
  addChild(jumper);
  // The curve's shape depends on the target and the screen height, not on `from`. With `to.x` =
  // 400 and a height of 1000 the control points are (260, 950) and (340, 950).
  engine::BezierConfig path{{0.65f * to.x, top}, {0.85f * to.x, top}, to};
  // The 13 flight frames share the duration, so picture and curve finish together: 0.975 s gives
  // 0.075 s a frame. The six landing frames take 0.34 of that each, 0.0255 s, so the callback
  // comes about 0.153 s after touchdown.
  jumper->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::BezierTo::create(duration, path),
                              game().getSpriteAnimation(kJumpFrames, 1, 13, duration / 13, false)}),
       engine::CallFunc::create([this, to] { playPlayerSmokeAniamtion(to); }),
       game().getSpriteAnimation(kJumpFrames, 13, 18, 0.34f * duration / 13, false),
       engine::CallFunc::create(std::move(callback)),
       // The layer goes at its own next action step, not inside its child's.
       engine::CallFunc::create([this] { runAction(engine::RemoveSelf::create()); })}));
}

// Adds one puff to this layer and shakes the play field. The puff removes itself, but the layer is
// left in place for the caller to remove.
void TMorlInGameIntro::playPlayerSmokeAniamtion(engine::Vec2 position) {
  engine::Sprite* smoke = engine::Sprite::createWithSpriteFrameName(frame(kSmokeFrames, 1));
  smoke->setPosition(position);
  smoke->setScale(2.4f);
  // Hidden until the 0.03 s delay is over, or the first frame would show too early.
  smoke->setVisible(false);
  // The negative order puts the puff behind the jumping sprite, which is added to the same layer
  // at the default order.
  addChild(smoke, -1);
  smoke->runAction(engine::Sequence::create({engine::DelayTime::create(0.03f), engine::Show::create(),
                                             game().getSpriteAnimation(kSmokeFrames, 1, 14, 0.08f, false),
                                             engine::RemoveSelf::create()}));
  // The shake runs on the play field itself, so it goes on for its full time even if this layer is
  // removed sooner.
  if (TMorlGamePlayBase* field = TMorlGamePlayBase::getExistingGamePlayLayer())
    field->runAction(QvortalisShake::create(0.42f, 5.0f));
}

void TMorlInGameIntro::addWaveTransitionStreak(engine::Node* node, float duration) {
  struct Streak {
    int frame;
    engine::Vec2 from, to;  // screen fractions
    float widthScale, heightScale;
    bool flipped;
  };
  // The second streak moves to the right, the other three to the left. The last two use the same
  // frame, one in the upper part of the screen and one in the lower, the lower one flipped.
  const Streak streaks[] = {
      {1, {0.5f, 0.5f}, {-0.5f, 0.5f}, 1, 1, false},
      {2, {0.1f, 0.5f}, {0.9f, 0.5f}, 6, 1, false},
      {3, {0.9f, 0.75f}, {0.1f, 0.75f}, 1, 2.75f, false},
      {3, {0.9f, 0.25f}, {0.1f, 0.25f}, 1, 1.375f, true},
  };
  const engine::Size visible = game().getVisibleSize();
  int z = kStreakZOrder;
  for (const Streak& s : streaks) {
    engine::Sprite* streak = engine::Sprite::createWithSpriteFrameName(frame(kStreakFrame, s.frame));
    const engine::Size size = streak->getContentSize();
    // An empty frame would mean a division by zero; such a streak keeps its default scale.
    if (size.width > 0 && size.height > 0) {
      // The scale is worked out from the frame's own size, so the result depends only on the
      // screen: 1000 wide with a frame of 100 gives 13.75, drawn 1375 wide, and six times that for
      // the second streak.
      streak->setScaleX(s.widthScale * kStreakStretch * visible.width / size.width);
      streak->setScaleY(s.heightScale * kStreakStretch * visible.height / size.height);
    }
    streak->setFlippedY(s.flipped);
    streak->setPosition(game().getScreenPosition(s.from.x, s.from.y));
    // The orders come out as 1001, 1002, 1003 and 1003: the cap lets the last two share a level.
    node->addChild(streak, std::min(z++, kStreakZOrder + 2));
    streak->runAction(engine::Sequence::create(
        {engine::MoveTo::create(duration, game().getScreenPosition(s.to.x, s.to.y)), engine::RemoveSelf::create()}));
  }
}

// --- the play field's intro run -----------------------------------------------------------------

void TMorlInGameIntroRun::playPlayerIntroAnimation(engine::Node* parent, engine::Vec2 from, engine::Vec2 to,
                                                   std::function<void()> mid, std::function<void()> end) {
  // A new layer for each call keeps overlapping animations apart, since each removes only its own
  // layer.
  TMorlInGameIntro* intro = TMorlInGameIntro::getGameIntroLayer();
  parent->addChild(intro, TMorlGamePlayBase::kIntroZOrder);
  intro->playPlayerIntroAnimation(from, to, std::move(mid), std::move(end));
}

// The runner is not needed here, because the layer's own sprites time the jump.
void TMorlInGameIntroRun::playPlayerJumpAniamtion(engine::Node*, engine::Node* parent, engine::Vec2 from,
                                                  engine::Vec2 to, float duration, std::function<void()> done) {
  TMorlInGameIntro* intro = TMorlInGameIntro::getGameIntroLayer();
  parent->addChild(intro, TMorlGamePlayBase::kIntroZOrder);
  // Given the flight's duration, the streaks cross the screen while he is in the air. They are
  // children of the intro layer and lie above the jumper, which has the default order.
  intro->addWaveTransitionStreak(intro, duration);
  intro->playPlayerJumpAniamtion(from, to, duration, std::move(done));
}

// The puff needs 0.03 + 14 x 0.08 = 1.15 s, so the layer's 1.18 s lets it finish. A longer puff
// would need a longer wait here, or it would be cut off.
void TMorlInGameIntroRun::playPlayerSmokeAniamtion(engine::Node* parent, engine::Vec2 position) {
  TMorlInGameIntro* intro = TMorlInGameIntro::getGameIntroLayer();
  parent->addChild(intro, kSmokeLayerZOrder);
  intro->playPlayerSmokeAniamtion(position);
  // The puff is over after 1.18 s; the layer goes with it.
  intro->runAction(engine::Sequence::create({engine::DelayTime::create(1.18f), engine::RemoveSelf::create()}));
}
