/*
 * Runs the whole program from the command line to the exit status. It first settles the options,
 * the data directory, the store lock and the resource folder, with the store commands leaving
 * early. A game run then builds the platform, an optional event tap and a recorder, puts the host,
 * application, frame loop and driver on top, and plays a script or runs to the end. The order of
 * setup and teardown matters throughout, since the layers hold plain references and pointers to
 * one another.
 */
#include "host/program.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>

#include "app/tmorl_application.h"
#include "app/tmorl_launch_resources.h"
#include "app/tmorl_state_dump.h"
#include "app/tmorl_economy_dump.h"
#include "app/tmorl_settings_dump.h"
#include "app/tmorl_network_dump.h"
#include "app/tmorl_notices_dump.h"
#include "app/tmorl_social_dump.h"
#include "app/tmorl_ui_dump.h"
#include "engine/app/engine_singletons.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/files/file_utils.h"
#include "engine/network/http_client.h"
#include "engine/platform/clock.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/random.h"
#include "engine/platform/sdl_window_platform.h"
#include "engine/store/store_lock.h"
#include "game/play/tmorl_field_scenario.h"
#include "game/tmorl_game_manager.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/host_panel_platform.h"
#include "host/desktop/window_settings.h"
#include "host/driver/autoplay.h"
#include "host/driver/driver.h"
#include "host/driver/dump.h"
#include "host/driver/options.h"
#include "host/driver/replay.h"
#include "host/driver/script.h"
#include "host/driver/script_runner.h"
#include "host/driver/store_tool.h"
#include "host/driver/window_input.h"
#include "host/test/test_host.h"

#ifndef GT_DEFAULT_RESOURCE_DIR
// Keeps the name defined when the build sets no folder of its own; it is the last candidate given
// to chooseResourceRoot.
#define GT_DEFAULT_RESOURCE_DIR ""
#endif

