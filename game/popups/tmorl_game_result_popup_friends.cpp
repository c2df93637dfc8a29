// The result popup's friends: the friends who beat the player, or an invitation.

#include <algorithm>

#include "engine/scene/label.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_social_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/popups/tmorl_fb_friend_ui.h"
#include "game/popups/tmorl_game_result_popup.h"
#include "game/tmorl_game_manager.h"

namespace {

// Both the most friends looked at and the fewest the list must hold for a row to appear.
constexpr std::size_t kRowFriends = 3;
constexpr const char* kFont = "Boogaloo-Regular.otf";

}  // namespace

// Runs when the show completes, or from the timer of fetchFriendsLater. Without a social manager,
// a login or a network it returns before the loading popup opens, and neither row nor invitation
// appears.
void TMorlGameResultPopup::addFacebookUserFreind() {
  QVortalisSocialManager* social = QVortalisSocialManager::existingInstance();
  if (!social || !social->getFacebookLoggedIn() || !TMorlGameManager::getInstance()->getDeviceNetwork()) return;
  QvortalisPopupManager::getInstance()->showLoadingPopup();
  // The answer may come after the popup has left. The reference keeps the object alive until then,
  // and getParent tells whether it is still on show. Both branches take the loading popup down, so
  // it cannot stay over the next screen.
  engine::RefPtr<TMorlGameResultPopup> self(this);
  social->setCallback([self](bool ok) {
    if (self->getParent()) {
      self->facebookCallbackAfterReadingGameFreindList(ok);
    } else if (QvortalisPopupManager* popups = QvortalisPopupManager::existingInstance()) {
      popups->removeLoadingPopupIfShown();
    }
  });
  social->getGameFriendsList(SOCIAL_FACEBOOK);
}

// The success flag is ignored: the list the social manager holds decides, and a short or empty one
// leads to the invitation.
void TMorlGameResultPopup::facebookCallbackAfterReadingGameFreindList(bool) {
  QvortalisPopupManager::getInstance()->removeLoadingPopupIfShown();
  if (friendsRowNode_ || inviteBtn_) return;  // shown already (the popup was brought back)
  const QVortalisSocialManager::Friends friends = QVortalisSocialManager::getInstance()->getFbInviteUserInfo();
  const int best = TMorlGameManager::getInstance()->getBestProgressValue(PROGRESS_ZOMBIE_KILLED);
  std::vector<QvortalisSocialFriendDetail*> ahead;
  // Looks at the first three entries only and needs a strictly higher score: with a best of 50,
  // scores of 80, 50 and 20 leave just the first. The raw pointers stay valid because friends
  // lives until the end of this method.
  for (std::size_t i = 0; i < std::min(friends.size(), kRowFriends); ++i)
    if (friends[i]->getScore() > best) ahead.push_back(friends[i].get());

  // Two friends who both beat the player still give the invitation, since the list has fewer than
  // three. So do three friends of whom none is ahead.
  if (friends.size() < kRowFriends || ahead.empty()) {
    inviteBtn_ = QvortalisCustomButton::buttonWithImage(
        "TMorl_UI_General_Green_Button_Normal_State", "TMorl_UI_General_Green_Button_Pressed_State",
        getChildPosition(0.5f, 0.43f), [this](QvortalisCustomButton* b) { return inviteButtonAction(b); },
        TOUCH_OBJECT_POPUP);
    inviteBtn_->addLabel({"Invite Friends"}, {kFont}, {25}, {0xFFFFFF});
    inviteBtn_->setParentImageScale(0.9f);
    addChild(inviteBtn_);
    return;
  }

  // The container lets the widgets and the plus button be laid out from x = 0, then scaled and
  // centred as one piece.
  friendsRowNode_ = engine::Node::create();
  friendsRowNode_->setScale(0.9f);
  float x = 0;
  float pictureWidth = 0;
  float pictureHeight = 0;
  for (std::size_t i = 0; i < ahead.size(); ++i) {
    TMorlFBFriendUI* widget = TMorlFBFriendUI::getFBFriendUI(ahead[i], static_cast<int>(i) + 1, true);
    pictureWidth = widget->getContentSize().width;
    pictureHeight = widget->getContentSize().height;
    // Each step is two thirds of a picture's width: for pictures 60 wide the widgets stand at 0,
    // 40 and 80. x is left at the last widget, where the plus button's place is worked out from.
    if (i > 0) x += pictureWidth / 1.5f;
    widget->setPosition(x, pictureHeight * 0.5f);
    friendsRowNode_->addChild(widget);
    friendsRow_.push_back(widget);
  }
  friendsPlusBtn_ = QvortalisCustomButton::buttonWithImage(
      "TMorl_UI_General_Ready_Button_Normal_State", "TMorl_UI_General_Ready_Button_Clicked_State", engine::Vec2{},
      [this](QvortalisCustomButton* b) { return gameFriendPlusButtonAction(b); }, TOUCH_OBJECT_POPUP);
  friendsPlusBtn_->addLabel({"+"}, {kFont}, {42}, {0xFFFFFF});
  friendsPlusBtn_->setLabelPosition({0.49f, 0.52f}, 1);
  friendsPlusBtn_->setParentImageScale(engine::Vec2{0.3f, 0.6f});
  friendsPlusBtn_->setAnchorPoint({1.0f, 0.5f});
  friendsPlusBtn_->setButtonTouchArea(engine::Vec2{2.0f, 1.2f});
  // With x = 80, pictures 60 wide and a button 50 wide this is 80 + 30 + 30 = 140. The anchor
  // makes that the button's right edge.
  friendsPlusBtn_->setPosition(x + pictureWidth * 0.5f + 0.6f * friendsPlusBtn_->getContentSize().width,
                               pictureHeight / 2.3f);
  friendsRowNode_->addChild(friendsPlusBtn_);
  // Half a picture is added after the button, so 140 becomes a row width of 170. The size must be
  // set by hand for the middle anchor below to centre the row.
  const float rowWidth = friendsPlusBtn_->getPosition().x + pictureWidth * 0.5f;
  friendsRowNode_->setContentSize({rowWidth, pictureHeight});
  friendsRowNode_->setAnchorPoint({0.5f, 0.5f});
  friendsRowNode_->setPosition(getChildPosition(0.52f, 0.46f));
  addChild(friendsRowNode_);
}

// Opens the invitation popup through the manager and gives the button back itself, because
// setButtonsEnabled does not include inviteBtn_.
bool TMorlGameResultPopup::inviteButtonAction(QvortalisCustomButton* button) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  QvortalisPopupManager::getInstance()->addRelationship(POPUP_INVITE_FRIENDS, true);
  button->setUserInteractionEnable(true);
  return true;
}

bool TMorlGameResultPopup::gameFriendPlusButtonAction(QvortalisCustomButton* button) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  QvortalisPopupManager::getInstance()->addRelationship(POPUP_FRIENDS_SCORES, true);
  // As with the invite button, setButtonsEnabled does not reach this one, so it is enabled here
  // for when the result popup is used again.
  button->setUserInteractionEnable(true);
  return true;
}
