// The base scene through a whole launch: what shows while the sheets load, the host traffic of a
// launch, the play field behind the menu, the notice tags and their analytics events across
// launches, the Back key, background and foreground, touches, the display-scene protocol and the
// screen capture.
#include "app/qvortalis_scene.h"

#include "app/tmorl_splash_animaiton.h"
#include "game/tmorl_mt_green_fog.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener_touch.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/store/user_default.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_network_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/menus/qvortalis_main_menu_scene.h"
#include "game/play/tmorl_coin_base.h"
#include "game/play/tmorl_energy_base.h"
#include "game/play/tmorl_fog_layer.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/tmorl_game_manager.h"
#include "support/game/launched_game.h"

namespace gt_testing {
namespace {

namespace keys = QvortalisStoredKeys;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The host methods called so far, by name, in order.
std::vector<std::string> methodNames(const host::TestHost& host) {
  // Only the name of each call is kept, and repeated calls stay repeated, so a matcher such as
  // ElementsAre on the result fixes the number and order of host calls as well as their presence.
  std::vector<std::string> names;
  for (const host::TestHostCall& call : host.calls()) names.push_back(call.method);
  return names;
}

using BaseSceneLaunch = LaunchedGameTest;

TEST_F(BaseSceneLaunch, TheSplashImageFillsTheVisibleHeightWithLoadingOnItUntilTheUIIsBuilt) {
  // 1280 x 720 crops the design area to (0, 96) + 1024 x 576.
  launch({}, {1280, 720});
  // No frame has been stepped yet, so addUI has not run and the scan sees the children the scene
  // has straight after launch. If several were sprites the last one would win.
  engine::Sprite* splash = nullptr;
  for (engine::Node* child : base().getChildren()) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) splash = sprite;
  }
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->getLocalZOrder(), 6);
  float imageHeight = splash->getContentSize().height;
  ASSERT_GT(imageHeight, 0) << "SplashImage.png is a generated resource";
  // The frame is 1280 wide over a 1024 design, a factor of 1.25, so 720 pixels show 720 / 1.25 =
  // 576 points, and (768 - 576) / 2 = 96 points are cut at the bottom and at the top. The image is
  // scaled to fit exactly those 576 points and centred on them, at y = 96 + 288 = 384.
  float s = 576.0f / imageHeight;
  EXPECT_FLOAT_EQ(splash->getScale(), s);
  EXPECT_FLOAT_EQ(splash->getPositionX(), 512);
  EXPECT_FLOAT_EQ(splash->getPositionY(), 96 + 288);

  ASSERT_EQ(splash->getChildrenCount(), 1u);
  auto* loading = dynamic_cast<engine::Label*>(splash->getChildren()[0]);
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->getString(), "Loading");
  EXPECT_EQ(loading->getFontFile(), "res/fonts/Boogaloo-Regular.otf");
  EXPECT_EQ(loading->getFontSize(), 30);
  EXPECT_EQ(loading->getHorizontalAlignment(), engine::TextHAlignment::Left);
  EXPECT_EQ(loading->getAnchorPoint().x, 0);
  EXPECT_EQ(loading->getAnchorPoint().y, 0.5f);
  EXPECT_FLOAT_EQ(loading->getScale(), s + 1);
  EXPECT_FLOAT_EQ(loading->getPositionX(), 0);  // 0.5 x s x visible origin x
  // The label is a child of the splash sprite, so its position is measured in the unscaled image
  // and not in design points. For an image 1152 high, s is 0.5 and the expected y is 1152 - 0.5 x
  // 96 = 1104.
  EXPECT_FLOAT_EQ(loading->getPositionY(), imageHeight - s * 96);

  // The reference is taken before addUI runs, because the sprite is read again after it has left
  // the scene. Without it the next two checks could touch a deleted sprite, and the count of 1
  // shows that nothing else still holds it.
  engine::RefPtr<engine::Sprite> keep(splash);
  frames(kFramesToUI);
  EXPECT_EQ(splash->getParent(), nullptr) << "addUI takes the splash image away";
  EXPECT_EQ(splash->getReferenceCount(), 1u) << "only this test keeps it";
}

TEST_F(BaseSceneLaunch, RunsAsTheOneSceneWithAWorldWithoutGravity) {
  launch();
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), &base());
  auto* world = base().getPhysicsWorld<engine::PhysicsWorld>();
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->getGravity().x, 0);
  EXPECT_EQ(world->getGravity().y, 0);
  EXPECT_EQ(world->getSpeed(), 1);
  EXPECT_EQ(TMorlGameManager::getInstance()->getParent(), &base());
}

