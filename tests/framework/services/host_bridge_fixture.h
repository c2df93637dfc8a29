#pragma once
// Shared pieces of the host bridge tests: a host that records what the game calls, a capture of
// the log, and a fixture that leaves the bridge, the receivers and the director clean.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/services/qvortalis_host_bridge.h"
#include "framework/services/qvortalis_host_bridge_entries.h"

namespace bridge_testing {

struct RecordedCall {
  std::string key;  // hostMethodKeyText
  QvortalisHostArguments arguments;
};

// Collects every log line while it exists.
class LogCapture {
public:
  LogCapture();
  ~LogCapture();
  std::vector<std::string> lines() const;
  // Lines that contain `text`.
  std::size_t count(const std::string& text) const;
};

class HostBridgeTest : public ::testing::Test {
protected:
  void TearDown() override;

  // Registers `key` answering `answer` and recording its calls in calls_.
  void record(const QvortalisHostMethodKey& key, QvortalisHostAnswer answer = {});
  // Runs one frame of the director (no drawing).
  static void runFrame();

  std::vector<RecordedCall> calls_;
  LogCapture log_;
};

}  // namespace bridge_testing
