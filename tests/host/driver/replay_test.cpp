/*
 * Checks the replay file format from both ends: the text written by formatReplayHeader,
 * formatRecordedInput and ReplayRecorder must be read back by parseReplay with nothing lost. A
 * file is a magic line, header lines, inputs in frame order and a closing "end" line, which may be
 * missing when the run was cut off. Parsing works on a string plus a name used in messages, so
 * only the recorder test touches the disk. Malformed text must give an error that starts with that
 * name and the line number.
 */
#include "host/driver/replay.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/clock.h"

namespace host {
namespace {

using Kind = RecordedInput::Kind;

// Builds one touch input. Fields that a touch does not use keep their defaults, which the round
// trip compares as well.
RecordedInput touch(Kind kind, long long frame, int id, float x, float y) {
  RecordedInput input;
  input.kind = kind;
  input.frame = frame;
  input.touchId = id;
  input.point = {x, y};
  return input;
}

// For kinds that need no more than a frame; callers fill in a key, size or host entry afterwards
// where the kind has one.
RecordedInput simple(Kind kind, long long frame) {
  RecordedInput input;
  input.kind = kind;
  input.frame = frame;
  return input;
}

// One list with every kind the tests know, called once to write the text and once for the expected
// values, so it has to return the same inputs each time. Frames may repeat, as 122 does, but may
// not go back, or the parser would refuse the file.
std::vector<RecordedInput> everyKind() {
  std::vector<RecordedInput> inputs = {
      touch(Kind::Down, 120, 0, 512, 384),
      touch(Kind::Move, 121, 0, 530.5f, 0.1f),            // 0.1 has no short decimal form in float
      touch(Kind::Up, 122, 0, 1.0e-7f, 767.999939f),
      touch(Kind::Down, 122, 3, -12.25f, 900),             // window touches may lie off the design area
  };
  // A cancel is given a touch id but no position, so it starts from simple() and its point stays
  // at the default.
  RecordedInput cancel = simple(Kind::Cancel, 123);
  cancel.touchId = 3;
  inputs.push_back(cancel);
  RecordedInput back = simple(Kind::KeyDown, 130);
  back.key = engine::PlatformKey::Back;
  inputs.push_back(back);
  RecordedInput backspace = simple(Kind::KeyUp, 131);
  backspace.key = engine::PlatformKey::Backspace;
  inputs.push_back(backspace);
  inputs.push_back(simple(Kind::Background, 400));
  inputs.push_back(simple(Kind::Foreground, 500));
  RecordedInput host = simple(Kind::Host, 600);
  // The entry must be a real one with a fitting argument, because parseReplay checks both: an
  // unknown name, or "yes" in place of "true", is an error.
  host.entry = "onCloseRewardVideo";
  host.arguments = {"true"};
  inputs.push_back(host);
  RecordedInput resize = simple(Kind::Resize, 700);
  resize.size = {1280, 720};
  inputs.push_back(resize);
  inputs.push_back(simple(Kind::Draw, 701));
  inputs.push_back(simple(Kind::Quit, 800));
  return inputs;
}

TEST(Replay, EveryInputAndTheHeaderReadBackExactly) {
  ReplaySettings settings;
  // The largest unsigned 64-bit value, which would not survive a detour through a signed integer
  // or a double.
  settings.seed = 18446744073709551615ull;
  settings.frameWidth = 1280;
  settings.frameHeight = 720;
  settings.clockStart = *engine::parseClockMoment("2026-03-01T08:30:05");
  settings.launchNotificationTag = 1013;
  settings.fieldStage = 4;
  settings.hostConfigPath = "/tmp/host.json";
  settings.recordedHeadless = false;
  std::string text = formatReplayHeader(settings);
  for (const auto& input : everyKind()) text += formatRecordedInput(input) + "\n";
  // The end line is not one of the inputs, so it is added by hand here; in a recording it comes
  // from finish(). Its frame comes back as endFrame and not as another entry in inputs.
  text += "900 end\n";

  ParsedReplay parsed = parseReplay(text, "r.txt");
  ASSERT_TRUE(parsed.ok()) << parsed.error << "\n" << text;
  const ReplaySettings& s = parsed.replay.settings;
  EXPECT_EQ(s.seed, settings.seed);
  EXPECT_EQ(s.frameWidth, 1280);
  EXPECT_EQ(s.frameHeight, 720);
  EXPECT_EQ(s.clockStart, settings.clockStart);
  EXPECT_EQ(s.launchNotificationTag, 1013);
  EXPECT_EQ(s.fieldStage, 4);
  EXPECT_EQ(s.hostConfigPath, "/tmp/host.json");
  EXPECT_FALSE(s.recordedHeadless);
  EXPECT_FALSE(s.demoScene);
  EXPECT_EQ(parsed.replay.endFrame, 900);

  std::vector<RecordedInput> expected = everyKind();
  // Fatal, because the loop below indexes the parsed inputs by the expected count.
  ASSERT_EQ(parsed.replay.inputs.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const RecordedInput& got = parsed.replay.inputs[i];
    const RecordedInput& want = expected[i];
    // Names the input in any failure below, which would otherwise show only bare values.
    SCOPED_TRACE(formatRecordedInput(want));
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.frame, want.frame);
    EXPECT_EQ(got.touchId, want.touchId);
    EXPECT_EQ(got.point.x, want.point.x) << "bit for bit, or a replayed touch lands elsewhere";
    EXPECT_EQ(got.point.y, want.point.y);
    EXPECT_EQ(got.key, want.key);
    EXPECT_EQ(got.size.width, want.size.width);
    EXPECT_EQ(got.size.height, want.size.height);
    EXPECT_EQ(got.entry, want.entry);
    EXPECT_EQ(got.arguments, want.arguments);
    // The fields above are compared for every kind, including those the kind does not use, so the
    // parser must leave these at their defaults. Formatting the parsed input again has to give the
    // same text too.
    EXPECT_EQ(formatRecordedInput(got), formatRecordedInput(want));
  }
  EXPECT_EQ(parsed.replay.inputs[0].line, 10) << "inputs remember their line for the replay's messages";
}

TEST(Replay, OptionalHeaderLinesHaveTheirDefaults) {
  // A handwritten file may have comments and blank lines, even before the magic line, a comment
  // after a value, and a clock that ends in Z. The header here stops after seed, window and clock.
  ParsedReplay parsed = parseReplay(
      "# made by hand\ngravetally-replay 1\n\nseed 7   # the seed\nwindow 1024x768\nclock 2026-01-05T10:00:00Z\n", "r.txt");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.replay.settings.seed, 7u);
  EXPECT_EQ(parsed.replay.settings.launchNotificationTag, 0);
  EXPECT_FALSE(parsed.replay.settings.fieldStage);
  EXPECT_TRUE(parsed.replay.settings.hostConfigPath.empty());
  EXPECT_TRUE(parsed.replay.settings.recordedHeadless);
  EXPECT_TRUE(parsed.replay.inputs.empty());
  EXPECT_FALSE(parsed.replay.endFrame) << "a recording cut off before its end line";
}