namespace host {
namespace {

namespace fs = std::filesystem;

// --field waits at most this many frames for the launch (it takes about 0.5 s).
constexpr unsigned long long kFieldLaunchFrames = 600;
// The window's icon, under the resource root (the hicolor icons are drawn with the artwork).
constexpr const char* kWindowIconFile = "icons/hicolor/64x64/apps/gravetally.png";

// Normalising works on the text alone, without following links: /a/b/../c becomes /a/c. If the
// path cannot be made absolute, it comes back as it was given.
std::string absolute(const std::string& path) {
  std::error_code error;
  fs::path full = fs::absolute(path, error);
  return error ? path : full.lexically_normal().string();
}

// SDL allocates the returned string and the caller must release it with SDL_free, hence the copy
// first. When SDL cannot tell the folder, the result is empty.
std::string executableFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::string folder = base;
  SDL_free(base);
  return folder;
}

// Keeps an unset variable (nullopt) apart from one that is set but empty.
std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// The host side the game talks to: the scripted test host with --host-config, else the desktop
// host. It is in place before the engine starts and stays until the game has shut down.
struct InstalledHost {
  // After a successful installHost one of the two is set and the other stays null, so users of
  // desktop must check it first.
  std::unique_ptr<TestHost> test;
  std::unique_ptr<DesktopHost> desktop;
};

bool installHost(const Options& options, InstalledHost& host) {
  // Nothing the game fetches leaves the machine: both hosts serve it on the loopback address.
  engine::HttpClient::Options http;
  // These defaults are set before either host is installed, so requests made from then on with the
  // default options fall under them.
  http.allowedHosts = {"127.0.0.1", "localhost"};
  http.connectTimeout = std::chrono::seconds(5);
  http.transferTimeout = std::chrono::seconds(15);
  engine::HttpClient::setDefaultOptions(http);
  std::string error;
  if (!options.hostConfigPath.empty()) {
    host.test = installTestHost(absolute(options.hostConfigPath), &error);
  } else {
    DesktopHostOptions desktop;
    desktop.launchNotificationTag = options.launchNotificationTag;
    desktop.window = !options.headless;
    host.desktop = installDesktopHost(desktop, &error);
  }
  if (host.test || host.desktop) return true;
  std::cerr << "gravetally: the host could not be set up: " << error << "\n";
  return false;
}

// --field: the frames of the launch until the game has launched (the main menu would now take
// the first touch), then the game starts on `stage` as the main menu's Play starts it, through
// the in-game menu. False when the launch does not get that far.
bool startFieldGame(Driver& driver, int stage) {
  // The launched flag is read before each step, so a game that is already up costs no frame. The
  // frame limit is tested before stepping, and a driver that will not step ends the wait as well.
  // At 60 frames a second, 600 frames are ten seconds.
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

// Takes the data directory's store lock; false (with the message printed) when another run holds
// it. A lock that cannot even be made (a read-only data directory) does not stop the run: its
// store cannot be written either, and is played from memory.
bool lockDataDirectory(const std::string& dataDirectory, engine::StoreLock& lock) {
  std::string error;
  if (lock.acquire(dataDirectory, error)) return true;
  if (lock.heldElsewhere()) {
    std::cerr << "gravetally: " << error << "\n";
    return false;
  }
  engine::log("gravetally: %s: running without the lock", error.c_str());
  return true;
}

// Everything the engine keeps for the process, released in dependency order.
void tearDownEngine() {
  // The dump sections go while the singletons still exist, and FileUtils goes last. This also runs
  // after a demo or after a host that failed to install, so the unregister functions get called
  // for sections that were never registered.
  unregisterUiDumpSection();
  unregisterEconomyDumpSection();
  unregisterSettingsDumpSection();
  unregisterNetworkDumpSection();
  unregisterSocialDumpSection();
  unregisterNoticesDumpSection();
  unregisterFieldDumpSection();
  unregisterGameDumpSection();
  unregisterDriverDumpSections();
  engine::destroyEngineSingletons();
  engine::FileUtils::destroyInstance();
}

// What the run is given besides its options: the script or the replay, the recorder, and the
// tap on the window's events (when recording or replaying).
struct RunInputs {
  // The script and the replay are owned here, and runWithHost moves the replay out. The three
  // pointers are borrowed from runGame's locals, which outlive the run.
  std::optional<Script> script;
  std::optional<Replay> replay;
  ReplayRecorder* recorder = nullptr;
  InputTapPlatform* tap = nullptr;
  engine::SdlWindowPlatform* window = nullptr;  // in window runs
};

// The game (or the demo) on `platform`, with its host, the script, the replay or the frame
// limit; the exit status.
int runWithHost(const Options& options, RunInputs& inputs, engine::Platform& platform) {
  InstalledHost host;
  if (!installHost(options, host)) return 1;
  registerDriverDumpSections();
  bool game = options.scene == Options::Scene::Game;
  if (game) {
    registerGameDumpSection();
    registerFieldDumpSection();
    registerUiDumpSection();
    registerEconomyDumpSection();
    registerSettingsDumpSection();
    registerNetworkDumpSection();
    registerSocialDumpSection();
    registerNoticesDumpSection();
  }

  TMorlApplication application(game ? TMorlApplication::FirstScene::Game : TMorlApplication::FirstScene::Demo);
  // The loop talks to the panels, the panels to the given platform, which may itself be the event
  // tap. The lambda holds host by reference, which works because host is declared earlier and so
  // is destroyed later. With the test host, desktop is null and the answer is false.
  HostPanelPlatform panels(platform, [&host] { return host.desktop && host.desktop->takeBackKey(); });
  engine::FrameLoop loop(panels, application);
  if (!loop.launch()) {
    std::cerr << "gravetally: the game could not start\n";
    return 1;
  }
  if (inputs.window) inputs.window->setIcon(engine::FileUtils::getInstance()->fullPathForFilename(kWindowIconFile));
  DriverSettings settings;
  // A run without a limit passes 0.
  settings.frameLimit = options.frameLimit.value_or(0);
  settings.autoplay = options.autoplay;
  settings.screenshotDirectory = options.screenshotDirectory;
  // From here on inputs.replay holds a moved-from value, which is why the code below asks
  // options.replayPath whether this is a replay.
  settings.replay = std::move(inputs.replay);
  settings.replayName = options.replayPath;
  Driver driver(loop, settings);
  driver.input().setRecorder(inputs.recorder);
  // Until this point window events went straight to the loop, because the driver's input did not
  // exist yet. During a replay the second argument is true, which makes the tap drop the window's
  // touches and keys.
  if (inputs.tap) inputs.tap->attach(&driver.input(), !options.replayPath.empty());
  int status = 0;
  // If the field game fails to start, neither the script nor the free run begins. If it starts,
  // the conditions go on to the next branch, so a script plays on the stage just begun.
  if (options.fieldStage && !startFieldGame(driver, *options.fieldStage)) {
    status = 1;
  } else if (inputs.script) {
    ScriptOutcome outcome = runScript(*inputs.script, driver);
    if (!outcome.ok) {
      std::cerr << outcome.error << "\n";
      status = 1;
    }
  } else {
    driver.runToEnd();
  }
  if (!driver.replayError().empty()) {
    std::cerr << driver.replayError() << "\n";
    status = 1;
  }
  // The game's own exit code counts only when nothing has failed before, so it cannot hide a
  // script or replay error.
  if (status == 0 && loop.isEnding()) status = loop.getExitCode();
  if (status == 0 && !driver.screenshotError().empty()) status = 1;
  if (driver.reachedFrameLimit()) engine::log("gravetally: stopped after %llu frames", loop.getFrameCount());
  if (const Autoplay* bot = driver.autoplay()) {
    engine::log("autoplay: %d games played in %llu frames", bot->gamesPlayed(), loop.getFrameCount());
    // A bot that started no game makes the run a failure, but only in the game scene, and without
    // replacing an earlier error status.
    if (game && bot->gamesStarted() == 0 && status == 0) {
      std::cerr << "gravetally: --autoplay: the bot never got to play a game\n";
      status = 1;
    }
  }
  // The driver, and its input with it, dies when this function returns, but the tap belongs to
  // runGame and lives on. Detaching keeps it from holding a dangling pointer.
  if (inputs.tap) inputs.tap->attach(nullptr, false);
  // The recording is finished with the number of frames played, even when the run failed.
  if (inputs.recorder && !inputs.recorder->finish(static_cast<long long>(loop.getFrameCount()))) {
    std::cerr << "gravetally: --record: cannot write " << options.recordPath << "\n";
    if (status == 0) status = 1;
  }
  // Written while the loop and the application are still alive, and also after a failed run, so
  // the state at the failure can be looked at.
  if (!options.finalDumpPath.empty()) {
    std::string error;
    if (!writeDump(loop, absolute(options.finalDumpPath), error)) {
      std::cerr << "gravetally: --dump: " << error << "\n";
      if (status == 0) status = 1;
    }
  }
  // Going out of scope in reverse order: the loop, then the application object (the game shuts
  // its services down), then the host.
  return status;
}

// Reads --replay's file and lets it decide the options it holds. False (with the message
// printed) when it cannot be read or is malformed.
bool loadReplay(Options& options, std::optional<Replay>& replay) {
  std::string path = absolute(options.replayPath);
  // Tested before reading, so a missing file gets its own message instead of a parse error.
  if (!fs::is_regular_file(path)) {
    std::cerr << "gravetally: --replay: cannot read " << options.replayPath << "\n";
    return false;
  }
  std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
  ParsedReplay parsed = parseReplay(text, options.replayPath);
  if (!parsed.ok()) {
    std::cerr << parsed.error << "\n";
    return false;
  }
  const ReplaySettings& s = parsed.replay.settings;
  // The replay's values replace those from the command line. The frame size replaces the
  // remembered window size as well, because runGame applies that one before it loads the replay.
  options.seed = s.seed;
  options.frameWidth = s.frameWidth;
  options.frameHeight = s.frameHeight;
  options.clockStart = s.clockStart;
  options.launchNotificationTag = s.launchNotificationTag;
  options.scene = s.demoScene ? Options::Scene::Demo : Options::Scene::Game;
  options.fieldStage = s.fieldStage;
  options.hostConfigPath = s.hostConfigPath;
  // A limit given on the command line wins over the recording's own end.
  if (!options.frameLimit) {
    if (parsed.replay.endFrame) {
      options.frameLimit = *parsed.replay.endFrame;
    } else {
      // Takes the last input in the list as the latest one. If it falls on frame 120 the limit
      // becomes 121, so that frame is still played; with no inputs at all the limit is 1.
      long long last = parsed.replay.inputs.empty() ? 0 : parsed.replay.inputs.back().frame;
      options.frameLimit = last + 1;
      engine::log("gravetally: --replay: %s has no end line (the recording was cut off): it plays up to frame %lld",
                  options.replayPath.c_str(), last + 1);
    }
  }
  if (!s.recordedHeadless) {
    engine::log("gravetally: --replay: recorded in a window, whose frames lasted what the computer's clock "
                "measured: the replay gives the same inputs at the same frames but may drift");
  }
  replay = std::move(parsed.replay);
  return true;
}

std::string windowSettingsPath() {
  return engine::FileUtils::getInstance()->getWritablePath() + WindowSettings::kFileName;
}

// A window run opens as the window was left, unless the command line says how.
void applyRememberedWindow(Options& options) {
  if (options.headless || options.windowSizeGiven || options.fullscreen) return;
  // The current options serve as the defaults for the remembered settings.
  WindowSettings defaults{options.frameWidth, options.frameHeight, false};
  WindowSettings remembered = loadWindowSettings(windowSettingsPath(), defaults);
  options.frameWidth = remembered.width;
  options.frameHeight = remembered.height;
  options.fullscreen = remembered.fullscreen;
}

void rememberWindow(const engine::SdlWindowPlatform& window) {
  engine::Size size = window.getWindowedSize();
  WindowSettings settings{static_cast<int>(size.width), static_cast<int>(size.height), window.isFullscreen()};
  // Failing to save is only logged and leaves the exit status alone.
  if (!saveWindowSettings(windowSettingsPath(), settings)) {
    engine::log("gravetally: cannot keep the window's size in %s", windowSettingsPath().c_str());
  }
}

// The options are taken by value because the remembered window and the replay both change them.
int runGame(Options options) {
  applyRememberedWindow(options);
  RunInputs inputs;
  if (!options.replayPath.empty() && !loadReplay(options, inputs.replay)) return 1;
  if (!options.scriptPath.empty()) {
    std::string text = engine::FileUtils::getInstance()->getStringFromFile(absolute(options.scriptPath));
    // Empty text alone is no error, since the script may simply be an empty file; only a path that
    // does not exist is refused.
    if (text.empty() && !fs::exists(options.scriptPath)) {
      std::cerr << "gravetally: cannot read the script " << options.scriptPath << "\n";
      return 1;
    }
    ParsedScript parsed = parseScript(text, options.scriptPath);
    if (!parsed.ok()) {
      std::cerr << parsed.error << "\n";
      return 1;
    }
    inputs.script = std::move(parsed.script);
  }
  if (!options.screenshotDirectory.empty() &&
      !engine::FileUtils::getInstance()->createDirectory(options.screenshotDirectory)) {
    std::cerr << "gravetally: cannot make the folder " << options.screenshotDirectory << "\n";
    return 1;
  }

  // A given seed wins. Otherwise a headless run uses 1, so that repeated runs draw the same random
  // numbers, and a window run gets a fresh seed. The value is kept in a variable because a
  // recording has to store the one really used.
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
    auto window = std::make_unique<engine::SdlWindowPlatform>(frame, options.fullscreen);
    // The raw pointer is taken before ownership moves to platform, and it stays valid until
    // platform.reset() below.
    inputs.window = window.get();
    platform = std::move(window);
  }
  std::unique_ptr<InputTapPlatform> tap;
  // Without a recording or a replay there is no tap, and the panels sit directly on the backend.
  if (!options.recordPath.empty() || !options.replayPath.empty()) tap = std::make_unique<InputTapPlatform>(*platform);
  inputs.tap = tap.get();

  ReplayRecorder recorder;
  int status = 0;
  if (!options.recordPath.empty()) {
    ReplaySettings recorded;
    recorded.seed = seed;
    recorded.frameWidth = options.frameWidth;
    recorded.frameHeight = options.frameHeight;
    // Read from the clock now in use rather than from the options, where the start may not be
    // given.
    recorded.clockStart = engine::currentClock().wallSeconds();
    recorded.launchNotificationTag = options.launchNotificationTag;
    recorded.demoScene = options.scene == Options::Scene::Demo;
    recorded.fieldStage = options.fieldStage;
    // Made absolute so that the replay finds the file from whatever folder it is started in.
    recorded.hostConfigPath = options.hostConfigPath.empty() ? std::string() : absolute(options.hostConfigPath);
    recorded.recordedHeadless = options.headless;
    std::string error;
    // The check is on the absolute path, so a blank in the working directory counts too: h.json
    // started from "/my runs" is refused.
    if (recorded.hostConfigPath.find_first_of(" \t\r\n#") != std::string::npos) {
      std::cerr << "gravetally: --record: the --host-config path cannot hold spaces or '#' in a recording\n";
      // Sets the status instead of returning, so the teardown below still happens; the run itself
      // is skipped.
      status = 1;
    } else if (recorder.open(absolute(options.recordPath), recorded, error)) {
      inputs.recorder = &recorder;
    } else {
      std::cerr << "gravetally: --record: " << error << "\n";
      status = 1;
    }
  }
  if (status == 0) status = runWithHost(options, inputs, tap ? static_cast<engine::Platform&>(*tap) : *platform);
  // Comes before the teardown because it needs both the window and FileUtils. If no view was ever
  // made there is nothing worth remembering.
  if (inputs.window && inputs.window->hasView()) rememberWindow(*inputs.window);
  // The engine's singletons go first, while the platform still exists. The tap holds a reference
  // to the platform and so goes before it, and SDL is shut down once the window object is gone.
  tearDownEngine();
  tap.reset();
  platform.reset();
  engine::setClock(nullptr);
  SDL_Quit();  // also closes what SDL's video opened for itself (its D-Bus connection)
  return status;
}

}  // namespace

