#pragma once
// The command line of the gravetally program.
//
//   gravetally [--headless] [--seed N] [--frames N | --seconds S] [--script FILE] [--autoplay]
//              [--data-dir DIR] [--resources DIR] [--window WxH | --fullscreen] [--mute]
//              [--clock YYYY-MM-DDTHH:MM:SS] [--screenshots DIR] [--scene game|demo]
//              [--host-config FILE] [--launch-notification TAG] [--field STAGE]
//              [--record FILE] [--replay FILE] [--dump FILE] [--version] [--help]
//   gravetally store dump [--data-dir DIR]
//   gravetally store set [--data-dir DIR] KEY TYPE VALUE
//
// Every option also takes the form --name=value. `usageText()` is the --help text and explains
// each option. Parsing never touches the file system; the host checks paths when it uses them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct Options {
  enum class Command { Run, StoreDump, StoreSet };
  Command command = Command::Run;

  bool headless = false;
  std::optional<std::uint64_t> seed;
  // The run's length in frames (--frames N, or --seconds S as round(S * 60) frames).
  std::optional<long long> frameLimit;
  std::string scriptPath;
  bool autoplay = false;
  std::string dataDirectory;       // empty: the default data directory
  std::string resourceDirectory;   // empty: GT_RESOURCES, installed tree, build tree
  int frameWidth = 1024;           // --window WxH (the window, or the headless frame)
  int frameHeight = 768;
  bool windowSizeGiven = false;
  bool fullscreen = false;
  bool mute = false;
  std::optional<std::int64_t> clockStart;  // --clock, seconds since the epoch (UTC)
  std::string screenshotDirectory;
  // What runs: the game (its base scene) or the engine demo (--scene demo).
  enum class Scene { Game, Demo };
  Scene scene = Scene::Game;
  // --host-config FILE: the scripted test host (host/test/test_host_config.h) instead of the
  // desktop host.
  std::string hostConfigPath;
  // --launch-notification TAG: the desktop host reports that a local notice with this tag
  // opened this launch (0: none).
  int launchNotificationTag = 0;
  // --field STAGE: once the game has launched, a game starts straight on this stage (1 or more),
  // as the in-game menu would start it (game/play/tmorl_field_scenario.h).
  std::optional<int> fieldStage;
  // --record FILE: every input of the run, with the seed and the options above that shape it,
  // goes to FILE (host/driver/replay.h).
  std::string recordPath;
  // --replay FILE: plays a recording back instead of a script or the bot, with its seed and
  // options (so --script, --autoplay, --field, --seed, --clock, --window, --scene, --host-config
  // and --launch-notification are refused with it); its length is the recording's unless
  // --frames or --seconds is given.
  std::string replayPath;
  // --dump FILE: the state dump (host/driver/dump.h) written when the run ends.
  std::string finalDumpPath;
  bool showVersion = false;
  bool showHelp = false;

  // store set KEY TYPE VALUE
  std::string storeKey;
  std::string storeType;
  std::string storeValue;
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the command line is good
  bool ok() const { return error.empty(); }
};

// `arguments` excludes the program name.
ParsedOptions parseOptions(const std::vector<std::string>& arguments);
// The --help text.
std::string usageText();

}  // namespace host