struct BadReplay {
  const char* body;       // after the magic line and a complete header
  const char* errorPart;  // "r.txt:<line>: ..."
};

TEST(Replay, MalformedFilesNameTheLine) {
  const std::string header = "gravetally-replay 1\nseed 1\nwindow 1024x768\nclock 2026-01-05T10:00:00\n";
  // The same header line can fail in two ways: "seed 2" right after the header is a duplicate, but
  // after an input it is out of place, whatever its value.
  const BadReplay cases[] = {
      {"10 down 0 512\n", "r.txt:5: down: expected 'FRAME down TOUCH_ID X Y'"},
      {"10 down 0 512 abc\n", "r.txt:5: down: 'abc' is not a number"},
      {"10 down x 512 384\n", "r.txt:5: down: 'x' is not a touch id"},
      {"10 tap 0 512 384\n", "r.txt:5: unknown input 'tap'"},
      {"10 up 0 1 1\n9 up 0 1 1\n", "r.txt:6: frame 9 comes after frame 10"},
      {"10\n", "r.txt:5: frame 10 has no input"},
      {"10 key-down enter\n", "r.txt:5: key-down: unknown key 'enter'"},
      {"10 host onVideoClosed\n", "r.txt:5: host: unknown host entry point"},
      {"10 host onCloseRewardVideo yes\n", "r.txt:5: host: onCloseRewardVideo: argument 1 must be true or false"},
      {"10 resize 0 720\n", "r.txt:5: resize: expected a frame size"},
      {"10 draw now\n", "r.txt:5: draw: expected 'FRAME draw'"},
      {"10 end\n11 up 0 1 1\n", "r.txt:6: nothing may follow the 'end' line"},
      {"10 up 0 1 1\nseed 2\n", "r.txt:6: header line 'seed' after the first input"},
      {"seed 2\n", "r.txt:5: 'seed' is given twice"},
      {"speed 2\n", "r.txt:5: unknown header line 'speed'"},
      {"field 0\n", "r.txt:5: field: '0' is not a stage"},
      {"scene menu\n", "r.txt:5: scene: expected game or demo"},
      {"recorded-on phone\n", "r.txt:5: recorded-on: expected headless or window"},
  };
  for (const auto& c : cases) {
    ParsedReplay parsed = parseReplay(header + c.body, "r.txt");
    EXPECT_FALSE(parsed.ok()) << c.body;
    EXPECT_NE(parsed.error.find(c.errorPart), std::string::npos) << c.body << "-> " << parsed.error;
  }
  // Here body is the whole file, without the header above. Something missing is reported on the
  // line after the last one: three header lines without a seed give r.txt:4, and an empty text
  // gives r.txt:1.
  const BadReplay headers[] = {
      {"", "r.txt:1: empty"},
      {"# nothing\n\n", "r.txt:3: empty"},
      {"seed 1\n", "r.txt:1: not a replay"},
      {"gravetally-replay 2\n", "r.txt:1: unknown replay version '2'"},
      {"gravetally-replay 1\nwindow 800x600\nclock 2026-01-05T10:00:00\n", "r.txt:4: the header has no 'seed' line"},
      {"gravetally-replay 1\nseed 1\nclock 2026-01-05T10:00:00\n", "the header has no 'window' line"},
      {"gravetally-replay 1\nseed 1\nwindow 8x8\n", "r.txt:3: window: expected WIDTHxHEIGHT"},
      {"gravetally-replay 1\nseed 1\nwindow 800x600\nclock 2026-02-30T00:00:00\n", "r.txt:4: clock: '2026-02-30T00:00:00'"},
  };
  for (const auto& c : headers) {
    ParsedReplay parsed = parseReplay(c.body, "r.txt");
    EXPECT_FALSE(parsed.ok()) << c.body;
    EXPECT_NE(parsed.error.find(c.errorPart), std::string::npos) << c.body << "-> " << parsed.error;
  }
}