TEST_F(BaseSceneLaunch, TheScreenTypeIsNoneUntilAddUIMakesTheMainMenuCurrent) {
  launch();
  EXPECT_EQ(base().getCurrentScreenType(), SCENE_NONE);
  EXPECT_EQ(base().getCurrentScene(), nullptr);
  // At 60 frames a second 29 frames are about 0.483 s, just short of the wait. The next step takes
  // off these 29, since kFramesToUI is counted from the launch.
  frames(29);  // loadUI waits 0.5 s after the first frame
  EXPECT_EQ(base().getCurrentScreenType(), SCENE_NONE);
  frames(kFramesToUI - 29);
  EXPECT_EQ(base().getCurrentScreenType(), SCENE_MAIN_MENU);
  ASSERT_NE(base().getCurrentScene(), nullptr);
  EXPECT_EQ(base().getCurrentScene()->getParent(), &base());
  EXPECT_EQ(base().getCurrentScene()->getLocalZOrder(), 6);
}

TEST_F(BaseSceneLaunch, AddUIPutsThePlayFieldSmallBehindTheMenuWithItsReleasersInTheScene) {
  launch();
  EXPECT_EQ(TMorlGamePlayBase::getExistingGamePlayLayer(), nullptr) << "nothing of the field before addUI";
  frames(kFramesToUI);
  TMorlGamePlayBase* field = TMorlGamePlayBase::getExistingGamePlayLayer();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->getParent(), &base());
  EXPECT_EQ(field->getLocalZOrder(), 4);
  EXPECT_FLOAT_EQ(field->getScale(), 0.2f);
  EXPECT_FALSE(field->getFogLayer()->isVisible()) << "uiForMainMenu hides the fog";
  // The energy and coin bases belong to the scene although they are reached through the field, so
  // the field's scale of 0.2 does not shrink them. Their order 11 is compared with the scene's
  // other children: above the menu at 6 and the HUD at 10, below the splash at 30 and the popups
  // at 100.
  EXPECT_EQ(field->getEnergyBase()->getParent(), &base());
  EXPECT_EQ(field->getEnergyBase()->getLocalZOrder(), 11);
  EXPECT_EQ(field->getCoinBase()->getParent(), &base());
  EXPECT_EQ(field->getCoinBase()->getLocalZOrder(), 11);
  EXPECT_EQ(field->getPlayer(), nullptr) << "the old man comes with the first stage";
}

TEST_F(BaseSceneLaunch, TheFirstFrameLoadsTheNineSheetsInOrderAndReportsToAnalytics) {
  launch();
  // These two calls are made during the launch itself, before a frame is stepped. The same list is
  // compared again after one frame, so the one name it has gained by then must come from that
  // frame.
  EXPECT_THAT(methodNames(hostCalls()), ElementsAre("dismissLoader", "getAppVersion"));
  frames(1);
  for (const char* sheet :
       {"res/plist/BG/GamePlayBG1.plist", "res/plist/GamePlay/GamePlayer1.plist", "res/plist/UI/GameUI1.plist",
        "res/plist/Zombie/GameBossZombie1.plist", "res/plist/Zombie/GameBossZombie2.plist",
        "res/plist/Zombie/GameNormalZombie1.plist", "res/plist/Zombie/GameMediumZombie1.plist",
        "res/plist/Zombie/GamePitZombie1.plist", "res/plist/GamePlay/GamePowerup1.plist"}) {
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet)) << sheet;
  }
  EXPECT_THAT(methodNames(hostCalls()), ElementsAre("dismissLoader", "getAppVersion", "setCustomerId"));
}

TEST_F(BaseSceneLaunch, TheEndOfTheSplashMarksTheGameLaunchedAndTellsTheHost) {
  launch();
  frames(kFramesToUI);
  EXPECT_FALSE(TMorlGameManager::getInstance()->getGameLaunched()) << "the splash is playing";
  EXPECT_THAT(analyticsEvents(), IsEmpty());
  // Both constants count frames from the launch, so the frames already stepped are taken off.
  // Stepping the full count again would run far past the end of the splash and could let later
  // host calls into the exact list below.
  frames(kFramesToSplashEnd - kFramesToUI);
  EXPECT_TRUE(TMorlGameManager::getInstance()->getGameLaunched());
  EXPECT_THAT(methodNames(hostCalls()),
              ElementsAre("dismissLoader", "getAppVersion", "setCustomerId", "checkForLoggedIn", "checkForDeclined",
                          "checkIfAppOpenedThroughPushNotification", "addEventAnalytics", "appNextGameLaunched"));
  EXPECT_THAT(analyticsEvents(), ElementsAre("Game launched"));
  for (const host::TestHostCall& call : hostCalls().calls()) EXPECT_TRUE(call.mainThread) << call.method;
}

