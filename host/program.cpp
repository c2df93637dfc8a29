#include "host/program.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>

#include "app/tmorl_application.h"
#include "app/tmorl_state_dump.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/files/file_utils.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/gfx/texture_cache.h"
#include "engine/platform/clock.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/random.h"
#include "engine/platform/sdl_window_platform.h"
#include "engine/store/user_default.h"
#include "game/play/tmorl_field_scenario.h"
#include "game/tmorl_game_manager.h"
#include "host/driver/dump.h"
#include "host/driver/driver.h"
#include "host/driver/options.h"
#include "host/driver/script.h"
#include "host/driver/script_runner.h"
#include "host/driver/store_tool.h"
#include "host/desktop/desktop_host.h"
#include "host/test/test_host.h"

#ifndef GT_DEFAULT_RESOURCE_DIR
#define GT_DEFAULT_RESOURCE_DIR ""
#endif

namespace host {
namespace {

namespace fs = std::filesystem;

// --field waits at most this many frames for the launch (it takes about 0.5 s).
constexpr unsigned long long kFieldLaunchFrames = 600;

std::string absolute(const std::string& path) {
  std::error_code error;
  fs::path full = fs::absolute(path, error);
  return error ? path : full.lexically_normal().string();
}

std::string executableFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::string folder = base;
  SDL_free(base);
  return folder;
}

std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// The host side the game talks to: the scripted test host with --host-config, else the desktop
// host. It is in place before the engine starts and stays until the game has shut down.
struct InstalledHost {
  std::unique_ptr<TestHost> test;
  std::unique_ptr<DesktopHost> desktop;
};

bool installHost(const Options& options, InstalledHost& host) {
  std::string error;
  if (!options.hostConfigPath.empty()) {
    host.test = installTestHost(absolute(options.hostConfigPath), &error);
  } else {
    DesktopHostOptions desktop;
    desktop.launchNotificationTag = options.launchNotificationTag;
    host.desktop = installDesktopHost(desktop, &error);
  }
  if (host.test || host.desktop) return true;
  std::cerr << "gravetally: the host could not be set up: " << error << "\n";
  return false;
}

// --field: the frames of the launch until the game has launched (the menu would now take the
// first touch), then the game starts on `stage` as the in-game menu would start it. False when
// the launch does not get that far.
bool startFieldGame(Driver& driver, int stage) {
  while (!TMorlGameManager::getInstance()->getGameLaunched()) {
    if (driver.loop().getFrameCount() >= kFieldLaunchFrames || !driver.step()) {
      std::cerr << "gravetally: --field: the game did not finish its launch\n";
      return false;
    }
  }
  if (startFieldScenario(stage)) return true;
  std::cerr << "gravetally: --field: the game could not start stage " << stage << "\n";
  return false;
}

// Everything the engine keeps for the process, released in dependency order.
void tearDownEngine() {
  unregisterFieldDumpSection();
  unregisterGameDumpSection();
  unregisterDriverDumpSections();
  // A run can end before its first frame drained the pool.
  engine::AutoreleasePool::current().drain();
  engine::Director::destroyInstance();
  engine::AutoreleasePool::current().drain();
  engine::SpriteFrameCache::destroyInstance();
  engine::TextureCache::destroyInstance();
  engine::AudioEngine::destroyInstance();
  engine::UserDefault::destroyInstance();
  engine::FileUtils::destroyInstance();
}

// The game (or the demo) on `platform`, with its host, the script or the frame limit; the exit
// status.
int runWithHost(const Options& options, const std::optional<Script>& script, engine::Platform& platform) {
  InstalledHost host;
  if (!installHost(options, host)) return 1;
  registerDriverDumpSections();
  bool game = options.scene == Options::Scene::Game;
  if (game) {
    registerGameDumpSection();
    registerFieldDumpSection();
  }

  TMorlApplication application(game ? TMorlApplication::FirstScene::Game : TMorlApplication::FirstScene::Demo);
  engine::FrameLoop loop(platform, application);
  if (!loop.launch()) {
    std::cerr << "gravetally: the game could not start\n";
    return 1;
  }
  DriverSettings settings;
  settings.frameLimit = options.frameLimit.value_or(0);
  settings.autoplay = options.autoplay;
  settings.screenshotDirectory = options.screenshotDirectory;
  Driver driver(loop, settings);
  int status = 0;
  if (options.fieldStage && !startFieldGame(driver, *options.fieldStage)) {
    status = 1;
  } else if (script) {
    ScriptOutcome outcome = runScript(*script, driver);
    if (!outcome.ok) {
      std::cerr << outcome.error << "\n";
      status = 1;
    }
  } else {
    driver.runToEnd();
  }
  if (status == 0 && loop.isEnding()) status = loop.getExitCode();
  if (status == 0 && !driver.screenshotError().empty()) status = 1;
  if (driver.reachedFrameLimit()) engine::log("gravetally: stopped after %llu frames", loop.getFrameCount());
  // Going out of scope in reverse order: the loop, then the application object (the game shuts
  // its services down), then the host.
  return status;
}

int runGame(const Options& options) {
  std::optional<Script> script;
  if (!options.scriptPath.empty()) {
    std::string text = engine::FileUtils::getInstance()->getStringFromFile(absolute(options.scriptPath));
    if (text.empty() && !fs::exists(options.scriptPath)) {
      std::cerr << "gravetally: cannot read the script " << options.scriptPath << "\n";
      return 1;
    }
    ParsedScript parsed = parseScript(text, options.scriptPath);
    if (!parsed.ok()) {
      std::cerr << parsed.error << "\n";
      return 1;
    }
    script = std::move(parsed.script);
  }
  if (!options.screenshotDirectory.empty() &&
      !engine::FileUtils::getInstance()->createDirectory(options.screenshotDirectory)) {
    std::cerr << "gravetally: cannot make the folder " << options.screenshotDirectory << "\n";
    return 1;
  }

  std::uint64_t seed = options.seed ? *options.seed : options.headless ? 1 : std::random_device{}();
  engine::setRandomSeed(seed);
  engine::AudioEngine::setDefaultBackend(options.headless || options.mute ? engine::AudioEngine::Backend::Silent
                                                                          : engine::AudioEngine::Backend::Mixer);
  engine::Size frame{static_cast<float>(options.frameWidth), static_cast<float>(options.frameHeight)};
  std::unique_ptr<engine::Platform> platform;
  if (options.headless) {
    platform = std::make_unique<engine::HeadlessPlatform>(
        frame, options.clockStart.value_or(engine::kDefaultVirtualClockStart));
  } else {
    platform = std::make_unique<engine::SdlWindowPlatform>(frame, options.fullscreen);
  }
  int status = runWithHost(options, script, *platform);
  tearDownEngine();
  platform.reset();
  engine::setClock(nullptr);
  SDL_Quit();  // also closes what SDL's video opened for itself (its D-Bus connection)
  return status;
}

}  // namespace

