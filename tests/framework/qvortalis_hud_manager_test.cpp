/*
 * Checks the in-game display against the sprite sheet and a running scene: its layout, the energy
 * bar and its red blink, the coin purse, and the slides that bring both in from above the top
 * edge. The fixture builds the display afresh for each test and steps time in sixtieth-second
 * frames, so positions and colours are read at known moments. Many tests ask for a state, run past
 * the length of its slide and then look at height, depth, visibility and whether the purse takes
 * taps. Sounds go to a recorder, whose count tells an accepted tap from an ignored one.
 */
#include "framework/qvortalis_hud_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/tmorl_game_services.h"
#include "engine/events/event_dispatcher.h"
#include "engine/files/file_utils.h"
#include "engine/gfx/font_cache.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/state_fixture.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/play/tmorl_field_display_hooks.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/tmorl_game_manager.h"
#include "support/recording_sound_player.h"

namespace gt_testing {
namespace {

using engine::Vec2;

// One step of simulated time; a wait of 0.3 s is 18 of them.
constexpr float kFrame = 1.0f / 60;

// The display as the base scene holds it: made by getHUD() and added to the running scene at
// z 10, over the game's manager, the UI sheet and the sound manager (recording what it plays).
class HUDTest : public GameStateTest {
protected:
  // An ASSERT that fails here returns early and leaves hud null, yet gtest still calls TearDown(),
  // which is why TearDown() tests hud before using it. The resource root and the sheet have to be
  // in place before getHUD(), because the display is built from frames looked up by name.
  void SetUp() override {
    GameStateTest::SetUp();
    const char* resources = std::getenv("GT_RESOURCES");
    ASSERT_NE(resources, nullptr) << "the tests read the generated sheets from GT_RESOURCES";
    previousRoot_ = engine::FileUtils::getInstance()->getResourceRoot();
    engine::FileUtils::getInstance()->setResourceRoot(resources);
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/plist/UI/GameUI1.plist"));
    // The sound manager is given the address of a fixture member, so TearDown() has to take it
    // back before the fixture is destroyed.
    QVortalisSoundManager::setSoundPlayer(&sounds);
    TMorlGameManager::getInstance();
    hud = QvortalisHUDManager::getHUD();
    EXPECT_EQ(hud->getParent(), nullptr) << "the base scene adds the display, not getHUD";
    scene()->addChild(hud, QvortalisHUDManager::kNormalZ);
  }
  // Open touches are cancelled first, while the nodes that may have claimed them still exist. The
  // popup manager is destroyed here because a tap on the purse can create it.
  void TearDown() override {
    engine::Director::getInstance()->getEventDispatcher()->cancelAllTouches();
    QvortalisPopupManager::destroyInstance();
    if (hud) hud->removeFromParent();
    // The pool may still hold a reference after the node has left the scene. Draining it lets the
    // destructor run, and the check on existingHUD() depends on that.
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(QvortalisHUDManager::existingHUD(), nullptr) << "the destructor forgets the instance";
    TMorlGameManager::destroyInstance();
    GameStateTest::TearDown();
    QVortalisSoundManager::setSoundPlayer(nullptr);
    engine::FileUtils::getInstance()->setResourceRoot(previousRoot_);
    engine::FontCache::destroyInstance();
  }

  // Takes fractions of the screen: a height of 0.925 is where the purse rests, and 1.2 lies a
  // fifth of a screen above the top edge.
  static Vec2 screen(float fx, float fy) { return TMorlGameManager::getInstance()->getScreenPosition(fx, fy); }
  // Rounds up to whole frames, less a small tolerance for float error: 0.1 s is 6 frames, and
  // without the 1e-3 a quotient such as 6.0000005 would become 7.
  void runFor(float seconds) { frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-3f)), kFrame); }
  // An action takes its first step at the frame after it was run: `seconds` of it, plus that frame.
  void runActionFor(float seconds) {
    runFor(seconds);
    frame(kFrame);
  }
  QvortalisCustomButton& coin() const { return *hud->getCoinButton(); }
  engine::Sprite& container() const { return *hud->getContainer(); }
  float coinHeight() const { return coin().getPositionY(); }
  bool addSignShown() const { return coin().getSlotSprite(QvortalisHUDManager::kAddSignSlot)->isVisible(); }
  // Presses and releases at the centre of the purse, converted from its own space to the world, so
  // the tap follows the purse wherever it has slid.
  void tapCoin() {
    Vec2 p = coin().convertToWorldSpace({coin().getContentSize().width / 2, coin().getContentSize().height / 2});
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->touchesBegan(1, p);
    dispatcher->touchesEnded(1, p);
  }
  // Each comparison adds 0 or 1. An accepted tap on the purse plays this sound once, so the result
  // equals the number of accepted taps.
  int buttonSounds() const {
    int n = 0;
    for (const std::string& file : sounds.played) n += file == "res/sound/UI/Generic_Button_FX.mp3";
    return n;
  }

  RecordingSoundPlayer sounds;
  // The scene holds the display once it is added. A test that removes it itself has to set this to
  // null, or TearDown() would use a dead pointer.
  QvortalisHUDManager* hud = nullptr;

