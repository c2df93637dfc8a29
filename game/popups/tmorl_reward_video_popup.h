#pragma once
// "Free Coins Reward" (POPUP_REWARD_VIDEO): the 25 coins a watched rewarded video pays.
//
// "   You have gained 25         \nby watching this AD", with a coin standing in the blank of the
// first line. Once the popup has landed, four coins fly from that coin to the HUD's purse (0.02 s
// apart); the fourth pays the 25 coins when it arrives. The action button follows the video's
// availability (the notification "QvortalisAdsManager Reward Video", observed from the landing to
// the popup's end): "Watch Another" plays another video while one is ready, "Cool" closes. The
// close button is there only when a video was ready as the popup was made.
//
// Another watched video: a fresh reward popup (paying again) takes this one's place, and the
// popups put aside before it stay put aside; a video not watched to the end closes this one and
// brings back what was put aside. Main thread only.

#include "engine/base/geometry.h"
#include "framework/qvortalis_popup_base.h"

namespace engine {
class Label;
class Ref;
class Sprite;
}  // namespace engine

class TMorlRewardVideoPopup final : public QvortalisPopupBase {
public:
  static constexpr int kRewardCoins = 25;
  static constexpr const char* kWatchAnotherText = "Watch Another";
  static constexpr const char* kCoolText = "Cool";
  static constexpr const char* kCoinFrame = "TMorl_Ingame_UI_Icons_Coin";
  static constexpr int kCoinZOrder = 11;  // in the popup manager
  static constexpr float kCoinGap = 0.02f;  // seconds between the flying coins

  static TMorlRewardVideoPopup* create() { return new TMorlRewardVideoPopup(); }
  // "   You have gained 25         \nby watching this AD".
  static std::string messageText();

  void addUIDetails() override;
  bool closeBtnAction(QvortalisCustomButton* button) override;
  void handleAppearAnimationCompleted() override;

  void doCoinAnimation();
  void releaseCoin(int amount, engine::Vec2 point);
  // The ads manager's answer to "Watch Another".
  static void watchAnotherPopUp(bool watched);
  void rewardVideoAvailaibityDelegate(engine::Ref* notification);
  bool watchANotherBtnAction(QvortalisCustomButton* button);

  engine::Label* getMessageLabel() const { return message_; }
  QvortalisCustomButton* getActionButton() const { return actionButton_; }
  // The point the coins leave from, in the message label's space.
  engine::Vec2 getCoinReleasePoint() const { return releasePoint_; }

private:
  TMorlRewardVideoPopup();
  ~TMorlRewardVideoPopup() override;
  // "Watch Another" while a video is ready, else "Cool".
  void applyVideoAvailability(bool available);

  engine::Label* message_ = nullptr;               // children
  QvortalisCustomButton* actionButton_ = nullptr;
  engine::Vec2 releasePoint_;
  bool observing_ = false;
};
