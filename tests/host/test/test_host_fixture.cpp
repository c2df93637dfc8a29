/*
 * Surrounds each test with a new temporary folder and the removal of process-wide state, so that a
 * bridge, subscription or director left by one test does not reach the next.
 */
#include "test_host_fixture.h"

#include <filesystem>
#include <fstream>

#include "engine/app/director.h"
#include "framework/services/qvortalis_host_bridge.h"
#include "framework/services/qvortalis_host_bridge_entries.h"

namespace host::testing {

void HostFixture::SetUp() {
  // mkdtemp overwrites the six X's in place with a unique suffix, so it needs this writable
  // string.
  std::string pattern = (std::filesystem::temp_directory_path() / "gt-host-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  dir_ = pattern;
}

void HostFixture::TearDown() {
  QvortalisHostBridge::uninstall();
  QvortalisHostBridgeEntries::unsubscribeAll();
  engine::Director::destroyInstance();
  // With an error_code, remove_all reports failure without throwing out of the teardown.
  std::error_code error;
  std::filesystem::remove_all(dir_, error);
}

void HostFixture::writeFile(const std::string& name, const std::string& text) const {
  std::ofstream(path(name), std::ios::binary) << text;
}

void HostFixture::runFrame() { engine::Director::getInstance()->runFrame(1.0f / 60.0f, nullptr); }

}  // namespace host::testing
