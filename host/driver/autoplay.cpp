/*
 * Plays the game through the same touch input a finger would give. Before a frame, `beforeFrame`
 * lets `decide` choose when no gesture is queued, then carries out one queued step. Popups are
 * handled first, then overlays and the tutorial hand, then the main menu or the running game.
 * `tap` and `swipe` only queue steps and set a cooldown in frames, while `press` and `release` act
 * at once and keep track of the single finger in `holding_` and `heldAt_`.
 */
#include "host/driver/autoplay.h"

#include <cmath>
#include <vector>

#include "app/qvortalis_scene.h"
#include "app/tmorl_ui_dump.h"
#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/platform/frame_loop.h"
#include "framework/qvortalis_hud_types.h"
#include "framework/qvortalis_popup_base.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_popup_types.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_energy.h"
#include "game/play/tmorl_energy_base.h"
#include "game/play/tmorl_field_seams.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_player.h"
#include "game/tmorl_game_manager.h"
#include "game/zombies/tmorl_zombie_base.h"
#include "game/zombies/tmorl_zombie_control_layer.h"
#include "host/driver/autoplay_geometry.h"
#include "host/driver/driver_input.h"

namespace host {
namespace {

using autoplay_geometry::bearing;
using autoplay_geometry::distance;
using autoplay_geometry::worldPosition;

// Buttons are recognised by the exact name of the picture they show, so these must change together
// with the game's images.
constexpr const char* kPlayFrame = "TMorl_MenuToGameTransition_PlayButton_NormalState";
constexpr const char* kHomeFrame = "TMorl_UI_Option_General_Icons_Home_NormalState";
constexpr const char* kGiftFrame = "Gift_box";
constexpr float kPi = 3.14159265358979f;

// The visible area may start away from zero, so the origin counts: from (0, 60) with size 800 by
// 480, the centre is (400, 300). Points on the edge are inside.
struct Screen {
  engine::Vec2 origin;
  engine::Size size;
  engine::Vec2 centre() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }
  bool contains(engine::Vec2 p) const {
    return p.x >= origin.x && p.y >= origin.y && p.x <= origin.x + size.width && p.y <= origin.y + size.height;
  }
};

Screen screen() {
  engine::Director* director = engine::Director::getInstance();
  return {director->getVisibleOrigin(), director->getVisibleSize()};
}

// The progress manager if the game has made it (the bot must not make it earlier than the game).
TMorlGameManager* existingGameManager(QvortalisScene& scene) {
  for (engine::Node* child : scene.getChildren()) {
    if (auto* manager = dynamic_cast<TMorlGameManager*>(child)) return manager;
  }
  return nullptr;
}

// The first button under `root` showing `frame` that a finger could press now.
const QvortalisCustomButton* pressable(engine::Node* root, const char* frame, const Screen& area,
                                       engine::Vec2* centre) {
  for (const auto& entry : listButtonsUnder(root)) {
    // `centre` is written only when a button is found, so callers must test the result before
    // using it.
    if (entry.frame == frame && entry.visible && entry.enabled && area.contains(entry.centre)) {
      *centre = entry.centre;
      return entry.button;
    }
  }
  return nullptr;
}

}  // namespace

Autoplay::Autoplay() = default;

void Autoplay::note(const char* what) {
  // The bars keep one message from matching inside a longer one. The list is emptied when a game's
  // result is counted, so each message is logged once per game.
  std::string key = std::string("|") + what + "|";
  if (notedThisGame_.find(key) != std::string::npos) return;
  notedThisGame_ += key;
  engine::log("autoplay: frame %lld: %s", frame_, what);
}

void Autoplay::press(DriverInput& input, engine::Vec2 point) {
  input.touchBegan(0, point);
  holding_ = true;
  // Remembered so that `release` lifts the finger where it last was.
  heldAt_ = point;
}

void Autoplay::release(DriverInput& input) {
  // Does nothing with no finger down, so callers need not check first.
  if (!holding_) return;
  input.touchEnded(0, heldAt_);
  holding_ = false;
}

