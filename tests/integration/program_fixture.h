#pragma once
// Runs the built gravetally program as a child process and keeps what it printed, and gives each
// test a scratch folder that is removed afterwards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace host::testing {

struct ProgramRun {
  int status = -1;  // exit status; -1 when it did not exit normally
  std::string out;
  std::string err;
  long peakKilobytes = 0;  // the child's peak resident memory
};

// Runs GT_GRAVETALLY_EXE with `arguments` in the working directory `workingDirectory`; the child
// gets this process's environment with the `NAME=value` entries of `environment` set on top.
ProgramRun runGravetally(const std::vector<std::string>& arguments, const std::string& workingDirectory,
                         const std::vector<std::string>& environment = {});
// The same with another copy of the program (an installed one).
ProgramRun runProgramAt(const std::string& executable, const std::vector<std::string>& arguments,
                        const std::string& workingDirectory, const std::vector<std::string>& environment = {});

// The frames of the buttons that many scripts tap (`tap-frame`).
inline constexpr const char* kPlayFrame = "TMorl_MenuToGameTransition_PlayButton_NormalState";  // Play, Retry
inline constexpr const char* kCloseFrame = "TMorl_UI_General_Close_Button_Normal_State";
inline constexpr const char* kGreenButtonFrame = "TMorl_UI_General_Green_Button_Normal_State";

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);

class ProgramTest : public ::testing::Test {
protected:
  void SetUp() override;
  // Runs with --data-dir inside the scratch folder, from the scratch folder.
  ProgramRun run(std::vector<std::string> arguments, const std::vector<std::string>& environment = {});
  std::string path(const std::string& name) const { return dir_ / name; }

  gt_testing::TempDir dir_;
};

}  // namespace host::testing
