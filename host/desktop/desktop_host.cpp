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
  std::string data = options.dataDirectory.empty() ? engine::FileUtils::getInstance()->getWritablePath()
                                                   : engine::withTrailingSeparator(options.dataDirectory);
  return data + "host/";
}

// The window's host keys, seen as SDL queues them (the game's own keys pass on untouched).
int watchHostKeys(void* host, SDL_Event* event) {
  if (event->type == SDL_KEYDOWN && !event->key.repeat && event->key.keysym.sym == SDLK_F2) {
    static_cast<DesktopHost*>(host)->pressNetworkKey();
  }
  return 0;
}

}  // namespace

DesktopHost::DesktopHost(const DesktopHostOptions& options)
    : launchTag_(options.launchNotificationTag),
      analytics_(hostFolder(options) + "analytics.log", options.verbose),
      video_(options.adsMode),
      connectivity_(options.systemOnline ? options.systemOnline : &DesktopConnectivity::readSystemOnline,
                    [](bool online) { QvortalisHostBridgeEntries::onNetworkChange(online); }),
      server_([this](const std::string& path) { return serve(path); }) {
  addVoid(M::dismissLoader, [](const Arguments&) { engine::log("host: loader dismissed"); });
  add(M::checkIfAppOpenedThroughPushNotification, [this](const Arguments&) { return QvortalisHostAnswer(std::exchange(launchTag_, 0)); });
  add(M::getAppVersion, [](const Arguments&) { return QvortalisHostAnswer(std::string(GT_VERSION)); });
  addVoid(M::connectLeaderboard, [this](const Arguments&) {
    leaderboardConnected_.store(true);
    engine::log("host: leaderboard connected");
  });
  addAnalytics(M::setCustomerId, true);
  addAnalytics(M::addEventAnalytics, false);
  addAnalytics(M::addScore, false);
  addAnalytics(M::addHighestWaveReached, false);
  addAnalytics(M::appNextGameLaunched, true);
  addConnectivity();
  addVoid(M::showSuperSonicRewardVideo, [this](const Arguments&) { video_.showSuperSonicRewardVideo(); });
  addVoid(M::closeRewardVideoAdsbyTimer, [this](const Arguments&) { video_.closeRewardVideoAdsbyTimer(); });
  QvortalisHostBridge::seal();
  director_ = engine::Director::getInstance();
  frameHook_ = director_->addFrameHook([this](float dt) {
    video_.tick();
    tickHostKeys();
    connectivity_.tick(dt);
  });
  SDL_AddEventWatch(&watchHostKeys, this);
}

DesktopHost::~DesktopHost() {
  SDL_DelEventWatch(&watchHostKeys, this);
  if (engine::existingDirector() == director_) director_->removeFrameHook(frameHook_);
  QvortalisHostBridge::uninstall();
}

void DesktopHost::add(const QvortalisHostMethodKey& key, QvortalisHostFunction function) {
  QvortalisHostBridge::registerMethod(key, std::move(function));
}

void DesktopHost::addVoid(const QvortalisHostMethodKey& key, std::function<void(const Arguments&)> function) {
  add(key, [function = std::move(function)](const Arguments& arguments) {
    function(arguments);
    return QvortalisHostAnswer();
  });
}

void DesktopHost::addAnalytics(const QvortalisHostMethodKey& key, bool logged) {
  addVoid(key, [this, call = std::string(key.name), logged](const Arguments& arguments) {
    std::optional<std::string> argument;
    if (!arguments.empty()) argument = hostArgumentString(arguments, 0);
    analytics_.append(call, argument);
    if (logged) engine::log("host: %s", call.c_str());
  });
}

void DesktopHost::addConnectivity() {
  add(M::currentInternetConnectionStatus,
      [this](const Arguments&) { return QvortalisHostAnswer(connectivity_.reportedOnline()); });
  if (server_.isRunning()) {
    QvortalisHostBridge::registerSetting(QvortalisNetworkManager::kReachabilitySetting, server_.address("/reachability"));
  }
}

LoopbackHttpAnswer DesktopHost::serve(const std::string& path) const {
  LoopbackHttpAnswer answer;
  if (path == "/reachability") answer.status = connectivity_.reachable() ? 204 : 503;
  return answer;
}

void DesktopHost::tickHostKeys() {
  if (networkKeyPressed_.exchange(false)) connectivity_.cycleMode();
}

std::unique_ptr<DesktopHost> installDesktopHost(const DesktopHostOptions& options, std::string* error) {
  if (QvortalisHostBridge::isSealed()) {
    if (error) *error = "a host is installed already";
    return nullptr;
  }
  std::string folder = hostFolder(options);
  if (!engine::FileUtils::getInstance()->createDirectory(folder)) {
    if (error) *error = "cannot make the host folder " + folder;
    return nullptr;
  }
  return std::make_unique<DesktopHost>(options);
}

}  // namespace host