// Queues a press and a lift on two successive steps. The cooldown gives the game time to react
// before callers that check it tap again.
void Autoplay::tap(engine::Vec2 point, const char* what) {
  note(what);
  steps_.push_back({Step::Kind::Down, point});
  steps_.push_back({Step::Kind::Up, point});
  nextTapFrame_ = frame_ + kTapCooldown;
}

// The angle runs from the positive x axis towards positive y, so 0 moves along x and 90 along y.
// The finger travels kSwipeMoves times kSwipeStep, and the gesture takes kSwipeMoves + 2 steps.
void Autoplay::swipe(engine::Vec2 from, float degrees) {
  engine::Vec2 step{std::cos(degrees * kPi / 180.0f) * kSwipeStep, std::sin(degrees * kPi / 180.0f) * kSwipeStep};
  steps_.push_back({Step::Kind::Down, from});
  engine::Vec2 at = from;
  for (int i = 0; i < kSwipeMoves; ++i) {
    at = at + step;
    steps_.push_back({Step::Kind::Move, at});
  }
  steps_.push_back({Step::Kind::Up, at});
  nextSwipeFrame_ = frame_ + kSwipeCooldown;
}

void Autoplay::beforeFrame(DriverInput& input) {
  // The frame the inputs come before, as a recording numbers it.
  frame_ = static_cast<long long>(input.loop().getFrameCount());
  long long frame = frame_;
  // Queued steps are kept while in the background and go on afterwards.
  if (input.loop().isInBackground()) return;
  if (steps_.empty()) {
    // `decide` is asked only between gestures, so a swipe under way is not cut short by a new
    // choice.
    if (decide(input)) {
      lastKnownFrame_ = frame;
    } else if (frame - lastKnownFrame_ >= kLostFrames) {
      // The tap uses the same touch number, so a finger still held must be lifted before its
      // press.
      release(input);
      engine::log("autoplay: frame %lld: nothing known on screen for %lld frames: tapping the centre", frame,
                  frame - lastKnownFrame_);
      tap(screen().centre(), "tapped the centre");
      lastKnownFrame_ = frame;
    }
  }
  // A gesture's first step goes before this very frame, the others one a frame.
  if (steps_.empty()) return;
  Step step = steps_.front();
  steps_.pop_front();
  switch (step.kind) {
    case Step::Kind::Down: press(input, step.point); break;
    case Step::Kind::Move:
      input.touchMoved(0, step.point);
      // Kept up to date so that the lift comes at the end of the swipe and not at its start.
      heldAt_ = step.point;
      break;
    case Step::Kind::Up: release(input); break;
  }
}

