/*
 * Prepares a scratch folder for each test, steps the engine on demand and undoes the shared state
 * afterwards.
 */
#include "test_host_fixture.h"

#include <filesystem>
#include <fstream>

#include "engine/app/director.h"
#include "framework/services/qvortalis_host_bridge.h"
#include "framework/services/qvortalis_host_bridge_entries.h"

namespace host::testing {

void HostFixture::SetUp() {
  ASSERT_FALSE(dir_.path().empty());
}

void HostFixture::TearDown() {
  // These are static, so whatever a test leaves installed or subscribed would otherwise leak into
  // the next one.
  QvortalisHostBridge::uninstall();
  QvortalisHostBridgeEntries::unsubscribeAll();
  engine::Director::destroyInstance();
}

void HostFixture::writeFile(const std::string& name, const std::string& text) const {
  std::ofstream(path(name), std::ios::binary) << text;
}

void HostFixture::runFrame() { engine::Director::getInstance()->runFrame(1.0f / 60.0f, nullptr); }

}  // namespace host::testing