TEST_F(BaseSceneLaunch, AddUIBuildsTheLayersOfTheRunAroundTheMainMenu) {
  launch();
  frames(kFramesToUI);
  QvortalisBaseDisplayScene* menu = base().getCurrentScene();
  ASSERT_NE(dynamic_cast<QvortalisMainMenuScene*>(menu), nullptr);
  EXPECT_EQ(menu->getLocalZOrder(), 6);
  TMorlSplashAnimaiton* splash = base().getSplashLayer();
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->getParent(), &base());
  EXPECT_EQ(splash->getLocalZOrder(), 30);
  ASSERT_NE(TMorlMTGreenFog::existingFogLayer(), nullptr);
  EXPECT_EQ(TMorlMTGreenFog::existingFogLayer()->getParent(), &base());
  EXPECT_EQ(TMorlMTGreenFog::existingFogLayer()->getLocalZOrder(), 5);
  ASSERT_NE(QvortalisHUDManager::existingHUD(), nullptr);
  EXPECT_EQ(QvortalisHUDManager::existingHUD()->getParent(), &base());
  EXPECT_EQ(QvortalisHUDManager::existingHUD()->getLocalZOrder(), 10);
  ASSERT_NE(QvortalisPopupManager::existingInstance(), nullptr);
  EXPECT_EQ(QvortalisPopupManager::existingInstance()->getParent(), &base());
  EXPECT_EQ(QvortalisPopupManager::existingInstance()->getLocalZOrder(), 100);
}

TEST_F(BaseSceneLaunch, TheSplashEndStartsTheMenusLaunchAppearanceAndTheLateServices1point4sIntoIt) {
  launch();
  frames(kFramesToUI);
  while (!TMorlGameManager::getInstance()->getGameLaunched()) frames(1);
  // The loop above waits on the launched flag and not on a frame count, so the times below are
  // measured from the frame in which the splash handed over.
  auto* menu = dynamic_cast<QvortalisMainMenuScene*>(base().getCurrentScene());
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->getCameFromGame()) << "the launch appearance ran";
  ASSERT_NE(menu->getPlayButton(), nullptr) << "it built the menu";
  // The manager is looked up afresh at each call because it may not exist until the late services
  // start. A missing manager counts as not watching, so the lambda can be used on both sides of
  // that moment.
  auto watching = [] {
    QvortalisNetworkManager* watch = QvortalisNetworkManager::existingInstance();
    return watch && watch->getStatus().hasDelegate;
  };
  // The two waits bracket the 1.4 s delay: the first check falls at 1.3 s and the second at 1.5 s,
  // which leaves about six frames of slack on either side.
  seconds(1.3);
  EXPECT_FALSE(watching());
  seconds(0.2);
  EXPECT_TRUE(watching()) << "the late services started the network watch";
  EXPECT_TRUE(menu->getPlayButton()->getUserInteractionEnable()) << "the buttons are in";
}

TEST_F(BaseSceneLaunch, WithoutAHostSideTheLaunchSkipsItsHostCalls) {
  // Every method name in the table is marked as unregistered, so a host method added to
  // QvortalisHostMethods::all is covered here without a change to this test.
  host::TestHostConfig none;
  for (const QvortalisHostMethodKey& key : QvortalisHostMethods::all) none.unregistered.insert(std::string(key.name));
  launch(none);
  frames(kFramesToMenu);
  EXPECT_TRUE(hostCalls().calls().empty());
  EXPECT_EQ(base().getCurrentScreenType(), SCENE_MAIN_MENU);
  EXPECT_TRUE(TMorlGameManager::getInstance()->getGameLaunched());
  EXPECT_FALSE(QvortalisUserDefault::getInstance()->getBoolForKey(keys::kGameLaunchedNotification));
}

// --- notice tags ---------------------------------------------------------------------------------

