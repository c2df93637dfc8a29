/*
 * Keeps the run's state in memory and writes the lasting part to the user store as it changes.
 * initBase comes first: it seeds the random source, clears the flags, loads the stored values and
 * only then schedules the frame update. initFromBaseScene relies on the app version loaded there.
 * After that the setters update the member and the store together, while running progress stays in
 * memory and only a new best is stored. Each frame, update passes the time on to the observers
 * through a notification.
 */
#include "framework/qvortalis_game_manager.h"

#include <climits>
#include <cstdint>

#include "engine/app/director.h"
#include "engine/events/notification_center.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "framework/qvortalis_game_manager_services.h"
#include "framework/qvortalis_leaderboard_connection.h"
#include "framework/qvortalis_saturate.h"
#include "framework/qvortalis_singletons.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_host_bridge.h"

namespace {

QvortalisGameManagerServices* services = nullptr;
QvortalisGameManager* instance = nullptr;

using QvortalisSingletons::stored;

}  // namespace

void QvortalisGameManager::setServices(QvortalisGameManagerServices* newServices) {
  services = newServices;
}

QvortalisGameManager* QvortalisGameManager::getInstance() { return instance; }

// Registers the instance while the derived part is still unbuilt, so code that calls getInstance()
// during a derived constructor gets an object whose overrides are not active yet.
QvortalisGameManager::QvortalisGameManager()
    : leaderboardConnection_(std::make_unique<QvortalisLeaderboardConnection>(
          [] { QvortalisHostBridge::callVoid(QvortalisHostMethods::connectLeaderboard); })) {
  instance = this;
}

// The leaderboard connection (a member) waits here for a running attempt.
QvortalisGameManager::~QvortalisGameManager() {
  // A manager made later has already replaced the pointer, and destroying the older one must not
  // clear it.
  if (instance == this) instance = nullptr;
}

void QvortalisGameManager::initBase() {
  // The time makes every launch differ; the run's seed stream makes seeded runs repeat.
  auto seconds = static_cast<std::uint32_t>(engine::currentClock().wallSeconds());
  auto salt = static_cast<std::uint32_t>(engine::deriveSeed("game manager rand48"));
  engine::sharedRand48().seed(seconds ^ salt);

  gamePaused_ = false;
  gameStarted_ = false;
  gameSuccess_ = false;
  gameFailure_ = false;
  // Written directly instead of through setDeviceNetwork, so no connection starts here and the
  // first online report counts as a turn to true.
  deviceNetwork_ = false;
  hasHighScore_ = false;
  gameLaunched_ = false;

  readUserDefalutValue();

  // The services must be set before initBase, or the sounds are not preloaded here.
  if (services) {
    services->preLoadAllSound();
    services->stopAllSound();
  }
  scheduleUpdate();
}

void QvortalisGameManager::readUserDefalutValue() {
  namespace keys = QvortalisStoredKeys;
  appVersion_ = QvortalisHostBridge::callString(QvortalisHostMethods::getAppVersion);
  playSound_ = stored().getBoolForKey(keys::kCanPlaySound);
  appLaunchCount_ = stored().getIntForKey(keys::kAppLaunchCount);
  // Running progress starts each launch at 0; only the best values come from the store.
  for (int type = kFirstProgressType; type <= kLastProgressType; ++type) {
    currentProgress_[type] = 0;
    bestProgress_[type] = stored().getIntForKeyInRange(getBestProgressKey(type), 0, INT_MAX);
  }
  // A damaged or edited store cannot hand out a negative or overflowing purse.
  for (int type = kFirstHUDType; type <= kLastHUDType; ++type)
    hudValues_[type] = stored().getIntForKeyInRange(getHUDTypeName(type), 0, getHUDMaxValue(type));
  // Counts this launch and stores it at once: 4 becomes 5. At the top, INT_MAX - 1 stays INT_MAX -
  // 1 because the setter clamps it.
  setAppLaunchCount(saturatingAdd(appLaunchCount_, 1));
}

