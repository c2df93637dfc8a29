/*
 * Turns a notice tag into its event name: single tags first, then two inclusive ranges, so 299
 * matches and 300 gives null.
 */
#include "app/qvortalis_scene_notification.h"

const char* launchNotificationEvent(int tag) {
  switch (tag) {
    case 1: return "PN After 2 Days";
    case 3: return "PN Free Coin Available";
    case 4: return "PN Friday";
    case 6: return "PN Free Coin After 16 Hour";
    case 7: return "PN Free Coin After 64 Hour";
    default: break;
  }
  if (tag >= 100 && tag <= 299) return "PN On Weekends Guns";
  if (tag >= 1000 && tag <= 1099) return "PN On Power Up";
  return nullptr;
}