private:
  std::string previousRoot_;
};

// Reads the display before any show call, so these are the values it is built with: both parts
// wait at 1.2 of the screen height and the purse takes no taps.
TEST_F(HUDTest, IsBuiltHiddenAboveTheTopEdge) {
  EXPECT_EQ(QvortalisHUDManager::getHUD(), hud) << "one instance";
  EXPECT_EQ(QvortalisHUDManager::existingHUD(), hud);

  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
  EXPECT_EQ(container().getSpriteFrame(), cache->getSpriteFrameByName("TMorl_UI_Ingame_Icons_Container"));
  EXPECT_EQ(container().getParent(), hud);
  EXPECT_EQ(container().getAnchorPoint(), Vec2(0, 0.5f));
  EXPECT_EQ(container().getPosition(), screen(0.05f, 1.2f));
  EXPECT_FLOAT_EQ(container().getScale(), 0.85f);
  engine::Size frame = container().getContentSize();

  engine::ProgressBar* bar = hud->getEnergyBar();
  EXPECT_EQ(bar->getParent(), &container());
  EXPECT_EQ(bar->getLocalZOrder(), -1);
  EXPECT_EQ(bar->getPosition(), Vec2(frame.width / 2, frame.height / 2));
  EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
  EXPECT_EQ(bar->getSprite()->getSpriteFrame(), cache->getSpriteFrameByName("Hero_energy_bar_Yellowish"));

  engine::Sprite* heart = hud->getHeart();
  EXPECT_EQ(heart->getParent(), &container());
  EXPECT_EQ(heart->getLocalZOrder(), 1);
  EXPECT_FLOAT_EQ(heart->getScale(), 1.2f);
  EXPECT_EQ(heart->getSpriteFrame(), cache->getSpriteFrameByName("TMorl_UI_IngameIcon_Heart"));
  // The negative x puts the heart's position left of the frame's edge: a heart 100 units wide is
  // placed at -7.5.
  EXPECT_FLOAT_EQ(heart->getPositionX(), -0.075f * heart->getContentSize().width);
  EXPECT_FLOAT_EQ(heart->getPositionY(), frame.height / 2);

  QvortalisCustomButton& purse = coin();
  engine::Size size = purse.getContentSize();
  EXPECT_EQ(purse.getParent(), hud);
  EXPECT_EQ(purse.getNormalFrameName(0), "TMorl_UI_Ingame_Icons_Container");
  EXPECT_EQ(purse.getNormalFrameName(1), "TMorl_Ingame_UI_Icons_Coin");
  EXPECT_EQ(purse.getNormalFrameName(2), "TMorl_Ingame_UI_Icons_Add");
  EXPECT_EQ(purse.getSlotFrame(2, QvortalisCustomButton::kSelectedImage),
            cache->getSpriteFrameByName("TMorl_Ingame_UI_Icons_AddClick"));
  EXPECT_FLOAT_EQ(purse.getPositionX(), screen(0.95f, 0).x - size.width / 2);
  EXPECT_FLOAT_EQ(purse.getPositionY(), screen(0, 1.2f).y);
  EXPECT_FALSE(purse.getUserInteractionEnable());
  EXPECT_EQ(purse.getButtonType(), TOUCH_OBJECT_SCENE);
  EXPECT_TRUE(purse.hasTarget());
  EXPECT_FLOAT_EQ(purse.getScale(), 0.85f);
  EXPECT_EQ(purse.getUserTouchArea(), engine::Size(size.width * 2, size.height * 2));
  // Both icons are placed past the purse's own edges: with a width of 200 the coin is at x = -20
  // and the add sign at x = 226.
  EXPECT_EQ(purse.getChildPosition(1), Vec2(size.width * -0.1f, size.height * 0.5f));
  EXPECT_EQ(purse.getChildPosition(2), Vec2(size.width * 1.13f, size.height * 0.5f));
  ASSERT_EQ(purse.getLabelCount(), 1);
  // The single label is fetched as number 1, so label numbers do not start at 0 as the slot
  // numbers do.
  engine::Label* count = purse.getLabel(1);
  EXPECT_EQ(count->getString(), "100") << "a fresh install's coins";
  EXPECT_EQ(count->getFontFile(), "res/fonts/Boogaloo-Regular.otf");
  EXPECT_FLOAT_EQ(count->getFontSize(), 35);
  EXPECT_EQ(count->getTextColor(), engine::Color4B(255, 255, 255, 255));
  EXPECT_EQ(count->getAnchorPoint(), Vec2(0, 0.5f));
  EXPECT_EQ(count->getPosition(), Vec2(size.width * 0.15f, size.height * 0.5f));
}

