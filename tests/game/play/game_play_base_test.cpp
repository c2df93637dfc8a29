/*
 * Plays the play layer through whole stages in a scene with a physics world and checks energy,
 * stage start, checkpoints, pause, bonus guns and the change of stage. One double stands in for
 * both the zombie layer and the in-game menu and counts the calls it notes in a single map. The
 * fixture fills those two seams before it makes the layer; a test then starts a game, calls the
 * layer directly, steps frames and reads the outcome back from the layer, the game manager, the
 * HUD bar, the stored keys, the sounds and the call counts. The counts add up over a test, so
 * tests that play several stages compare against an earlier count or clear the map.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/app/director.h"
#include "engine/base/ref.h"
#include "engine/platform/random.h"
#include "engine/scene/label.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/sprite.h"
#include "field_fixture.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_field_seams.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_game_play_bubble_texts.h"
#include "game/play/tmorl_parallax_bg.h"
#include "game/play/tmorl_player.h"
#include "game/play/tmorl_theme.h"

namespace gt_testing {
namespace {

// The zombie layer and the in-game menu as the play field calls them: every call noted by name.
class NotingZombiesAndMenu final : public TMorlFieldZombies, public TMorlFieldMenu {
public:
  engine::Node* createZombieLayer() override { return nullptr; }
  void createIntroZombie() override {}
  void pushIntroZombie() override {}
  void createGameZombie() override { note("createGameZombie"); }
  void backToMainmenu() override {}
  void gamePaused() override { note("zombies.gamePaused"); }
  void gameResume() override { note("zombies.gameResume"); }
  void gameCompleted() override {}
  // An empty list, so whoever asks for zombies near a point finds none.
  std::vector<engine::Node*> getAllZombie(engine::Vec2, float) const override { return {}; }

  void showUIForGame() override { note("showUIForGame"); }
  void hideUIForGame() override {}
  void updateWave() override { note("updateWave"); }
  void updateZombieGravetally() override {}
  void addUIForBonusGun(enumGunType gun, int bullets, bool visible) override {
    // The arguments become part of the key, with the gun as its enum number: GUN_PLASMA with 25
    // bullets, not visible, is noted as "addUIForBonusGun 6 25 inactive". A test that looks up
    // this key thereby checks the arguments as well as the count.
    note("addUIForBonusGun " + std::to_string(gun) + " " + std::to_string(bullets) + (visible ? " shown" : " inactive"));
  }
  void updateBullectCount(int) override {}
  void playPowerupAddAnimation(int, enumHUDTypes) override {}
  void playHandAnimation() override { note("playHandAnimation"); }
  void showUIForTutorial(enumHUDTypes) override {}
  void showRevivePopup() override { note("showRevivePopup"); }
  void reviveAnimationCallback() override {}

  // A name not seen before starts at 0, so its first call makes it 1. For the same reason a test
  // can read the count of a call that never came and get 0.
  void note(const std::string& call) { ++calls[call]; }
  std::map<std::string, int> calls;
};

// The play layer in the scene, with its zombie layer and menu noting every call, and the HUD.
class GamePlayBaseTest : public FieldTest {
protected:
  void SetUp() override {
    FieldTest::SetUp();
    // Both seams get the same object, so zombie and menu calls land in one map. They are filled
    // before the layer is made, so a call made while it is being set up would be counted too.
    TMorlFieldSeams::zombies().fill(&noted_);
    TMorlFieldSeams::menu().fill(&noted_);
    hud_ = QvortalisHUDManager::getHUD();
    layer_ = TMorlGamePlayBase::getGamePlayLayer();
    scene()->addChild(layer_, 4);
  }
  void TearDown() override {
    // The layer goes first, while the seams still have a receiver. The seams are emptied next,
    // because they hold plain pointers to noted_, which dies with the fixture.
    TMorlGamePlayBase::destroyInstance();
    TMorlFieldSeams::clear();
    FieldTest::TearDown();
  }

  // The energy the HUD's bar shows, in per cent.
  float energyShown() const { return hud_->getEnergyBar()->getPercentage(); }
  // Frames until `done` holds, at most `seconds`; whether it came to hold.
  template <class F>
  bool runUntil(F done, float seconds) {
    // The condition is tested before each step, so one that already holds costs no frame.
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      frame(kFrame);
    }
    // The last frame of the loop may have made it true, so it is tested once more.
    return done();
  }
  // How often the player has turned into a zombie, read from the stored user defaults rather than
  // from the layer, so it shows what was saved.
  double turnedIntoZombie() {
    return QvortalisUserDefault::getInstance()->getDoubleForKey(QvortalisStoredKeys::kPlayerTurnIntoZombie);
  }
  // Starts a game on `stage` as the in-game menu does and plays it up to the start of the stage
  // (the intro run hands on at once; the bubble takes at most 2 s).
  void startGameOn(int stage) {
    // The stage has to be selected before uiForGameMenu, which starts the game from the selected
    // checkpoint.
    gameManager()->setSelectedCheckPoint(stage);
    layer_->uiForGameMenu();
    // Long enough for either way a stage opens: 2.0 s with a bubble, 1.5 s without. The stage has
    // therefore been running for about 0.1 s or 0.6 s when this returns, and the energy drain with
    // it.
    runFor(2.1f);
  }
  // Clears the stage before `stage` in the running game (`asItClears` runs in that step) and plays
  // on to the start of `stage`.
  void reachStage(int stage, const std::function<void()>& asItClears = [] {}) {
    // Clearing a stage raises the wave count by one, so reaching stage 5 means setting 4 here and
    // letting gameCompletedAction make it 5.
    gameManager()->setWaveCount(stage - 1);
    layer_->gameCompletedAction();
    // Runs before any frame passes, so whatever it does falls into the same step as the clearing.
    asItClears();
    // The count to beat is taken here because earlier stages of the same game have already added
    // to it.
    const int started = calls["createGameZombie"];
    // A failed ASSERT leaves this helper but not the test that called it, which goes on with its
    // next line.
    ASSERT_TRUE(runUntil([&] { return calls["createGameZombie"] > started; }, 12.0f)) << "stage " << stage;
    ASSERT_EQ(gameManager()->getWaveCount(), stage);
  }
  std::string storedCheckPoints() const {
    return QvortalisUserDefault::getInstance()->getStringForKey(QvortalisStoredKeys::kCheckPoints);
  }
  // Looks through the layer's direct children only, not deeper. The pointers are not owned and
  // hold good only while the layer keeps those sprites, so use them before the next frame.
  std::vector<engine::Sprite*> spritesShowing(const char* frame) const {
    std::vector<engine::Sprite*> found;
    // A throwaway sprite supplies the frame object for the name. The comparison below is by
    // pointer, so it relies on sprites of the same frame name sharing one frame object.
    engine::SpriteFrame* wanted = engine::Sprite::createWithSpriteFrameName(frame)->getSpriteFrame();
    for (engine::Node* child : layer_->getChildren())
      if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->getSpriteFrame() == wanted)
        found.push_back(sprite);
    return found;
  }

  NotingZombiesAndMenu noted_;
  // A short name for the map inside noted_. It is declared after noted_ because members are
  // initialised in order of declaration.
  std::map<std::string, int>& calls = noted_.calls;
  engine::RefPtr<QvortalisHUDManager> hud_;
  TMorlGamePlayBase* layer_ = nullptr;
};

// --- energy -------------------------------------------------------------------------------------

TEST_F(GamePlayBaseTest, EnergyDrainsAndIsCappedAtTheMaximum) {
  startGameOn(1);
  float start = layer_->getCurrentEnergyLevel();
  // Stage 1 opens with a bubble, which ends after 2.0 of the 2.1 s played, so about 0.1 point has
  // drained by now.
  EXPECT_NEAR(start, 100, 0.2) << "the releaser drains one point a second from the stage's start";
  layer_->changeEnergyValue(-0.5f);
  layer_->changeEnergyValue(-10);
  // No frame runs between these calls, so the drain cannot disturb the sums. From about 99.9, the
  // two losses leave 89.4; adding 15 would give 104.4, which is cut to 100.
  EXPECT_FLOAT_EQ(layer_->getCurrentEnergyLevel(), start - 10.5f);
  EXPECT_FLOAT_EQ(energyShown(), start - 10.5f);
  layer_->changeEnergyValue(15);
  EXPECT_FLOAT_EQ(layer_->getCurrentEnergyLevel(), 100) << "capped";
  layer_->changeEnergyValue(15);
  EXPECT_FLOAT_EQ(layer_->getCurrentEnergyLevel(), 100);
  EXPECT_FALSE(gameManager()->getGameFailure());
}

TEST_F(GamePlayBaseTest, HitFromFiveBelowZeroLeavesZeroCountsOnceAndFailsOnce) {
  startGameOn(1);
  // Adding the difference to the wanted level sets it exactly, whatever has drained so far.
  layer_->changeEnergyValue(5 - layer_->getCurrentEnergyLevel());
  ASSERT_FLOAT_EQ(layer_->getCurrentEnergyLevel(), 5);
  double before = turnedIntoZombie();
  // 5 - 20 would be -15; the level stops at 0, and this one call also counts the transformation,
  // pauses the game and stops the physics world.
  layer_->changeEnergyValue(-20);
  EXPECT_FLOAT_EQ(layer_->getCurrentEnergyLevel(), 0);
  EXPECT_DOUBLE_EQ(turnedIntoZombie(), before + 1);
  EXPECT_TRUE(gameManager()->getGameFailure());
  EXPECT_TRUE(gameManager()->getGamePaused());
  EXPECT_FLOAT_EQ(world_->getSpeed(), 0);
  EXPECT_TRUE(layer_->getFailedByZombie());
  EXPECT_EQ(calls["zombies.gamePaused"], 1);

  // More hits on the failed game: still 0, no second count, no second failure.
  layer_->changeEnergyValue(-3);
  // False names the other reason for failing, the one the broken barrel test uses. The flag
  // staying true below shows that the second report changed nothing.
  layer_->stopActionsForGameFailed(false);
  EXPECT_FLOAT_EQ(layer_->getCurrentEnergyLevel(), 0);
  EXPECT_DOUBLE_EQ(turnedIntoZombie(), before + 1);
  EXPECT_TRUE(layer_->getFailedByZombie()) << "the first failure stays the reason";
  EXPECT_EQ(calls["zombies.gamePaused"], 1);

  // The failure shows the dead face once and then offers the revive.
  layer_->gameFailedAction(0);
  // The repeated call must add neither a second face nor a second sound.
  layer_->gameFailedAction(0);
  EXPECT_EQ(spritesShowing("TMorl_UI_OldManFaceIcons_Dead").size(), 1u);
  EXPECT_EQ(sounds_.count("Player/MC_Zombie_Face"), 1);
  runFor(1.6f);
  EXPECT_EQ(calls["showRevivePopup"], 1);
  EXPECT_TRUE(spritesShowing("TMorl_UI_OldManFaceIcons_Dead").empty());
}

TEST_F(GamePlayBaseTest, BrokenBarrelShowsTheSadFace) {
  startGameOn(1);
  // Fails the game without an energy loss. The reason passed here decides which face
  // gameFailedAction shows, and the stored zombie count must stay at 0.
  layer_->stopActionsForGameFailed(false);
  layer_->gameFailedAction(0);
  EXPECT_EQ(spritesShowing("TMorl_UI_OldManFaceIcons_Sad").size(), 1u);
  EXPECT_EQ(sounds_.count("Player/MC_Sad_Face"), 1);
  EXPECT_DOUBLE_EQ(turnedIntoZombie(), 0);
}

TEST_F(GamePlayBaseTest, NoEnergyLossDuringAPowerupButGainsStillCount) {
  startGameOn(1);
  layer_->changeEnergyValue(80 - layer_->getCurrentEnergyLevel());
  layer_->activatePowerup(1);
  ASSERT_TRUE(layer_->getIsPowerupActive());
  // Losses are dropped whole while the power-up runs, even one far larger than the level. The
  // gains below still count and still meet the cap: 80 + 15 + 15 would be 110 and ends at 100.
  layer_->changeEnergyValue(-50);
  layer_->changeEnergyValue(-1000);
  EXPECT_FLOAT_EQ(layer_->getCurrentEnergyLevel(), 80);
  EXPECT_FALSE(gameManager()->getGameFailure());
  layer_->changeEnergyValue(15);
  layer_->changeEnergyValue(15);
  EXPECT_FLOAT_EQ(layer_->getCurrentEnergyLevel(), 100);
  runFor(2.0f);
  EXPECT_FLOAT_EQ(layer_->getCurrentEnergyLevel(), 100) << "no drain while the power-up runs";
  layer_->powerupCompleted();
  EXPECT_FALSE(layer_->getIsPowerupActive());
  EXPECT_FALSE(gameManager()->getGamePaused()) << "the stage goes on";
  layer_->changeEnergyValue(-1);
  EXPECT_FLOAT_EQ(layer_->getCurrentEnergyLevel(), 99);
}

TEST_F(GamePlayBaseTest, ReviveRefillsTheEnergy) {
  startGameOn(1);
  layer_->changeEnergyValue(-200);
  layer_->gameFailedAction(0);
  // Set on purpose, so that the check after gameRevive proves the revive clears it.
  layer_->setUserTapped(true);
  layer_->gameRevive();
  EXPECT_FLOAT_EQ(layer_->getCurrentEnergyLevel(), 100);
  EXPECT_FLOAT_EQ(energyShown(), 100);
  EXPECT_FALSE(layer_->getUserTapped());
  EXPECT_FALSE(layer_->getFailureHandled());
  EXPECT_EQ(sounds_.count("UI/Recover_MC_Barrel"), 1);
}

// --- the start of a stage -----------------------------------------------------------------------

std::vector<engine::Node*> bubbles(engine::Node* layer) {
  std::vector<engine::Node*> found;
  for (engine::Node* child : layer->getChildren())
    for (engine::Node* inner : child->getChildren())
      if (dynamic_cast<engine::Label*>(inner)) found.push_back(child);
  return found;
}

// The text of the first label in the bubble, or an empty string if it has none.
std::string bubbleText(engine::Node* bubble) {
  for (engine::Node* inner : bubble->getChildren())
    if (auto* label = dynamic_cast<engine::Label*>(inner)) return label->getString();
  return "";
}

TEST_F(GamePlayBaseTest, StageOneAlwaysSpeaksOneOfItsNineLines) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    engine::setRandomSeed(seed);
    gameManager()->setSelectedCheckPoint(1);
    layer_->uiForGameMenu();
    // One frame has to pass before the bubble can be looked for.
    frame(kFrame);
    std::vector<engine::Node*> shown = bubbles(layer_);
    ASSERT_EQ(shown.size(), 1u) << "seed " << seed;
    std::string text = bubbleText(shown[0]);
    bool known = false;
    // Which line comes depends on the seed, so the text only has to match one of the table's
    // entries.
    for (int i = 0; i < kFirstStageBubbleCount; ++i) known |= text == getFirstStageBubbleText(i);
    EXPECT_TRUE(known) << text;
    EXPECT_EQ(shown[0]->getLocalZOrder(), 31);
    EXPECT_EQ(shown[0]->getAnchorPoint(), (engine::Vec2{0.1f, 0.1f}));
    EXPECT_EQ(shown[0]->getPosition(), layer_->getCurrentPlayerPosition());
    // 1.5 s on show, 0.5 s fading, then the stage starts.
    runFor(1.9f);
    EXPECT_EQ(bubbles(layer_).size(), 1u);
    runFor(0.2f);
    EXPECT_TRUE(bubbles(layer_).empty());
    EXPECT_TRUE(gameManager()->getGameStarted());
  }
  EXPECT_EQ(sounds_.countStartingWith("Player/MC_bubble_fx_"), 6);
}

TEST_F(GamePlayBaseTest, LaterStagesSpeakAboutHalfTheTime) {
  int spoke = 0;
  constexpr int kGames = 40;
  for (int game = 0; game < kGames; ++game) {
    // Fixed seeds make the 40 draws the same on each run. The bounds below are strict: more than
    // 10 and fewer than 30 games must speak.
    engine::setRandomSeed(100 + game);
    gameManager()->setSelectedCheckPoint(5);
    layer_->uiForGameMenu();
    frame(kFrame);
    std::vector<engine::Node*> shown = bubbles(layer_);
    if (!shown.empty()) {
      ++spoke;
      std::string text = bubbleText(shown[0]);
      bool known = false;
      for (int i = 0; i < kLaterStageBubbleCount; ++i) known |= text == getLaterStageBubbleText(i);
      EXPECT_TRUE(known) << text;
    }
    runFor(2.1f);
    EXPECT_TRUE(gameManager()->getGameStarted());
  }
  EXPECT_GT(spoke, kGames / 4);
  EXPECT_LT(spoke, 3 * kGames / 4);
}

TEST_F(GamePlayBaseTest, WithoutABubbleTheStageStartsAfterOneAndAHalfSeconds) {
  // A seed whose later stage starts without a bubble.
  gameManager()->setSelectedCheckPoint(4);
  // Tries seeds from 1 upwards until a start shows no bubble, and fails the test if none up to 63
  // does.
  for (std::uint64_t seed = 1;; ++seed) {
    ASSERT_LT(seed, 64u);
    engine::setRandomSeed(seed);
    layer_->uiForGameMenu();
    frame(kFrame);
    if (bubbles(layer_).empty()) break;
    // A start that spoke is played to its end, and its calls are forgotten so that the count below
    // begins at 0.
    runFor(2.1f);
    calls.clear();
  }
  // With the one frame already run, 1.4 s stays short of the 1.5 s wait, and the 0.2 s after it
  // goes past.
  runFor(1.4f);
  EXPECT_EQ(calls["createGameZombie"], 0);
  runFor(0.2f);
  EXPECT_EQ(calls["createGameZombie"], 1);
  EXPECT_FALSE(gameManager()->getGamePaused());
}

TEST_F(GamePlayBaseTest, BubbleTextsKeepTheirTypography) {
  EXPECT_EQ(getLaterStageBubbleText(6), "Should avoid \nbecoming a zombie.. \nit\u2019s eww..");
  EXPECT_EQ(getLaterStageBubbleText(7), "Merry\u00AD-go-\u00ADround... \nshooting zombies!");
  EXPECT_EQ(getFirstStageBubbleText(8), "Gonna aim for a \n 1000 Gravetally score");
  EXPECT_EQ(getLaterStageBubbleText(21), "Gotta check if \nany humans are \n present on FB!");
  // An index just past the last line gives an empty string instead of reading beyond the table.
  EXPECT_EQ(getLaterStageBubbleText(22), "");
  EXPECT_EQ(pickBubbleText(1, 9 + 4), getFirstStageBubbleText(4));
  EXPECT_EQ(pickBubbleText(2, 22 * 3 + 5), getLaterStageBubbleText(5));
}

// --- checkpoints --------------------------------------------------------------------------------

TEST_F(GamePlayBaseTest, AFifthStageBecomesACheckPointTheFirstTimeAGameReachesIt) {
  startGameOn(1);
  ASSERT_EQ(calls["playHandAnimation"], 1) << "the game's first stage shows the hand";
  reachStage(5);
  // In the stored form each checkpoint is followed by a ">", the last one included.
  EXPECT_EQ(storedCheckPoints(), "1>5>");
  EXPECT_EQ(gameManager()->getAllCheckPoint(), (std::vector<int>{1, 5}));
  EXPECT_EQ(gameManager()->getSelectedCheckPoint(), 5) << "a retry starts there";
  EXPECT_EQ(calls["playHandAnimation"], 1) << "a checkpoint reached in play opens like any stage";

  reachStage(6);
  EXPECT_EQ(storedCheckPoints(), "1>5>") << "stage 6 is no checkpoint";

  // A later game, started from stage 1, reaches stage 5 again, with a bonus gun picked up as
  // stage 4 cleared: it is lent for the stage, not rented.
  gameManager()->setSelectedCheckPoint(1);
  layer_->uiForGameMenu();
  runFor(2.1f);
  // The gun is picked up in the clearing step of stage 4, so it is kept back and handed over when
  // stage 5 starts.
  reachStage(5, [&] {
    layer_->setInGameGunPower(GUN_SONAR, 5);
    layer_->addInGameBonusGun();
  });
  // Reaching stage 5 again must not add a second 5 to the stored list or to the manager's.
  EXPECT_EQ(storedCheckPoints(), "1>5>");
  EXPECT_EQ(gameManager()->getAllCheckPoint(), (std::vector<int>{1, 5}));
  EXPECT_TRUE(gameManager()->getHasBonusGun());
  EXPECT_EQ(gameManager()->getPlayerGun(), GUN_SONAR);
  EXPECT_EQ(gameManager()->getGiftGun(), GUN_DRUNKARD) << "the rented gun stays";
}

TEST_F(GamePlayBaseTest, TheGuidedGameRecordsNoCheckPoint) {
  startGameOn(1);
  layer_->setHasTutorial(true);
  // Stage 5 would be recorded in an ordinary game, so the tutorial flag is what holds it back
  // here.
  gameManager()->setWaveCount(5);
  layer_->showCheckPointPopup();
  layer_->setHasTutorial(false);
  EXPECT_EQ(storedCheckPoints(), "1>");
  EXPECT_EQ(gameManager()->getMaxCheckPoint(), 1);
}

// --- pause and resume ---------------------------------------------------------------------------

TEST_F(GamePlayBaseTest, PauseAndResumeDoNotRestartTheStage) {
  startGameOn(3);
  ASSERT_EQ(calls["createGameZombie"], 1);
  int stage = gameManager()->getWaveCount();
  // A level well below 100 makes a reset visible: a restarted stage would put the energy back to
  // the maximum.
  layer_->changeEnergyValue(70 - layer_->getCurrentEnergyLevel());
  layer_->setUserTapped(true);
  gameManager()->setGamePaused(true);
  layer_->gamePausedAction();
  EXPECT_FALSE(layer_->getUserTapped()) << "a pause lets go of the finger";
  EXPECT_EQ(calls["zombies.gamePaused"], 1);
  runFor(3.0f);
  EXPECT_FLOAT_EQ(layer_->getCurrentEnergyLevel(), 70) << "no drain while paused";
  layer_->gameResumeAction();
  gameManager()->setGamePaused(false);
  runFor(3.0f);
  EXPECT_EQ(calls["zombies.gameResume"], 1);
  EXPECT_EQ(calls["createGameZombie"], 1) << "no new zombies";
  EXPECT_EQ(calls["showUIForGame"], 1);
  EXPECT_EQ(gameManager()->getWaveCount(), stage);
  EXPECT_LT(layer_->getCurrentEnergyLevel(), 100) << "the energy was not reset for a new stage";
  EXPECT_TRUE(gameManager()->getGameStarted());
}

// --- bonus guns ---------------------------------------------------------------------------------

TEST_F(GamePlayBaseTest, BonusGunPickedUpAsTheStageClearsIsCarriedOver) {
  startGameOn(2);
  // The last zombie died in this very step.
  layer_->gameCompletedAction();
  layer_->setInGameGunPower(GUN_PLASMA, 25);
  layer_->addInGameBonusGun();
  // Between stages the gun is announced to the menu as inactive and marked as pending; the switch
  // itself must wait for the next stage.
  EXPECT_EQ(calls["addUIForBonusGun 6 25 inactive"], 1);
  EXPECT_TRUE(layer_->getRetryBonusPending());
  EXPECT_EQ(layer_->getRetryBonusKind(), 2);
  EXPECT_EQ(layer_->getBonusGun(), GUN_PLASMA);
  EXPECT_FALSE(gameManager()->getHasBonusGun()) << "not switched to during the stage change";
  EXPECT_EQ(sounds_.count("Player/MC_Gun_Toggle"), 0);
}

TEST_F(GamePlayBaseTest, BonusGunPickedUpInPlayIsTakenAtOnce) {
  startGameOn(2);
  // Two bullets, so the gun is used up by the second reduceBullectCount and the first must leave
  // it in hand.
  layer_->setInGameGunPower(GUN_SONAR, 2);
  layer_->addInGameBonusGun();
  EXPECT_EQ(calls["addUIForBonusGun 4 2 shown"], 1);
  EXPECT_FALSE(layer_->getRetryBonusPending());
  EXPECT_TRUE(gameManager()->getHasBonusGun());
  EXPECT_EQ(gameManager()->getPlayerGun(), GUN_SONAR);
  EXPECT_EQ(sounds_.count("Player/MC_Gun_Toggle"), 1);
  // Two shots, then the player's own gun is back.
  layer_->reduceBullectCount();
  EXPECT_TRUE(gameManager()->getHasBonusGun());
  layer_->reduceBullectCount();
  EXPECT_FALSE(gameManager()->getHasBonusGun());
  EXPECT_EQ(gameManager()->getPlayerGun(), GUN_DRUNKARD);
}

// --- a cleared stage ----------------------------------------------------------------------------

TEST_F(GamePlayBaseTest, ClearedStageKicksTheBarrelOnToTheNextStageAndTheme) {
  engine::setRandomSeed(7);
  startGameOn(2);
  ASSERT_EQ(calls["createGameZombie"], 1);
  // Both backgrounds are remembered now because the stage change swaps their roles; comparing the
  // pointers later proves that they are reused, not made anew.
  TMorlParallaxBG* first = layer_->getCurrentBG();
  TMorlParallaxBG* second = layer_->getNextBG();
  layer_->gameCompletedAction();
  // The wave count goes up at once, long before the next stage's zombies are made.
  EXPECT_EQ(gameManager()->getWaveCount(), 3);
  EXPECT_TRUE(gameManager()->getGamePaused());
  EXPECT_EQ(layer_->getEnergyReleaseEffect(), nullptr);

  runFor(0.55f);
  EXPECT_EQ(spritesShowing("TMorl_UI_OldManFaceIcons_Happy").size(), 1u);
  EXPECT_EQ(sounds_.count("Player/MC_Happy_Face"), 1);
  runFor(1.5f);
  EXPECT_TRUE(spritesShowing("TMorl_UI_OldManFaceIcons_Happy").empty());
  EXPECT_EQ(sounds_.count("Player/MC_FlipKick_Barrel"), 1) << "the fallback jump has begun";

  // The jump lands (0.975 s) and the player's kick ends in kickBarrelAnimationCompleted.
  ASSERT_TRUE(runUntil([&] { return !spritesShowing("Player_Kick_Effect").empty(); }, 2.5f));
  runFor(0.55f);  // the barrel slides out
  EXPECT_FALSE(first->getBarrel()->isVisible());
  EXPECT_TRUE(second->isVisible()) << "the next background scrolls in";
  EXPECT_EQ(sounds_.count("Player/Screen_Slide_To_Next_Wave"), 1);
  runFor(0.75f);  // the scroll and the jump
  EXPECT_EQ(layer_->getCurrentBG(), second);
  EXPECT_EQ(layer_->getNextBG(), first);
  EXPECT_EQ(second->getPosition(), (engine::Vec2{0, 0}));
  EXPECT_EQ(second->getLocalZOrder(), -1);
  EXPECT_EQ(first->getLocalZOrder(), -2);
  EXPECT_FALSE(first->isVisible());
  // The old background is parked more than a screen's width to the right, ready for the next
  // change: a width of 480 gives 600.
  EXPECT_FLOAT_EQ(first->getPositionX(), visibleSize().width / 0.8f);
  EXPECT_EQ(calls["updateWave"], 1);

  // 1.05 s for the barrel to come in and wait, then the same 2.1 s that covers a stage start with
  // or without a bubble.
  runFor(1.05f + 2.1f);  // the barrel comes in and waits, then the next stage starts
  EXPECT_TRUE(second->getBarrel()->isVisible());
  EXPECT_EQ(second->getBarrel()->getPosition(), screen(0.5f, 0.5f));
  // One call from startGameOn and one from the new stage.
  EXPECT_EQ(calls["createGameZombie"], 2);
  EXPECT_FALSE(gameManager()->getGamePaused());
  EXPECT_NE(layer_->getEnergyReleaseEffect(), nullptr);
}

TEST_F(GamePlayBaseTest, BarrelLifeCarriesOverToTheNextStage) {
  startGameOn(2);
  layer_->getCurrentBarrel()->reduceBarrelLife(50);
  // Taking 50 leaves 50, so neither a full nor an empty barrel can pass for the carried value.
  ASSERT_EQ(layer_->getCurrentBarrel()->getLifeValue(), 50);
  layer_->gameCompletedAction();
  ASSERT_TRUE(runUntil([&] { return !spritesShowing("Player_Kick_Effect").empty(); }, 5.0f));
  runFor(0.55f);
  // The backgrounds have not swapped yet at this moment, so the barrel of the coming stage is
  // still the next one, and it must already hold the carried life.
  EXPECT_EQ(layer_->getNextBarrel()->getLifeValue(), 50);
}

}  // namespace
}  // namespace gt_testing
