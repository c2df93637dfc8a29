#pragma once
// --autoplay: a bot that plays whole games through the touch screen, as a person would.
//
// Before every frame it looks at the game (reading only: it never calls the game to act and
// never makes a manager that does not exist) and touches with touch 0 through the driver's
// input (driver_input.h), so what it does is recorded like any script. What it does:
//
//   main menu      taps Play (the button showing "TMorl_MenuToGameTransition_PlayButton_
//                  NormalState") once it is on screen, visible and enabled
//   in a game      while zombies are within kFireRange of the barrel it holds a finger down at
//                  the screen centre (the old man stands and shoots at the zombie the game's aim
//                  picks in front of him), letting go only to tap or swipe. Before that, in this
//                  order: once a stage, it taps a power-up at 0 that it could refill (the refill
//                  popup; thunder first, then the shock wave, then the nuke); while the power-ups
//                  can fire, at most once per kPowerupCooldown, it taps the first power-up button
//                  that is shown, enabled, has a count and is allowed at the player's rank, of
//                  those the moment calls for: with kHorde zombies in play thunder or the nuke
//                  (and the shock wave too when pressed); pressed (kCrowd zombies within
//                  kCrowdRange, the barrel hard pressed: kBarrelCrowd zombies batter it and its
//                  life is below kBarrelLow, or the energy below kLastEnergy with a zombie at the
//                  old man) the shock wave first (autoplay_combat.cpp). In the guided first game
//                  (which takes only the swipes its lessons ask for) it only holds the finger
//                  while the game's aim sees a zombie or one batters the barrel or him, and lets
//                  him run round otherwise or when his energy is below kLastEnergy
//                  (autoplay_tutorial.cpp). Otherwise: a projectile in flight to within kDodgeRange
//                  of where he stands sends him kDodgeStep round the track, to the side farther
//                  from its path (it flies to where he stood); a boss within kBossRange of the
//                  old man sends him to the side of the track away from it; it swipes towards
//                  a landed bonus gun, or beer drop with the energy below kLowEnergy, unless
//                  zombies batter the barrel and the energy is above kLastEnergy; a zombie
//                  hitting him sends him to the side of the track farthest from the zombies in
//                  reach; and when the zombie battering the barrel with the least health left
//                  (with none battering it, the walker nearest the barrel) lies more than
//                  kAimCone from him, it swipes him over to face it, or, with no batterer and
//                  no walker within kThreatRange of the barrel, to face the nearest pit zombie's
//                  tomb (a pit sleeps until its tomb is shot, and its stage ends only with it);
//                  a swipe turns him to face that side at once
//   result popup   once it has landed, taps the board to skip the show (or the gift box when
//                  one waits), then retry ("TMorl_MenuToGameTransition_PlayButton_NormalState"
//                  inside the popup); home instead
//                  ("TMorl_UI_Option_General_Icons_Home_NormalState") every kHomeEvery-th game,
//                  and after every game once the player has a checkpoint above stage 1 (a retry
//                  would start there), and Play again from the main menu
//   gun select     rents the strongest gun it has unlocked and can pay for (the last in the
//                  list): taps cells until that gun is in the middle, then its cost button (in
//                  the rent-gun lesson only the lesson's gun); with none, closes the popup
//   refill popup   buys a power-up whose count is 0 when it can pay for it, then closes
//   stage picker   on the main menu, brings stage 1 to the middle (tapping cells) before it
//                  taps Play: every game starts from the first stage
//   another popup  taps its close button when it has one
//   revive offer   taps the video button, or the coin button when the purse holds the price,
//                  else the close button (the game over follows)
//   pause screen   taps its play button
//   a lesson       while a tutorial lesson holds the game (the guided first game, a power-up
//                  lesson, the main menu's store lesson), taps where its hand points or swipes
//                  where it swipes, again every kTapCooldown frames until the lesson moves on
//                  (autoplay_tutorial.cpp)
//   anything else  waits; when nothing it knows has been on screen for kLostFrames it taps the
//                  screen centre (and keeps doing so every kLostFrames)
//
// A tap is down and up on two frames; a swipe is down, kSwipeMoves moves of kSwipeStep points,
// up, one a frame; a held finger is let go before either (on the same frame). It draws no random
// numbers of its own: what it does follows from what it sees, so a seed gives one run. Each
// finished game (a result popup seen) is counted and logged; other actions are logged at a low
// rate (one line per action kind and game).

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "framework/qvortalis_hud_types.h"

class QvortalisCustomInAppView;
class QvortalisPopupBase;
class QvortalisScene;
class TMorlGameManager;
class TMorlGamePlayBase;
class TMorlZombieControlLayer;

namespace host {

class DriverInput;

class Autoplay {
public:
  static constexpr long long kLostFrames = 600;   // 10 s without a screen the bot knows
  static constexpr int kHomeEvery = 3;             // every third game goes home and back
  static constexpr float kFireRange = 1.5f;       // of the visible width, from the barrel
  static constexpr float kCrowdRange = 0.25f;
  static constexpr int kCrowd = 5;                 // zombies within kCrowdRange for a power-up
  static constexpr int kHorde = 16;                // zombies in play for thunder or the nuke
  static constexpr float kDangerRange = 0.1f;      // of the visible width, from the old man
  static constexpr float kLowEnergy = 0.8f;        // of the maximum
  static constexpr int kBarrelCrowd = 2;           // zombies battering the barrel ...
  static constexpr float kBarrelLow = 0.6f;        // ... when its life is below this share
  static constexpr float kLastEnergy = 0.25f;      // of the maximum
  static constexpr float kBossRange = 0.22f;       // of the visible width, from the old man
  static constexpr float kDodgeRange = 0.08f;      // of the visible width, round where he stands
  static constexpr float kDodgeStep = 60.0f;       // degrees round the track
  static constexpr float kFleeEnergy = 1.01f;      // of the maximum
  static constexpr float kAimCone = 15.0f;         // degrees either side of him that he aims at
  static constexpr float kThreatRange = 0.3f;      // of the visible width: a walker this near comes first
  static constexpr int kAimCooldown = 10;          // frames between two swipes to face a zombie
  static constexpr int kSwipeMoves = 6;
  static constexpr float kSwipeStep = 20.0f;       // points per move (the game needs > 30 in all)
  static constexpr int kSwipeCooldown = 30;        // frames between two swipes
  static constexpr int kPowerupCooldown = 180;     // frames between two power-ups
  static constexpr int kTapCooldown = 30;          // frames between two taps on the same screen

