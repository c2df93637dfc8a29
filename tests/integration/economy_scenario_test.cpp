// The coin economy through the program, headless, on a stored player: renting a gun from the
// gun-select popup's carousel, the coins store from the purse, the power-up refill, and the main
// menu's stage picker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/test/json_reader.h"
#include "program_fixture.h"

namespace host::testing {
namespace {

// The gun-select popup opens when the stage starts, after the old man's entry run: about 6.3 s
// after Play, landed 0.3 s later; the scenarios look 9 s after Play.

class EconomyScenario : public ProgramTest {
protected:
  // Each call starts the program as its own process, so the value reaches the game through the
  // data directory and has to be written before play() runs.
  void store(const std::string& key, const std::string& type, const std::string& value) {
    ProgramRun r = run({"store", "set", key, type, value});
    ASSERT_EQ(r.status, 0) << key << ": " << r.err;
  }
  // A player past the first games, with `coins`, who has rented a gun before (no lesson).
  void storedPlayer(int coins) {
    store("GAME PLAY SESSION COUNT", "int", "3");
    store("HUD_GOLD", "int", std::to_string(coins));
    store("Played Rent Gun Popup", "bool", "true");
  }
  // EXPECT is used because gtest's ASSERT macros only work in functions returning void. A dump
  // that fails to parse is reported here and the test carries on with whatever value the parser
  // left.
  JsonValue dump(const std::string& name) {
    JsonParseResult parsed = parseJson(readFile(path(name)));
    EXPECT_TRUE(parsed.ok()) << name << ": " << parsed.error;
    return parsed.value;
  }
  // Each call overwrites the script and uses the same seed, but keeps the store. A second play()
  // in one test therefore starts from what the first one saved.
  ProgramRun play(const std::string& script) {
    writeFile(path("s.txt"), script);
    return run({"--headless", "--seed", "3", "--script", "s.txt"});
  }
  // Answers the empty string when the dump holds no popup section, so comparing with "" covers
  // that as well as an empty name.
  static std::string current(const JsonValue& d) {
    const JsonValue* popups = d.find("ui")->find("popups");
    return popups && popups->isObject() ? popups->find("currentName")->asString() : "";
  }
  static long long hud(const JsonValue& d, const char* key) { return d.find("game")->find("hud")->find(key)->asInteger(); }
  // The reference points into the caller's dump. Keep the dump in a local for as long as the
  // reference is used; a temporary lasts only to the end of its full expression.
  static const JsonValue& economy(const JsonValue& d) { return *d.find("economy"); }
  // The stored value of `key` after the run.
  long long storedInt(const std::string& key) {
    // A fresh process reads the store, which shows what was saved, whereas hud() shows what the
    // running game held at the dump. A missing key answers -1, which no expected balance or count
    // equals.
    ProgramRun r = run({"store", "dump"});
    EXPECT_EQ(r.status, 0) << r.err;
    JsonParseResult parsed = parseJson(r.out);
    const JsonValue* entry = parsed.value.find(key);
    return entry ? entry->find("value")->asInteger() : -1;
  }
};

TEST_F(EconomyScenario, ASwipeSettlesTheCarouselAndRentingChargesAndEquipsTheGun) {
  storedPlayer(500);
  // The finger moves left, from x 0.6 to 0.35, and the 2 s after it let the strip come to rest.
  // The dump 0.3 s after the tap catches the purchase still listed; the one 2 s later finds it
  // finished.
  ProgramRun r =
      play(std::string() + "wait-seconds 7\ntap-frame " + kPlayFrame + "\nwait-seconds 9\ndump select.json\n" +
           "swipe 0.6 0.3 0.35 0.3 8\nwait-seconds 2\ndump swiped.json\n" + "tap-frame " + kGreenButtonFrame +
           "\nwait-seconds 0.3\ndump paying.json\nwait-seconds 2\ndump rented.json\n");
  ASSERT_EQ(r.status, 0) << r.err;

  JsonValue select = dump("select.json");
  EXPECT_EQ(current(select), "POPUP_GUN_SELECT");
  // The size is asserted first because the next line indexes the list.
  ASSERT_EQ(economy(select).find("carousels")->items().size(), 1u);
  EXPECT_EQ(economy(select).find("carousels")->items()[0].find("zoomed")->asInteger(), 0) << "opens on gun 1";

  JsonValue swiped = dump("swiped.json");
  const JsonValue& list = economy(swiped).find("carousels")->items().at(0);
  // How far the swipe carries the strip is left open: the gun, its rent and the purse expected
  // below all follow from this index.
  const long long zoomed = list.find("zoomed")->asInteger();
  EXPECT_GT(zoomed, 0) << "the swipe moved the strip on";
  EXPECT_FALSE(list.find("gliding")->asBool());
  for (const JsonValue& cell : list.find("cells")->items()) {
    const bool middle = cell.find("index")->asInteger() == zoomed;
    EXPECT_EQ(cell.find("selected")->asBool(), middle);
    if (middle) {
      EXPECT_NEAR(cell.find("offset")->asNumber(), 0.0, 0.01) << "settled in the middle";
    }
  }
  // Cells count from 0 and guns from 1: zoomed 2 means gun 3, a rent of 60 and a purse of 440.
  const int gun = static_cast<int>(zoomed) + 1;
  const int rents[] = {10, 30, 60, 100, 150};
  // Fatal, because zoomed indexes the five rents below.
  ASSERT_LT(zoomed, 5);

  JsonValue paying = dump("paying.json");
  EXPECT_EQ(hud(paying, "HUD_GOLD"), 500 - rents[zoomed]) << "paid at the tap";
  ASSERT_EQ(economy(paying).find("purchases")->items().size(), 1u);
  EXPECT_EQ(economy(paying).find("purchases")->items()[0].find("kind")->asString(), "rent");

  JsonValue rented = dump("rented.json");
  EXPECT_EQ(current(rented), "") << "the popup closed after \"Equipped\"";
  EXPECT_TRUE(economy(rented).find("purchases")->items().empty());
  EXPECT_EQ(economy(rented).find("gun")->find("equipped")->asInteger(), gun);
  EXPECT_EQ(economy(rented).find("gun")->find("source")->asString(), "rented");
  EXPECT_EQ(storedInt("HUD_GOLD"), 500 - rents[zoomed]);
}

TEST_F(EconomyScenario, ThePickerStartsOnABoughtCheckpointThePurseOpensTheStoreAndARefillAddsFive) {
  storedPlayer(1200);
  // Starting from none, the refill's five make the count exactly 5.
  store("HUD_SHOCKWAVE_POWERUP", "int", "0");
  for (const char* lesson : {"Played Tutorial for Shock Wave Powerup", "Played Tutorial for Thunder Powerup",
                             "Played Tutorial for Nuke Powerup"})
    store(lesson, "bool", "true");
  // Two checkpoints, stages 1 and 5, each closed by ">". Stage 5 is the second entry, hence
  // carousel index 1 below.
  store("Maxinum Check Point Purchased", "string", "1>5>");
  // Kept in a string because it is played twice: once to find the buy button, once more with the
  // tap on it appended. The first close tap leaves the store for the gun select, the second leaves
  // that, and the boost icon then opens the refill.
  const std::string toRefill = std::string() + "wait-seconds 7\ndump menu.json\ntap-frame " + kPlayFrame +
                               "\nwait-seconds 9\ndump select.json\n" +
                               "tap-frame TMorl_UI_Ingame_Icons_Container\nwait-seconds 0.5\ndump store.json\n" +
                               "wait-seconds 2\ndump store-later.json\n" +
                               "tap-frame TMorl_UI_General_Close_Button_Normal_State\nwait-seconds 1.5\ndump back.json\n" +
                               "tap-frame TMorl_UI_General_Close_Button_Normal_State\nwait-seconds 1.5\n" +
                               "tap-frame TMorl_UI_GeneralIcons_BoostOrange_NormalState\nwait-seconds 1\ndump refill.json\n";
  ProgramRun first = play(toRefill);
  ASSERT_EQ(first.status, 0) << first.err;

  JsonValue menu = dump("menu.json");
  ASSERT_EQ(economy(menu).find("carousels")->items().size(), 1u);
  EXPECT_EQ(economy(menu).find("carousels")->items()[0].find("owner")->asString(), "main menu");
  EXPECT_EQ(economy(menu).find("carousels")->items()[0].find("zoomed")->asInteger(), 1) << "opens on stage 5";
  JsonValue select = dump("select.json");
  EXPECT_EQ(select.find("game")->find("waveCount")->asInteger(), 5);

  JsonValue store = dump("store.json");
  EXPECT_EQ(current(store), "POPUP_COINS_STORE");
  EXPECT_TRUE(economy(store).find("coinBurst")->asBool());
  // The two store dumps fall 0.5 s and 2.5 s after the tap, on either side of the burst's end.
  EXPECT_FALSE(economy(dump("store-later.json")).find("coinBurst")->asBool()) << "gone 1.6 s after it began";
  EXPECT_EQ(current(dump("back.json")), "POPUP_GUN_SELECT") << "the gun select comes back with the store's close";

  JsonValue refill = dump("refill.json");
  ASSERT_EQ(current(refill), "POPUP_BUY_POWERUP");
  // The shock wave's buy button: the leftmost green button.
  double x = 2, y = 0;
  // x starts at 2, to the right of any position on the screen, so the first green button replaces
  // it and a later one only if further left: of 0.5, 0.3 and 0.7, 0.3 stays.
  for (const JsonValue& button : refill.find("ui")->find("buttons")->items()) {
    if (button.find("frame")->asString() != kGreenButtonFrame) continue;
    const auto& at = button.find("position")->items();
    if (at[0].asNumber() < x) {
      x = at[0].asNumber();
      y = at[1].asNumber();
    }
  }
  // Also stops the test when no green button was found, as x is then still 2.
  ASSERT_LT(x, 0.5);
  // The first run bought nothing, so this one again starts with 1200 coins and no shock waves, and
  // the same steps bring the popup up for the tap.
  ProgramRun second = play(toRefill + "tap " + std::to_string(x) + " " + std::to_string(y) +
                           "\nwait-seconds 0.3\ndump buying.json\nwait-seconds 2\ndump bought.json\n");
  ASSERT_EQ(second.status, 0) << second.err;
  JsonValue buying = dump("buying.json");
  // The refill costs 500: 1200 - 500 = 700. Coins and power-ups have both changed while the
  // purchase is still listed.
  EXPECT_EQ(hud(buying, "HUD_GOLD"), 700);
  EXPECT_EQ(hud(buying, "HUD_SHOCKWAVE_POWERUP"), 5);
  EXPECT_EQ(economy(buying).find("purchases")->items().size(), 1u);
  EXPECT_TRUE(economy(dump("bought.json")).find("purchases")->items().empty());
  EXPECT_EQ(storedInt("HUD_SHOCKWAVE_POWERUP"), 5);
  EXPECT_EQ(storedInt("HUD_GOLD"), 700);
}

}  // namespace
}  // namespace host::testing
