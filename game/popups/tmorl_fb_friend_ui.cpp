/*
 * Shows one friend as a picture with the first name below it, plus either a rank and score or a
 * check button. The mode is fixed at construction, and reuseObject later swaps the friend without
 * rebuilding the child nodes. A picture that has not loaded yet is awaited through a delegate on
 * the friend, which captures this widget and so has to be removed before the widget dies or
 * changes friend. The check mark is not stored here: it is read from the selection owner each
 * time.
 */
#include "game/popups/tmorl_fb_friend_ui.h"

#include "engine/gfx/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_check_button.h"
#include "game/tmorl_game_manager.h"

namespace {

constexpr float kCheckScale = 0.4f;
constexpr float kRankScale = 0.85f;
constexpr unsigned kRankColor = 0xDD2020;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr float kRowY = 35;

engine::Label* label(const std::string& text, float size, unsigned color) {
  return TMorlGameManager::getInstance()->getLabel(text, TMorlFBFriendUI::kFont, size, color);
}

// A frame missing from the cache gives an empty size instead of a null access.
engine::Size frameSize(const char* name) {
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  return frame ? frame->getOriginalSize() : engine::Size{};
}

}  // namespace

TMorlFBFriendUI* TMorlFBFriendUI::getFBFriendUI(QvortalisSocialFriendDetail* friendDetail, int index, bool showScore) {
  if (!friendDetail) return nullptr;
  auto* widget = new TMorlFBFriendUI(friendDetail, index, showScore);
  // The caller gets no reference of its own, so it has to add the widget to a parent or retain it.
  widget->autorelease();
  return widget;
}

engine::Size TMorlFBFriendUI::getUISize() {
  const engine::Size s = frameSize(kCheckBackground) * 0.42f;
  // A background of 200 x 200 scales to 84 x 84 and gives 164 x 104. Scaled heights up to 70 all
  // give 90.
  return {s.width + 80, s.height > 70 ? s.height + 20 : 90};
}

// Without a space, find returns npos and substr keeps the whole name.
std::string TMorlFBFriendUI::firstName(const std::string& name) { return name.substr(0, name.find(' ')); }

std::string TMorlFBFriendUI::getName() const { return friend_ ? firstName(friend_->getName()) : std::string(); }

float TMorlFBFriendUI::checkWidth() const { return frameSize(kCheckBackground).width; }

TMorlFBFriendUI::TMorlFBFriendUI(QvortalisSocialFriendDetail* friendDetail, int index, bool showScore)
    : friend_(friendDetail), showScore_(showScore) {
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(kContentSize);
  const float w = checkWidth();

  checkButton_ = QvortalisCheckButton::buttonWithImage(
      kCheckBackground, kCheckBackgroundClicked, {kCheckMark}, {kCheckMarkClicked}, engine::Vec2{-0.08f * w, kRowY},
      [this](QvortalisCheckButton* button) { return checkBtnAction(button); }, TOUCH_OBJECT_POPUP);
  checkButton_->setScale(kCheckScale);
  checkButton_->setAnchorPoint({0, 0.5f});
  checkButton_->setChildVisible(1, false);
  // Taps stay off until setTappedCallback supplies someone to receive them, or the widget is
  // reused.
  checkButton_->setUserInteractionEnable(false);
  checkButton_->setShareListener(true);
  checkButton_->setButtonTouchArea(engine::Vec2{2.7f, 2.0f});
  addChild(checkButton_);

  picture_ = engine::Sprite::createWithSpriteFrameName(kGenericAvatar);
  picture_->setAnchorPoint({0, 0.5f});
  picture_->setPosition(0.4f * w, kRowY);
  addChild(picture_);

  nameLabel_ = label(getName(), 15, kWhite);
  // The name is a child of the picture with a negative y, so it hangs below it and moves along
  // when setRank shifts the picture.
  nameLabel_->setPosition(picture_->getContentSize().width * 0.5f, -0.55f * nameLabel_->getContentSize().height);
  picture_->addChild(nameLabel_);

  if (showScore_) {
    rankLabel_ = label("", 25, kRankColor);
    rankLabel_->setScale(kRankScale);
    rankLabel_->setPosition(0.3f * w, 56);
    addChild(rankLabel_, 5);
    setRank(index);
    checkButton_->removeFromParent();
    // The cleared pointer marks the score mode; setTappedCallback and checkForBtn test it and
    // leave early.
    checkButton_ = nullptr;
    scoreLabel_ = label(std::to_string(friend_->getScore()), 15, kWhite);
    const float nameHeight = nameLabel_->getContentSize().height;
    // Stacks the score under the name: with both labels 20 high, the name is at -11 and the score
    // at -11 - (11 + 10) = -32.
    scoreLabel_->setPosition(nameLabel_->getPosition().x, nameLabel_->getPosition().y -
                                                              (0.55f * nameHeight + 0.5f * scoreLabel_->getContentSize().height));
    picture_->addChild(scoreLabel_);
  }
  showPicture();
}

