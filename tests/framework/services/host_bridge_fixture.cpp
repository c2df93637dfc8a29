/*
 * Collects log lines and host calls for the bridge tests and resets the shared state after each
 * one. The captured lines are global to the process, so one LogCapture at a time can be in use: a
 * second would clear the first one's lines, and its destructor would remove the sink.
 */
#include "host_bridge_fixture.h"

#include <mutex>

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace bridge_testing {
namespace {

std::mutex& captureMutex() {
  static std::mutex mutex;
  return mutex;
}
std::vector<std::string>& captured() {
  static std::vector<std::string> lines;
  return lines;
}
void sink(const std::string& line) {
  std::lock_guard lock(captureMutex());
  captured().push_back(line);
}

}  // namespace

LogCapture::LogCapture() {
  {
    std::lock_guard lock(captureMutex());
    captured().clear();
  }
  engine::setLogSink(sink);
}

LogCapture::~LogCapture() { engine::setLogSink(nullptr); }

std::vector<std::string> LogCapture::lines() const {
  std::lock_guard lock(captureMutex());
  return captured();
}

std::size_t LogCapture::count(const std::string& text) const {
  std::size_t n = 0;
  // lines() takes the lock and returns a copy, so no lock may be held here: std::mutex is not
  // recursive.
  for (const std::string& line : lines()) {
    if (line.find(text) != std::string::npos) ++n;
  }
  return n;
}

void HostBridgeTest::TearDown() {
  // The recorders registered by record() hold this fixture's pointer, so they must be gone before
  // the fixture is destroyed.
  QvortalisHostBridge::uninstall();
  QvortalisHostBridgeEntries::unsubscribeAll();
  engine::AutoreleasePool::current().drain();
  engine::Director::destroyInstance();
}

void HostBridgeTest::record(const QvortalisHostMethodKey& key, QvortalisHostAnswer answer) {
  QvortalisHostBridge::registerMethod(key, [this, text = hostMethodKeyText(key), answer](const QvortalisHostArguments& arguments) {
    calls_.push_back({text, arguments});
    return answer;
  });
}

void HostBridgeTest::runFrame() { engine::Director::getInstance()->runFrame(1.0f / 60.0f, nullptr); }

}  // namespace bridge_testing
