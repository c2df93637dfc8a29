// The guns' movements for each of the old man's actions, and the effects of a shot.

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "game/play/tmorl_gun_table.h"
#include "game/play/tmorl_player_gun.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_sounds.h"

namespace {

// Moves by `delta` in `up` seconds and back in `down` seconds.
engine::Sequence* bob(engine::Vec2 delta, float up, float down) {
  return engine::Sequence::create({engine::MoveBy::create(up, delta), engine::MoveBy::create(down, -delta)});
}

// `each` is the time of one way, so the whole movement takes twice that. The second turn is
// relative too, so the gun ends at the angle it started from.
engine::Sequence* turnAndBack(float degrees, float each) {
  return engine::Sequence::create({engine::RotateBy::create(each, degrees), engine::RotateBy::create(each, -degrees)});
}

}  // namespace

// The reset has to come first: the movements are relative (MoveBy, RotateBy), so one started on a
// half-finished movement would leave the guns away from their rest point.
void TMorlPlayerGun::setPlayerAction(enumPlayerAction action) {
  resetAction();
  switch (action) {
    case PLAYER_WALK:
      playWalkAnimation();
      break;
    case PLAYER_SHOOT:
      playShootAnimaiton();
      break;
    case PLAYER_HURT:
      playHurtAnimation();
      break;
    case PLAYER_KICK_BARREL:
      playKickAnimation();
      break;
    default:  // idle, looking, breathing, death, none: the guns stay at rest
      break;
  }
}

void TMorlPlayerGun::playWalkAnimation() {
  // Runs on the node, so both guns rise together. For a body 100 high the node is 50 high and the
  // rise is 10 points.
  runAction(bob({0, getContentSize().height * kWalkRise}, kWalkUpTime, kWalkDownTime));
}

void TMorlPlayerGun::playHurtAnimation() {
  // Runs on the two sprites, not on the node, because the guns turn in opposite directions.
  topGun_->runAction(turnAndBack(-kHurtTurn, kHurtTime));
  bottomGun_->runAction(turnAndBack(kHurtTurn, kHurtTime));
}

void TMorlPlayerGun::playKickAnimation() {
  const engine::Size size = getContentSize();
  const engine::Vec2 shift{size.width * kKickShiftX, size.height * kKickShiftY};
  auto swing = [](engine::Vec2 delta, float degrees) {
    // Each Spawn shifts and turns at the same time, and the second undoes the first, so the swing
    // lasts 2 x kKickTime = 0.4 s.
    return engine::Sequence::create({engine::Spawn::create({engine::MoveBy::create(kKickTime, delta),
                                                            engine::RotateBy::create(kKickTime, degrees)}),
                                     engine::Spawn::create({engine::MoveBy::create(kKickTime, -delta),
                                                            engine::RotateBy::create(kKickTime, -degrees)})});
  };
  // The top gun is the mirror of the bottom one, so it swings the mirrored way.
  topGun_->runAction(swing({-shift.x, shift.y}, -kKickTurn));
  bottomGun_->runAction(swing(shift, kKickTurn));
}

void TMorlPlayerGun::playShootAnimaiton() {
  playSpark();
  playMuzzleEffect();
  // The Skullbow gets no recoil. The others move the whole node, which carries both guns and the
  // spark, a child of the node.
  if (gun_ != GUN_SKULLBOW) runAction(bob({0, getContentSize().height * kRecoil}, kRecoilUpTime, kRecoilDownTime));
  releaseBullet();
  game_sounds::playGunShootSFX(gun_);
}

void TMorlPlayerGun::playSpark() {
  const int frames = TMorlGunTable::getSparkFrames(gun_);
  // A gun without spark frames shows none; leaving here also keeps the division for the frame
  // delay away from zero.
  if (frames == 0) return;
  const std::string prefix = TMorlGunTable::getSparkPrefix(gun_);
  engine::Sprite* spark = engine::Sprite::createWithSpriteFrameName(prefix + "1");
  spark->setPosition(getSparkPosition());
  spark->setScale(kSparkScale);
  addChild(spark, kSparkZOrder);
  // The duration is shared out over the frames, so a spark takes equally long whatever its frame
  // count: 4 frames in 0.2 s get 0.05 s each.
  const float delay = TMorlGunTable::kSparkDuration / static_cast<float>(frames);
  spark->runAction(engine::Sequence::create(
      {TMorlGameManager::getInstance()->getSpriteAnimation(prefix, frames, delay, false), engine::RemoveSelf::create()}));
}

void TMorlPlayerGun::playMuzzleEffect() {
  const TMorlMuzzleEffect effect = TMorlGunTable::getMuzzleEffect(gun_);
  // A null prefix marks a gun without a muzzle effect.
  if (!effect.prefix) return;
  TMorlGameManager* manager = TMorlGameManager::getInstance();
  for (engine::Sprite* gun : {bottomGun_, topGun_}) {
    // Made inside the loop so that each gun runs an animation action of its own.
    engine::Animate* frames = manager->getSpriteAnimation(effect.prefix, effect.frames, effect.delay, false);
    if (effect.onGun) {
      // The string snaps and the gun is back to its rest picture.
      frames->getAnimation()->setRestoreOriginalFrame(true);
      gun->runAction(frames);
      continue;
    }
    // The other kind of effect is a separate sprite that removes itself after its last frame. As a
    // child of the gun it follows the gun's movement and mirroring, so one position, in fractions
    // of the gun image, serves both guns.
    engine::Sprite* flash = engine::Sprite::createWithSpriteFrameName(effect.prefix + std::string("1"));
    const engine::Size size = gun->getContentSize();
    flash->setPosition(effect.position.x * size.width, effect.position.y * size.height);
    gun->addChild(flash);
    flash->runAction(engine::Sequence::create({frames, engine::RemoveSelf::create()}));
  }
}
