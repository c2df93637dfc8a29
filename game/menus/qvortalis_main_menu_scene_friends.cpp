// The main menu's friends: the friends who beat the player, taking turns at the top left.

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/scene/label.h"
#include "framework/ui/qvortalis_math.h"
#include "game/menus/qvortalis_main_menu_scene.h"
#include "game/popups/tmorl_fb_friend_ui.h"
#include "game/tmorl_game_manager.h"

// Shows one friend with a better score at a time, with a random taunt next to the bubble. The
// arrival of the friend list fills teasingFriends_ and makes the first bubble; from then on each
// bubble's own action sequence brings in the next, as long as there are at least two friends to
// choose from. friendBubble_ is the one on show, and it is replaced, not reused.
std::string QvortalisMainMenuScene::tauntText(int pick) {
  switch (pick) {
    case 1: return "Can you beat \n my score?";
    case 2: return "Yay! I crossed \nyour score!";
    case 3: return "Checkout my \nGravetally!";
    case 4: return "I challenge your \nscore!";
    default: return "This is fun!";
  }
}

void QvortalisMainMenuScene::facebookCallbackAfterReadingGameFreindList(bool) {
  teasingFriends_.clear();
  const QVortalisSocialManager::Friends friends = QVortalisSocialManager::getInstance()->getFbInviteUserInfo();
  if (friends.empty()) return;
  // The limit counts friends before their scores are compared, so those who did not beat the
  // player use up places too.
  const std::size_t n = std::min<std::size_t>(friends.size(), kMaxTeasingFriends);
  const int best = TMorlGameManager::getInstance()->getBestProgressValue(PROGRESS_ZOMBIE_KILLED);
  for (std::size_t i = 0; i < n; ++i) {
    // Only a higher score counts: against a best of 120, a friend with 120 is left out and one
    // with 121 is kept. Clones are kept, so later picks do not go back to the manager's list.
    if (friends[i]->getScore() > best) teasingFriends_.emplace_back(friends[i]->getClone());
  }
  createRandomFBUSerDetail();
}

void QvortalisMainMenuScene::createRandomFBUSerDetail() {
  // The member is emptied as the old bubble goes, so it does not point at a removed one when the
  // list is empty and the method returns below.
  if (friendBubble_) std::exchange(friendBubble_, nullptr)->removeFromParentAndCleanup(true);
  if (teasingFriends_.empty()) return;
  const int count = static_cast<int>(teasingFriends_.size());
  QvortalisSocialFriendDetail* pick =
      teasingFriends_[static_cast<std::size_t>(Qvortalis::QvortalisMath::rangeRandi(0, count - 1))].get();
  friendBubble_ = TMorlFBFriendUI::getFBFriendUI(pick, 0, true);
  friendBubble_->setPosition(screen(kBubbleMade));
  addChild(friendBubble_);
  engine::Label* taunt = TMorlGameManager::getInstance()->getLabel(
      tauntText(Qvortalis::QvortalisMath::rangeRandi(1, 5)), "edo.ttf", 20, 0xFFFFFF);
  // Anchored at its left middle, the taunt starts just past the bubble's right edge: at x 210 for
  // a bubble 200 wide.
  taunt->setAnchorPoint({0, 0.5f});
  const engine::Size size = friendBubble_->getContentSize();
  taunt->setPosition(1.05f * size.width, size.height * 0.5f);
  friendBubble_->addChild(taunt);

  std::vector<engine::FiniteTimeAction*> steps{engine::MoveTo::create(kUIAnimationTime, screen(kBubbleShown))};
  // A single friend slides in and stays, as there is no one to change places with.
  if (count > 1) {
    TMorlFBFriendUI* bubble = friendBubble_;
    steps.push_back(engine::DelayTime::create(kBubbleStay));
    steps.push_back(engine::CallFunc::create(
        [bubble] { bubble->runAction(engine::MoveTo::create(0.5f, screen(kBubbleLeaving))); }));
    // The leaving move runs as a separate action, so this sequence has to wait for it: 0.5 s of
    // moving and 0.5 s of empty screen before the next bubble.
    steps.push_back(engine::DelayTime::create(1.0f));
    steps.push_back(engine::CallFunc::create([this] { createRandomFBUSerDetail(); }));
  }
  friendBubble_->runAction(engine::Sequence::create(steps));
}
