#pragma once
// The gravetally program: reads the command line (host/driver/options.h), sets up the files,
// clock, seed and sound, then runs the game on the window or the headless backend, with the
// script, autoplay and screenshots the options ask for, or runs a store command.
//
// Exit status: 0 success (or the game's own exit status when it ends itself); 1 the game could
// not start, a script failed, or a periodic screenshot could not be saved; 2 a bad command line
// or store value, another run holding the data directory's store lock, or no data directory to
// be found (HOME unset and no home in the password database).

namespace host {

int runProgram(int argc, char** argv);

}  // namespace host