int runProgram(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  ParsedOptions parsed = parseOptions(arguments);
  if (!parsed.ok()) {
    std::cerr << "gravetally: " << parsed.error << "\n";
    return 2;
  }
  const Options& options = parsed.options;
  if (options.showHelp) {
    std::cout << usageText();
    return 0;
  }
  if (options.showVersion) {
    std::cout << "gravetally " << GT_VERSION << "\n";
    return 0;
  }
  if (options.command == Options::Command::Run && options.headless && options.scriptPath.empty() &&
      !options.frameLimit) {
    std::cerr << "gravetally: a headless run needs --script, --frames or --seconds (it would never end)\n";
    return 2;
  }

  engine::FileUtils* files = engine::FileUtils::getInstance();
  std::string dataDirectory =
      options.dataDirectory.empty() ? engine::defaultDataDirectory() : absolute(options.dataDirectory);
  if (!files->setWritablePath(dataDirectory)) {
    std::cerr << "gravetally: cannot make the data directory " << dataDirectory << "\n";
    engine::FileUtils::destroyInstance();
    return 1;
  }
  if (options.command == Options::Command::StoreDump) {
    int status = runStoreDump(files->getWritablePath(), std::cout, std::cerr);
    engine::FileUtils::destroyInstance();
    return status;
  }
  if (options.command == Options::Command::StoreSet) {
    int status = runStoreSet(files->getWritablePath(), options.storeKey, options.storeType, options.storeValue, std::cerr);
    engine::FileUtils::destroyInstance();
    return status;
  }

  std::string resources = engine::chooseResourceRoot(
      options.resourceDirectory.empty() ? std::string() : absolute(options.resourceDirectory),
      environment("GT_RESOURCES"), executableFolder(), GT_DEFAULT_RESOURCE_DIR);
  if (resources.empty()) {
    engine::log("gravetally: no resource folder found (try --resources DIR); the game will show nothing");
  }
  files->setResourceRoot(resources);
  return runGame(options);
}

}  // namespace host