  Autoplay();

  // Called before every frame.
  void beforeFrame(DriverInput& input);

  // Result popups seen: the games played to their end.
  int gamesPlayed() const { return gamesPlayed_; }
  // Games the bot got to play in (a running stage seen), finished or not.
  int gamesStarted() const { return gamesStarted_; }

private:
  struct Step {
    enum class Kind { Down, Move, Up } kind;
    engine::Vec2 point;
  };

  // One look at the screen; true when the bot knows what is on it.
  bool decide(DriverInput& input);
  bool onResultPopup();
  // The economy (autoplay_economy.cpp); each true when it acted or waits for what it began.
  bool onGunSelect(QvortalisPopupBase* popup);
  bool onRefill(QvortalisPopupBase* popup);
  bool pickStage(QvortalisScene& scene);
  bool refillAtZero(DriverInput& input, QvortalisScene& scene, TMorlGameManager& manager);
  // Taps towards `index` of `list`: its cost button once it rests in the middle, else the cell
  // nearest it in sight. False when nothing can be tapped.
  bool steerCarousel(QvortalisCustomInAppView& list, int index, bool thenCost, const char* what);
  // The revive offer or the pause screen, when one is up (autoplay_overlays.cpp).
  bool onInformationOverlay(DriverInput& input);
  // A tutorial lesson that holds the game (autoplay_tutorial.cpp).
  bool followTutorialHand(DriverInput& input);
  // Play in the guided first game between its lessons; true.
  bool playGuidedGame(DriverInput& input, const TMorlGamePlayBase& field, const TMorlZombieControlLayer& zombies);
  bool inGame(DriverInput& input);
  // Logs, once per failure, the stage and what was left of the barrel and the energy.
  void logFailure(const TMorlGameManager& manager, const TMorlGamePlayBase& field);
  // The barrel or the old man needs a power-up now (autoplay_combat.cpp).
  // The power-ups worth firing now, the best first; none when play goes well.
  std::vector<enumHUDTypes> powerupsNeeded(const TMorlGamePlayBase& field, const TMorlZombieControlLayer& zombies,
                                           engine::Vec2 him) const;
  // Swipes him to face the weakest zombie battering the barrel, else the walker nearest it, or a
  // pit tomb when no walker is within kThreatRange, when it lies more than kAimCone from him; true
  // when it did.
  bool faceTheThreat(DriverInput& input, const TMorlZombieControlLayer& zombies, engine::Vec2 him);
  // Swipes him to the nearest landed bonus gun, or beer drop with his energy below kLowEnergy,
  // unless zombies batter the barrel and the energy is still above kLastEnergy; true when it did.
  bool fetchDrops(DriverInput& input, const TMorlGamePlayBase& field, const TMorlZombieControlLayer& zombies,
                  engine::Vec2 him);
  // A zombie hitting him: swipes him to the side of the track farthest from the zombies in reach;
  // true when it did.
  bool fleeFromAttackers(DriverInput& input, const TMorlZombieControlLayer& zombies);
  // A projectile in flight to within kDodgeRange of him: swipes him kDodgeStep round the track, to
  // the side farther from its path; true when it did.
  bool dodgeProjectiles(DriverInput& input, const TMorlGamePlayBase& field, engine::Vec2 him);
  // A boss close to the old man: swipes him away from it; true when it did.
  bool keepAwayFromBoss(DriverInput& input, const TMorlZombieControlLayer& zombies, engine::Vec2 him);
  void tap(engine::Vec2 point, const char* what);
  void swipe(engine::Vec2 from, float degrees);
  void press(DriverInput& input, engine::Vec2 point);
  void release(DriverInput& input);
  void note(const char* what);     // a log line, once per kind and game

  std::deque<Step> steps_;
  long long frame_ = 0;            // the frame loop's count before this frame
  long long lastKnownFrame_ = 0;
  long long nextTapFrame_ = 0;
  long long nextSwipeFrame_ = 0;
  long long nextPowerupFrame_ = 0;
  bool holding_ = false;
  engine::Vec2 heldAt_;
  bool resultCounted_ = false;     // the result popup on screen has been counted
  int gamesPlayed_ = 0;
  int gamesStarted_ = 0;
  bool inGameCounted_ = false;     // the game under way has been counted as started
  std::string notedThisGame_;      // the kinds logged in this game, '|'-separated
  const void* economyScreen_ = nullptr;  // the popup or menu the choice below was made for
  int economyChoice_ = -1;         // the gun index to rent or stage index to pick; -1 none
  int refillStage_ = -1;           // the stage in which the refill popup was last opened
  bool failureLogged_ = false;     // the failure on screen has been logged
};

}  // namespace host
