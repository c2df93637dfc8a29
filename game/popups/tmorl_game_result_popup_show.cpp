// The result popup's show: the five reveal steps, the pops and their dust, the best-score stamp
// and the rank title rolling up.
#include <optional>
#include <string>

#include "engine/actions/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/table_view.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_shake.h"
#include "game/popups/tmorl_game_result_popup.h"
#include "game/tmorl_singletons.h"

namespace {

constexpr const char* kStepTimer = "result step";
constexpr float kDustTime = 0.3f;
constexpr float kDustStartScale = 3.0f;
constexpr float kDustEndScale = 7.0f;
constexpr float kShakeTime = 0.3f;
constexpr float kShakeStrength = 10.0f;
constexpr std::uint8_t kStampOpacity = 229;

using TMorlSingletons::sound;

}  // namespace

// A popup with fromRelationship_ set skips the show altogether, so show_ is not started for it.
void TMorlGameResultPopup::playAnimation() {
  if (fromRelationship_) return;
  show_.start();
  playTextAnimation();
}

// Picks what follows a stage: the best-score stamp, the title change or, without an interlude, the
// next reveal step. An empty optional equals neither stage, so the default stays. The best-score
// stamp comes back here too, which lets a title change follow it.
void TMorlGameResultPopup::scheduleAfter(TMorlResultShow::Stage stage) {
  using Stage = TMorlResultShow::Stage;
  const std::optional<Stage> interlude = show_.interludeAfter(stage);
  void (TMorlGameResultPopup::*next)() = &TMorlGameResultPopup::playTextAnimation;
  if (interlude == Stage::BestScore) next = &TMorlGameResultPopup::playBestScoreAnimation;
  if (interlude == Stage::TitleChange) next = &TMorlGameResultPopup::playTitleChangeAnimation;
  scheduleOnce([this, next](float) { (this->*next)(); }, kStepTimer, TMorlResultShow::delayAfter(stage));
}

// Drives the show: it asks show_ for the next stage, pops that stage's node and schedules whatever
// comes after, until a stage without a case here ends the show through animationCompletedAction().
void TMorlGameResultPopup::playTextAnimation() {
  using Stage = TMorlResultShow::Stage;
  // Steps share one timer key, and this method is also called directly, by playAnimation() and by
  // the end of the title change. Dropping the timer keeps a waiting step from running a second
  // time.
  unschedule(kStepTimer);
  // The show may have been stopped while this step was waiting.
  if (!show_.playing()) return;
  const Stage stage = show_.nextStep();
  switch (stage) {
    case Stage::Appreciation:
      playPopAnimation(appreciation_, 0.6f, show_.revealStep());
      sound().playResultAppearItemSFX();
      break;
    case Stage::Gravetally:
      playPopAnimation(titles_[0], 1.0f, show_.revealStep());
      sound().playResultGravetallySFX();
      break;
    case Stage::Rank:
      playPopAnimation(titles_[1], 1.0f, show_.revealStep());
      sound().playResultAppearItemSFX();
      break;
    case Stage::RetryBonus:
      playPopAnimation(titles_[2], 1.0f, show_.revealStep());
      sound().playResultNextBonusSFX();
      break;
    default:
      animationCompletedAction();
      return;
  }
  scheduleAfter(stage);
}

// The step number is passed by value, so the callback uncovers the value belonging to this pop
// even if show_ has moved on. The dust comes last because it is placed from the node's box at its
// final scale.
void TMorlGameResultPopup::playPopAnimation(engine::Node* node, float scale, int step) {
  node->setScale(kPopStartScale);
  node->setVisible(true);
  node->runAction(engine::Sequence::create({
      engine::ScaleTo::create(kPopTime, scale),
      engine::CallFunc::create([this, step] { playValueEnable(step); }),
      engine::CallFunc::create([this, node] { playDustAnimation(node); }),
  }));
}

void TMorlGameResultPopup::playValueEnable(int step) {
  auto reveal = [](engine::Node* value) {
    value->setVisible(true);
    value->runAction(engine::FadeIn::create(kRevealTime));
  };
  // Steps 2, 3 and 4 uncover values_[0], values_[1] and values_[2]; other steps have no value to
  // show.
  switch (step) {
    case 2: reveal(values_[0]); break;
    case 3:
      rankTable_->setVisible(true);
      reveal(values_[1]);
      // With no rank gained the gift can appear at once. After a gain it waits for the title to
      // roll, and changeNextScore() offers it then.
      if (giftPending() && !rank_.gained()) addGiftBtn();
      break;
    case 4: reveal(values_[2]); break;
    default: break;
  }
}

