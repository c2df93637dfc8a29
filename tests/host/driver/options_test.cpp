/*
 * Feeds word lists straight to parseOptions, with no program name in front, and checks either the
 * resulting Options or the error text. The accepting tests look at p.ok() first and only then at
 * the fields, so a refusal prints its own message instead of a row of wrong values. The refusing
 * tests walk tables of command lines and look for a fragment of the message, which leaves the
 * surrounding wording free to change. Options that exclude each other are tested in separate
 * calls, so a new option has to join a group it is compatible with.
 */
#include "host/driver/options.h"

#include <gtest/gtest.h>

#include "engine/platform/clock.h"

namespace host {
namespace {

// Lets a test write its command line as a braced list of literals; the words are copied into the
// std::string vector that parseOptions takes. parse({}) therefore stands for a command line with
// no arguments at all.
ParsedOptions parse(std::initializer_list<const char*> words) {
  std::vector<std::string> args(words.begin(), words.end());
  return parseOptions(args);
}

TEST(Options, DefaultsRunAWindowAtTheDesignSize) {
  ParsedOptions p = parse({});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(p.options.command, Options::Command::Run);
  EXPECT_FALSE(p.options.headless);
  EXPECT_EQ(p.options.frameWidth, 1024);
  EXPECT_EQ(p.options.frameHeight, 768);
  EXPECT_FALSE(p.options.seed);
  EXPECT_FALSE(p.options.frameLimit);
  EXPECT_FALSE(p.options.clockStart);
  EXPECT_FALSE(p.options.fieldStage) << "the game starts at its menu unless --field says otherwise";
}

// The options that can stand together go through both spellings; the rest follow in calls of their
// own, because the parser refuses some combinations.
TEST(Options, EveryOptionInBothSpellings) {
  // The first pass gives "--window" and "1280x720" as two words, the second gives the single word
  // "--window=1280x720". The three flags take no value and look the same in both passes.
  for (bool inlineForm : {false, true}) {
    std::vector<std::string> args = {"--headless", "--autoplay", "--mute"};
    auto add = [&](const std::string& name, const std::string& value) {
      if (inlineForm) {
        args.push_back(name + "=" + value);
      } else {
        args.push_back(name);
        args.push_back(value);
      }
    };
    // This is 2^64 - 1, the largest seed an unsigned 64-bit integer holds. The 20-digit
    // 99999999999999999999 in the table of refused lines is beyond it and must fail rather than
    // wrap around.
    add("--seed", "18446744073709551615");
    add("--seconds", "2.5");
    add("--script", "s.txt");
    add("--data-dir", "/tmp/d");
    add("--resources", "/tmp/r");
    add("--window", "1280x720");
    add("--clock", "2026-03-01T08:30:00");
    add("--screenshots", "shots");
    add("--scene", "demo");
    add("--launch-notification", "1099");
    ParsedOptions p = parseOptions(args);
    ASSERT_TRUE(p.ok()) << p.error;
    const Options& o = p.options;
    EXPECT_TRUE(o.headless && o.autoplay && o.mute);
    EXPECT_EQ(*o.seed, 18446744073709551615ull);
    EXPECT_EQ(*o.frameLimit, 150);  // 2.5 s at 60 frames a second
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(o.dataDirectory, "/tmp/d");
    EXPECT_EQ(o.resourceDirectory, "/tmp/r");
    EXPECT_EQ(o.frameWidth, 1280);
    EXPECT_EQ(o.frameHeight, 720);
    // Compared with the engine's own parser rather than a literal, so the option and
    // parseClockMoment have to agree on what the text means.
    EXPECT_EQ(*o.clockStart, *engine::parseClockMoment("2026-03-01T08:30:00"));
    EXPECT_EQ(o.screenshotDirectory, "shots");
    EXPECT_EQ(o.scene, Options::Scene::Demo);
    EXPECT_EQ(o.launchNotificationTag, 1099);
  }
  // Kept out of the loop above because --host-config together with --launch-notification is an
  // error. The same call shows the default scene, which the loop overrides with demo.
  ParsedOptions hosted = parse({"--host-config", "host.json"});
  ASSERT_TRUE(hosted.ok()) << hosted.error;
  EXPECT_EQ(hosted.options.hostConfigPath, "host.json");
  EXPECT_EQ(hosted.options.scene, Options::Scene::Game) << "the game runs unless the demo is asked for";
  // --field also needs its own calls, since it cannot be combined with the --scene demo used in
  // the loop.
  for (ParsedOptions field : {parse({"--field", "12"}), parse({"--field=12"})}) {
    ASSERT_TRUE(field.ok()) << field.error;
    EXPECT_EQ(field.options.fieldStage, 12);
  }
  // --frames and --seconds both set frameLimit and may not be given together, and --fullscreen
  // conflicts with --headless and --window, so these wait until here. --version and --help are
  // only noted in the options; parsing still succeeds and keeps the other values.
  ParsedOptions frames = parse({"--frames", "600", "--fullscreen", "--version", "--help"});
  ASSERT_TRUE(frames.ok()) << frames.error;
  EXPECT_EQ(*frames.options.frameLimit, 600);
  EXPECT_TRUE(frames.options.fullscreen && frames.options.showVersion && frames.options.showHelp);
}

// One refused command line, again without a program name, and a piece of text that its error has
// to contain.
struct BadCase {
  std::vector<const char*> args;
  const char* errorPart;  // the message must name the problem
};

TEST(Options, BadCommandLinesAreRefusedWithAClearMessage) {
  // The rows cover unknown words, missing and malformed values, values just out of range,
  // conflicting pairs and wrong store commands. The limits are tested from outside: a stage runs
  // from 1 to 9999, so 0 and 10000 both fail, and 4294967296 is 2^32, one more than 32 bits can
  // hold. A flag given a value and an option given an empty one, as in "--headless=yes" and
  // "--script=", have messages of their own.
  const BadCase cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"-x"}, "unknown option -x"},
      {{"stray"}, "unexpected argument 'stray'"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-1"}, "--seed expects"},
      {{"--seed", "12abc"}, "--seed expects"},
      {{"--seed", "99999999999999999999"}, "--seed expects"},
      {{"--frames", "1.5"}, "--frames expects"},
      {{"--seconds", "-2"}, "--seconds expects"},
      {{"--seconds", "nan"}, "--seconds expects"},
      {{"--frames", "10", "--seconds", "1"}, "give one"},
      {{"--window", "1280"}, "--window expects"},
      {{"--window", "0x720"}, "--window expects"},
      {{"--window", "1280x720x3"}, "--window expects"},
      {{"--window", "800x600", "--fullscreen"}, "exclude each other"},
      {{"--headless", "--fullscreen"}, "--fullscreen needs a window"},
      {{"--clock", "2026-02-30T00:00:00"}, "--clock expects"},
      {{"--clock", "tomorrow"}, "--clock expects"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--script="}, "--script needs a non-empty value"},
      {{"--scene", "menu"}, "--scene expects game or demo"},
      {{"--host-config="}, "--host-config needs a non-empty value"},
      {{"--launch-notification", "-5"}, "--launch-notification expects"},
      {{"--launch-notification", "4294967296"}, "--launch-notification expects"},
      {{"--host-config", "h.json", "--launch-notification", "5"}, "--launch-notification is the desktop host's"},
      {{"--field"}, "--field needs a value"},
      {{"--field", "0"}, "--field expects a stage from 1 to 9999"},
      {{"--field", "10000"}, "--field expects a stage from 1 to 9999"},
      {{"--field", "two"}, "--field expects a stage from 1 to 9999"},
      {{"--field", "3", "--scene", "demo"}, "--field starts a game"},
      {{"--record="}, "--record needs a non-empty value"},
      {{"--replay"}, "--replay needs a value"},
      {{"--dump="}, "--dump needs a non-empty value"},
      {{"--replay", "r.txt", "--record", "r.txt"}, "name the same file"},
      {{"store"}, "store: expected"},
      {{"store", "list"}, "store: expected"},
      {{"store", "dump", "--headless"}, "the only option here is --data-dir"},
      {{"store", "dump", "extra"}, "store dump takes no arguments"},
      {{"store", "set", "k", "int"}, "store set expects KEY TYPE VALUE"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args(c.args.begin(), c.args.end());
    ParsedOptions p = parseOptions(args);
    std::string joined;
    // Rebuilds the command line for the failure output, since the rows have no names: {"--seed",
    // "-1"} is shown as "--seed -1 ".
    for (const auto& a : args) joined += a + " ";
    // Non-fatal checks, so one failing row does not hide the rows after it.
    EXPECT_FALSE(p.ok()) << joined;
    EXPECT_NE(p.error.find(c.errorPart), std::string::npos) << joined << "-> " << p.error;
  }
}

TEST(Options, RecordReplayAndTheFinalDumpTakeAFile) {
  // Both spellings may be mixed on one command line: --record takes the next word, --dump carries
  // its value after the equals sign.
  ParsedOptions p = parse({"--record", "r.txt", "--dump=end.json", "--autoplay"});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(p.options.recordPath, "r.txt");
  EXPECT_EQ(p.options.finalDumpPath, "end.json");
  EXPECT_TRUE(p.options.replayPath.empty());

  // A replay may be re-recorded, dumped, cut short and watched in a window.
  ParsedOptions replay = parse({"--replay", "r.txt", "--record", "again.txt", "--dump", "d.json", "--frames", "60"});
  // The new recording goes to again.txt because naming one file for both --replay and --record is
  // refused.
  ASSERT_TRUE(replay.ok()) << replay.error;
  EXPECT_EQ(replay.options.replayPath, "r.txt");
  EXPECT_EQ(*replay.options.frameLimit, 60);
}

TEST(Options, AReplayRefusesTheOptionsItsFileDecides) {
  // The first word of each row is the option's name and goes into the expected message. The values
  // are acceptable on their own, so the replay is what makes the line fail. "--scene game" asks
  // for the default scene and is still refused: giving the option counts, not whether it changes
  // anything.
  const std::vector<std::vector<const char*>> decided = {
      {"--script", "s.txt"}, {"--autoplay"}, {"--field", "2"}, {"--seed", "3"}, {"--clock", "2026-01-01T00:00:00"},
      {"--window", "800x600"}, {"--scene", "game"}, {"--host-config", "h.json"}, {"--launch-notification", "7"}};
  for (const auto& words : decided) {
    std::vector<std::string> args = {"--headless", "--replay", "r.txt"};
    args.insert(args.end(), words.begin(), words.end());
    ParsedOptions p = parseOptions(args);
    EXPECT_FALSE(p.ok()) << words[0];
    // For {"--field", "2"} the message must contain "--field cannot be used with --replay". It has
    // to name the row's option although --headless comes first on the line.
    EXPECT_NE(p.error.find(std::string(words[0]) + " cannot be used with --replay"), std::string::npos) << p.error;
    // The same in the other order.
    std::vector<std::string> before(words.begin(), words.end());
    // Here --replay comes last, for example "--field 2 --replay r.txt". The conflict must be found
    // whichever of the two is read first.
    before.insert(before.end(), {"--replay", "r.txt"});
    EXPECT_FALSE(parseOptions(before).ok()) << words[0];
  }
}

TEST(Options, StoreCommandsTakeTheirArgumentsAndNegativeValues) {
  ParsedOptions dump = parse({"store", "dump", "--data-dir", "/tmp/d"});
  ASSERT_TRUE(dump.ok()) << dump.error;
  EXPECT_EQ(dump.options.command, Options::Command::StoreDump);
  EXPECT_EQ(dump.options.dataDirectory, "/tmp/d");

  // An option may stand between "set" and the key. The key's trailing space is part of it and must
  // survive, and "-5" has to be taken as the value although it starts like an option.
  ParsedOptions set = parse({"store", "set", "--data-dir=/tmp/d", "Zombie Killed Count of ", "int", "-5"});
  ASSERT_TRUE(set.ok()) << set.error;
  EXPECT_EQ(set.options.command, Options::Command::StoreSet);
  EXPECT_EQ(set.options.storeKey, "Zombie Killed Count of ");
  EXPECT_EQ(set.options.storeType, "int");
  EXPECT_EQ(set.options.storeValue, "-5");

  // The first "--" ends the options and is dropped, so "--odd key" can be a key. The last "--"
  // comes after that point and is an ordinary value.
  ParsedOptions dashed = parse({"store", "set", "--", "--odd key", "string", "--"});
  ASSERT_TRUE(dashed.ok()) << dashed.error;
  EXPECT_EQ(dashed.options.storeKey, "--odd key");
  EXPECT_EQ(dashed.options.storeValue, "--");
}

TEST(Options, HelpNamesEveryOptionAndScriptCommand) {
  std::string help = usageText();
  // Kept by hand: a new option or script command has to be added here before this test looks for
  // it in the help. Each entry is searched for as a plain substring of the whole text.
  for (const char* word : {"--headless", "--seed", "--frames", "--seconds", "--script", "--autoplay",
                           "--data-dir", "--resources", "--window", "--fullscreen", "--mute", "--clock",
                           "--screenshots", "--scene", "--host-config", "--launch-notification", "--field", "--record", "--replay", "--dump", "--version", "--help", "wait-seconds", "tap-frame", "swipe",
                           "screenshot", "host ENTRY", "dump", "current working directory", "store dump", "store set"}) {
    EXPECT_NE(help.find(word), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace host
