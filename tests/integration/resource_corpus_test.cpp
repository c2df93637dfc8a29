// The game with one damaged resource: every sprite sheet (its frame list and its picture), every
// loose image and every font, in turn missing, cut in half or replaced by garbage. In each case the
// program starts, the bot gets from the menu into a game and kills zombies, and a damaged sheet
// that the launch loads is named in the log. (The headless game is silent, so the sounds have
// their own corpus in tests/resources.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/tmorl_launch_resources.h"
#include "program_fixture.h"

namespace host::testing {
namespace {

namespace fs = std::filesystem;

enum class Damage { Missing, Truncated, Garbage };

struct DamageCase {
  std::string file;  // below the resource folder
  Damage damage;
};

const char* damageName(Damage damage) {
  switch (damage) {
    case Damage::Missing: return "missing";
    case Damage::Truncated: return "truncated";
    case Damage::Garbage: return "garbage";
  }
  return "";
}

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.file << " " << damageName(c.damage); }

fs::path builtResources() { return fs::path(GT_TEST_BINARY_DIR) / "resources"; }

bool inCorpus(const fs::path& relative) {
  const std::string text = relative.generic_string();
  const std::string extension = relative.extension().string();
  if (text.rfind("res/plist/", 0) == 0) return extension == ".plist" || extension == ".png";
  if (text.rfind("res/fonts/", 0) == 0) return extension == ".ttf" || extension == ".otf";
  if (text.rfind("res/PNG/", 0) == 0) return extension == ".png";
  return text == "SplashImage.png";
}

std::vector<DamageCase> corpus() {
  std::vector<DamageCase> cases;
  std::error_code error;
  std::vector<std::string> files;
  for (fs::recursive_directory_iterator it(builtResources(), error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file()) continue;
    fs::path relative = fs::relative(it->path(), builtResources());
    if (inCorpus(relative)) files.push_back(relative.generic_string());
  }
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) {
    for (Damage damage : {Damage::Missing, Damage::Truncated, Damage::Garbage}) cases.push_back({file, damage});
  }
  return cases;
}

std::string caseName(const ::testing::TestParamInfo<DamageCase>& info) {
  std::string name = info.param.file + "_" + damageName(info.param.damage);
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// A copy of the resource folder made of links, with `c.file` damaged as the case says.
void makeDamagedCopy(const fs::path& copy, const DamageCase& c) {
  fs::create_directories(copy);
  for (fs::recursive_directory_iterator it(builtResources()), end; it != end; ++it) {
    const fs::path target = copy / fs::relative(it->path(), builtResources());
    if (it->is_directory()) {
      fs::create_directories(target);
    } else {
      fs::create_symlink(it->path(), target);
    }
  }
  const fs::path damaged = copy / c.file;
  const std::string original = readFile((builtResources() / c.file).string());
  fs::remove(damaged);
  if (c.damage == Damage::Missing) return;
  std::string bytes = original.substr(0, original.size() / 2);
  if (c.damage == Damage::Garbage) {
    bytes.assign(original.size(), '\0');
    unsigned state = 12345;
    for (char& b : bytes) {
      state = state * 1103515245u + 12345u;
      b = static_cast<char>(state >> 23);
    }
  }
  writeFile(damaged.string(), bytes);
}

int killsInDump(const std::string& dump) {
  const std::string key = "\"Best_Progress_Zombie_Killed\": {";
  std::size_t at = dump.find(key);
  if (at == std::string::npos) return -1;
  at = dump.find("\"current\": ", at);
  return at == std::string::npos ? -1 : std::atoi(dump.c_str() + at + 11);
}

// A file of one of the sheets the launch loads (the guns' sheets load when a gun is first shown).
bool loadedAtLaunch(const std::string& file) {
  const std::string withoutExtension = fs::path(file).replace_extension().generic_string();
  for (const TMorlLaunchSheet& sheet : tmorlLaunchSheets()) {
    if (fs::path(sheet.plistFile()).replace_extension().generic_string() == withoutExtension) return true;
  }
  return false;
}

class ResourceCorpus : public ProgramTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(ResourceCorpus, TheGameStillGetsPlayedAndADamagedSheetIsNamed) {
  const DamageCase& c = GetParam();
  makeDamagedCopy(path("resources"), c);
  // A player past the guided first game, whose stages release their zombies at once.
  ASSERT_EQ(run({"store", "set", "GAME PLAY SESSION COUNT", "int", "0"}).status, 0);
  // The bot taps Play at about 6 s; the first stage starts at about 10 s.
  writeFile(path("s.txt"), "wait-seconds 45\ndump end.json\n");
  ProgramRun r = run({"--headless", "--seed", "1", "--autoplay", "--resources", path("resources"), "--script", "s.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_GE(killsInDump(readFile(path("end.json"))), 1) << "no zombie was killed:\n" << r.err;
  if (loadedAtLaunch(c.file)) {
    const std::string sheet = fs::path(c.file).stem().string() + ".plist";
    EXPECT_NE(r.err.find(sheet), std::string::npos) << "the log names the sheet:\n" << r.err;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryResource, ResourceCorpus, ::testing::ValuesIn(corpus()), caseName);

}  // namespace
}  // namespace host::testing