// The result tells whether the screen is known, not whether something was done; waiting on a known
// screen is true. Results of false lasting kLostFrames lead to the tap on the centre.
bool Autoplay::decide(DriverInput& input) {
  QvortalisScene* scene = QvortalisScene::existingBaseScene();
  if (!scene) return false;
  QvortalisPopupManager* popups = QvortalisPopupManager::existingInstance();
  QvortalisPopupBase* popup = popups ? popups->getCurrentPopup() : nullptr;
  // Reset once the result popup is gone, so the next one counts as a new game.
  if (!popup || popup->getPopupType() != POPUP_GAME_RESULT) resultCounted_ = false;
  // A choice holds only while its screen stays up: a later popup or menu may be made at the same
  // address, and must get a choice of its own.
  const void* shown = popup ? static_cast<const void*>(popup) : static_cast<const void*>(scene->getCurrentScene());
  if (economyScreen_ != shown) {
    economyScreen_ = nullptr;
    economyChoice_ = -1;
  }
  if (popup) {
    // A finger held down for shooting must not stay down once a popup covers the game.
    release(input);
    if (popup->getPopupType() == POPUP_GAME_RESULT) return onResultPopup();
    if (onGunSelect(popup) || onRefill(popup)) return true;
    QvortalisCustomButton* close = popup->getCloseBtn();
    // The close button is used only when the popup has fully appeared and the button is visible
    // and takes touches. Until then the popup counts as unknown.
    if (popups->getHasPopupAppeared() && close && close->getUserInteractionEnable() && close->isVisible()) {
      if (frame_ >= nextTapFrame_) {
        engine::Size size = close->getContentSize();
        // Touches are given in world coordinates, so the button's own box is converted before its
        // middle is taken.
        engine::Rect box = close->getNodeToWorldTransform().applyToRect(engine::Rect{0, 0, size.width, size.height});
        tap({box.midX(), box.midY()}, "closed a popup");
      }
      return true;
    }
    return false;
  }
  if (onInformationOverlay(input)) return true;
  if (followTutorialHand(input)) return true;

  Screen area = screen();
  switch (scene->getCurrentScreenType()) {
    case SCENE_MAIN_MENU: {
      release(input);
      engine::Vec2 centre;
      // The Play button shows that the menu is ready; only then is a stage picked, and Play is
      // tapped when there is nothing to pick.
      if (!pressable(scene->getCurrentScene(), kPlayFrame, area, &centre)) return false;
      if (pickStage(*scene)) return true;
      if (frame_ >= nextTapFrame_) tap(centre, "tapped Play on the main menu");
      return true;
    }
    case SCENE_GAME_MENU: return inGame(input);
    case SCENE_LEVEL_MENU:
    case SCENE_NONE: break;
  }
  release(input);
  return false;
}

bool Autoplay::onResultPopup() {
  QvortalisPopupManager* popups = QvortalisPopupManager::existingInstance();
  QvortalisPopupBase* popup = popups->getCurrentPopup();
  QvortalisScene* scene = QvortalisScene::existingBaseScene();
  TMorlGameManager* manager = scene ? existingGameManager(*scene) : nullptr;
  // The popup stays up for many frames, but its game must be counted once.
  if (!resultCounted_) {
    resultCounted_ = true;
    inGameCounted_ = false;
    refillStage_ = -1;
    ++gamesPlayed_;
    notedThisGame_.clear();
    engine::log("autoplay: frame %lld: game %d over (rank %d)", frame_, gamesPlayed_,
                manager ? manager->getCurrentRank() : -1);
  }
  // Still appearing or cooling down is a known state, so it returns true and does not count as
  // lost.
  if (!popups->getHasPopupAppeared() || frame_ < nextTapFrame_) return true;
  Screen area = screen();
  engine::Vec2 centre;
  // A retry starts from the highest checkpoint reached; from the main menu every game starts on stage 1.
  const bool hasCheckPoint = manager && manager->getAllCheckPoint().size() > 1;
  // Without a checkpoint the bot retries, except that every kHomeEvery-th game goes home.
  const bool goHome = hasCheckPoint || gamesPlayed_ % kHomeEvery == 0;
  if (pressable(popup, goHome ? kHomeFrame : kPlayFrame, area, &centre)) {
    tap(centre, goHome ? "tapped home on the result popup" : "tapped retry on the result popup");
    return true;
  }
  if (pressable(popup, kGiftFrame, area, &centre)) {
    tap(centre, "opened the gift");
    return true;
  }
  // The show is running (or ending): a tap on the board skips it. The board's centre holds no
  // button.
  tap(worldPosition(popup), "tapped the result popup to skip its show");
  return true;
}

void Autoplay::logFailure(const TMorlGameManager& manager, const TMorlGamePlayBase& field) {
  // Called on each frame of a lost game but logs once; `inGame` clears the flag when a game is
  // running again.
  if (failureLogged_) return;
  failureLogged_ = true;
  const TMorlBarrel* barrel = field.getCurrentBarrel();
  engine::log("autoplay: frame %lld: lost on stage %d (barrel %d, energy %.0f)", frame_, manager.getWaveCount(),
              barrel ? barrel->getLifeValue() : -1, static_cast<double>(field.getCurrentEnergyLevel()));
}

