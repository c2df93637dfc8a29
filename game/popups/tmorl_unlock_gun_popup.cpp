/*
 * Builds the whole overlay in one pass inside the constructor: backdrop first, then the title, the
 * list of guns and one picture per gun. The list comes from the manager's previous and current
 * rank, so showUnlockGun() has to run after handleGameFailed() has set both. addGunsImage() walks
 * the list and uses the number of pictures made so far as the next free place. getGunImages()
 * builds and attaches each picture but leaves placing it to addGunsImage().
 */
#include "game/popups/tmorl_unlock_gun_popup.h"

#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_base_scene.h"
#include "framework/ui/qvortalis_custom_in_app_cell.h"
#include "framework/ui/qvortalis_touch_layer.h"
#include "game/play/tmorl_gun_table.h"
#include "game/tmorl_game_manager.h"

namespace {
constexpr float kRowHeight = 0.65f;
constexpr float kRowStep = 0.25f;
constexpr float kColumns[] = {0.5f, 0.3f, 0.7f};
constexpr float kTitleScale = 0.294f;
}  // namespace

TMorlUnlockGunPopup* TMorlUnlockGunPopup::showUnlockGun(TouchCallback callback) {
  QvortalisBaseScene* base = QvortalisBaseScene::current();
  if (!base) return nullptr;
  auto* overlay = engine::autoreleased(new TMorlUnlockGunPopup(std::move(callback)));
  base->getScene()->addChild(overlay, kSceneZOrder);
  return overlay;
}

std::vector<enumGunType> TMorlUnlockGunPopup::unlockedGuns(int previousRank, int currentRank) {
  std::vector<enumGunType> guns;
  // Previous rank 2 and current rank 5 visit ranks 3, 4 and 5; equal ranks give an empty list. The
  // lower bound of 1 skips ranks that do not exist when the previous rank is negative.
  for (int rank = std::max(previousRank + 1, 1); rank <= currentRank; ++rank)
    for (int gun : QvortalisCustomInAppCell::getGunsUnlockedAtRank(rank)) guns.push_back(static_cast<enumGunType>(gun));
  return guns;
}

engine::Vec2 TMorlUnlockGunPopup::picturePlace(int n) {
  // Needs n >= 0. For n = 4 the column is 4 % 3 = 1, x 0.3, and the row is 4 / 3 = 1, height 0.65
  // - 0.25 = 0.40.
  return {kColumns[n % 3], kRowHeight - kRowStep * static_cast<float>(n / 3)};
}

engine::Vec2 TMorlUnlockGunPopup::pictureScale(enumGunType gun) {
  switch (gun) {
    case GUN_SONAR: return {0.35f, 0.4f};
    case GUN_PEPPER: return {0.4f, 0.4f};
    case GUN_PLASMA: return {0.65f, 0.75f};
    case GUN_SNIPER: return {0.4f, 0.35f};
    case GUN_ACID: return {0.35f, 0.35f};
    case GUN_JUMBOICE: return {0.4f, 0.4f};
    case GUN_SKULLBOW: return {0.35f, 0.4f};
    case GUN_RADICAL: return {0.5f, 0.5f};
    default: return {1, 1};
  }
}

TMorlUnlockGunPopup::TMorlUnlockGunPopup(TouchCallback callback) {
  TMorlGameManager* game = TMorlGameManager::getInstance();
  backdrop_ = QvortalisTouchLayer::create(engine::Color4B{0, 0, 0, kBackdropOpacity}, TOUCH_OBJECT_POPUP);
  backdrop_->setUserTouchArea(game->getVisibleSize());
  backdrop_->setPosition(game->getCenterScreen());
  backdrop_->setTarget(std::move(callback));
  addChild(backdrop_, -5);

  engine::Label* title = game->getLabel(kTitle, kFont, 45, 0xFFFFFFu);
  title->setPosition(game->getScreenPosition(0.5f, 0.85f));
  addChild(title);
  // Must be filled before addGunsImage(), which loops over it.
  guns_ = unlockedGuns(game->getPreviousRank(), game->getCurrentRank());
  addGunsImage();
}

void TMorlUnlockGunPopup::addGunsImage() {
  TMorlGameManager* game = TMorlGameManager::getInstance();
  for (enumGunType gun : guns_) {
    engine::Sprite* picture = getGunImages(gun);
    // The size before the push below is this picture's index, so the first gun takes place 0.
    picture->setPosition(game->getScreenPosition(picturePlace(static_cast<int>(pictures_.size()))));
    engine::Label* title = game->getLabel(TMorlGunTable::getDisplayName(gun), kFont, 45, 0xFFFFFFu);
    // The title is a child of the pulse and takes on its scale: 0.294 * 1.7 shows it at about 0.5.
    title->setScale(kTitleScale);
    title->setAnchorPoint({0.5f, 1});
    const engine::Size size = picture->getContentSize();
    title->setPosition({0.5f * size.width, 0.05f * size.height});
    picture->addChild(title);
    pictures_.push_back(picture);
  }
}

engine::Sprite* TMorlUnlockGunPopup::getGunImages(enumGunType gun) {
  engine::Sprite* pulse = engine::Sprite::createWithSpriteFrameName(kPulseFrame);
  pulse->setOpacity(kPulseOpacity);
  pulse->setScale(kPulseScale);
  addChild(pulse);
  const engine::Size size = pulse->getContentSize();
  const engine::Vec2 centre{size.width / 2, size.height / 2};
  // Dividing by the pulse's scale cancels what the copies inherit from it: 0.65 / 1.7 is about
  // 0.38, and on screen 0.65 again.
  const engine::Vec2 scale = pictureScale(gun) / kPulseScale;
  const std::string frame = TMorlGunTable::getAssetName(gun) + QvortalisCustomInAppCell::kGunPictureSuffix;
  for (bool right : {false, true}) {
    engine::Sprite* copy = engine::Sprite::createWithSpriteFrameName(frame);
    // The left copy hangs by its right edge and the mirrored one by its left edge, so both meet at
    // the centre of the pulse.
    copy->setAnchorPoint({right ? 0.0f : 1.0f, 0.5f});
    copy->setFlippedX(right);
    copy->setPosition(centre);
    copy->setScale(scale.x, scale.y);
    pulse->addChild(copy);
  }
  return pulse;
}
