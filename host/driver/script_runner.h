#pragma once
// Runs a parsed script through the driver (script.h has the commands).
//
// Input commands act between frames, in design points (the fractions of the visible area at
// the moment the command runs) and take the frames the script's table gives them; `background`,
// `foreground`, `host` and `dump` take no frame; `screenshot` draws and saves the next frame.
// The run ends at the script's end, at `quit`, when the game ends itself, or when the driver's frame
// limit is reached (all of these are successes); any command that cannot be carried out (a
// tap-frame without a node, a file that cannot be written, a screenshot in the background) ends
// it with an error naming the script line.

#include <string>

#include "host/driver/script.h"

namespace host {

class Driver;

struct ScriptOutcome {
  bool ok = true;
  std::string error;       // "<script>:<line>: ..." when not ok
  bool quit = false;       // ended by `quit`
  int commandsRun = 0;
};

ScriptOutcome runScript(const Script& script, Driver& driver);

}  // namespace host