TMorlFBFriendUI::~TMorlFBFriendUI() { removeTextureDelegate(); }

// Needs rankLabel_, so it is called in score mode only. Below 1 the rank is blank and the picture
// moves left into its place.
void TMorlFBFriendUI::setRank(int index) {
  rankLabel_->setString(index < 1 ? "" : std::to_string(index));
  picture_->setPosition((index < 1 ? 0.2f : 0.4f) * checkWidth(), kRowY);
}

void TMorlFBFriendUI::showPicture() {
  if (engine::Texture* texture = friend_->getTexture()) {
    textureLoaded(texture);
    return;
  }
  // The generic avatar goes up first, so a reused widget does not keep the previous friend's
  // picture while the new one loads.
  textureLoaded(nullptr);
  friend_->setDelegate([this](engine::Texture* texture) { textureLoaded(texture); });
}

void TMorlFBFriendUI::textureLoaded(engine::Texture* texture) {
  showsPicture_ = texture != nullptr;
  if (texture) picture_->setTexture(texture);
  else picture_->setSpriteFrame(kGenericAvatar);
}

// The owner is kept as a plain pointer and asked again at each check, so it must stay alive as
// long as the widget can be tapped or reused.
void TMorlFBFriendUI::setTappedCallback(TappedCallback callback, const TMorlFBFriendSelection* owner) {
  tapped_ = std::move(callback);
  owner_ = owner;
  if (!checkButton_) return;
  checkButton_->setUserInteractionEnable(true);
  checkForBtn();
}

void TMorlFBFriendUI::checkForBtn() {
  if (!checkButton_) return;
  checkButton_->setChildVisible(1, owner_ && friend_ && owner_->isFriendSelected(friend_->getID()));
}

bool TMorlFBFriendUI::checkBtnAction(QvortalisCheckButton* button) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  // The callback runs before checkForBtn so that a selection it changes is already visible in the
  // owner when the mark is refreshed.
  if (tapped_ && friend_) tapped_(friend_->getID());
  checkForBtn();
  button->setUserInteractionEnable(true);
  return true;
}

void TMorlFBFriendUI::reuseObject(QvortalisSocialFriendDetail* friendDetail, int index) {
  if (!friendDetail) return;
  // Set first, as showPicture and getName both read friend_. The old friend's delegate is not
  // removed here; the caller does that beforehand.
  friend_ = friendDetail;
  showPicture();
  nameLabel_->setString(getName());
  if (showScore_) {
    setRank(index);
    scoreLabel_->setString(std::to_string(friend_->getScore()));
  } else if (checkButton_) {
    checkButton_->setUserInteractionEnable(true);
    checkForBtn();
  }
}

void TMorlFBFriendUI::removeTextureDelegate() {
  if (friend_) friend_->removeDelegate();
  // Clearing the friend makes a second call do nothing, so the destructor may follow an earlier
  // removal.
  friend_ = nullptr;
}
