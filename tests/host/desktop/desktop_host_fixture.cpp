/*
 * Sets up and takes apart the process-wide state that desktop host tests share: clock, log sink,
 * host bridge, release pool and director. Log lines go into one file-level list that SetUp
 * empties, so logCount covers the current test.
 */
#include "desktop_host_fixture.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/platform/clock.h"
#include "framework/services/qvortalis_host_bridge.h"

namespace host::testing {
namespace {

// Guards logLines, because a test may log from a worker thread while the list is read on another.
std::mutex logMutex;
std::vector<std::string> logLines;

void sink(const std::string& line) {
  std::lock_guard lock(logMutex);
  logLines.push_back(line);
}

}  // namespace

void DesktopHostFixture::SetUp() {
  ASSERT_FALSE(dir_.path().empty());
  engine::setClock(std::make_unique<engine::VirtualClock>(engine::kDefaultVirtualClockStart));
  {
    std::lock_guard lock(logMutex);
    logLines.clear();
  }
  engine::setLogSink(sink);
}

void DesktopHostFixture::TearDown() {
  // The sink goes first, so lines logged during the teardown aren't captured. The pool is drained
  // while the director still exists, and the virtual clock stays until last.
  engine::setLogSink(nullptr);
  QvortalisHostBridge::uninstall();
  engine::AutoreleasePool::current().drain();
  engine::Director::destroyInstance();
  engine::setClock(nullptr);
}

std::string DesktopHostFixture::readFile(const std::string& path) {
  // A file that can't be opened reads as empty text, so a missing file gives readLines no lines.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> DesktopHostFixture::readLines(const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream text(readFile(path));
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

std::size_t DesktopHostFixture::logCount(const std::string& text) {
  std::lock_guard lock(logMutex);
  std::size_t n = 0;
  for (const std::string& line : logLines) {
    if (line.find(text) != std::string::npos) ++n;
  }
  return n;
}

}  // namespace host::testing