struct TagCase {
  // The number the host gives for the notice that opened the app. The two flags below say which
  // pair of keys must exist afterwards; the keys of a pair are expected together or not at all.
  int tag;
  bool rewardKeys;  // "Game Opened by Push Notification" and "Tag Of the Push Notification"
  bool launchKeys;  // "Game Launched Notification" and "Current Tag Notification"
};

class NoticeTagOfALaunch : public LaunchedGameTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(NoticeTagOfALaunch, IsStoredUnderTheKeysItsRangeSelects) {
  const TagCase& c = GetParam();
  launchAndBuildUI(openedByNotice(c.tag));
  // The plain store is asked with hasKey because a missing key has to be told apart from one
  // written as false or 0. The values themselves are read through QvortalisUserDefault, and just
  // for the pairs that should be there.
  engine::UserDefault& store = *engine::UserDefault::getInstance();
  EXPECT_EQ(store.hasKey(keys::kOpenedByPushNotification), c.rewardKeys);
  EXPECT_EQ(store.hasKey(keys::kTagOfPushNotification), c.rewardKeys);
  EXPECT_EQ(store.hasKey(keys::kGameLaunchedNotification), c.launchKeys);
  EXPECT_EQ(store.hasKey(keys::kCurrentTagNotification), c.launchKeys);
  QvortalisUserDefault& stored = *QvortalisUserDefault::getInstance();
  if (c.rewardKeys) {
    EXPECT_TRUE(stored.getBoolForKey(keys::kOpenedByPushNotification));
    EXPECT_EQ(stored.getIntForKey(keys::kTagOfPushNotification), c.tag);
  }
  if (c.launchKeys) {
    EXPECT_TRUE(stored.getBoolForKey(keys::kGameLaunchedNotification));
    EXPECT_EQ(stored.getIntForKey(keys::kCurrentTagNotification), c.tag);
  }
  EXPECT_THAT(analyticsEvents(), ElementsAre("Game launched")) << "this launch's own tag is reported next time";
}

// The cases sit on the edges of the ranges. From 100 up both pairs are written, from 1 to 99 the
// launch pair alone, and 0 or less writes neither. So 100 must be found under both tag keys, while
// 99 is found under the current tag and leaves the reward keys absent.
INSTANTIATE_TEST_SUITE_P(Tags, NoticeTagOfALaunch,
                         ::testing::Values(TagCase{150, true, true}, TagCase{100, true, true},
                                           TagCase{1099, true, true}, TagCase{99, false, true},
                                           TagCase{5, false, true}, TagCase{1, false, true},
                                           TagCase{0, false, false}, TagCase{-7, false, false}));

// What an earlier launch left in the store, and the event the next launch should make of it. An
// empty event means that the first frame must send nothing.
struct StoredTagCase {
  bool launchedFlag;
  int storedTag;
  std::optional<std::string> event;
};

class NoticeTagOfAnEarlierLaunch : public LaunchedGameTest, public ::testing::WithParamInterface<StoredTagCase> {};

TEST_P(NoticeTagOfAnEarlierLaunch, SendsItsEventOnTheFirstFrameBeforeGameLaunched) {
  const StoredTagCase& c = GetParam();
  // The two keys are written before the launch, since the event is already expected after its
  // first frame. A value stored later would come too late for that report.
  QvortalisUserDefault& stored = *QvortalisUserDefault::getInstance();
  stored.setBoolForKey(c.launchedFlag, keys::kGameLaunchedNotification);
  stored.setIntForKey(c.storedTag, keys::kCurrentTagNotification);
  launch();
  frames(1);
  if (c.event) {
    EXPECT_THAT(analyticsEvents(), ElementsAre(*c.event));
  } else {
    EXPECT_THAT(analyticsEvents(), IsEmpty());
  }
  // One frame has been stepped already, so this goes one frame past the end of the splash. The
  // last event is compared, and not the whole list, because the cases with a tag event hold two
  // entries by now and the others one.
  frames(kFramesToSplashEnd);
  // back() on an empty list is undefined, so the test has to stop here if nothing was sent.
  ASSERT_FALSE(analyticsEvents().empty());
  EXPECT_EQ(analyticsEvents().back(), "Game launched");
  EXPECT_EQ(stored.getIntForKey(keys::kCurrentTagNotification), c.storedTag) << "nothing clears the tag";
}

