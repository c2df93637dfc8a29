#pragma once
// Every key of the user-default store, letter for letter. The misspellings ("Defalut",
// "Maxinum") and the trailing space of "Zombie Killed Count of " belong to the keys: stores
// written by earlier versions of the game use them.
//
// The HUD keys are the names of the HUD types (qvortalis_hud_types.h) and the best-progress keys
// come from qvortalis_progress_types.h. A kill-count key is kZombieKilledCountOf + the kind name.

namespace QvortalisStoredKeys {

inline constexpr const char* kHasKeyValues = "User Defalut Has Key Values";            // bool
inline constexpr const char* kCanPlaySound = "Can play sound for Game";                // bool
inline constexpr const char* kAppVersion = "Current Game/App Version";                 // string
inline constexpr const char* kPlayerRank = "PLAYER RANK";                              // int 1..27
inline constexpr const char* kGiftCollectedRank = "Gift Collected Rank by User";       // int 1..27
inline constexpr const char* kGamePlaySessionCount = "GAME PLAY SESSION COUNT";        // int, -1 fresh
inline constexpr const char* kGamePlayLaunchCount = "GAME PLAY LAUNCH COUNT";          // int
inline constexpr const char* kPlayedShockWaveTutorial = "Played Tutorial for Shock Wave Powerup";
inline constexpr const char* kPlayedThunderTutorial = "Played Tutorial for Thunder Powerup";
inline constexpr const char* kPlayedNukeTutorial = "Played Tutorial for Nuke Powerup";
inline constexpr const char* kPlayedRentGunPopup = "Played Rent Gun Popup";            // bool
inline constexpr const char* kPlayedShopTutorial = "Played Shop Tutorial";             // bool
inline constexpr const char* kZombieKilledCountOf = "Zombie Killed Count of ";         // double
inline constexpr const char* kPlayerTurnIntoZombie = "Number of Times Player Turn into Zombie";
inline constexpr const char* kBarrelBreak = "Number of Times Barrel Break";            // double
inline constexpr const char* kFreeCoinBackgroundStartTime = "Free Coin Background Start Time";
inline constexpr const char* kFreeCoinRemainingTime = "Free Coin Remaining Time";      // int
inline constexpr const char* kPushNotificationFriday = "Push Notification Friday";     // bool
inline constexpr const char* kAppLaunchCount = "App Launch Count";                     // int
inline constexpr const char* kHighestStage = "Highest Stage";                          // int
inline constexpr const char* kHourTime = "Hour Time";                                  // int
inline constexpr const char* kMinuteTime = "Minute Time";                              // int 0..59
inline constexpr const char* kSecondsTime = "Seconds Time";                            // int 0..59
inline constexpr const char* kCheckPoints = "Maxinum Check Point Purchased";           // "1>5>10>"
inline constexpr const char* kOpenedByPushNotification = "Game Opened by Push Notification";
inline constexpr const char* kTagOfPushNotification = "Tag Of the Push Notification";  // int
inline constexpr const char* kGameLaunchedNotification = "Game Launched Notification"; // bool
inline constexpr const char* kCurrentTagNotification = "Current Tag Notification";     // int

// The zombie kinds with a kill-count key, in the order of the first-run writes.
inline constexpr const char* kZombieKindNames[] = {
    "Bottle", "Cable", "Door",     "Mini", "Blindfolded", "Box",     "Wheel", "Paperboy",
    "Tomato", "Chef",  "Pit",      "Lollipop", "Nurse",   "Driller", "Rubgy"};

}  // namespace QvortalisStoredKeys