void TMorlGameResultPopup::playDustAnimation(engine::Node* node) {
  // The corners of the node's box and where their puffs go, in fractions of the box.
  static constexpr engine::Vec2 corners[4][2] = {
      {{0.1f, 0.1f}, {-0.4f, -0.4f}},
      {{0.1f, 0.9f}, {-0.4f, 1.4f}},
      {{0.9f, 0.1f}, {1.4f, -0.4f}},
      {{0.9f, 0.9f}, {1.4f, 1.4f}},
  };
  // The box is in the coordinates of the node's parent, while the puffs are added to the popup, so
  // the node must be a direct child of the popup. For a box at (100, 50) sized 200 x 40, the first
  // puff drifts from (120, 54) to (20, 34).
  engine::Rect box = node->getBoundingBox();
  for (const auto& corner : corners) {
    engine::Sprite* dust = engine::Sprite::createWithSpriteFrameName(kDustFrame);
    dust->setScale(kDustStartScale);
    dust->setOpacity(0);
    dust->setPosition(box.origin.x + box.size.width * corner[0].x, box.origin.y + box.size.height * corner[0].y);
    addChild(dust, -1);
    engine::Vec2 end{box.origin.x + box.size.width * corner[1].x, box.origin.y + box.size.height * corner[1].y};
    dust->runAction(engine::Sequence::create({
        engine::Spawn::create({
            engine::Sequence::create({engine::FadeIn::create(kDustTime * 0.5f), engine::FadeOut::create(kDustTime * 0.5f)}),
            engine::ScaleTo::create(kDustTime, kDustEndScale),
            engine::MoveTo::create(kDustTime, end),
        }),
        engine::RemoveSelf::create(),
    }));
  }
}

void TMorlGameResultPopup::playBestScoreAnimation() {
  unschedule(kStepTimer);
  if (!show_.playing()) return;
  sound().playResultTitleChangeSFX();
  engine::Sprite* stamp = engine::Sprite::createWithSpriteFrameName(kStampFrame);
  stamp->setPosition(getChildPosition(0.5f, 0.35f));
  stamp->setScale(3.0f);
  stamp->setOpacity(kStampOpacity);
  addChild(stamp, 0, kStampTag);
  stamp->runAction(engine::Sequence::create({
      engine::Spawn::create({engine::MoveTo::create(0.3f, getChildPosition(0.13f, 0.62f)),
                             engine::ScaleTo::create(0.3f, 1.0f)}),
      engine::CallFunc::create([this] {
        // The stamp needs 0.3 s to land, and the show can be stopped in that time; the shake is
        // then left out.
        if (show_.playing()) runAction(QvortalisShake::create(kShakeTime, kShakeStrength))->setTag(kShakeActionTag);
      }),
      engine::CallFunc::create([stamp] { stamp->setLocalZOrder(-1); }),
  }));
  // Called while the stamp is still flying, so the stage's delay counts from the start of the
  // flight, not from the landing.
  scheduleAfter(TMorlResultShow::Stage::BestScore);
}

// Schedules no timer: the table's own action sequence calls playTextAnimation() at its end, 1.2 s
// plus the roll time after the start. A roll of 1 s resumes the steps after 2.2 s.
void TMorlGameResultPopup::playTitleChangeAnimation() {
  unschedule(kStepTimer);
  if (!show_.playing()) return;
  const float roll = rank_.rollDuration();
  rankTable_->runAction(engine::Sequence::create({
      engine::ScaleTo::create(0.4f, 1.5f),
      engine::DelayTime::create(0.1f),
      engine::CallFunc::create([this, roll] { rankTable_->setContentOffsetInDuration({0, 0}, roll); }),
      engine::DelayTime::create(roll + 0.1f),
      engine::ScaleTo::create(0.2f, 1.0f),
      engine::CallFunc::create([this] { changeNextScore(true); }),
      engine::DelayTime::create(0.4f),
      engine::CallFunc::create([this] { playTextAnimation(); }),
  }));
}

// Brings the next-rank line up to date, hiding it when there is no further target, and offers a
// pending gift. Without effects the same result appears with no sound, dust or shake.
void TMorlGameResultPopup::changeNextScore(bool withEffects) {
  engine::Label* next = values_[1];
  if (std::optional<int> target = rank_.targetAfter()) {
    next->setString(kNextRankChangedText + std::to_string(*target));
  } else {
    next->setVisible(false);
  }
  if (withEffects) {
    sound().playResultTitleChangeSFX();
    playDustAnimation(rankTable_);
    runAction(QvortalisShake::create(kShakeTime, kShakeStrength))->setTag(kShakeActionTag);
  }
  if (giftPending()) addGiftBtn();
}