bool Autoplay::inGame(DriverInput& input) {
  QvortalisScene* scene = QvortalisScene::existingBaseScene();
  TMorlGameManager* manager = existingGameManager(*scene);
  TMorlGamePlayBase* field = TMorlGamePlayBase::getExistingGamePlayLayer();
  TMorlZombieControlLayer* zombies = TMorlZombieControlLayer::current();
  // Must come before the test below, which leaves the method on a failure.
  if (manager && field && manager->getGameFailure()) logFailure(*manager, *field);
  if (!manager || !field || !zombies || !manager->getGameStarted() || manager->getGamePaused() ||
      manager->getGameFailure()) {
    release(input);
    return false;
  }
  failureLogged_ = false;
  // Cleared only when a result is counted, so going on after a pause or a revive is not a new
  // game.
  if (!inGameCounted_) {
    inGameCounted_ = true;
    ++gamesStarted_;
  }
  Screen area = screen();
  engine::Vec2 centre = area.centre();

  std::vector<TMorlZombieBase*> inRange = zombies->getAllZombie(centre, kFireRange);

  if (refillAtZero(input, *scene, *manager)) return true;

  TMorlPlayer* player = field->getPlayer();
  const engine::Vec2 him = player ? field->convertToWorldSpace(player->getPlayerPosition()) : centre;
  // Only while the power-ups can fire: a booster the menu keeps would be tapped again and again.
  if (frame_ >= nextPowerupFrame_ && TMorlFieldSeams::powerups()->canActivatePowerups()) {
    if (auto* menu = dynamic_cast<QvortalisGameMenuScene*>(scene->getCurrentScene())) {
      for (enumHUDTypes type : powerupsNeeded(*field, *zombies, him)) {
        int rankNeeded = type == HUD_THUNDER_POWERUP ? 1 : type == HUD_NUKE_POWERUP ? 3 : 0;
        // Skips a power-up that is out of stock or still needs a higher rank: 1 for thunder, 3 for
        // the nuke, 0 for the others.
        if (manager->getHUDValue(type) < 1 || manager->getCurrentRank() < rankNeeded) continue;
        engine::Vec2 at;
        const char* frame = type == HUD_SHOCKWAVE_POWERUP ? "TMorl_UI_GeneralIcons_BoostOrange_NormalState"
                            : type == HUD_THUNDER_POWERUP ? "TMorl_UI_GeneralIcons_BoostBlue_NormalState"
                                                          : "TMorl_UI_GeneralIcons_BoostBrown_NormalState";
        if (!pressable(menu->getPowerupButton(type), frame, area, &at)) continue;
        // The shooting finger is lifted first, as the queued tap presses with the same touch
        // number.
        release(input);
        tap(at, "fired a power-up");
        nextPowerupFrame_ = frame_ + kPowerupCooldown;
        return true;
      }
    }
  }

  if (field->getHasTutorial() && field->getTutorialStep() >= 0) return playGuidedGame(input, *field, *zombies);
  // The order is the priority, and the first move that acts ends the frame's choice. Dodging is
  // tried even during the swipe cooldown, while the moves after it wait for that to pass.
  if (player && dodgeProjectiles(input, *field, him)) return true;
  if (player && frame_ >= nextSwipeFrame_ && keepAwayFromBoss(input, *zombies, him)) return true;
  if (player && frame_ >= nextSwipeFrame_ && fetchDrops(input, *field, *zombies, him)) return true;
  if (player && frame_ >= nextSwipeFrame_ && fleeFromAttackers(input, *zombies)) return true;
  if (player && frame_ >= nextSwipeFrame_ && faceTheThreat(input, *zombies, him)) return true;

  // Shoot while zombies are in reach; swipes and taps let go first.
  if (holding_ && inRange.empty()) {
    release(input);
  } else if (!holding_ && !inRange.empty()) {
    note("shooting");
    // Not queued as a tap: the finger stays down over the following frames until `release`.
    press(input, centre);
  }
  // A running game is a known screen even with nothing in reach, so quiet moments do not count as
  // lost.
  return true;
}

}  // namespace host