// 299 and 300 stand on either side of the end of a range that has an event, and 1 has one while 2
// does not. The last case repeats 1099 with the flag off: the tag alone sends nothing, both the
// flag and a known tag are needed.
INSTANTIATE_TEST_SUITE_P(
    Tags, NoticeTagOfAnEarlierLaunch,
    ::testing::Values(StoredTagCase{true, 2, std::nullopt}, StoredTagCase{true, 5, std::nullopt},
                      StoredTagCase{true, 299, "PN On Weekends Guns"}, StoredTagCase{true, 300, std::nullopt},
                      StoredTagCase{true, 1099, "PN On Power Up"}, StoredTagCase{true, 1, "PN After 2 Days"},
                      StoredTagCase{false, 1099, std::nullopt}));

// A launch reports the stored tag first and stores its own afterwards, so each tag shows up one
// launch late. 1013 is stored by the first launch and reported by the second, whose answer of 0
// leaves it in place. The third reports 1013 once more and then stores 3, which the fourth
// reports. The lists hold the events of the current launch alone.
TEST_F(LaunchedGameTest, ALaunchFromANoticeIsReportedAtEveryLaterLaunch) {
  launchAndBuildUI(openedByNotice(1013));
  EXPECT_THAT(analyticsEvents(), ElementsAre("Game launched"));
  shutDown();

  launchAndBuildUI();  // an ordinary launch: the host answers 0
  EXPECT_THAT(analyticsEvents(), ElementsAre("PN On Power Up", "Game launched"));
  shutDown();

  launchAndBuildUI(openedByNotice(3));
  EXPECT_THAT(analyticsEvents(), ElementsAre("PN On Power Up", "Game launched"));
  shutDown();

  launchAndBuildUI();
  EXPECT_THAT(analyticsEvents(), ElementsAre("PN Free Coin Available", "Game launched"));
  QvortalisUserDefault& stored = *QvortalisUserDefault::getInstance();
  EXPECT_EQ(stored.getIntForKey(keys::kTagOfPushNotification), 1013) << "only tags over 99 touch the reward keys";
}

// --- the Back key --------------------------------------------------------------------------------

struct BackCase {
  engine::PlatformKey first;
  engine::PlatformKey second;
  // The wait between the end of the first press and the start of the second. Each press steps two
  // frames of its own, so from release to release about 1/30 s is added: 1.9 becomes about 1.93 s,
  // still inside the window, and 2.1 becomes about 2.13 s, outside it.
  double secondsBetween;
  bool quits;
};

class BackKey : public LaunchedGameTest, public ::testing::WithParamInterface<BackCase> {
protected:
  // The press and the release each get a frame of their own, so the loop handles them one after
  // the other. It is the release that counts, so leaving it out would keep the click count where
  // it was.
  void press(engine::PlatformKey key) {
    loop().keyPressed(key);
    frames(1);
    loop().keyReleased(key);
    frames(1);
  }
};

TEST_P(BackKey, ASecondPressWithinTwoSecondsQuitsWithStatusZeroLaterOnlyRearms) {
  const BackCase& c = GetParam();
  launchAndBuildUI();
  press(c.first);
  EXPECT_EQ(base().getBackButtonClickCount(), 1);
  EXPECT_FALSE(loop().isEnding()) << "the first press only arms the window";
  seconds(c.secondsBetween);
  press(c.second);
  EXPECT_EQ(loop().isEnding(), c.quits);
  if (c.quits) {
    EXPECT_EQ(loop().getExitCode(), 0);
    // The loop is ending, so the case stops here; the steps below are for a late second press and
    // need a loop that still runs.
    return;
  }
  // A count of 1 and not 2 shows that the first window had closed and set the count back to 0
  // before this press arrived.
  EXPECT_EQ(base().getBackButtonClickCount(), 1) << "the late press armed the window again";
  seconds(1.0);
  press(c.second);
  EXPECT_TRUE(loop().isEnding()) << "a press within the new window quits";
  EXPECT_EQ(loop().getExitCode(), 0);
}

// Back and Backspace are mixed in both orders because they share one count: a press of one can be
// completed by the other. The gaps of 1.9 and 2.1 s lie close to the two-second limit on either
// side.
INSTANTIATE_TEST_SUITE_P(
    Presses, BackKey,
    ::testing::Values(BackCase{engine::PlatformKey::Back, engine::PlatformKey::Back, 0.0, true},
                      BackCase{engine::PlatformKey::Back, engine::PlatformKey::Back, 1.0, true},
                      BackCase{engine::PlatformKey::Backspace, engine::PlatformKey::Back, 1.9, true},
                      BackCase{engine::PlatformKey::Back, engine::PlatformKey::Backspace, 2.1, false},
                      BackCase{engine::PlatformKey::Back, engine::PlatformKey::Back, 3.0, false}));

