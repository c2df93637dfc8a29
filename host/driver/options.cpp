/*
 * Turns the command line into an Options value or one error message, and holds the help text.
 * Parser::run first looks for a leading `store` command, then walks the words once, storing each
 * option as it is met and collecting the other words as positional. Checks that involve two
 * options wait until the walk is over, so the order in which options are given doesn't matter to
 * them. The first error ends the work, and the caller finds it in `result.error`; the options
 * beside it may then be half filled.
 */
#include "host/driver/options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/platform/clock.h"

namespace host {
namespace {

// The limit of the --field check and of its message. The help text spells the number out by hand,
// so the two have to change together.
constexpr std::uint64_t kLastFieldStage = 9999;

// Accepts plain decimal digits and nothing else. The first character is checked by hand because
// strtoull would skip leading spaces and take a sign, turning "-1" into a huge number. `out` is
// left alone on failure.
bool parseUnsigned(const std::string& text, std::uint64_t& out) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  // strtoull sets errno on overflow but doesn't clear it on success, so an old ERANGE would
  // otherwise refuse a good number.
  errno = 0;
  char* end = nullptr;
  unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  // `end` stops at the first character that is not part of the number: "12x" leaves it on the x
  // and is refused.
  if (errno == ERANGE || *end != '\0') return false;
  out = value;
  return true;
}

bool parseSeconds(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  // strtod also reads "inf" and "nan", and returns infinity for a number too large; the isfinite
  // test refuses all of these.
  if (*end != '\0' || !std::isfinite(value) || value < 0) return false;
  out = value;
  return true;
}

// Splits at the first x: "1024x768" gives 1024 and 768, while "1024x768x2" fails because "768x2"
// is not a number. The range check comes before the casts, so both values fit an int, and the
// outputs change only when the whole text is good.
bool parseFrameSize(const std::string& text, int& width, int& height) {
  std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  std::uint64_t w = 0, h = 0;
  if (!parseUnsigned(text.substr(0, x), w) || !parseUnsigned(text.substr(x + 1), h)) return false;
  if (w < 16 || h < 16 || w > 16384 || h > 16384) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// Keeps a reference to the argument list, which must outlive it. `index_` and `inlineValue_` are
// the state of the walk, shared by the loop and the lambda that fetches a value.
class Parser {
public:
  explicit Parser(const std::vector<std::string>& arguments) : args_(arguments) {}

  ParsedOptions run() {
    ParsedOptions result;
    Options& o = result.options;
    std::size_t start = 0;
    // `store` counts as a command only as the very first word; after an option it is an ordinary
    // positional word, which a normal run refuses at the end. The walk then starts after the two
    // command words.
    if (!args_.empty() && args_[0] == "store") {
      if (args_.size() < 2 || (args_[1] != "dump" && args_[1] != "set")) {
        result.error = "store: expected 'store dump' or 'store set KEY TYPE VALUE'";
        return result;
      }
      o.command = args_[1] == "dump" ? Options::Command::StoreDump : Options::Command::StoreSet;
      start = 2;
    }
    std::vector<std::string> positional;
    // --frames and --seconds write the same field, so these flags are what later shows that both
    // were given.
    bool framesGiven = false, secondsGiven = false, onlyPositional = false;
    std::string replayRefuses;  // the first option that a replay's file decides instead
    // An option that takes its value from the next word moves `index_` as well, so that word is
    // not read again as an option.
    for (index_ = start; index_ < args_.size() && result.error.empty(); ++index_) {
      std::string arg = args_[index_];
      inlineValue_.reset();
      // "--seed=5" becomes the option "--seed" with the inline value "5". The cut is at the first
      // '=', so "--record=a=b" keeps "a=b" as its value. Words with a single dash are not split.
      if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
        inlineValue_ = arg.substr(arg.find('=') + 1);
        arg = arg.substr(0, arg.find('='));
      }
      if (onlyPositional) {
        // The word is taken from the list again because `arg` may have lost its part after '='.
        // After a bare --, "--a=b" is kept whole.
        positional.push_back(args_[index_]);
        continue;
      }
      if (arg == "--") {
        onlyPositional = true;
        continue;
      }
      // A store value may be a negative number: single-dash words are values there.
      bool looksLikeOption = arg.size() >= 2 && arg[0] == '-' &&
                             (arg[1] == '-' || o.command == Options::Command::Run);
      // In `store set KEY int -5` the "-5" is kept as the value, while in a normal run it goes on
      // as an option and is refused as unknown. A lone "-" is positional in both.
      if (!looksLikeOption) {
        positional.push_back(args_[index_]);
        continue;
      }
      if (o.command != Options::Command::Run && arg != "--data-dir") {
        result.error = "store: the only option here is --data-dir (got " + arg + ")";
        break;
      }
      std::string value;
      // An inline value wins; otherwise the next word is taken whatever it looks like, so
      // "--script --mute" names a script called "--mute". False means that the error is already
      // set.
      auto takeValue = [&]() {
        if (inlineValue_) {
          value = *inlineValue_;
          return true;
        }
        if (index_ + 1 >= args_.size()) {
          result.error = arg + " needs a value";
          return false;
        }
        value = args_[++index_];
        return true;
      };
      // Refuses a value on a plain switch, such as "--mute=1". An empty one, "--mute=", is refused
      // too, since `inlineValue_` is set even then.
      auto noValue = [&]() {
        if (inlineValue_) result.error = arg + " takes no value";
        return !inlineValue_;
      };
      if (arg == "--headless") {
        if (noValue()) o.headless = true;
      } else if (arg == "--autoplay") {
        if (noValue()) o.autoplay = true;
      } else if (arg == "--mute") {
        if (noValue()) o.mute = true;
      } else if (arg == "--fullscreen") {
        if (noValue()) o.fullscreen = true;
      } else if (arg == "--version") {
        if (noValue()) o.showVersion = true;
      } else if (arg == "--help" || arg == "-h") {
        if (noValue()) o.showHelp = true;
      } else if (arg == "--seed") {
        std::uint64_t seed = 0;
        // When the value is missing, takeValue has set the error and this condition is false. The
        // else branch therefore has to look at the error, or it would store the 0 of `seed` as if
        // it had been given. The other number options follow the same pattern.
        if (takeValue() && !parseUnsigned(value, seed)) {
          result.error = "--seed expects a whole number from 0 to 18446744073709551615, got '" + value + "'";
        } else if (result.error.empty()) {
          o.seed = seed;
        }
      } else if (arg == "--frames") {
        std::uint64_t frames = 0;
        // The bound of 2^40 frames keeps the cast below within range.
        if (takeValue() && (!parseUnsigned(value, frames) || frames > (1ull << 40))) {
          result.error = "--frames expects a whole number of frames, got '" + value + "'";
        } else if (result.error.empty()) {
          o.frameLimit = static_cast<long long>(frames);
          framesGiven = true;
        }
      } else if (arg == "--seconds") {
        double seconds = 0;
        // A thousand million seconds make 60 thousand million frames, which a long long holds
        // easily.
        if (takeValue() && (!parseSeconds(value, seconds) || seconds > 1e9)) {
          result.error = "--seconds expects a number of seconds (0 or more), got '" + value + "'";
        } else if (result.error.empty()) {
          // Game time runs at 60 frames a second, and the product is rounded to the nearest frame:
          // 1.5 s gives 90 frames, 0.01 s gives 0.6 and so 1 frame.
          o.frameLimit = std::llround(seconds * 60.0);
          secondsGiven = true;
        }
      } else if (arg == "--script") {
        if (takeValue()) o.scriptPath = value;
      } else if (arg == "--data-dir") {
        if (takeValue()) o.dataDirectory = value;
      } else if (arg == "--resources") {
        if (takeValue()) o.resourceDirectory = value;
      } else if (arg == "--screenshots") {
        if (takeValue()) o.screenshotDirectory = value;
      } else if (arg == "--window") {
        if (takeValue() && !parseFrameSize(value, o.frameWidth, o.frameHeight)) {
          result.error = "--window expects WIDTHxHEIGHT in pixels (16 to 16384 each), got '" + value + "'";
        }
        // Also set when the size was bad, which does no harm: the error returns before the flag is
        // read.
        o.windowSizeGiven = true;
      } else if (arg == "--scene") {
        if (takeValue()) {
          if (value == "game") {
            o.scene = Options::Scene::Game;
          } else if (value == "demo") {
            o.scene = Options::Scene::Demo;
          } else {
            result.error = "--scene expects game or demo, got '" + value + "'";
          }
        }
      } else if (arg == "--host-config") {
        if (takeValue()) o.hostConfigPath = value;
      } else if (arg == "--record") {
        if (takeValue()) o.recordPath = value;
      } else if (arg == "--replay") {
        if (takeValue()) o.replayPath = value;
      } else if (arg == "--dump") {
        if (takeValue()) o.finalDumpPath = value;
      } else if (arg == "--launch-notification") {
        std::uint64_t tag = 0;
        // The bound is the largest 32-bit signed integer, so the cast to int keeps the tag as it
        // is.
        if (takeValue() && (!parseUnsigned(value, tag) || tag > 2147483647u)) {
          result.error = "--launch-notification expects a notice tag from 0 to 2147483647, got '" + value + "'";
        } else if (result.error.empty()) {
          o.launchNotificationTag = static_cast<int>(tag);
        }
      } else if (arg == "--field") {
        std::uint64_t stage = 0;
        // parseUnsigned lets 0 through, so the lower bound needs its own test.
        if (takeValue() && (!parseUnsigned(value, stage) || stage < 1 || stage > kLastFieldStage)) {
          result.error = "--field expects a stage from 1 to " + std::to_string(kLastFieldStage) + ", got '" + value + "'";
        } else if (result.error.empty()) {
          o.fieldStage = static_cast<int>(stage);
        }
      } else if (arg == "--clock") {
        if (takeValue()) {
          auto moment = engine::parseClockMoment(value);
          if (!moment) {
            result.error = "--clock expects YYYY-MM-DDTHH:MM:SS (UTC), got '" + value + "'";
          } else {
            o.clockStart = *moment;
          }
        }
      } else {
        // `arg` has lost any inline value by now, so "--foo=1" is reported as "--foo".
        result.error = "unknown option " + arg + " (see --help)";
      }
      // Only noted here, because --replay may still follow. The first such option is kept for the
      // message. --frames and --seconds are missing on purpose: they may shorten or lengthen a
      // replay.
      if (replayRefuses.empty() && (arg == "--script" || arg == "--autoplay" || arg == "--field" || arg == "--seed" ||
                                    arg == "--clock" || arg == "--window" || arg == "--scene" ||
                                    arg == "--host-config" || arg == "--launch-notification")) {
        replayRefuses = arg;
      }
      // Both `--script=` and `--script ""` end up here. The checks after the loop read an empty
      // path as an option that was not given, so an empty value would otherwise be dropped without
      // a word. An error set earlier, such as a missing value, is kept.
      if (result.error.empty() && (arg == "--data-dir" || arg == "--script" || arg == "--resources" ||
                                   arg == "--screenshots" || arg == "--host-config" || arg == "--record" ||
                                   arg == "--replay" || arg == "--dump") && value.empty()) {
        result.error = arg + " needs a non-empty value";
      }
    }
    // The checks below assume that every option was read in full.
    if (!result.error.empty()) return result;

    // One chain, so a command line with several conflicts reports the first in this order.
    if (!o.replayPath.empty() && !replayRefuses.empty()) {
      result.error = replayRefuses + " cannot be used with --replay: the replay file decides it";
    } else if (!o.replayPath.empty() && o.replayPath == o.recordPath) {
      result.error = "--record and --replay name the same file";
    } else if (framesGiven && secondsGiven) {
      result.error = "--frames and --seconds both set the run's length: give one";
    } else if (o.windowSizeGiven && o.fullscreen) {
      // A tag of 0 counts as not given here, so it passes together with --host-config.
      result.error = "--window and --fullscreen exclude each other";
    } else if (!o.hostConfigPath.empty() && o.launchNotificationTag != 0) {
      result.error = "--launch-notification is the desktop host's: with --host-config the configuration answers "
                     "checkIfAppOpenedThroughPushNotification";
    } else if (o.fieldStage && o.scene == Options::Scene::Demo) {
      result.error = "--field starts a game: it cannot be used with --scene demo";
    } else if (o.fullscreen && o.headless) {
      result.error = "--fullscreen needs a window (it cannot be used with --headless)";
    } else if (o.command == Options::Command::Run && !positional.empty()) {
      // A normal run has no positional arguments; the first stray word is named.
      result.error = "unexpected argument '" + positional[0] + "' (see --help)";
    } else if (o.command == Options::Command::StoreDump && !positional.empty()) {
      result.error = "store dump takes no arguments besides --data-dir";
    } else if (o.command == Options::Command::StoreSet) {
      // The count must be exact, so a value with spaces has to be quoted in the shell. Type and
      // value are handed on as text and are not checked against each other here. A key such as
      // "--key" arrives here if a bare -- came before it.
      if (positional.size() != 3) {
        result.error = "store set expects KEY TYPE VALUE";
      } else {
        o.storeKey = positional[0];
        o.storeType = positional[1];
        o.storeValue = positional[2];
      }
    }
    return result;
  }

private:
  const std::vector<std::string>& args_;
  std::size_t index_ = 0;
  // Set for a word of the form --name=value and cleared for each new word, so a value can't pass
  // to the next option. Being optional, it tells "--name=" from "--name".
  std::optional<std::string> inlineValue_;
};

}  // namespace

