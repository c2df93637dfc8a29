#pragma once
// Replay files: what `--record FILE` writes and `--replay FILE` plays back.
//
// A recording holds what decides a run besides the code and the data directory: the seed, the
// options that shape the game, and every input the driver handed to the engine, each with the
// frame before which it was given. Played back with the same starting data directory, it gives
// the same run frame for frame (the same dumps and screenshots) when it was recorded headless.
// A window recording replays the same inputs at the same frames, but the window's frames lasted
// what the computer's clock measured, so the game may drift from what was seen.
//
// The text, one item a line; '#' at the start of a word begins a comment; blank lines are
// skipped:
//
//   gravetally-replay 1                 always first: the format and its version
//   seed 7                              the run's seed (--seed, or the one drawn for a window)
//   window 1024x768                     the frame size (--window)
//   clock 2026-01-05T10:00:00           where the game's clock started (UTC)
//   launch-notification 0               --launch-notification
//   scene game                          game or demo (--scene)
//   field 1                             --field STAGE (only when given)
//   host-config /abs/path/host.json     --host-config (only when given)
//   recorded-on headless                headless or window
//   120 down 0 512 384                  FRAME INPUT ARGS...: touch TOUCH_ID X Y in design points
//   121 move 0 530.5 384                (down, move, up), cancel TOUCH_ID,
//   122 up 0 530.5 384                  key-down back|backspace, key-up back|backspace,
//   400 background                      background, foreground,
//   500 foreground                      host ENTRY ARGS... (as the script's host command),
//   600 host onCloseRewardVideo true    resize WIDTH HEIGHT (frame pixels), quit (the window was
//   700 draw                            closed), draw (the frame was drawn for a screenshot)
//   36000 end                           the run ended before this frame; always last
//
// The header lines come before the first input, each once; `seed`, `window` and `clock` are
// required. Inputs come in frame order. Numbers are written so that they read back exactly.
// A recording that was cut off (no `end` line) replays up to its last input.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/platform/platform.h"

namespace host {

inline constexpr const char* kReplayMagic = "gravetally-replay";
inline constexpr int kReplayVersion = 1;

// The options of the run that a replay takes over.
struct ReplaySettings {
  std::uint64_t seed = 1;
  int frameWidth = 1024;
  int frameHeight = 768;
  std::int64_t clockStart = 0;        // seconds since the epoch, UTC
  int launchNotificationTag = 0;
  bool demoScene = false;             // scene demo instead of the game
  std::optional<int> fieldStage;
  std::string hostConfigPath;         // empty: the desktop host
  bool recordedHeadless = true;
};

// One input, as the driver gave it to the engine before frame `frame`.
struct RecordedInput {
  enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp, Background, Foreground, Host, Resize, Quit, Draw };

  long long frame = 0;
  Kind kind = Kind::Down;
  int touchId = 0;                    // down, move, up, cancel
  engine::Vec2 point;                 // down, move, up: design points
  engine::PlatformKey key = engine::PlatformKey::Back;  // key-down, key-up
  engine::Size size;                  // resize: frame pixels
  std::string entry;                  // host: the entry point's name
  std::vector<std::string> arguments; // host: its arguments, as written
  int line = 0;                       // the line it was read from (0 when not read from a file)
};

struct Replay {
  ReplaySettings settings;
  std::vector<RecordedInput> inputs;
  std::optional<long long> endFrame;  // the `end` line's frame
};

struct ParsedReplay {
  Replay replay;
  std::string error;  // "<name>:<line>: <what is wrong>"; empty when the file is good
  bool ok() const { return error.empty(); }
};

ParsedReplay parseReplay(std::string_view text, const std::string& name);

// The header lines (ending in a newline), and one input's line without its newline.
std::string formatReplayHeader(const ReplaySettings& settings);
std::string formatRecordedInput(const RecordedInput& input);

// Writes a recording as the run goes: the header at once, each input as it comes (flushed, so a
// run that dies leaves what it did), the `end` line at finish().
class ReplayRecorder {
public:
  ReplayRecorder() = default;
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  // Creates or truncates `path` and writes the header. False with the reason in `error`.
  bool open(const std::string& path, const ReplaySettings& settings, std::string& error);
  void record(const RecordedInput& input);
  // Writes `end` and closes the file. False when something could not be written.
  bool finish(long long endFrame);
  int inputsRecorded() const { return inputs_; }

private:
  void writeLine(const std::string& line);

  std::FILE* file_ = nullptr;
  bool failed_ = false;
  int inputs_ = 0;
};

}  // namespace host
