// The gravetally program run as a child process: headless runs of the engine demo (--scene demo),
// scripts, dumps, screenshots, the clock across the background, and the store commands.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "program_fixture.h"

namespace host::testing {
namespace {

const char* const kButton = "TMorl_MenuToGameTransition_PlayButton_NormalState";

// A decoded picture in tightly packed rows. It stays 0 x 0 with no bytes when loading failed.
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes per pixel, rows top-down
  // The index counts whole rows first: (10, 10) in a picture 1024 wide starts at byte (10 * 1024 +
  // 10) * 3 = 30750. Nothing checks the range, so tests assert the picture size or keep to known
  // coordinates.
  std::array<int, 3> at(int x, int y) const {
    std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

// Converts whatever pixel format the PNG decodes to into RGB24, so that the bytes are in red,
// green, blue order on every platform. An unreadable file gives an empty Pixels, which the callers
// notice by its size.
Pixels loadPng(const std::string& path) {
  Pixels pixels;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return pixels;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  pixels.width = rgb->w;
  pixels.height = rgb->h;
  for (int y = 0; y < rgb->h; ++y) {
    // SDL may pad each row, so pitch can be larger than w * 3. Copying row by row leaves the
    // padding out, which the index in at() depends on.
    const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch;
    pixels.rgb.insert(pixels.rgb.end(), row, row + rgb->w * 3);
  }
  SDL_FreeSurface(rgb);
  return pixels;
}

// Compares channel by channel, not by total distance: with the default tolerance {30, 56, 36}
// still counts as kBackground {24, 56, 36}, but {31, 56, 36} does not.
bool near(std::array<int, 3> a, std::array<int, 3> b, int tolerance = 6) {
  for (int i = 0; i < 3; ++i) {
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  }
  return true;
}

constexpr std::array<int, 3> kBackground = {24, 56, 36};  // the demo's colour layer

using Program = ProgramTest;

TEST_F(Program, AHeadlessDemoRunDrawsTheSpritesOverTheColourLayer) {
  writeFile(path("s.txt"), "wait 30\nscreenshot shot.png\ndump state.json\n");
  ProgramRun r = run({"--headless", "--scene", "demo", "--script", "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  Pixels shot = loadPng(path("shot.png"));
  // These must stop the test on failure, because the samples below would index past the end of an
  // empty or smaller picture.
  ASSERT_EQ(shot.width, 1024);
  ASSERT_EQ(shot.height, 768);
  // Design (x, y) is pixel (x, 768 - y) at this frame size.
  EXPECT_TRUE(near(shot.at(10, 10), kBackground)) << "top-left corner is the colour layer";
  EXPECT_TRUE(near(shot.at(1014, 400), kBackground));
  // Sprites are only checked to differ from the background, so the test does not depend on their
  // artwork. The design y of 430 counts from the bottom, which makes it row 338 here.
  EXPECT_FALSE(near(shot.at(512, 768 - 430), kBackground)) << "the play button at (512, 430)";
  EXPECT_FALSE(near(shot.at(512, 768 - 640), kBackground)) << "the logo at (512, 640)";
  EXPECT_FALSE(near(shot.at(860, 768 - 250), kBackground)) << "the coin at (860, 250)";

  std::string dump = readFile(path("state.json"));
  EXPECT_NE(dump.find("\"frame\": 31"), std::string::npos) << dump;
  EXPECT_NE(dump.find(std::string("\"frame\": \"") + kButton + "\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"label\": \"Taps: 0\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"enabled\": true"), std::string::npos) << dump;
  // Thirty frames at 60 a second are half a second, so the clock, printed in whole seconds, still
  // shows the moment it started at.
  EXPECT_NE(dump.find("\"clock\": \"2026-01-05T10:00:00Z\""), std::string::npos) << dump;
}

TEST_F(Program, TwoRunsWithTheSameSeedAndScriptWriteTheSameFiles) {
  writeFile(path("s.txt"),
            "wait-seconds 1.3\ntap-frame TMorl_MenuToGameTransition_PlayButton_NormalState\n"
            "swipe 0.1 0.1 0.9 0.9 5\nwait 17\nscreenshot a.png\ndump a.json\n");
  ProgramRun first = run({"--headless", "--scene", "demo", "--seed", "7", "--script", "s.txt"});
  ASSERT_EQ(first.status, 0) << first.err;
  // The second run writes to the same two names, so the first results have to be in memory before
  // it starts.
  std::string png = readFile(path("a.png")), json = readFile(path("a.json"));
  // readFile() returns an empty string for a file that is not there, and two missing files would
  // compare as equal.
  ASSERT_FALSE(png.empty());
  ProgramRun second = run({"--headless", "--scene", "demo", "--seed", "7", "--script", "s.txt"});
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(readFile(path("a.json")), json);
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binary files on a mismatch.
  EXPECT_TRUE(readFile(path("a.png")) == png) << "the PNG bytes differ";
  // Equal files alone could mean that the tap missed in both runs; the counter shows that it
  // landed.
  EXPECT_NE(json.find("\"label\": \"Taps: 1\""), std::string::npos) << "tap-frame hit the button\n" << json;
}

TEST_F(Program, ATapFrameThatFindsNothingFailsNamingTheLine) {
  writeFile(path("s.txt"), "wait 2\n# the next one is not on screen\ntap-frame Nobody_Frame\nwait 1\n");
  ProgramRun r = run({"--headless", "--script", "s.txt"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("s.txt:3: tap-frame: no visible, enabled touchable node shows 'Nobody_Frame'"),
            std::string::npos)
      << r.err;
}

TEST_F(Program, ABadScriptLineFailsBeforeAnythingRuns) {
  writeFile(path("s.txt"), "wait 2\nscreenshot a.png\nfly 1 2\n");
  ProgramRun r = run({"--headless", "--script", "s.txt"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("s.txt:3: unknown command 'fly'"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(path("a.png")));
}

// The window is 1280 / 1024 = 1.25 pixels per design unit, so 720 / 1.25 = 576 units of height are
// visible and (768 - 576) / 2 = 96 are cut off at the bottom and at the top. The tap at 0.58 lands
// on 96 + 0.58 * 576 = 430.08, on the button.
TEST_F(Program, ASixteenByNineFrameCropsTheDesignAreaAndScriptFractionsFollowIt) {
  // The button sits at design (512, 430); the visible area is (0, 96) + 1024 x 576, so its
  // centre is at fractions (0.5, (430 - 96) / 576 = 0.5799).
  writeFile(path("s.txt"), "wait 5\ntap 0.5 0.58\nscreenshot wide.png\ndump wide.json\n");
  ProgramRun r = run({"--headless", "--scene", "demo", "--window", "1280x720", "--script", "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::string dump = readFile(path("wide.json"));
  EXPECT_NE(dump.find("\"label\": \"Taps: 1\""), std::string::npos) << dump;
  Pixels shot = loadPng(path("wide.png"));
  EXPECT_EQ(shot.width, 1280);
  EXPECT_EQ(shot.height, 720);
  // Design (512, 430) -> pixels (640, 720 - (430 - 96) * 1.25 = 302.5).
  EXPECT_FALSE(near(shot.at(640, 302), kBackground));
}

// Four dumps follow the clock and the game time separately. Sixty frames move the clock by one
// second but gameTime by only 59/60 = 0.983333. An hour in the background moves the clock over
// midnight into the next month, while gameTime stands still.
TEST_F(Program, TheClockStartsAtItsMomentAndRunsOnInTheBackground) {
  writeFile(path("s.txt"),
            "dump a.json\nwait 60\ndump b.json\nbackground\nwait-seconds 3600\ndump c.json\n"
            "foreground\nwait 1\ndump d.json\n");
  ProgramRun r = run({"--headless", "--clock", "2026-06-30T23:30:00", "--script", "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::string a = readFile(path("a.json")), b = readFile(path("b.json"));
  std::string c = readFile(path("c.json")), d = readFile(path("d.json"));
  EXPECT_NE(a.find("\"clock\": \"2026-06-30T23:30:00Z\""), std::string::npos) << a;
  EXPECT_NE(b.find("\"clock\": \"2026-06-30T23:30:01Z\""), std::string::npos) << b;
  EXPECT_NE(b.find("\"gameTime\": 0.983333"), std::string::npos) << b;  // first frame has dt 0
  EXPECT_NE(c.find("\"clock\": \"2026-07-01T00:30:01Z\""), std::string::npos) << c;
  EXPECT_NE(c.find("\"background\": true"), std::string::npos) << c;
  EXPECT_NE(c.find("\"gameTime\": 0.983333"), std::string::npos) << "no ticks in the background\n" << c;
  EXPECT_NE(d.find("\"gameTime\": 0.983333"), std::string::npos) << "the first frame back has dt 0\n" << d;
  // Frames are counted in the background too: 60 before it, 3600 * 60 = 216000 during it and 1
  // after it.
  EXPECT_NE(d.find("\"frame\": 216061"), std::string::npos) << d;
}

TEST_F(Program, TheFrameLimitEndsAScriptEarlyAndPeriodicScreenshotsAreSaved) {
  // At 60 frames a second the wait would take over 27 minutes, so the 21 second limit ends the run
  // first and the dump is never reached. Being cut off this way still counts as success.
  writeFile(path("s.txt"), "wait 100000\ndump never.json\n");
  ProgramRun r = run({"--headless", "--scene", "demo", "--seconds", "21", "--screenshots", "shots", "--autoplay",
                      "--script", "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(std::filesystem::exists(path("never.json")));
  EXPECT_TRUE(std::filesystem::exists(path("shots/shot-0001.png")));
  EXPECT_TRUE(std::filesystem::exists(path("shots/shot-0002.png")));
  // Together with the two checks above this pins the interval: two pictures fit into 21 seconds, a
  // third does not.
  EXPECT_FALSE(std::filesystem::exists(path("shots/shot-0003.png")));
}

// Status 2 means that the command line itself was refused, while the script errors above exit with
// 1. A headless run has no window to close, so it has to be given something that ends it.
TEST_F(Program, CommandLineErrorsExitWithStatusTwo) {
  ProgramRun unknown = run({"--headless", "--frobnicate"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("unknown option --frobnicate"), std::string::npos) << unknown.err;
  ProgramRun endless = run({"--headless"});
  EXPECT_EQ(endless.status, 2);
  EXPECT_NE(endless.err.find("needs --script, --frames or --seconds"), std::string::npos) << endless.err;
  ProgramRun help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("tap-frame"), std::string::npos);
}

// Each set is a process of its own, so the dump can only show what the earlier ones left in the
// data directory.
TEST_F(Program, StoreSetThenDumpRoundTripsAwkwardKeysAndTypes) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"Zombie Killed Count of ", "int", "-42"},
           {"Current Game/App Version", "string", "1.0 \"beta\"\nline two"},
           {"Music", "bool", "false"},
           {"Volume", "float", "0.7"},
           {"Ratio", "double", "0.1"},
           {"--", "-dash", "string", "-"}}) {
    std::vector<std::string> command = {"store", "set"};
    command.insert(command.end(), args.begin(), args.end());
    ProgramRun r = run(command);
    ASSERT_EQ(r.status, 0) << args[0] << ": " << r.err;
  }
  ProgramRun dump = run({"store", "dump"});
  ASSERT_EQ(dump.status, 0) << dump.err;
  // Keys come out sorted, not in the order they were set: -dash was written last and is printed
  // first. The float prints as 0.7, without the extra digits it would gain as a double.
  EXPECT_EQ(dump.out,
            "{\n"
            "  \"-dash\": {\n    \"type\": \"string\",\n    \"value\": \"-\"\n  },\n"
            "  \"Current Game/App Version\": {\n    \"type\": \"string\",\n"
            "    \"value\": \"1.0 \\\"beta\\\"\\nline two\"\n  },\n"
            "  \"Music\": {\n    \"type\": \"bool\",\n    \"value\": false\n  },\n"
            "  \"Ratio\": {\n    \"type\": \"double\",\n    \"value\": 0.1\n  },\n"
            "  \"Volume\": {\n    \"type\": \"float\",\n    \"value\": 0.7\n  },\n"
            "  \"Zombie Killed Count of \": {\n    \"type\": \"int\",\n    \"value\": -42\n  }\n"
            "}\n");
  EXPECT_TRUE(dump.err.empty()) << "stdout only, nothing on stderr: " << dump.err;
}

// Besides a wrong type name and malformed values, this covers numbers that parse but do not fit:
// 3000000000 is above the 32-bit maximum of 2147483647, and 1e39 is above the largest float, about
// 3.4e38.
TEST_F(Program, StoreSetRefusesBadTypesAndValuesWithStatusTwo) {
  for (const auto& args : std::vector<std::vector<std::string>>{{"k", "integer", "1"},
                                                                 {"k", "int", "1.5"},
                                                                 {"k", "int", "3000000000"},
                                                                 {"k", "bool", "yes"},
                                                                 {"k", "float", "1e39"},
                                                                 {"k", "double", "nan"},
                                                                 {"k", "double", ""}}) {
    std::vector<std::string> command = {"store", "set"};
    command.insert(command.end(), args.begin(), args.end());
    ProgramRun r = run(command);
    // EXPECT lets the loop go on, so one run reports each value that was wrongly accepted.
    EXPECT_EQ(r.status, 2) << args[1] << " " << args[2];
    EXPECT_NE(r.err.find("store set: "), std::string::npos) << r.err;
  }
  ProgramRun dump = run({"store", "dump"});
  EXPECT_EQ(dump.out, "{}\n") << "nothing was written";
}

}  // namespace
}  // namespace host::testing
