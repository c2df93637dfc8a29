#pragma once
// Driver scripts: what a test, a bot or a replay tells the headless (or windowed) game to do.
//
// One command per line; '#' at the start of a word begins a comment; blank lines are skipped.
// Points X Y are fractions of the visible area, 0..1, origin at the bottom left.
//
//   wait N                      N frames (N >= 0)
//   wait-seconds S              round(S * 60) frames
//   down X Y | move X Y | up X Y    touch 0, one frame each
//   tap X Y                     down, a frame, up, a frame
//   swipe X1 Y1 X2 Y2 [FRAMES]  down at 1, FRAMES moves (default 10) ending at 2, then up
//   tap-frame NAME              taps the front-most visible, enabled touchable node on screen
//                               showing the sprite frame NAME
//   key back | key backspace    press and release
//   background | foreground
//   screenshot FILE.png         draws the next frame and saves it
//   host ENTRY ARGS...          the host reports the native entry point ENTRY with ARGS
//                               (host/test/host_entry_command.h); it reaches the game at the next
//                               frame; takes no frame itself
//   dump FILE                   the state as JSON
//   quit
//
// The parser checks everything it can without running the game (command names, argument
// counts, numbers and ranges, file extensions, host entry names and their arguments). Its errors, and the runner's, read
// "<script name>:<line>: <what is wrong>".

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace host {

struct ScriptCommand {
  enum class Kind {
    Wait, Down, Move, Up, Tap, Swipe, TapFrame, Key, Background, Foreground, Screenshot, Host, Dump, Quit
  };
  enum class KeyName { Back, Backspace };

  Kind kind = Kind::Wait;
  int line = 0;             // 1-based line in the script
  long long frames = 0;     // wait, wait-seconds (converted), swipe
  engine::Vec2 from;        // fractions: down/move/up/tap, swipe start
  engine::Vec2 to;          // swipe end
  std::string text;         // tap-frame's frame name, the screenshot or dump file, host's entry
  std::vector<std::string> arguments;  // host's arguments, as written
  KeyName key = KeyName::Back;
};

struct Script {
  std::string name;  // used in messages: the file name as given
  std::vector<ScriptCommand> commands;
};

struct ParsedScript {
  Script script;
  std::string error;  // "<name>:<line>: ..." for the first bad line; empty when all is well
  bool ok() const { return error.empty(); }
};

inline constexpr int kDefaultSwipeFrames = 10;

ParsedScript parseScript(std::string_view text, const std::string& name);
// The words of one line, split at blanks and tabs, up to a word that starts with '#'.
std::vector<std::string> splitWords(std::string_view line);
// "name:line: message"
std::string scriptError(const std::string& name, int line, const std::string& message);

}  // namespace host