TEST(Replay, TheRecorderWritesAsTheRunGoesAndEndsWithTheEndLine) {
  // The process id keeps test processes running at the same time from writing to one file.
  std::string path = std::filesystem::temp_directory_path() / ("gt_replay_" + std::to_string(::getpid()) + ".txt");
  // Opens the file afresh on each call, so it sees what has reached the file and not what the
  // recorder may still hold. Binary mode leaves the line ends as written.
  auto read = [&]() {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  ReplaySettings settings;
  settings.seed = 9;
  settings.clockStart = engine::kDefaultVirtualClockStart;
  {
    // The recorder lives only in this block, so it is gone before the finished file is read and
    // removed.
    ReplayRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.open(path, settings, error)) << error;
    recorder.record(touch(Kind::Down, 5, 0, 10, 20));
    recorder.record(touch(Kind::Up, 6, 0, 10, 20));
    EXPECT_EQ(recorder.inputsRecorded(), 2);
    // Flushed as it goes: a run that dies here leaves a replayable file without an end line.
    ParsedReplay cut = parseReplay(read(), "r.txt");
    ASSERT_TRUE(cut.ok()) << cut.error;
    EXPECT_EQ(cut.replay.inputs.size(), 2u);
    EXPECT_FALSE(cut.replay.endFrame);
    EXPECT_TRUE(recorder.finish(60));
  }
  ParsedReplay whole = parseReplay(read(), "r.txt");
  ASSERT_TRUE(whole.ok()) << whole.error;
  EXPECT_EQ(whole.replay.settings.seed, 9u);
  EXPECT_EQ(whole.replay.endFrame, 60);
  // "60 end\n" is seven characters long, so this compares the very end of the file: nothing may
  // follow the end line.
  EXPECT_EQ(read().substr(read().size() - 7), "60 end\n");
  std::filesystem::remove(path);

  // The folder does not exist, so open() has to return false and put the path in the error.
  ReplayRecorder nowhere;
  std::string error;
  EXPECT_FALSE(nowhere.open("/nonexistent-folder/r.txt", settings, error));
  EXPECT_NE(error.find("cannot write /nonexistent-folder/r.txt"), std::string::npos) << error;
}

}  // namespace
}  // namespace host