// Status 2 stands for a command line that cannot be carried out, a missing place for the data or a
// store locked by another run; 1 stands for a folder, store or run that failed.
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
  // A window run needs no limit because the user can close the window. A replay passes without one
  // because loadReplay works a limit out.
  if (options.command == Options::Command::Run && options.headless && options.scriptPath.empty() &&
      options.replayPath.empty() && !options.frameLimit) {
    std::cerr << "gravetally: a headless run needs --script, --frames or --seconds, or a --replay (it would never end)\n";
    return 2;
  }

  engine::FileUtils* files = engine::FileUtils::getInstance();
  std::string dataDirectory =
      options.dataDirectory.empty() ? engine::defaultDataDirectory() : absolute(options.dataDirectory);
  if (dataDirectory.empty()) {
    std::cerr << "gravetally: there is no place for the game's data: XDG_DATA_HOME and HOME are not set and the "
                 "password database gives no home folder for this user (give --data-dir DIR)\n";
    engine::FileUtils::destroyInstance();
    return 2;
  }
  // Has to come before setWritablePath, which makes the folder: a dump of a mistyped path should
  // report it, not create it.
  if (options.command == Options::Command::StoreDump && !fs::is_directory(dataDirectory)) {
    std::cerr << "gravetally: there is no data directory " << dataDirectory << " (nothing has been stored there)\n";
    engine::FileUtils::destroyInstance();
    return 1;
  }
  if (!files->setWritablePath(dataDirectory)) {
    std::cerr << "gravetally: cannot make the data directory " << dataDirectory << "\n";
    engine::FileUtils::destroyInstance();
    return 1;
  }
  // Returns before the lock is taken, so a dump does not need the store to itself.
  if (options.command == Options::Command::StoreDump) {
    int status = runStoreDump(files->getWritablePath(), std::cout, std::cerr);
    engine::FileUtils::destroyInstance();
    return status;
  }
  // Held until the program ends: every run that writes the store is alone on it.
  engine::StoreLock storeLock;
  if (options.command != Options::Command::StoreDump && !lockDataDirectory(files->getWritablePath(), storeLock)) {
    engine::FileUtils::destroyInstance();
    return 2;
  }
  // Runs under the lock, since it writes the store, and ends before the resource checks, which it
  // has no need of.
  if (options.command == Options::Command::StoreSet) {
    int status = runStoreSet(files->getWritablePath(), options.storeKey, options.storeType, options.storeValue, std::cerr);
    engine::FileUtils::destroyInstance();
    return status;
  }

  // Only the folder named on the command line is made absolute here; the environment's value is
  // handed over as it is. An empty result means that no candidate would do, while a result that is
  // not a folder gets its own message further down.
  std::string resources = engine::chooseResourceRoot(
      options.resourceDirectory.empty() ? std::string() : absolute(options.resourceDirectory),
      environment("GT_RESOURCES"), executableFolder(), GT_DEFAULT_RESOURCE_DIR);
  if (resources.empty()) {
    std::cerr << "gravetally: no resource folder found (build the game's resources, or give --resources DIR)\n";
    engine::FileUtils::destroyInstance();
    return 1;
  }
  if (!fs::is_directory(resources)) {
    std::cerr << "gravetally: the resource folder " << resources << " does not exist (give --resources DIR)\n";
    engine::FileUtils::destroyInstance();
    return 1;
  }
  files->setResourceRoot(resources);
  // Only the game scene is checked, and the search for a missing file starts only when no launch
  // sheet is found at all. One sheet is enough to let the run begin.
  std::string missing = options.scene == Options::Scene::Game && !tmorlHasAnyLaunchSheet(*files)
                            ? tmorlFirstMissingLaunchResource(*files)
                            : std::string();
  if (!missing.empty()) {
    std::cerr << "gravetally: the resource folder " << resources << " has no " << missing
              << " (build the game's resources, or give --resources DIR)\n";
    engine::FileUtils::destroyInstance();
    return 1;
  }
  return runGame(options);
}

}  // namespace host