TEST_F(LaunchedGameTest, TheBackWindowClosesByItselfAfterTwoSeconds) {
  launchAndBuildUI();
  // A release with no press before it is enough to arm the window, which is the other half of the
  // rule that a press alone does not count.
  loop().keyReleased(engine::PlatformKey::Back);
  frames(1);
  EXPECT_EQ(base().getBackButtonClickCount(), 1);
  // With the frame already stepped this makes about 1.92 s, just before the window closes; the
  // next 0.2 s carry it to about 2.12 s, just after.
  seconds(1.9);
  EXPECT_EQ(base().getBackButtonClickCount(), 1);
  seconds(0.2);
  EXPECT_EQ(base().getBackButtonClickCount(), 0);
}

TEST_F(LaunchedGameTest, KeyPressesWithoutTheirReleaseDoNotCount) {
  launchAndBuildUI();
  for (int i = 0; i < 3; ++i) {
    loop().keyPressed(engine::PlatformKey::Back);
    frames(1);
  }
  EXPECT_EQ(base().getBackButtonClickCount(), 0);
  EXPECT_FALSE(loop().isEnding());
}

// --- background and foreground -------------------------------------------------------------------

TEST_F(LaunchedGameTest, GoingToTheBackgroundTwicePausesOnceComingBackTwiceResumesOnce) {
  launchAndBuildUI();
  // The launch may have moved these counters already, so the test compares differences from here
  // on and not the totals.
  int pauses = sound.effectPauses, resumes = sound.effectResumes, preloads = sound.effectPreloads;

  loop().enteredBackground();
  EXPECT_TRUE(base().getDidEnterBackground());
  EXPECT_FALSE(engine::Director::getInstance()->isAnimating()) << "the frame loop stops first";
  // How many pauses one trip to the background makes is measured and not fixed, so the test does
  // not depend on how many parts of the game pause their sound. It must be above 0, or the
  // comparison with the second call would prove nothing.
  int pausesOfOneCall = sound.effectPauses - pauses;
  EXPECT_GT(pausesOfOneCall, 0);
  // The handler is called on the scene directly, past the loop, so that a second call surely
  // reaches it. What is tested is the scene's own guard against a repeated call.
  base().handleApplicationEnterBackground();
  EXPECT_EQ(sound.effectPauses - pauses, pausesOfOneCall) << "a second background call pauses nothing";

  loop().enteredForeground();
  EXPECT_FALSE(base().getDidEnterBackground());
  EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
  int resumesOfOneCall = sound.effectResumes - resumes;
  EXPECT_GT(resumesOfOneCall, 0);
  EXPECT_GT(sound.effectPreloads, preloads) << "coming back preloads all sounds first";
  int preloadsAfter = sound.effectPreloads;
  base().handleApplicationEnterForeground();
  EXPECT_EQ(sound.effectResumes - resumes, resumesOfOneCall) << "a second foreground call resumes nothing";
  EXPECT_EQ(sound.effectPreloads, preloadsAfter);
  EXPECT_EQ(sound.effectPauses - pauses, pausesOfOneCall);
}

TEST_F(LaunchedGameTest, ComingBackBeforeTheSplashHasEndedResumesNothing) {
  launch();
  // Five frames are about 0.08 s, well inside the 0.5 s wait of loadUI, so the app leaves and
  // returns before there is any UI. The background flag must still be cleared on return, although
  // no sound is resumed or preloaded.
  frames(5);
  int resumes = sound.effectResumes, preloads = sound.effectPreloads;
  loop().enteredBackground();
  loop().enteredForeground();
  EXPECT_FALSE(base().getDidEnterBackground());
  EXPECT_EQ(sound.effectResumes, resumes);
  EXPECT_EQ(sound.effectPreloads, preloads);
  frames(kFramesToSplashEnd);
  EXPECT_EQ(base().getCurrentScreenType(), SCENE_MAIN_MENU) << "the launch goes on after the foreground";
  EXPECT_TRUE(TMorlGameManager::getInstance()->getGameLaunched());
}

