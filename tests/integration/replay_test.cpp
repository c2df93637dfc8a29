// Recording and replaying runs through the program, headless: a recorded bot run and a recorded
// script (every kind of input) replay to byte-identical final dumps and re-record to the same
// file; a missing or malformed replay, and a recording that cannot be written, fail clearly.
#include <gtest/gtest.h>

#include <string>

#include "program_fixture.h"
#include "support/temp_dir.h"

namespace host::testing {
namespace {

// Adds runs that share the scratch folder for their files but not their saved data. The inherited
// run() keeps one data directory for the whole test, so a replay would start from what the
// recorded run had saved and could take another course.
class Replay : public ProgramTest {
protected:
  // Runs in a fresh data directory of its own, as the recording did.
  ProgramRun runFresh(std::vector<std::string> arguments) {
    // Lives until the child has ended, since runGravetally() waits for it. Recordings and dumps
    // are named relative to dir_, so they outlast this folder.
    gt_testing::TempDir data;
    arguments.insert(arguments.begin(), {"--data-dir", data.path()});
    return runGravetally(arguments, dir_.path());
  }
};

TEST_F(Replay, ARecordedBotRunReplaysToTheSameFinalDump) {
  ProgramRun recorded = runFresh({"--headless", "--autoplay", "--seed", "7", "--frames", "5000", "--record", "bot.txt",
                                  "--dump", "recorded.json"});
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  std::string recording = readFile(path("bot.txt"));
  // rfind with position 0 matches only at the very start, so this checks the header lines and
  // their order.
  EXPECT_EQ(recording.rfind("gravetally-replay 1\nseed 7\nwindow 1024x768\nclock 2026-01-05T10:00:00\n", 0), 0u)
      << recording.substr(0, 200);
  EXPECT_NE(recording.find(" down 0 "), std::string::npos) << "the bot's touches are recorded";
  // The end line carries the frame at which the recording stopped, the same number as --frames.
  EXPECT_NE(recording.find("\n5000 end\n"), std::string::npos);

  // Neither the seed nor --autoplay is given again: the seed is in the recording's header and the
  // bot's touches are among its inputs.
  ProgramRun replayed = runFresh({"--headless", "--replay", "bot.txt", "--dump", "replayed.json", "--record", "again.txt"});
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(replayed.err.find("autoplay:"), std::string::npos) << "no bot plays a replay";
  std::string a = readFile(path("recorded.json")), b = readFile(path("replayed.json"));
  // Without this, two dumps that were never written would compare as equal.
  ASSERT_FALSE(a.empty());
  EXPECT_TRUE(a == b) << "the final dumps differ";
  EXPECT_EQ(readFile(path("again.txt")), recording) << "re-recording a replay writes the same file";
}

TEST_F(Replay, EveryKindOfScriptInputIsRecordedAndReplayed) {
  // The wait of 90 frames between down and move makes a long press, and the swipe adds a second
  // touch. The key command is one script line but two recorded events.
  writeFile(path("s.txt"),
            "wait-seconds 3.5\n"
            "down 0.5 0.5\nwait 90\nmove 0.52 0.5\nup 0.52 0.5\n"
            "swipe 0.5 0.3 0.46 0.6 6\n"
            "host onCloseRewardVideo true\n"
            "key back\n"
            "background\nwait 30\nforeground\n"
            "screenshot shot.png\n"
            "wait 60\n");
  ProgramRun recorded = runFresh({"--headless", "--seed", "3", "--field", "1", "--script", "s.txt", "--record", "s.rec",
                                  "--dump", "recorded.json"});
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  std::string recording = readFile(path("s.rec"));
  // Fractions become design units: 0.5 is 512 of 1024 across and 384 of 768 up, and 0.52 is
  // 532.48, which a float prints as 532.47998. The leading space stands after the frame number,
  // which is left open here.
  for (const char* line : {"field 1\n", " down 0 512 384\n", " move 0 532.47998 384\n", " up 0 532.47998 384\n",
                           " host onCloseRewardVideo true\n", " key-down back\n", " key-up back\n", " background\n",
                           " foreground\n", " draw\n", " end\n"}) {
    EXPECT_NE(recording.find(line), std::string::npos) << line << " in\n" << recording;
  }
  ProgramRun replayed = runFresh({"--headless", "--replay", "s.rec", "--dump", "replayed.json"});
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_TRUE(readFile(path("recorded.json")) == readFile(path("replayed.json"))) << "the final dumps differ";
}

// The file has one input at frame 120 and no end line, as if the recorder had been stopped. The
// replay plays that frame and finishes at 121 with a warning, not an error. With --frames 50 it
// stops before the input is due.
TEST_F(Replay, ACutOffRecordingPlaysUpToItsLastInputAndFramesCanCutAReplayShort) {
  writeFile(path("cut.txt"), "gravetally-replay 1\nseed 1\nwindow 1024x768\nclock 2026-01-05T10:00:00\n120 down 0 512 384\n");
  ProgramRun r = runFresh({"--headless", "--replay", "cut.txt", "--dump", "d.json"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("has no end line"), std::string::npos) << r.err;
  EXPECT_NE(readFile(path("d.json")).find("\"frame\": 121"), std::string::npos) << readFile(path("d.json")).substr(0, 80);

  ProgramRun shorter = runFresh({"--headless", "--replay", "cut.txt", "--frames", "50", "--dump", "e.json"});
  ASSERT_EQ(shorter.status, 0) << shorter.err;
  EXPECT_NE(readFile(path("e.json")).find("\"frame\": 50"), std::string::npos);
}

TEST_F(Replay, MissingOrMalformedReplaysAndUnwritableRecordingsFailClearly) {
  ProgramRun missing = run({"--headless", "--replay", "nowhere.txt"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("--replay: cannot read nowhere.txt"), std::string::npos) << missing.err;

  writeFile(path("bad.txt"), "gravetally-replay 1\nseed 1\nwindow 1024x768\nclock 2026-01-05T10:00:00\n10 down 0 x 1\n");
  ProgramRun malformed = run({"--headless", "--replay", "bad.txt"});
  EXPECT_EQ(malformed.status, 1);
  EXPECT_NE(malformed.err.find("bad.txt:5: down: 'x' is not a number"), std::string::npos) << malformed.err;

  // The replay file is still the malformed one, so status 2 also shows that clashing options are
  // refused before the file's contents are reported.
  ProgramRun refused = run({"--headless", "--replay", "bad.txt", "--seed", "2"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("--seed cannot be used with --replay"), std::string::npos) << refused.err;

  ProgramRun unwritable = run({"--headless", "--frames", "5", "--record", "no-such-folder/r.txt"});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.err.find("--record: cannot write"), std::string::npos) << unwritable.err;
}

}  // namespace
}  // namespace host::testing
