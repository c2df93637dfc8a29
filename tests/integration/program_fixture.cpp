/*
 * Starts a program as a child process, waits for it to end and collects its exit status, output
 * and peak memory. ProgramTest::run() adds the scratch data directory and calls runGravetally(),
 * which hands over to runProgramAt(), where the spawning happens. Both output streams go through
 * files in the working directory, so a later run there replaces what an earlier one printed. The
 * parent changes its own working directory around the spawn, so nothing else in the process may
 * rely on relative paths at that moment.
 */
#include "program_fixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace host::testing {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

ProgramRun runGravetally(const std::vector<std::string>& arguments, const std::string& workingDirectory,
                         const std::vector<std::string>& environment) {
  return runProgramAt(GT_GRAVETALLY_EXE, arguments, workingDirectory, environment);
}

ProgramRun runProgramAt(const std::string& executable, const std::vector<std::string>& arguments,
                        const std::string& workingDirectory, const std::vector<std::string>& environment) {
  ProgramRun run;
  std::string outPath = workingDirectory + "/.stdout", errPath = workingDirectory + "/.stderr";
  std::vector<std::string> words = {executable};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables;
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable = *entry;
    const std::string name = variable.substr(0, variable.find('='));
    // An inherited entry is dropped when the caller sets the same name; with both in the list, the
    // value the child sees would depend on its lookup.
    bool replaced = std::any_of(environment.begin(), environment.end(),
                                [&](const std::string& wanted) { return wanted.substr(0, wanted.find('=')) == name; });
    if (!replaced) variables.push_back(variable);
  }
  variables.insert(variables.end(), environment.begin(), environment.end());
  std::vector<char*> envp;
  for (auto& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // A spawned child inherits the current directory, so the parent moves there and back; a relative
  // executable path is therefore resolved from workingDirectory.
  std::string cwd = std::filesystem::current_path().string();
  std::filesystem::current_path(workingDirectory);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  std::filesystem::current_path(cwd);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    run.err = "cannot start " + std::string(argv[0]);
    return run;
  }
  int status = 0;
  struct rusage usage {};
  wait4(pid, &status, 0, &usage);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  run.peakKilobytes = usage.ru_maxrss;
  run.out = readFile(outPath);
  run.err = readFile(errPath);
  return run;
}

void ProgramTest::SetUp() { ASSERT_FALSE(dir_.path().empty()); }

ProgramRun ProgramTest::run(std::vector<std::string> arguments, const std::vector<std::string>& environment) {
  bool store = !arguments.empty() && arguments[0] == "store";
  // A store command keeps its first two words in front, so {store, dump} becomes store dump
  // --data-dir DIR; other commands get the option first.
  arguments.insert(arguments.begin() + (store ? 2 : 0), {"--data-dir", path("data")});
  return runGravetally(arguments, dir_.path(), environment);
}

}  // namespace host::testing