TEST_F(LaunchedGameTest, PauseAndResumeSetTheGameManagersFlagBeforeTheSceneHears) {
  launchAndBuildUI();
  // The sound counters show that the call got as far as the current display scene, while the flag
  // is read from the game manager, so each of the two calls below is checked at both ends.
  int pauses = sound.effectPauses, resumes = sound.effectResumes;
  base().handleGamePause();
  EXPECT_TRUE(TMorlGameManager::getInstance()->getGamePaused());
  EXPECT_GT(sound.effectPauses, pauses) << "the main menu's base body pauses all sound";
  base().handleGameResume();
  EXPECT_FALSE(TMorlGameManager::getInstance()->getGamePaused());
  EXPECT_GT(sound.effectResumes, resumes);
}

// --- touches -------------------------------------------------------------------------------------

// A node behind the base scene's own listener: it only hears touches the base scene lets through.
class TouchWitness {
public:
  // The order of -1 places the node under its parent, and with scene graph priority the listener
  // on top is asked first. The parent owns the node after addChild, so the plain pointer kept here
  // must not be used once the parent has let it go.
  explicit TouchWitness(engine::Node* parent) {
    node_ = engine::Node::create();
    parent->addChild(node_, -1);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The callback holds a pointer to the witness while the listener stays with the scene, so no
    // touch may be sent after the witness has gone out of scope. It must also stay at its address
    // and not be copied or moved.
    listener->onTouchBegan = [this](engine::Touch*) {
      ++heard;
      return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node_);
  }
  int heard = 0;

private:
  engine::Node* node_;
};

TEST_F(LaunchedGameTest, TouchesReachTheBaseSceneOnlyOnceTheMenuHasAppearedAndItClaimsEveryOne) {
  launch();
  frames(2);
  TouchWitness witness(&base());
  // The finger is lifted before the tap returns, and each half gets a frame, so one tap cannot run
  // into the next and raises the count by one at most.
  auto tap = [&](engine::Vec2 point) {
    loop().touchBeganAt(0, point);
    frames(1);
    loop().touchEndedAt(0, point);
    frames(1);
  };
  tap({512, 384});
  EXPECT_EQ(witness.heard, 1) << "before the end of the splash the base scene takes no touch";
  frames(kFramesToUI);
  tap({512, 384});
  EXPECT_EQ(witness.heard, 2) << "nor while the splash plays";
  // The two frames before the witness and the two of each tap come on top of the counted ones, so
  // the taps below begin six frames after the splash is due to end.
  frames(kFramesToSplashEnd - kFramesToUI);
  // The centre and the four outermost points of the 1024 x 768 design area are tapped. If the
  // scene let through even one of the five, the count would rise above 2.
  for (engine::Vec2 point : {engine::Vec2{512, 384}, engine::Vec2{0, 0}, engine::Vec2{1023, 767},
                             engine::Vec2{0, 767}, engine::Vec2{1023, 0}})
    tap(point);
  EXPECT_EQ(witness.heard, 2) << "the base scene claims touches anywhere on the screen";
}

// --- display scenes ------------------------------------------------------------------------------

TEST_F(LaunchedGameTest, TheTransitionProtocolSwapsDisplayScenesAndDropsTheExtraReference) {
  launchAndBuildUI();
  // The old scene is held so that its parent, running state and count can still be read after
  // changeScene has taken it out. This reference is the one counted at the end.
  engine::RefPtr<QvortalisBaseDisplayScene> old(base().getCurrentScene());
  ASSERT_TRUE(old);

  base().loadNextScene(SCENE_LEVEL_MENU);
  QvortalisBaseDisplayScene* next = base().getNextScene();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->getSceneType(), SCENE_LEVEL_MENU);
  // A new scene begins with a reference that the pool drops at the end of the frame. Without this
  // step the count would still include it, and the check for a single owner would fail.
  frames(1);  // the end-of-frame pool lets go of the new scene
  EXPECT_EQ(next->getReferenceCount(), 1u) << "the base scene's extra reference keeps it";
  EXPECT_EQ(next->getParent(), nullptr);

  base().addNextScene({0, 0});
  EXPECT_EQ(next->getParent(), &base());
  EXPECT_EQ(next->getLocalZOrder(), 6);
  EXPECT_EQ(next->getPosition().x, 0);
  EXPECT_EQ(next->getPosition().y, 0);
  EXPECT_EQ(base().getCurrentScene(), old.get()) << "the old scene is current until changeScene";

  // addNextScene gave the new scene a second owner, its parent. changeScene has to drop the extra
  // reference as well as swap the pointers, or the scene would stay at 2 and outlive its removal
  // later.
  base().changeScene();
  EXPECT_EQ(base().getCurrentScene(), next);
  EXPECT_EQ(base().getNextScene(), nullptr);
  EXPECT_EQ(next->getReferenceCount(), 1u) << "only its parent keeps it now";
  EXPECT_EQ(old->getParent(), nullptr) << "the old scene removed itself";
  EXPECT_FALSE(old->isRunning());
  EXPECT_EQ(old->getReferenceCount(), 1u) << "only this test keeps the old scene";

  base().changeScene();
  EXPECT_EQ(base().getCurrentScene(), next) << "without a next scene changeScene does nothing";
}

