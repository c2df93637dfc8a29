// What the headless screenshots show, through the program: the main menu's turning fog covers
// the screen's corners at every angle of a whole turn; a drawn play field has no one-pixel seams;
// on a busy late stage the old man and every zombie stand out from the ground and the fog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/gfx/image.h"
#include "host/test/json_reader.h"
#include "program_fixture.h"

namespace host::testing {
namespace {

// Relative luminance of a pixel (sRGB), 0 (black) to 1 (white).
double luminance(const engine::Image& image, int x, int y) {
  const std::uint8_t* p = image.pixel(x, y);
  auto linear = [](std::uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]);
}

engine::Image loadShot(const std::string& file) {
  std::string error;
  std::optional<engine::Image> image = engine::loadImageFile(file, &error);
  EXPECT_TRUE(image) << file << ": " << error;
  return image ? *image : engine::Image();
}

class ScreenLooks : public ProgramTest {};

TEST_F(ScreenLooks, TheMenuFogCoversTheCornersAllRoundItsTurn) {
  // The fog turns at 10 degrees a second: a turn is 36 s; a shot every 3 s sees each corner at
  // twelve angles.
  constexpr int kShots = 12;
  std::string script = "wait-seconds 3\n";
  for (int i = 0; i < kShots; ++i) {
    script += "screenshot m";
    script += std::to_string(i);
    script += ".png\nwait-seconds 3\n";
  }
  writeFile(path("s.txt"), script);
  ProgramRun r = run({"--headless", "--seed", "1", "--script", "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (int i = 0; i < kShots; ++i) {
    std::string name = "m";
    name += std::to_string(i);
    name += ".png";
    engine::Image shot = loadShot(path(name));
    ASSERT_GT(shot.width, 0);
    const int w = shot.width, h = shot.height;
    for (const auto& [cx, cy] : std::vector<std::pair<int, int>>{{0, 0}, {w - 12, 0}, {0, h - 12}, {w - 12, h - 12}}) {
      int black = 0;
      for (int y = cy; y < cy + 12; ++y)
        for (int x = cx; x < cx + 12; ++x)
          if (luminance(shot, x, y) < 0.005) ++black;
      EXPECT_EQ(black, 0) << "shot " << i << " (" << 3 + 3 * i << " s), corner at " << cx << ", " << cy;
    }
  }
}

// A one-pixel line: a column (or row) darker or lighter than both its neighbours for 40 pixels
// in a row.
std::vector<std::string> seamsIn(const engine::Image& shot) {
  constexpr int kRun = 40;
  constexpr int kStep = 6;  // grey levels
  std::vector<std::string> seams;
  auto grey = [&](int x, int y) {
    const std::uint8_t* p = shot.pixel(x, y);
    return (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000;
  };
  auto odd = [&](int a, int b, int c) { return (b < a - kStep && b < c - kStep) || (b > a + kStep && b > c + kStep); };
  for (int x = 1; x + 1 < shot.width; ++x) {
    int run = 0;
    for (int y = 0; y < shot.height && run < kRun; ++y) run = odd(grey(x - 1, y), grey(x, y), grey(x + 1, y)) ? run + 1 : 0;
    if (run >= kRun) seams.push_back("column " + std::to_string(x));
  }
  for (int y = 1; y + 1 < shot.height; ++y) {
    int run = 0;
    for (int x = 0; x < shot.width && run < kRun; ++x) run = odd(grey(x, y - 1), grey(x, y), grey(x, y + 1)) ? run + 1 : 0;
    if (run >= kRun) seams.push_back("row " + std::to_string(y));
  }
  return seams;
}

TEST_F(ScreenLooks, ADrawnPlayFieldHasNoSeams) {
  // The ground, the fog sheets and the shadow are quads far larger than the cells the software
  // renderer draws them in.
  writeFile(path("s.txt"), "wait-seconds 9\nscreenshot field.png\nwait-seconds 3\nscreenshot later.png\n");
  ProgramRun r = run({"--headless", "--seed", "1", "--field", "1", "--script", "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* name : {"field.png", "later.png"}) {
    engine::Image shot = loadShot(path(name));
    ASSERT_GT(shot.width, 0);
    std::string found;
    for (const std::string& seam : seamsIn(shot)) found += seam + " ";
    EXPECT_TRUE(found.empty()) << name << ": " << found;
  }
}

// How well a figure at `centre` (design points, y up; the frame is the 1024 x 768 design area)
// stands out: the luminance contrast ratio between its darkest parts (the 5th percentile of a
// disc of 14 pixels, its outlines and shading) and what lies around it (the median of a ring 28
// to 40 pixels out, ground and fog).
double contrastAt(const engine::Image& shot, double x, double yUp) {
  const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(shot.height - yUp));
  std::vector<double> inside, around;
  for (int dy = -40; dy <= 40; ++dy)
    for (int dx = -40; dx <= 40; ++dx) {
      const double d = std::hypot(dx, dy);
      if (d <= 14) inside.push_back(luminance(shot, cx + dx, cy + dy));
      if (d >= 28 && d <= 40) around.push_back(luminance(shot, cx + dx, cy + dy));
    }
  std::sort(inside.begin(), inside.end());
  std::sort(around.begin(), around.end());
  const double dark = inside[inside.size() / 20], ground = around[around.size() / 2];
  return (std::max(dark, ground) + 0.05) / (std::min(dark, ground) + 0.05);
}

TEST_F(ScreenLooks, OnABusyStageTheOldManAndEveryZombieStandOutFromGroundAndFog) {
  // Stage 30: a dozen and more zombies of the medium kinds with the walkers, a boss on its way
  // (this seed's pit zombies leave room for the walkers from the start).
  for (const char* lesson : {"Played Tutorial for Shock Wave Powerup", "Played Tutorial for Thunder Powerup",
                             "Played Tutorial for Nuke Powerup"})
    ASSERT_EQ(run({"store", "set", lesson, "bool", "true"}).status, 0);
  writeFile(path("s.txt"),
            "wait-seconds 16.5\nscreenshot a.png\ndump a.json\nwait-seconds 6\nscreenshot b.png\ndump b.json\n"
            "wait-seconds 6\nscreenshot c.png\ndump c.json\n");
  ProgramRun r = run({"--headless", "--seed", "9", "--field", "30", "--script", "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;

  // Well readable is a ratio of 1.6 and more; the old fog brought zombies down to 1.1.
  constexpr double kReadable = 1.6;
  std::set<long long> kinds;
  int measured = 0;
  for (const char* moment : {"a", "b", "c"}) {
    engine::Image shot = loadShot(path(std::string(moment) + ".png"));
    JsonParseResult dump = parseJson(readFile(path(std::string(moment) + ".json")));
    ASSERT_TRUE(dump.ok() && shot.width > 0) << dump.error;
    // Away from the frame's edge and from the HUD bars along the top and the bottom.
    auto inView = [&](double x, double y) { return x > 40 && x < shot.width - 40 && y > 110 && y < 660; };
    const auto& at = dump.value.find("field")->find("player")->find("position")->items();
    ASSERT_TRUE(inView(at[0].asNumber(), at[1].asNumber()));
    const double man = contrastAt(shot, at[0].asNumber(), at[1].asNumber());
    std::printf("%s: the old man %.2f\n", moment, man);
    EXPECT_GE(man, kReadable) << moment << ": the old man";
    for (const JsonValue& zombie : dump.value.find("zombies")->find("field")->items()) {
      const auto& p = zombie.find("position")->items();
      if (!inView(p[0].asNumber(), p[1].asNumber())) continue;
      const long long kind = zombie.find("kind")->asInteger();
      if (kind == 11) continue;  // a pit zombie's pool lies in the ground; its figures are the hands
      const double c = contrastAt(shot, p[0].asNumber(), p[1].asNumber());
      std::printf("%s: kind %lld at %.0f, %.0f: %.2f\n", moment, kind, p[0].asNumber(), p[1].asNumber(), c);
      EXPECT_GE(c, kReadable) << moment << ": kind " << kind << " at " << p[0].asNumber() << ", " << p[1].asNumber();
      kinds.insert(kind);
      ++measured;
    }
  }
  EXPECT_GE(measured, 10) << "a busy field";
  EXPECT_GE(kinds.size(), 4u) << "of several kinds";
}

}  // namespace
}  // namespace host::testing
