#pragma once
// The analytics event of the local notification that opened an earlier launch.
//
// When a notice opens the app, the base scene stores its tag ("Current Tag Notification"); every
// later launch reports it while loading. The tags are those the local-notification manager plans:
//
//   1            "PN After 2 Days"
//   3            "PN Free Coin Available"
//   4            "PN Friday"
//   6            "PN Free Coin After 16 Hour"
//   7            "PN Free Coin After 64 Hour"
//   100 .. 299   "PN On Weekends Guns"
//   1000 .. 1099 "PN On Power Up"
//   any other    no event

// The event the stored tag names, or null.
const char* launchNotificationEvent(int tag);