TEST_F(LaunchedGameTest, AScreenTypeWithoutADisplaySceneLeavesNoNextScene) {
  launchAndBuildUI();
  QvortalisBaseDisplayScene* current = base().getCurrentScene();
  // The casts pass in plain numbers beside the named SCENE_NONE. The same scene object is used for
  // all three, so each call must also leave the next scene empty for the one after it.
  for (enumSceneTypes type : {SCENE_NONE, static_cast<enumSceneTypes>(0), static_cast<enumSceneTypes>(5)}) {
    base().loadNextScene(type);
    EXPECT_EQ(base().getNextScene(), nullptr) << type;
  }
  // With no next scene, both later steps of the protocol must do nothing: a screen type that
  // yields no scene may not take the current one away.
  base().addNextScene({0, 0});
  base().changeScene();
  EXPECT_EQ(base().getCurrentScene(), current);
}

// --- screen capture ------------------------------------------------------------------------------

struct CaptureCase {
  // The ending of the name decides the outcome: png and jpg are written, while bmp or no ending at
  // all leads to the failure callback.
  std::string fileName;
  engine::Rect rect;
  bool saved;
  int width;  // of the saved picture, in pixels
};

class ScreenCapture : public LaunchedGameTest, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(ScreenCapture, SavesUnderTheWritableDirectoryOrFails) {
  const CaptureCase& c = GetParam();
  launchAndBuildUI();
  // An optional tells a success callback that was not called from one that passed an empty path.
  // Failures are counted and not just flagged, so a second report of the same failure would show.
  std::optional<std::string> savedPath;
  int failures = 0;
  base().getScreenshot(
      c.rect, [&](const std::string& path) { savedPath = path; }, [&] { ++failures; }, c.fileName);
  // The callbacks hold references to the locals above, so they have to run before the test body
  // ends; one frame is enough for the capture to finish.
  frames(1);
  if (!c.saved) {
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(savedPath);
    EXPECT_FALSE(std::filesystem::exists(dataDirectory() + "/" + c.fileName));
    return;
  }
  ASSERT_TRUE(savedPath);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(std::filesystem::path(*savedPath), std::filesystem::path(dataDirectory()) / c.fileName);
  // Loading the file again proves that it is a readable picture and not just a name on disk, and
  // gives its real width in pixels. The surface belongs to the test, which frees it after the
  // check.
  SDL_Surface* picture = IMG_Load(savedPath->c_str());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, c.width);
  SDL_FreeSurface(picture);
}

// The wide case spans x from 100 to 1124 and is cut at 1024, which leaves 1024 - 100 = 924 pixels.
// A rectangle wholly outside the screen or with no width has nothing left after such a cut, so it
// fails even though its name ends in png.
INSTANTIATE_TEST_SUITE_P(
    Files, ScreenCapture,
    ::testing::Values(CaptureCase{"ResultScreenShot.png", {0, 0, 1024, 768}, true, 1024},
                      CaptureCase{"shot.jpg", {0, 307, 1024, 460}, true, 1024},
                      // The result popup's rectangle reaches past the right edge: it is clipped.
                      CaptureCase{"wide.png", {100, 307, 1024, 460}, true, 924},
                      CaptureCase{"ResultScreenShot", {0, 0, 1024, 768}, false, 0},
                      CaptureCase{"shot.bmp", {0, 0, 1024, 768}, false, 0},
                      CaptureCase{"outside.png", {2000, 2000, 50, 50}, false, 0},
                      CaptureCase{"empty.png", {10, 10, 0, 40}, false, 0}));

}  // namespace
}  // namespace gt_testing
