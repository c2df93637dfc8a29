#pragma once
// A loopback server handing out one small PNG at every /avatar/<anything>, counting what it
// served: the friends' pictures of the social tests, fetched over real HTTP on this machine.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "host/desktop/loopback_http_server.h"

namespace gt_testing {

class AvatarServer {
public:
  // `scratchFolder` holds the picture while it is drawn.
  explicit AvatarServer(const std::string& scratchFolder);

  std::string avatar(const std::string& id) const { return server_.address("/avatar/" + id + ".png"); }
  int served() const { return served_.load(); }
  const std::vector<std::uint8_t>& png() const { return png_; }

private:
  std::vector<std::uint8_t> png_;
  std::atomic<int> served_{0};
  host::LoopbackHttpServer server_;
};

}  // namespace gt_testing
