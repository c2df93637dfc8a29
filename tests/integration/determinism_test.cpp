// The same headless bot game, run twice, ends in the same final dump, however the program's
// objects happen to lie in memory. The two runs get different memory layouts: each child starts
// with address-space randomisation on (whatever personality this process was given), and under
// the address sanitizer, whose heap sits at the same addresses in every run, the second child's
// blocks get wider red zones, which moves every object. Work ordered by address shows up as two
// games that part within the first two minutes of play.
#include <gtest/gtest.h>
#include <sys/personality.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "program_fixture.h"

namespace host::testing {
namespace {

class Determinism : public ProgramTest {
protected:
  void SetUp() override {
    ProgramTest::SetUp();
    const int persona = personality(0xffffffff);
    ASSERT_NE(persona, -1);
    if ((persona & ADDR_NO_RANDOMIZE) != 0) {
      ASSERT_NE(personality(static_cast<unsigned long>(persona & ~ADDR_NO_RANDOMIZE)), -1);
    }
  }

  // One bot game of `seconds` with `seed` in a fresh data directory; answers its final dump.
  std::string botGame(const std::string& seed, const std::string& seconds, const std::string& name,
                      const std::vector<std::string>& environment = {}) {
    std::filesystem::remove_all(path("data"));
    ProgramRun r = run({"--headless", "--autoplay", "--seed", seed, "--seconds", seconds, "--dump", name}, environment);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("autoplay: frame"), std::string::npos) << "the bot played no game\n" << r.err;
    return readFile(path(name));
  }
};

TEST_F(Determinism, TwoBotGamesWithTheSameSeedEndInTheSameDumpWhateverTheMemoryLayout) {
  const char* inherited = std::getenv("ASAN_OPTIONS");
  const std::string widerRedZones = std::string(inherited ? inherited : "") + (inherited ? ":" : "") + "redzone=128";
  const std::string first = botGame("42", "120", "first.json");
  const std::string second = botGame("42", "120", "second.json", {"ASAN_OPTIONS=" + widerRedZones});
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(first == second) << "the two games parted; the first dump:\n" << first.substr(0, 1500);
}

}  // namespace
}  // namespace host::testing
