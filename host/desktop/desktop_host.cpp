/*
 * Joins the game's host calls to the desktop services for analytics, video ads, connectivity,
 * social features and notices. `installDesktopHost` prepares the folder and builds the host, whose
 * constructor registers a function per call, seals the bridge, and then adds a frame hook and an
 * SDL event watch. A call from the game runs through the bridge into a service, while the frame
 * hook drives the services over time. Key presses are only noted by the watch and acted on in the
 * next frame. The functions, the hook and the watch all hold the host's address, so the destructor
 * detaches them before the members go.
 */
#include "host/desktop/desktop_host.h"

#include <SDL.h>

#include <utility>

#include "engine/app/director.h"
#include "engine/app/director_instance.h"
#include "engine/base/log.h"
#include "engine/files/file_utils.h"
#include "framework/services/qvortalis_host_bridge_entries.h"
#include "framework/services/qvortalis_network_manager.h"

#ifndef GT_VERSION
#error "GT_VERSION comes from the engine's build"
#endif

namespace host {
namespace {

using Arguments = QvortalisHostArguments;
using M = QvortalisHostMethods;

// <data>/host/, where the host keeps its own files.
std::string hostFolder(const DesktopHostOptions& options) {
  // An empty option means the engine's writable folder; a given folder gets its closing separator
  // here, since "host/" is simply appended.
  std::string data = options.dataDirectory.empty() ? engine::FileUtils::getInstance()->getWritablePath()
                                                   : engine::withTrailingSeparator(options.dataDirectory);
  return data + "host/";
}

// The window's host keys, seen as SDL queues them (the game's own keys pass on untouched).
int watchHostKeys(void* host, SDL_Event* event) {
  // Key repeat is ignored, or holding F2 would run through the modes. SDL may call a watch on the
  // thread that queues the event, so this only passes the press on. SDL ignores a watch's return
  // value.
  if (event->type != SDL_KEYDOWN || event->key.repeat) return 0;
  auto* desktop = static_cast<DesktopHost*>(host);
  switch (event->key.keysym.sym) {
    case SDLK_F2: desktop->pressNetworkKey(); break;
    case SDLK_y: desktop->pressLetter('y'); break;
    case SDLK_n: desktop->pressLetter('n'); break;
    default: break;
  }
  return 0;
}

}  // namespace

// Members are built in the order the class declares them, whatever the order of this list. The
// lambdas capture `this` and look up `server_` and `connectivity_` only when called, so they must
// not be called before those members exist. Without a `systemOnline` option the machine's real
// state is read.
DesktopHost::DesktopHost(const DesktopHostOptions& options)
    : launchTag_(options.launchNotificationTag),
      analytics_(hostFolder(options) + "analytics.log", options.verbose),
      video_(options.adsMode),
      connectivity_(options.systemOnline ? options.systemOnline : &DesktopConnectivity::readSystemOnline,
                    [](bool online) { QvortalisHostBridgeEntries::onNetworkChange(online); }),
      social_(hostFolder(options), [this](const std::string& id) { return server_.address("/avatar/" + id + ".png"); },
              [this] { return connectivity_.reportedOnline(); }, options.window),
      notices_(hostFolder(options) + "notifications.json"),
      server_([this](const std::string& path) { return serve(path); }) {
  addVoid(M::dismissLoader, [](const Arguments&) { engine::log("host: loader dismissed"); });
  // The tag is handed out once: with a launch tag of 7 the first call answers 7 and later ones 0.
  add(M::checkIfAppOpenedThroughPushNotification, [this](const Arguments&) { return QvortalisHostAnswer(std::exchange(launchTag_, 0)); });
  add(M::getAppVersion, [](const Arguments&) { return QvortalisHostAnswer(std::string(GT_VERSION)); });
  addVoid(M::connectLeaderboard, [this](const Arguments&) {
    leaderboardConnected_.store(true);
    engine::log("host: leaderboard connected");
  });
  // The flag only adds a line to the engine log; the analytics file gets the call either way.
  addAnalytics(M::setCustomerId, true);
  addAnalytics(M::addEventAnalytics, false);
  addAnalytics(M::addScore, false);
  addAnalytics(M::addHighestWaveReached, false);
  addAnalytics(M::appNextGameLaunched, true);
  addConnectivity();
  addSocialNetwork();
  addNotices();
  addVoid(M::showSuperSonicRewardVideo, [this](const Arguments&) { video_.showSuperSonicRewardVideo(); });
  addVoid(M::closeRewardVideoAdsbyTimer, [this](const Arguments&) { video_.closeRewardVideoAdsbyTimer(); });
  // Comes after the last registration, and `installDesktopHost` reads the seal as the sign that a
  // host is in place.
  QvortalisHostBridge::seal();
  director_ = engine::Director::getInstance();
  // Key presses are handled before the connectivity poll, so a mode chosen with F2 is already in
  // force when the poll refreshes the state in the same frame.
  frameHook_ = director_->addFrameHook([this](float dt) {
    video_.tick();
    tickHostKeys();
    connectivity_.tick(dt);
    social_.tick();
    notices_.tick(dt);
  });
  // Added last, so that no key event can reach a host that is still being set up.
  SDL_AddEventWatch(&watchHostKeys, this);
}

DesktopHost::~DesktopHost() {
  // Goes first, so no further key event is passed to a host on its way out.
  SDL_DelEventWatch(&watchHostKeys, this);
  // The director may have been destroyed already or replaced by another; comparing the pointers
  // first avoids touching a dead one.
  if (engine::existingDirector() == director_) director_->removeFrameHook(frameHook_);
  // The registered functions use the members, which are destroyed right after this body, so they
  // are withdrawn here.
  QvortalisHostBridge::uninstall();
}

void DesktopHost::add(const QvortalisHostMethodKey& key, QvortalisHostFunction function) {
  QvortalisHostBridge::registerMethod(key, std::move(function));
}

// Wraps a function without a result so that the bridge still gets an answer, an empty one.
void DesktopHost::addVoid(const QvortalisHostMethodKey& key, std::function<void(const Arguments&)> function) {
  add(key, [function = std::move(function)](const Arguments& arguments) {
    function(arguments);
    return QvortalisHostAnswer();
  });
}

void DesktopHost::addAnalytics(const QvortalisHostMethodKey& key, bool logged) {
  // The name is copied into the function, which therefore does not depend on `key` after
  // registration.
  addVoid(key, [this, call = std::string(key.name), logged](const Arguments& arguments) {
    std::optional<std::string> argument;
    // A call without arguments leaves this unset, which the log writes as null and so keeps apart
    // from an empty text.
    if (!arguments.empty()) argument = hostArgumentString(arguments, 0);
    analytics_.append(call, argument);
    if (logged) engine::log("host: %s", call.c_str());
  });
}

void DesktopHost::addConnectivity() {
  add(M::currentInternetConnectionStatus,
      [this](const Arguments&) { return QvortalisHostAnswer(connectivity_.reportedOnline()); });
  // The address exists only while the server runs, so without it the setting is left unregistered.
  if (server_.isRunning()) {
    QvortalisHostBridge::registerSetting(QvortalisNetworkManager::kReachabilitySetting, server_.address("/reachability"));
  }
}

// Runs on the server's thread. It may therefore read only what can be shared with the main thread:
// the atomic behind `reachable()`, and `social_.avatar`, which has to allow such calls. An unknown
// path gets the default answer.
LoopbackHttpAnswer DesktopHost::serve(const std::string& path) const {
  LoopbackHttpAnswer answer;
  if (path == "/reachability") {
    answer.status = connectivity_.reachable() ? 204 : 503;
  } else if (path.rfind("/avatar/", 0) == 0 && path.size() > 12 && path.compare(path.size() - 4, 4, ".png") == 0) {
    // "/avatar/" has 8 characters and ".png" 4, hence the test for more than 12, which demands an
    // id of at least one. For "/avatar/ab.png", 14 long, this takes 2 characters from position 8:
    // "ab".
    answer.body = social_.avatar(path.substr(8, path.size() - 12));
    // With no picture the answer keeps its default status.
    if (!answer.body.empty()) {
      answer.status = 200;
      answer.contentType = "image/png";
    }
  }
  return answer;
}

void DesktopHost::tickHostKeys() {
  // The exchange reads and clears the press in one step, so one arriving meanwhile is kept for the
  // next frame. Several presses within a frame change the mode once. Acting here keeps
  // `connectivity_` on the main thread.
  if (networkKeyPressed_.exchange(false)) connectivity_.cycleMode();
  if (char letter = letterPressed_.exchange(0)) social_.key(letter);
}

// Both scheduling calls end in the same `schedule`, told apart by its fourth argument, true for
// the weekend one. Only the time period call passes on a flag of its own as the fifth; the weekend
// call fixes it at false.
void DesktopHost::addNotices() {
  addVoid(M::pushNotificationTimePeriod, [this](const Arguments& a) {
    notices_.schedule(hostArgumentString(a, 0), hostArgumentInt(a, 1), hostArgumentInt(a, 2), false, hostArgumentBool(a, 3));
  });
  addVoid(M::pushNotificationOnWeekends, [this](const Arguments& a) {
    notices_.schedule(hostArgumentString(a, 0), hostArgumentInt(a, 1), hostArgumentInt(a, 2), true, false);
  });
  addVoid(M::cancelLocalNotification, [this](const Arguments& a) { notices_.cancel(hostArgumentInt(a, 0)); });
  add(M::getNotificationRemainingTime,
      [this](const Arguments& a) { return QvortalisHostAnswer(notices_.remainingSeconds(hostArgumentInt(a, 0))); });
  add(M::checkIfWeekendNotificationAlreadyFired, [this](const Arguments& a) {
    return QvortalisHostAnswer(notices_.anyPending(hostArgumentInt(a, 0), hostArgumentInt(a, 1)));
  });
}

// Only the two check calls answer the game directly. The others, the friend count and lists among
// them, return an empty answer, so their caller must not expect a result from the call itself. The
// settings, like the functions, have to be registered before the constructor seals the bridge.
void DesktopHost::addSocialNetwork() {
  QvortalisHostBridge::registerSetting("storePageAddress", "https://gravetally.invalid/store");
  QvortalisHostBridge::registerSetting("supportMailAddress", "support@gravetally.invalid");
  addVoid(M::loginFacebook, [this](const Arguments&) { social_.loginFacebook(); });
  addVoid(M::logOut, [this](const Arguments&) { social_.logOut(); });
  add(M::checkForLoggedIn, [this](const Arguments&) { return QvortalisHostAnswer(social_.checkForLoggedIn()); });
  add(M::checkForDeclined, [this](const Arguments&) { return QvortalisHostAnswer(social_.checkForDeclined()); });
  addVoid(M::getTotalFreindCount, [this](const Arguments&) { social_.getTotalFreindCount(); });
  addVoid(M::getGameFriendsList, [this](const Arguments&) { social_.getGameFriendsList(); });
  addVoid(M::getInvitableFriendsList, [this](const Arguments&) { social_.getInvitableFriendsList(); });
  addVoid(M::collectUserID, [this](const Arguments& a) { social_.collectUserID(hostArgumentString(a, 0)); });
  addVoid(M::inviteFriends, [this](const Arguments&) { social_.inviteFriends(); });
  addVoid(M::updateScore, [this](const Arguments& a) { social_.updateScore(hostArgumentInt(a, 0)); });
  addVoid(M::updateLeaderboard, [this](const Arguments& a) { social_.updateLeaderboard(hostArgumentInt(a, 0)); });
  addVoid(M::showLeaderboard, [this](const Arguments&) { social_.showLeaderboard(); });
  addVoid(M::sendShare, [this](const Arguments& a) { social_.sendShare(hostArgumentString(a, 0)); });
  addVoid(M::shareMessage, [this](const Arguments& a) { social_.shareMessage(hostArgumentString(a, 0)); });
  addVoid(M::sharePhoto, [this](const Arguments& a) { social_.sharePhoto(hostArgumentString(a, 0)); });
  addVoid(M::sendEmail, [this](const Arguments& a) { social_.sendEmail(hostArgumentString(a, 0), hostArgumentString(a, 1)); });
}

// Returns null on failure, with the reason in `error` when that is given. The caller owns the host
// and must keep it for as long as the game makes host calls, since destroying it uninstalls the
// bridge.
std::unique_ptr<DesktopHost> installDesktopHost(const DesktopHostOptions& options, std::string* error) {
  if (QvortalisHostBridge::isSealed()) {
    if (error) *error = "a host is installed already";
    return nullptr;
  }
  std::string folder = hostFolder(options);
  // The folder has to exist before the host is built, because the analytics log expects it and
  // does not make it.
  if (!engine::FileUtils::getInstance()->createDirectory(folder)) {
    if (error) *error = "cannot make the host folder " + folder;
    return nullptr;
  }
  return std::make_unique<DesktopHost>(options);
}

}  // namespace host