void QvortalisGameManager::initFromBaseScene() {
  engine::Director* director = engine::Director::getInstance();
  visibleOrigin_ = director->getVisibleOrigin();
  visibleSize_ = director->getVisibleSize();
  screenSize_ = director->getFrameSize();
  currentDevice_ = kCurrentDevice;

  std::string storedVersion = stored().getStringForKey(QvortalisStoredKeys::kAppVersion);
  // The new version is stored after handleUpdate returns, so an override still finds the old one
  // in the store. Once it is stored, the next launch with the same version skips the call.
  if (storedVersion != appVersion_) {
    handleUpdate(appVersion_, storedVersion);
    stored().setStringForKey(appVersion_, QvortalisStoredKeys::kAppVersion);
  }
}

void QvortalisGameManager::handleUpdate(const std::string&, const std::string&) {}

// With origin (0, 0) and a visible size of 1024 x 768, (0.5, 0.25) gives (512, 192). Fractions
// outside 0 to 1 are not clamped and land off the visible area.
engine::Vec2 QvortalisGameManager::getScreenPosition(float fx, float fy) const {
  return {visibleOrigin_.x + fx * visibleSize_.width, visibleOrigin_.y + fy * visibleSize_.height};
}

engine::Vec2 QvortalisGameManager::getScreenPosition(engine::Vec2 fractions) const {
  return getScreenPosition(fractions.x, fractions.y);
}

void QvortalisGameManager::setPlaySound(bool play) {
  playSound_ = play;
  stored().setBoolForKey(play, QvortalisStoredKeys::kCanPlaySound);
  // Switching on only records the choice; no sound is started here.
  if (!play && services) services->stopAllSound();
}

void QvortalisGameManager::setDeviceNetwork(bool online) {
  // Compared before the field is overwritten, so repeated true reports request no further
  // connection.
  bool turnedOn = online && !deviceNetwork_;
  deviceNetwork_ = online;
  if (turnedOn) leaderboardConnection_->request();
}

void QvortalisGameManager::changeInDeviceNetwork(bool online) {
  if (online == deviceNetwork_) return;
  setDeviceNetwork(online);
}

void QvortalisGameManager::setAppLaunchCount(int count) {
  appLaunchCount_ = clampToInt(count, -1, INT_MAX - 1);
  stored().setIntForKey(appLaunchCount_, QvortalisStoredKeys::kAppLaunchCount);
}

int QvortalisGameManager::getHUDValue(enumHUDTypes type) {
  // try_emplace leaves an existing value alone, so the first-run value applies only to a type not
  // loaded or set before. It enters the map but is not stored.
  auto [it, inserted] = hudValues_.try_emplace(type, getHUDFirstRunValue(type));
  return it->second;
}

void QvortalisGameManager::setHUDValue(enumHUDTypes type, int value) {
  // Clamped before both writes so that memory and store agree: -3 is kept as 0 in each.
  value = clampToInt(value, 0, kMaxHUDValue);
  hudValues_[type] = value;
  stored().setIntForKey(value, getHUDTypeName(type));
}

int QvortalisGameManager::getCurrentProgressValue(enumProgressTypes type) {
  return currentProgress_.try_emplace(type, 0).first->second;
}

int QvortalisGameManager::getBestProgressValue(enumProgressTypes type) {
  return bestProgress_.try_emplace(type, 0).first->second;
}

void QvortalisGameManager::setCurrentProgressValue(enumProgressTypes type, int value) {
  currentProgress_[type] = value;
  // A reference into the map, so assigning to it updates the best in place. With a best of 10, a
  // value of 12 is stored as the new best; a second 12 changes nothing, since only a higher value
  // counts.
  int& best = bestProgress_.try_emplace(type, 0).first->second;
  if (value > best) {
    best = value;
    stored().setIntForKey(value, getBestProgressKey(type));
    if (type == PROGRESS_ZOMBIE_KILLED) hasHighScore_ = true;
  }
}

void QvortalisGameManager::resetCurrentProgressValue() {
  hasHighScore_ = false;
  for (int type = kFirstProgressType; type <= kLastProgressType; ++type) currentProgress_[type] = 0;
}

void QvortalisGameManager::update(float dt) {
  // Recorded before the post, so observers that read getUpdateDelta() get this frame's time and
  // not the last one's.
  updateDelta_ = dt;
  if (!gamePaused_) engine::NotificationCenter::getInstance()->postNotification(kUpdateNotification, this);
}
