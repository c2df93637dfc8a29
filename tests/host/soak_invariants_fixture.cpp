#include "soak_invariants_fixture.h"

#include <stdlib.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <sstream>

#include "app/qvortalis_scene.h"
#include "app/tmorl_application.h"
#include "engine/app/director.h"
#include "engine/app/engine_singletons.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"
#include "engine/files/file_utils.h"
#include "engine/platform/clock.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/random.h"
#include "engine/scene/label.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/qvortalis_popup_base.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "framework/ui/qvortalis_touch_layer.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/rank_table.h"
#include "game/tmorl_game_manager.h"
#include "host/desktop/desktop_host.h"
#include "host/driver/autoplay.h"
#include "host/driver/driver.h"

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

SoakRun::SoakRun(std::uint64_t seed) {
  logLines().clear();
  engine::setLogSink(&keepLogLine);
  std::string pattern = (std::filesystem::temp_directory_path() / "gt-soak-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    error_ = "no temporary folder";
    return;
  }
  folder_ = pattern;
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const char* resources = std::getenv("GT_RESOURCES");
  files->setResourceRoot(resources ? resources : "");
  if (!files->setWritablePath(folder_)) {
    error_ = "cannot use the data directory " + folder_;
    return;
  }
  // What runGame does for --headless --seed N.
  engine::setRandomSeed(seed);
  engine::AudioEngine::setDefaultBackend(engine::AudioEngine::Backend::Silent);
  host_ = installDesktopHost(DesktopHostOptions{}, &error_);
  if (!host_) {
    if (error_.empty()) error_ = "the desktop host could not be set up";
    return;
  }
  error_.clear();
  platform_ = std::make_unique<engine::HeadlessPlatform>(engine::Size{1024, 768}, engine::kDefaultVirtualClockStart);
  application_ = std::make_unique<TMorlApplication>(TMorlApplication::FirstScene::Game);
  loop_ = std::make_unique<engine::FrameLoop>(*platform_, *application_);
  if (!loop_->launch()) {
    error_ = "the game could not start";
    return;
  }
  DriverSettings settings;
  settings.autoplay = true;
  driver_ = std::make_unique<Driver>(*loop_, std::move(settings));
}

SoakRun::~SoakRun() {
  // The program's order: the driver and the loop, the application (the game's singletons), the
  // host, then the engine's own.
  driver_.reset();
  loop_.reset();
  application_.reset();
  host_.reset();
  engine::destroyEngineSingletons();
  engine::FileUtils::destroyInstance();
  platform_.reset();
  engine::setClock(nullptr);
  engine::setLogSink(nullptr);
  if (!folder_.empty()) {
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
}

int SoakRun::gamesPlayed() const {
  const Autoplay* bot = driver_ ? driver_->autoplay() : nullptr;
  return bot ? bot->gamesPlayed() : 0;
}

std::string SoakRun::recentLog() {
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
