#pragma once
// The test host: a host side whose answers come from a script, and which records every call.
//
// Installing it registers every host method the game calls (QvortalisHostMethods) with the
// bridge, answering as the configuration says (test_host_config.h), leaves out the methods it
// lists as unregistered, gives the bridge the configured settings and seals the bridge. Only one
// host can be installed at a time; destroying the test host uninstalls it.
//
// Every call that reaches it is logged, in order: the method, its arguments, its answer, whether
// it ran on the main thread (the thread that installed the host) or another one, and the frame
// (Director::getTotalFrames(); a call from another thread records the last frame the main
// thread finished, since it cannot read the director safely). The log is the state dump's
// "host" section:
//
//   "host": {
//     "calls": [
//       {"seq": 1, "method": "getAppVersion", "class": "HostActivity",
//        "signature": "()Ljava/lang/String;", "args": [], "answer": "2.0",
//        "thread": "main", "frame": 0},
//       ...
//     ],
//     "unregistered": ["connectLeaderboard"]
//   }
//
// ("answer" is null for methods that answer nothing.) The host calls back by itself only for the
// rewarded videos and the social network its configuration scripts ("video" and "social",
// test_host_config.h, test_host_social.h), on the main thread at the frames the script says;
// every other report to the game goes through deliverHostEntry (host_entry_command.h).

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/services/qvortalis_host_bridge.h"
#include "host/test/test_host_config.h"
#include "host/test/test_host_social.h"

namespace engine {
class Director;
class JsonWriter;
}  // namespace engine

namespace host {

struct TestHostCall {
  std::uint64_t sequence = 0;  // 1 for the first call
  std::string hostClass;
  std::string method;
  std::string signature;
  QvortalisHostArguments arguments;
  QvortalisHostAnswer answer;  // monostate for methods that answer nothing
  bool mainThread = true;
  unsigned long long frame = 0;
};

class TestHost {
public:
  // Use installTestHost.
  explicit TestHost(TestHostConfig config);
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  std::vector<TestHostCall> calls() const;
  std::vector<TestHostCall> callsOf(std::string_view method) const;
  std::size_t countOf(std::string_view method) const;
  void clearCalls();

  // The dump section described above.
  void writeDump(engine::JsonWriter& writer) const;

private:
  // The scripted video request being played, frame by frame.
  struct PlayingVideo {
    TestHostVideoRequest script;
    int startIn = -1;  // frames until the start report; -1 none to come
    int closeIn = -1;  // frames until the close report; -1 none to come
  };

  QvortalisHostAnswer answer(const QvortalisHostMethodKey& key, const QvortalisHostArguments& arguments);
  void videoRequested();
  void videoAbandoned();
  void tickVideo();
  unsigned long long frameNow(bool mainThread) const;

  TestHostConfig config_;
  std::thread::id mainThread_;
  engine::Director* director_ = nullptr;
  int frameHook_ = 0;
  std::atomic<unsigned long long> lastMainFrame_{0};
  // Main thread only.
  int videoReadyIn_ = -1;
  std::size_t videoRequestsUsed_ = 0;
  std::optional<PlayingVideo> video_;
  std::optional<TestHostSocial> social_;
  mutable std::mutex mutex_;  // guards everything below (calls come from any thread)
  std::vector<TestHostCall> calls_;
  std::map<std::string, std::size_t> answersUsed_;
};

// Reads the configuration file and installs the host. Null, with the reason in `error` (file,
// line and column for bad JSON), when the file cannot be read or is not a good configuration, or
// another host is installed already.
std::unique_ptr<TestHost> installTestHost(const std::string& configPath, std::string* error);
// The same from a configuration in hand.
std::unique_ptr<TestHost> installTestHost(const TestHostConfig& config, std::string* error);

}  // namespace host
