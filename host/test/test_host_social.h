#pragma once
// The social network a test host plays by itself (the "social" member of its configuration,
// test_host_config.h): the log-in, both friend lists, the leaderboard and the share sheet, each
// answered through the bridge's entry points a scripted number of frames after the request.
//
// `called` sees every host method the game calls on the main thread; `tick` runs once a frame
// and posts what is due (one list entry a frame). `answerFor` gives the host's state for
// checkForLoggedIn and checkForDeclined. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/services/qvortalis_host_bridge_values.h"
#include "host/frame_delayed_reports.h"
#include "host/test/test_host_config.h"

namespace host {

class TestHostSocial {
public:
  explicit TestHostSocial(TestHostSocialScript script) : script_(std::move(script)), loggedIn_(script_.loggedIn) {}

  void called(std::string_view method, const QvortalisHostArguments& arguments);
  void tick();
  // The state's answer to checkForLoggedIn / checkForDeclined; empty for any other method.
  std::optional<QvortalisHostAnswer> answerFor(std::string_view method) const;

private:
  void later(int frames, std::function<void()> post) { due_.later(frames, std::move(post)); }
  void answerList(bool game);

  TestHostSocialScript script_;
  bool loggedIn_ = false;
  bool declined_ = false;
  FrameDelayedReports due_;
};

}  // namespace host
