/*
 * Checks parseScript, which turns the text of an input script into a list of commands or stops at
 * the first bad line. The text is passed as a string and the second argument is just the name
 * shown in errors. Comments and blank lines yield no command but still count as lines, so the
 * numbers match what an editor shows. The good script is checked command by command, and each bad
 * line is checked against its complete message.
 */
#include "host/driver/script.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using Kind = ScriptCommand::Kind;

TEST(Script, GoodLinesBecomeCommandsWithTheirLineNumbers) {
  // The layout varies on purpose: a carriage return before a line end, leading spaces, a trailing
  // tab, a comment after a command and a last line without a newline must make no difference.
  const char* text =
      "# a comment\n"
      "\n"
      "wait 5\n"
      "wait-seconds 1.5   # trailing comment\n"
      "down 0 1\n"
      "move 0.25 0.75\n"
      "up 1 0\n"
      "tap 0.5 0.5\r\n"
      "swipe 0.1 0.2 0.9 0.8\n"
      "swipe 0 0 1 1 3\n"
      "tap-frame TMorl_UI_Play_Button\n"
      "key back\n"
      "key backspace\n"
      "  background\n"
      "foreground\t\n"
      "screenshot out/a.png\n"
      "dump state.json\n"
      "host readGameFreindList 17 Ann http://127.0.0.1/a.png 250\n"
      "quit";
  ParsedScript p = parseScript(text, "s.txt");
  ASSERT_TRUE(p.ok()) << p.error;
  const auto& c = p.script.commands;
  // Nineteen lines, less the comment and the blank line, leave seventeen commands.
  ASSERT_EQ(c.size(), 17u);
  EXPECT_EQ(c[0].kind, Kind::Wait);
  EXPECT_EQ(c[0].frames, 5);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[1].kind, Kind::Wait);
  // wait-seconds has no kind of its own. It becomes a Wait counted in frames: 1.5 s at 60 frames a
  // second is 90.
  EXPECT_EQ(c[1].frames, 90);
  EXPECT_EQ(c[2].kind, Kind::Down);
  // Commands with a single point keep it in from; a swipe has its end in to as well.
  EXPECT_EQ(c[2].from, engine::Vec2(0, 1));
  EXPECT_EQ(c[3].kind, Kind::Move);
  EXPECT_EQ(c[3].from, engine::Vec2(0.25f, 0.75f));
  EXPECT_EQ(c[4].kind, Kind::Up);
  EXPECT_EQ(c[5].kind, Kind::Tap);
  EXPECT_EQ(c[6].kind, Kind::Swipe);
  // The first swipe leaves out its frame count and gets the default; the second gives 3.
  EXPECT_EQ(c[6].frames, kDefaultSwipeFrames);
  EXPECT_EQ(c[6].to, engine::Vec2(0.9f, 0.8f));
  EXPECT_EQ(c[7].frames, 3);
  EXPECT_EQ(c[8].kind, Kind::TapFrame);
  EXPECT_EQ(c[8].text, "TMorl_UI_Play_Button");
  EXPECT_EQ(c[9].key, ScriptCommand::KeyName::Back);
  EXPECT_EQ(c[10].key, ScriptCommand::KeyName::Backspace);
  EXPECT_EQ(c[11].kind, Kind::Background);
  EXPECT_EQ(c[12].kind, Kind::Foreground);
  EXPECT_EQ(c[13].kind, Kind::Screenshot);
  EXPECT_EQ(c[13].text, "out/a.png");
  EXPECT_EQ(c[14].kind, Kind::Dump);
  EXPECT_EQ(c[15].kind, Kind::Host);
  EXPECT_EQ(c[15].text, "readGameFreindList");
  // Arguments stay text, numbers included. They are still checked against the entry's parameter
  // types while parsing, as the host rows of the bad lines show.
  EXPECT_EQ(c[15].arguments, (std::vector<std::string>{"17", "Ann", "http://127.0.0.1/a.png", "250"}));
  EXPECT_EQ(c[16].kind, Kind::Quit);
  EXPECT_EQ(c[16].line, 19);
}

struct BadLine {
  const char* line;
  const char* message;  // after "bad.txt:3: "
};

TEST(Script, BadLinesStopTheParseNamingTheLine) {
  // Names are case-sensitive, so "Wait" is unknown. Whole frames are required for wait, while
  // wait-seconds takes fractions but nothing negative. Coordinates must be numbers from 0 to 1:
  // "nan" fails as not a number, 1.5 as outside the visible area.
  const BadLine cases[] = {
      {"jump 1 2", "unknown command 'jump'"},
      {"Wait 3", "unknown command 'Wait'"},
      {"wait", "wait: expected 'wait FRAMES'"},
      {"wait 1 2", "wait: expected 'wait FRAMES'"},
      {"wait -1", "wait: '-1' is not a whole number of frames"},
      {"wait 2.5", "wait: '2.5' is not a whole number of frames"},
      {"wait-seconds soon", "wait-seconds: 'soon' is not a number of seconds"},
      {"wait-seconds -1", "wait-seconds: '-1' is not a number of seconds"},
      {"tap 0.5", "tap: expected 'tap X Y'"},
      {"tap 0.5 x", "tap: 'x' is not a number"},
      {"tap 1.5 0.5", "tap: 1.5 is outside the visible area (fractions are 0..1)"},
      {"down -0.1 0", "down: -0.1 is outside the visible area (fractions are 0..1)"},
      {"move nan 0", "move: 'nan' is not a number"},
      {"swipe 0 0 1", "swipe: expected 'swipe X1 Y1 X2 Y2 [FRAMES]'"},
      {"swipe 0 0 1 1 0", "swipe: FRAMES must be a whole number of at least 1, got '0'"},
      {"tap-frame", "tap-frame: expected 'tap-frame FRAME_NAME'"},
      {"key escape", "key: unknown key 'escape' (back or backspace)"},
      {"background now", "background: expected 'background'"},
      {"screenshot shot.jpg", "screenshot: the file name must end in .png, got 'shot.jpg'"},
      {"screenshot", "screenshot: expected 'screenshot FILE.png'"},
      {"dump", "dump: expected 'dump FILE.json'"},
      {"quit 0", "quit: expected 'quit'"},
      {"host", "host: expected 'host ENTRY ARGS...'"},
      {"host onCloseRewardVideo", "host: onCloseRewardVideo takes 1 argument (bool), got 0"},
      {"host onTotalCountRecieved 12x", "host: onTotalCountRecieved: argument 1 must be a 32-bit integer, not \"12x\""},
  };
  for (const auto& c : cases) {
    // The bad line is the third of four, after a command and a comment, so the expected number
    // also proves that comments are counted. The valid line after it must not replace the error.
    std::string text = std::string("wait 1\n# fine\n") + c.line + "\nwait 1\n";
    ParsedScript p = parseScript(text, "bad.txt");
    // The whole message is compared, so any change of wording in the parser has to be made in the
    // table too.
    EXPECT_EQ(p.error, std::string("bad.txt:3: ") + c.message) << c.line;
    EXPECT_FALSE(p.ok());
  }
}

TEST(Script, EmptyAndCommentOnlyScriptsHaveNoCommands) {
  // The last text has no space after the #: it is a comment and not a wait of 5 frames.
  for (const char* text : {"", "\n\n", "# only\n   # indented\n", "#wait 5"}) {
    ParsedScript p = parseScript(text, "e.txt");
    EXPECT_TRUE(p.ok()) << p.error;
    EXPECT_TRUE(p.script.commands.empty()) << text;
  }
}

}  // namespace
}  // namespace host