// The limit itself belongs to the blinking side: 30 blinks and 30.5 does not. Values outside 0 to
// 100 are shown clamped, so -20 shows 0 and blinks, while 150 shows 100 and stays steady.
TEST_F(HUDTest, EnergyIsClampedAndBlinksAtThirtyOrBelow) {
  struct Case {
    float value;
    float shown;
    bool blinks;
  };
  // Blinking and steady values alternate, so each steady one has to stop the blink started by the
  // value before it.
  const Case cases[] = {{30, 30, true},  {30.5f, 30.5f, false}, {-20, 0, true}, {150, 100, false},
                        {0, 0, true},    {100, 100, false},     {10, 10, true}, {64, 64, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    hud->updateEnergy(c.value);
    EXPECT_FLOAT_EQ(hud->getEnergyBar()->getPercentage(), c.shown);
    EXPECT_EQ(hud->isBlinking(), c.blinks);
    // Nine frames let a blink move the colour away from white; for a steady value they show that
    // no leftover action tints the bar again.
    runFor(0.15f);  // into the red
    if (!c.blinks) {
      EXPECT_EQ(hud->getEnergyBar()->getColor(), engine::colors::white) << "stopping restores white";
    }
  }
}

// A low value reported again has to leave the running blink alone. If each call started it afresh,
// the tint would fall back to its beginning at every frame and the bar would hardly leave white.
TEST_F(HUDTest, UpdatingEveryFrameKeepsOneSteadyBlink) {
  hud->updateEnergy(10);
  engine::Action* blink = hud->getEnergyBar()->getActionByTag(QvortalisHUDManager::kRedBlinkTag);
  ASSERT_NE(blink, nullptr);
  for (int i = 0; i < 18; ++i) {  // 0.3 s of updates
    hud->updateEnergy(10);
    frame(kFrame);
    EXPECT_EQ(hud->getEnergyBar()->getActionByTag(QvortalisHUDManager::kRedBlinkTag), blink);
  }
  // The loop shows that the tagged action stays the same one; the count shows that no other action
  // was stacked beside it.
  EXPECT_EQ(hud->getEnergyBar()->getNumberOfRunningActions(), 1u);
  engine::Color3B red = hud->getEnergyBar()->getColor();
  EXPECT_GE(red.r, 250);
  EXPECT_LE(red.g, 20) << "the tint reached red: the blink was not restarted at each update";
  // The 18 frames above took the tint from white to red and these 18 take it back, so a full blink
  // lasts about 0.6 s.
  runFor(0.3f);
  EXPECT_GE(hud->getEnergyBar()->getColor().g, 235) << "and went back to white";
}

TEST_F(HUDTest, ResetEnergyFillsTheBarAndStopsEverything) {
  hud->updateEnergy(5);
  // At 0.2 s the tint is part of the way to red, so the white seen next comes from the reset and
  // not from the blink's own return.
  runFor(0.2f);
  hud->resetEnergy();
  EXPECT_FLOAT_EQ(hud->getEnergyBar()->getPercentage(), 100);
  EXPECT_FALSE(hud->isBlinking());
  EXPECT_EQ(hud->getEnergyBar()->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(hud->getEnergyBar()->getColor(), engine::colors::white);
  hud->stopRedBlinkAnimation();  // nothing running: nothing to do
  EXPECT_EQ(hud->getEnergyBar()->getColor(), engine::colors::white);
}

TEST_F(HUDTest, ThePlayLayerReachesTheEnergyThroughItsHooksWhileTheDisplayLives) {
  installFieldDisplayHooks();
  TMorlFieldHooks& hooks = TMorlGamePlayBase::fieldHooks();
  hooks.updateEnergy(20);
  EXPECT_FLOAT_EQ(hud->getEnergyBar()->getPercentage(), 20);
  EXPECT_TRUE(hud->isBlinking());
  hooks.resetEnergy();
  EXPECT_FLOAT_EQ(hud->getEnergyBar()->getPercentage(), 100);

  // Ends the display early while the hooks stay installed. The null stops TearDown() from removing
  // it again, and the drain runs its destructor, so the two hook calls below really meet no
  // display.
  hud->removeFromParent();
  hud = nullptr;
  engine::AutoreleasePool::current().drain();
  hooks.updateEnergy(20);  // no display: nothing to show it on
  hooks.resetEnergy();
  uninstallFieldDisplayHooks();
}

// Follows the burst's scale from 0.35 to 1.0 over 0.2 s and down to 0.8 over the next 0.1 s; a
// fade of 0.1 s then ends with the burst leaving the frame.
TEST_F(HUDTest, TheHeartBurstGrowsFadesAndGoes) {
  std::size_t before = container().getChildrenCount();
  hud->addHeartEnergyAnimation();
  ASSERT_EQ(container().getChildrenCount(), before + 1);
  // The call does not hand the burst back, so it is found as the container's sprite child that is
  // not the heart.
  engine::Sprite* burst = nullptr;
  for (engine::Node* child : container().getChildren())
    if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite != hud->getHeart()) burst = sprite;
  ASSERT_NE(burst, nullptr);
  engine::RefPtr<engine::Sprite> keep(burst);  // read after it has removed itself
  EXPECT_EQ(burst->getSpriteFrame(),
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("TMorl_UI_IngameIcon_HeartEnergy"));
  EXPECT_EQ(burst->getPosition(), hud->getHeart()->getPosition());
  EXPECT_EQ(burst->getLocalZOrder(), 1);
  EXPECT_FLOAT_EQ(burst->getScale(), 0.35f);
  runActionFor(0.2f);
  EXPECT_NEAR(burst->getScale(), 1.0f, 0.01f);
  runFor(0.1f);
  EXPECT_NEAR(burst->getScale(), 0.8f, 0.01f);
  runFor(0.1f);
  // One frame beyond the timed steps covers the removal that follows the fade.
  frame(kFrame);
  EXPECT_EQ(burst->getOpacity(), 0) << "faded out";
  EXPECT_EQ(burst->getParent(), nullptr) << "and removed itself";
  EXPECT_EQ(container().getChildrenCount(), before);
}

// setCoins() adds to the balance instead of replacing it: 100 + 25 gives 125, and 125 - 100 gives
// 25. The label is read after a refresh, first a direct one and then one through the services.
TEST_F(HUDTest, TheCoinCountFollowsTheCoins) {
  TMorlGameManager::getInstance()->setCoins(25);
  hud->updateHUDCoin();
  EXPECT_EQ(coin().getLabel(1)->getString(), "125");
  // The game's services refresh the display whenever the coins change.
  TMorlGameManager::getInstance()->setCoins(-100);
  TMorlGameServices services;
  services.refreshHUDCoins();
  EXPECT_EQ(coin().getLabel(1)->getString(), "25");
}

// The target takes its height from the purse's resting place and its x from the coin icon, so
// coins sent off before or during the slide head for the same point.
TEST_F(HUDTest, CoinsFlyToWhereThePurseRestsWhenShown) {
  Vec2 hidden = hud->getHUDCoinPosition();
  EXPECT_FLOAT_EQ(hidden.y, screen(0, 0.925f).y) << "the purse is above the screen, the target is not";
  engine::Sprite* icon = coin().getSlotSprite(QvortalisHUDManager::kCoinIconSlot);
  EXPECT_FLOAT_EQ(hidden.x, coin().convertToWorldSpace(icon->getPosition()).x);
  hud->playAppearAnimation();
  runFor(0.1f);
  EXPECT_EQ(hud->getHUDCoinPosition(), hidden) << "also while it slides in";
}

TEST_F(HUDTest, MenuStatesHideTheDisplayReadyToSlideIn) {
  // Slides the display in, which also enables the purse, and then raises its depth, so that the
  // positions, the depth and the shut purse checked below have to be restored by
  // showHUDForMainMenu().
  hud->playAppearAnimation();
  runFor(0.5f);
  hud->setLocalZOrder(45);
  hud->showHUDForMainMenu();
  EXPECT_FALSE(container().isVisible());
  EXPECT_TRUE(coin().isVisible());
  EXPECT_TRUE(addSignShown());
  EXPECT_EQ(hud->getLocalZOrder(), 10);
  EXPECT_EQ(container().getPosition(), screen(0.05f, 1.2f));
  EXPECT_FLOAT_EQ(coinHeight(), screen(0, 1.2f).y);
  EXPECT_FALSE(coin().getUserInteractionEnable());
  // The main menu shows the purse alone; the game menu brings the energy frame back.
  hud->showHUDForGameMenu();
  EXPECT_TRUE(container().isVisible());
}

// The purse is still shut after 12 frames and open after 18. Sliding out shuts it at once, before
// another frame has run.
TEST_F(HUDTest, TheAppearSlideEnablesThePurseOnlyAfterItHasLanded) {
  float x = coin().getPositionX();
  hud->showHUDForGameMenu();
  hud->playAppearAnimation();
  runFor(0.2f);
  EXPECT_FALSE(coin().getUserInteractionEnable());
  runFor(0.1f);
  EXPECT_TRUE(coin().getUserInteractionEnable());
  EXPECT_NEAR(container().getPositionY(), screen(0, 0.93f).y, 0.01f);
  EXPECT_FLOAT_EQ(container().getPositionX(), screen(0.05f, 0).x);
  EXPECT_NEAR(coinHeight(), screen(0, 0.925f).y, 0.01f);
  EXPECT_FLOAT_EQ(coin().getPositionX(), x) << "the purse only moves up and down";

  hud->playDisappearAnimation();
  EXPECT_FALSE(coin().getUserInteractionEnable());
  runFor(0.3f);
  EXPECT_NEAR(container().getPositionY(), screen(0, 1.2f).y, 0.01f);
  EXPECT_NEAR(coinHeight(), screen(0, 1.2f).y, 0.01f);
}

// At 0.1 s the step that enables the purse is still waiting. If the slide out left it in place,
// the purse would be enabled above the screen, and the 0.5 s wait is long enough for that to show.
TEST_F(HUDTest, SlidingOutCancelsAPendingReenable) {
  hud->playAppearAnimation();
  runFor(0.1f);
  hud->playDisappearAnimation();
  runFor(0.5f);
  EXPECT_FALSE(coin().getUserInteractionEnable());
  EXPECT_NEAR(coinHeight(), screen(0, 1.2f).y, 0.01f);
}

TEST_F(HUDTest, DepthsForTheInGameMenuPanels) {
  hud->pushHUDBack();
  EXPECT_EQ(hud->getLocalZOrder(), 5);
  hud->pushHUDFront();
  EXPECT_EQ(hud->getLocalZOrder(), 10);
}

// The types fall into three groups. For revive, power-up and gun select the purse slides in with
// its add sign and takes taps; for the result, the coins store and the reward video it slides in
// without the sign and stays shut; for the others it stays above the screen.
TEST_F(HUDTest, OverAPopupThePurseIsTappableOnlyWhereItCanOpenTheStore) {
  struct Case {
    enumPopupTypes type;
    bool shows;
    bool addSign;
    bool tappable;
  };
  const Case cases[] = {
      {POPUP_REVIVE, true, true, true},         {POPUP_BUY_POWERUP, true, true, true},
      {POPUP_GUN_SELECT, true, true, true},     {POPUP_GAME_RESULT, true, false, false},
      {POPUP_COINS_STORE, true, false, false},  {POPUP_REWARD_VIDEO, true, false, false},
      {POPUP_PAUSE, false, true, false},        {POPUP_CREDITS, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(getPopupTypeName(c.type));
    hud->showHUDForGameMenu();
    // Hidden on purpose before each round, so a sign seen afterwards was turned on by
    // showHUDForPopup() itself.
    coin().setChildVisible(QvortalisHUDManager::kAddSignSlot, false);
    hud->showHUDForPopup(c.type);
    EXPECT_EQ(addSignShown(), c.addSign);
    runFor(0.3f);
    EXPECT_EQ(coin().getUserInteractionEnable(), c.tappable);
    if (!c.shows) {
      EXPECT_EQ(hud->getLocalZOrder(), 10) << "any other type changes nothing more";
      EXPECT_TRUE(container().isVisible());
      EXPECT_FLOAT_EQ(coinHeight(), screen(0, 1.2f).y);
      continue;
    }
    EXPECT_EQ(hud->getLocalZOrder(), 101);
    EXPECT_FALSE(container().isVisible());
    EXPECT_TRUE(coin().isVisible());
    // With this touch type the purse answers while the game is paused. hideHUDForPopup() has to
    // give back the scene type, or the purse would go on answering during a pause.
    EXPECT_EQ(coin().getButtonType(), TOUCH_OBJECT_POPUP);
    EXPECT_NEAR(coinHeight(), screen(0, 0.925f).y, 0.01f);

    hud->hideHUDForPopup();
    EXPECT_EQ(hud->getLocalZOrder(), 10);
    EXPECT_EQ(coin().getButtonType(), TOUCH_OBJECT_SCENE);
    runActionFor(0.2f);
    EXPECT_NEAR(coinHeight(), screen(0, 1.2f).y, 0.01f);
    EXPECT_EQ(container().getPosition(), screen(0.05f, 1.2f)) << "the energy frame does not move";
  }
}

// After 6 frames the purse is still shut and the tap is ignored; after 18 it is open. The pause
// does not block it here, unlike the purse of the menus.
TEST_F(HUDTest, OverTheReviveOfferThePurseOpensTheStoreWhileTheGameIsPaused) {
  TMorlGameManager::getInstance()->setGamePaused(true);
  hud->showHUDForPopup(POPUP_REVIVE);
  runFor(0.1f);
  tapCoin();
  EXPECT_EQ(buttonSounds(), 0) << "not tappable before 0.25 s";
  runFor(0.2f);
  tapCoin();
  EXPECT_EQ(buttonSounds(), 1);
  EXPECT_TRUE(coin().getUserInteractionEnable()) << "the purse re-enables itself";
  // SetUp() creates no popup manager, so the fact that one exists now shows that the tap reached
  // it.
  EXPECT_NE(QvortalisPopupManager::existingInstance(), nullptr) << "the popup manager was asked for the store";
}

TEST_F(HUDTest, OverTheCoinsStoreThePurseCannotReopenIt) {
  hud->showHUDForPopup(POPUP_COINS_STORE);
  // Twice the 0.25 s after which the purse opens over the revive offer, so an enabling step that
  // was still waiting would have run by the tap.
  runFor(0.5f);
  tapCoin();
  EXPECT_EQ(buttonSounds(), 0);
  EXPECT_EQ(QvortalisPopupManager::existingInstance(), nullptr);
}

// The two taps differ only in the pause flag. With the scene touch type the purse ignores the
// first and answers the second as soon as the pause is lifted.
TEST_F(HUDTest, ThePausedGameKeepsTheMenuPurseShut) {
  hud->playAppearAnimation();
  runFor(0.3f);
  TMorlGameManager::getInstance()->setGamePaused(true);
  tapCoin();
  EXPECT_EQ(buttonSounds(), 0);
  TMorlGameManager::getInstance()->setGamePaused(false);
  tapCoin();
  EXPECT_EQ(buttonSounds(), 1);
}

// The energy frame comes in from step 2 and the purse from step 4. The purse shows its count but
// has no add sign and takes no taps, even after its slide has ended.
TEST_F(HUDTest, TheTutorialShowsTheDisplayStepByStep) {
  struct Case {
    int step;
    bool frame;
    bool purse;
  };
  const Case cases[] = {{0, false, false}, {1, false, false}, {2, true, false},
                        {3, true, false},  {4, true, true},   {6, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // Puts both parts back above the top edge, so a step cannot pass on the slide made by the step
    // before it.
    hud->showHUDForGameMenu();
    hud->playTutoruialAnimation(c.step);
    EXPECT_EQ(hud->getLocalZOrder(), 45);
    EXPECT_EQ(container().isVisible(), c.frame);
    EXPECT_EQ(coin().isVisible(), c.purse);
    runActionFor(0.3f);
    EXPECT_FALSE(coin().getUserInteractionEnable());
    if (c.frame) {
      EXPECT_NEAR(container().getPositionY(), screen(0, 0.93f).y, 0.01f);
    }
    if (c.purse) {
      EXPECT_FALSE(addSignShown());
      EXPECT_NEAR(coinHeight(), screen(0, 0.925f).y, 0.01f);
    }
  }
}

}  // namespace
}  // namespace gt_testing