// A Parser serves for one call, so no walk state carries over between command lines.
ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
  return Parser(arguments).run();
}

// The text is a raw string, printed with its line breaks and spaces as they stand. It would end
// early at a closing parenthesis followed directly by a double quote, so that pair must not appear
// in it. Nothing ties it to the parser: a new option, limit or default has to be written in both
// places.
std::string usageText() {
  return R"(usage: gravetally [options]
       gravetally store dump [--data-dir DIR]
       gravetally store set [--data-dir DIR] KEY TYPE VALUE

Runs the game in a window, or headless (no window, a virtual clock, frames as fast as possible).

  --headless          no window: every frame lasts exactly 1/60 s of game time, the clock is
                      virtual, nothing is drawn except for screenshots
  --seed N            seeds every random source of the game (headless default 1, window default
                      random)
  --frames N          stop after N frames
  --seconds S         stop after S seconds of game time (round(S * 60) frames)
  --script FILE       run the script's commands (headless or window); the run ends at its end
  --autoplay          play by itself: the bot taps Play on the main menu, shoots, runs, swipes
                      to beer drops and away from zombies, fires power-ups when crowded, skips
                      the result popup's show and retries (home and Play every few games); its
                      choices come from --seed; it logs each game it finishes
  --data-dir DIR      data directory (store, captures); default $XDG_DATA_HOME/gravetally, else
                      ~/.local/share/gravetally; created if missing
  --resources DIR     resource folder; default $GT_RESOURCES, else the installed tree, else the
                      build tree
  --window WxH        window size in pixels (headless: the offscreen frame); default 1024x768
  --fullscreen        full-screen window (not with --headless or --window)
  --mute              no sound
  --clock T           headless start moment YYYY-MM-DDTHH:MM:SS, read as UTC (local time is UTC);
                      default 2026-01-05T10:00:00. The clock moves 1/60 s per frame, in the
                      background too. Window runs use the computer's clock.
  --screenshots DIR   saves DIR/shot-NNNN.png every 10 s of game time (headless)
  --scene game|demo   what runs: the game (default) or the engine demo (engine checks)
  --host-config FILE  the scripted test host answers the game's host calls as FILE (JSON) says,
                      and logs them in the dump's "host" section; without it the desktop host
                      answers
  --launch-notification TAG
                      the desktop host reports that the local notice TAG opened this launch
  --field STAGE       once the game has launched, starts a game on STAGE (1 to 9999) as the main
                      menu's Play would, through the in-game menu: the stage begins about 6.3 s
                      later; a finger held down shoots and a swipe jumps; the dump's "field"
                      section shows the play field (not with --scene demo)
  --record FILE       writes the seed, the options that shape the run and every input (script,
                      bot, window) with its frame to FILE, a small text file (see README)
  --replay FILE       plays a recording back instead of a script or the bot, with its seed and
                      options (it ends where the recording ended unless --frames or --seconds
                      says otherwise); start from the data directory the recording started from
  --dump FILE         writes the state dump (as the script's dump) to FILE when the run ends
  --version           prints the version
  --help              prints this text

A headless run needs --script, --frames or --seconds, or a --replay (otherwise it would never end).

Script: one command per line; '#' starts a comment, blank lines are skipped. X and Y are
fractions of the visible area, 0..1, origin at the bottom left.
  wait N                     run N frames
  wait-seconds S             run round(S * 60) frames
  down X Y / move X Y / up X Y   touch 0 goes down, moves, goes up (one frame each)
  tap X Y                    down, one frame, up, one frame
  swipe X1 Y1 X2 Y2 [FRAMES] down at 1, moves over FRAMES frames (default 10), up at 2
  tap-frame NAME             taps the centre of the front-most visible, enabled touchable node
                             on screen that shows sprite frame NAME (fails when there is none)
  key back|backspace         presses and releases the key (one frame each)
  background / foreground    the app goes to / comes back from the background
  screenshot FILE.png        draws the next frame and saves it as PNG
  host ENTRY ARGS...         the host reports ENTRY (a native entry point, e.g.
                             'host onCloseRewardVideo true'); the game hears it at the next frame
  dump FILE.json             writes the state as JSON (frame, game time, touchable nodes, the
                             game's state, the stored keys, the test host's calls, ...)
  quit                       ends the run (status 0)
Relative FILE paths in scripts are taken from the current working directory.
A script error names the line (script.txt:12: ...) and the run ends with status 1.

store dump prints every stored key with its type and value as JSON on standard output.
store set writes one key; TYPE is bool, int, float, double or string (bool: true or false).
Put -- before KEY when the key itself begins with '-'.

Exit status: 0 success, 1 a failed run or script, 2 a bad command line or store value.
Logs go to standard error.
)";
}

}  // namespace host
