#include "soak_invariants_fixture.h"

#include <deque>
#include <sstream>

#include "app/qvortalis_scene.h"
#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"
#include "engine/platform/frame_loop.h"
#include "engine/scene/label.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/qvortalis_popup_base.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "framework/ui/qvortalis_touch_layer.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/rank_table.h"
#include "game/tmorl_game_manager.h"

namespace host::testing {
namespace {

constexpr std::size_t kKeptLogLines = 30;
constexpr int kMaxPowerupCount = 99;  // the store and the retry bonus never raise a count above it

std::deque<std::string>& logLines() {
  static std::deque<std::string> lines;
  return lines;
}

void keepLogLine(const std::string& line) {
  std::deque<std::string>& lines = logLines();
  lines.push_back(line);
  if (lines.size() > kKeptLogLines) lines.pop_front();
}

// The game's manager if the game has made it (getInstance would make it).
TMorlGameManager* existingGameManager(const QvortalisScene& scene) {
  for (engine::Node* child : scene.getChildren()) {
    if (auto* manager = dynamic_cast<TMorlGameManager*>(child)) return manager;
  }
  return nullptr;
}

bool isMenu(enumSceneTypes type) { return type == SCENE_MAIN_MENU || type == SCENE_GAME_MENU; }

}  // namespace

// --- the run ---------------------------------------------------------------------------------------

SoakLog::SoakLog() {
  logLines().clear();
  engine::setLogSink(&keepLogLine);
}

std::string SoakLog::recent() {
  std::string text;
  for (const std::string& line : logLines()) text += "  | " + line + "\n";
  return text;
}

// --- the invariants ---------------------------------------------------------------------------------

std::vector<std::string> InvariantChecker::check() {
  std::vector<std::string> broken;
  ++seen_.framesChecked;
  auto require = [&broken](bool holds, const std::string& what) {
    if (!holds) broken.push_back(what);
  };
  auto str = [](auto value) {
    std::ostringstream out;
    out << value;
    return out.str();
  };

  // The director drains the main-thread queue every frame: a full queue means posts were refused.
  if (engine::MainThreadQueue* queue = engine::Director::getInstance()->getMainThreadQueue())
    require(queue->size() < engine::MainThreadQueue::kDefaultCapacity,
            "main-thread queue full: " + str(queue->size()) + " tasks");

  QvortalisScene* scene = QvortalisScene::existingBaseScene();
  if (!scene) return broken;
  // The base scene's background flag follows the platform's (one report of each kind).
  require(scene->getDidEnterBackground() == loop_.isInBackground(),
          "base scene background flag " + str(scene->getDidEnterBackground()) + ", platform " +
              str(loop_.isInBackground()));

  // Once a display scene is current the screen is always the main menu or the game menu (the
  // level menu is never asked for, and a swap replaces the current scene without a gap).
  enumSceneTypes screen = scene->getCurrentScreenType();
  if (screen != SCENE_NONE) sawDisplayScene_ = true;
  if (sawDisplayScene_) require(isMenu(screen), "display scene type " + str(static_cast<int>(screen)));
  if (QvortalisBaseDisplayScene* next = scene->getNextScene())
    require(isMenu(next->getSceneType()), "next display scene type " + str(static_cast<int>(next->getSceneType())));

  TMorlGameManager* game = existingGameManager(*scene);
  if (game) {
    // The purse saturates within 0 .. 999 999 999.
    int coins = game->getCoins();
    require(coins >= 0 && coins <= kMaxHUDValue, "coins " + str(coins));
    // Buying adds five but never above 99, the retry bonus adds nothing at 100 or more, using one takes one.
    for (enumHUDTypes type : {HUD_SHOCKWAVE_POWERUP, HUD_THUNDER_POWERUP, HUD_NUKE_POWERUP}) {
      int count = game->getPowerupCount(type);
      require(count >= 0 && count <= kMaxPowerupCount, getHUDTypeName(type) + " count " + str(count));
    }
    // The rank lies in 1 .. 27 and never falls.
    int rank = game->getCurrentRank();
    require(rank >= 1 && rank <= kLastRank, "rank " + str(rank));
    require(rank >= highestRank_, "rank fell from " + str(highestRank_) + " to " + str(rank));
    if (rank > highestRank_) highestRank_ = rank;
    // Once the splash has handed over, the base scene takes every touch: only the settings
    // panel turns that off, and the bot never opens it.
    if (game->getGameLaunched()) require(scene->getUserInteractionEnable(), "base scene touch off after the launch");

    // The purse shows the stored coins: every change of the coins refreshes it at once (flying
    // coins only animate, they are charged or paid when they land, together with the display).
    if (QvortalisHUDManager* hud = QvortalisHUDManager::existingHUD()) {
      QvortalisCustomButton* purse = hud->getCoinButton();
      engine::Label* label = purse ? purse->getLabel(1) : nullptr;
      if (label) {
        ++seen_.purseCompared;
        require(label->getString() == std::to_string(coins),
                "purse shows \"" + label->getString() + "\", coins " + str(coins));
      }
    }
  }

  // The old man's energy stays within 0 .. maximum.
  if (TMorlGamePlayBase* field = TMorlGamePlayBase::getExistingGamePlayLayer()) {
    ++seen_.fieldChecked;
    float energy = field->getCurrentEnergyLevel();
    float maximum = field->getMaxEnergyLevel();
    require(maximum > 0 && energy >= 0 && energy <= maximum, "energy " + str(energy) + " of " + str(maximum));
  }

  QvortalisPopupManager* popups = QvortalisPopupManager::existingInstance();
  if (!popups) return broken;
  // At most one loading overlay, and the one the manager knows is its child.
  int overlays = 0;
  for (engine::Node* child : popups->getChildren())
    if (child->getLocalZOrder() == QvortalisPopupManager::kLoadingZOrder && dynamic_cast<QvortalisTouchLayer*>(child))
      ++overlays;
  require(overlays <= 1, str(overlays) + " loading overlays");
  if (QvortalisTouchLayer* overlay = popups->getLoadingPopup())
    require(overlay->getParent() == popups, "the loading overlay is not in the popup manager");

  QvortalisPopupBase* current = popups->getCurrentPopup();
  // The current popup is on the manager while it is shown or leaving.
  if (current) require(current->getParent() == popups, "the current popup is not in the popup manager");
  // The manager is only seen with something to show.
  if (popups->isVisible())
    require(current || popups->isLoadingPopupUp(), "popup manager visible with no popup and no overlay");
  // A landed popup holds the game paused beneath it.
  if (popups->getHasPopupAppeared()) ++seen_.popupAppeared;
  if (game && popups->getHasPopupAppeared())
    require(game->getGamePaused(), "a popup has appeared but the game is not paused");
  // The manager hides at once when its popup starts to leave and forgets the popup when it has
  // flown out 0.25 s later: a current popup under a hidden manager must be one that is leaving
  // (not "appeared") and gone within that flight. Longer, the player sees nothing and the hidden
  // backdrop takes no touches while the game stays paused.
  bool hiddenOverPopup = current && !popups->isVisible();
  if (hiddenOverPopup) {
    require(!popups->getHasPopupAppeared(), "popup manager hidden over a popup that has appeared");
    if (!loop_.isInBackground()) ++hiddenLeavingFrames_;
    ++seen_.popupLeaving;
    if (hiddenLeavingFrames_ > seen_.longestLeave) seen_.longestLeave = hiddenLeavingFrames_;
    require(hiddenLeavingFrames_ <= kLeavingFrames,
            "popup manager hidden over popup type " + str(static_cast<int>(current->getPopupType())) + " for " +
                str(hiddenLeavingFrames_) + " frames");
  } else {
    hiddenLeavingFrames_ = 0;
  }
  return broken;
}

}  // namespace host::testing
