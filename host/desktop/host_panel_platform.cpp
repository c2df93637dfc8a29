/*
 * Sits between the window backend and the frame loop: while a poll runs it receives the backend's
 * events itself, offers each Back press to the panels and forwards the rest.
 */
#include "host/desktop/host_panel_platform.h"

#include "host/desktop/open_address.h"

namespace host {

void HostPanelPlatform::pollEvents(engine::PlatformListener& listener) {
  loop_ = &listener;
  inner().pollEvents(*this);
  loop_ = nullptr;
}

void HostPanelPlatform::keyPressed(engine::PlatformKey key) {
  if (key == engine::PlatformKey::Back && takeBackKey_()) {
    backTaken_ = true;
    return;
  }
  loop_->keyPressed(key);
}

void HostPanelPlatform::keyReleased(engine::PlatformKey key) {
  // The release may come in a later poll, after the panel has closed, so backTaken_ decides here.
  if (key == engine::PlatformKey::Back && backTaken_) {
    backTaken_ = false;
    return;
  }
  loop_->keyReleased(key);
}

bool HostPanelPlatform::openURL(const std::string& url) { return openAddress(inner(), url, openingAddressesAllowed()); }

}  // namespace host
