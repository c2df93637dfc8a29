#pragma once
// The revive offer: a lost game may go on once, for a rewarded video or for coins, within ten
// seconds.
//
// `TMorlRevivePopup` is the content of a POPUP_REVIVE information frame (the frame is its parent,
// tmorl_information_popup_base.h). Laid out on the visible area: "Don't let the Zombies take away
// your BEER!" and "Recover?" over a blue panel with a turning ring round the countdown dial, a
// close button at its top right and one revive button at its foot:
//   - "Watch Video AD" when the device is online and a rewarded video is ready;
//   - otherwise a coin button priced 60 x the stage (the cost is counted in 64 bits and kept
//     within an int).
//
// Countdown (`startTimerAnimation`, when the frame has appeared): the dial runs its 8 frames at
// 1.25 s each and a tick comes every second with the timer sound; the tenth tick closes the
// offer (no revive), whatever the finger is doing. Any revive attempt stops the countdown.
//
//   video    the ads manager plays one; watched revives, any other outcome closes the offer
//   coins    enough: the purse takes the price at once (so nothing can spend it twice; the
//            purchase is listed while its show runs, qvortalis_purchase_ledger.h), four coins fly
//            from the HUD's purse to the button (visual only), 0.8 s later the game revives with
//            the coin sound. Too few: the content pauses with the no-coins sound and the coins
//            store opens; when the game resumes (`backFromStore`) the countdown goes on where it
//            stopped, or, with enough coins now, starts again at ten seconds. When no store could
//            be shown, the countdown goes on at once.
//
// While a revive is under way both buttons stay disabled. Main thread only.

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace engine {
class Sprite;
}

class QvortalisCustomButton;
class TMorlInformationPopupBase;

class TMorlRevivePopup : public engine::Node {
public:
  static constexpr int kCostPerStage = 60;
  static constexpr int kCountdownTicks = 10;
  static constexpr float kTickInterval = 1.0f;
  static constexpr int kTimerFrames = 8;
  static constexpr float kTimerFrameDelay = 1.25f;
  static constexpr const char* kTimerPrefix = "Brindlex_LoadingScreen_Timer_";
  static constexpr const char* kLine = "Don't let the Zombies take away your BEER!";
  static constexpr const char* kTitle = "Recover?";
  static constexpr const char* kVideoLabel = "Watch Video AD";
  static constexpr int kCoinZOrder = 11;  // flying coins, in the frame

  // The content, autoreleased, laid out (addUI).
  static TMorlRevivePopup* getRevivePopup();

  // The coins a revive costs on the current stage.
  static int reviveCost();

  void startTimerAnimation();
  void scheduledTimerAction(float dt);
  bool reviveBtnAction(QvortalisCustomButton* button);
  bool watchVideoBtnAction(QvortalisCustomButton* button);
  bool closeBtnAction(QvortalisCustomButton* button);
  // A coin flies from the HUD's purse to `target` (a point of the frame); `coins` is only shown.
  void coinFromHUD(engine::Vec2 target, int coins);
  void backFromStore();

  int getTicks() const { return ticks_; }
  bool offersVideo() const { return offersVideo_; }
  // Waiting for the coins store.
  bool isWaitingForStore() const { return waitingForStore_; }
  QvortalisCustomButton* getReviveButton() const { return reviveButton_; }
  QvortalisCustomButton* getCloseButton() const { return closeButton_; }
  engine::Sprite* getTimer() const { return timer_; }

protected:
  TMorlRevivePopup() = default;
  ~TMorlRevivePopup() override;

private:
  void addUI();
  void createReviveButton();
  TMorlInformationPopupBase* frame() const;
  // The ticks still to come, one a second.
  void scheduleTicks(int remaining);
  void stopCountdown();
  void disableButtons();
  // The coin icon of the revive button, in the frame's space.
  engine::Vec2 coinTarget() const;

  engine::Sprite* panel_ = nullptr;  // children
  engine::Sprite* timer_ = nullptr;
  QvortalisCustomButton* closeButton_ = nullptr;
  QvortalisCustomButton* reviveButton_ = nullptr;
  int ticks_ = 0;
  bool offersVideo_ = false;
  bool waitingForStore_ = false;
  int ledgerEntry_ = 0;  // the paid revive while its coins fly
};
