/*
 * Draws one 8 by 8 PNG into memory at construction and answers requests under /avatar/ with those
 * same bytes.
 */
#include "support/game/avatar_server.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/gfx/image.h"

namespace gt_testing {
namespace {

std::vector<std::uint8_t> drawPng(const std::string& folder) {
  const std::string path = folder + "/avatar-source.png";
  engine::saveImageFile(engine::Image(8, 8), path);
  std::ostringstream text;
  {
    std::ifstream in(path, std::ios::binary);
    text << in.rdbuf();
  }
  std::error_code error;
  std::filesystem::remove(path, error);
  const std::string bytes = text.str();
  return {bytes.begin(), bytes.end()};
}

}  // namespace

// png_ and served_ are declared ahead of server_, so they exist before the handler can use them
// and outlive the server.
AvatarServer::AvatarServer(const std::string& scratchFolder)
    : png_(drawPng(scratchFolder)), server_([this](const std::string& path) {
        host::LoopbackHttpAnswer answer;
        if (path.rfind("/avatar/", 0) == 0) {
          ++served_;
          answer.status = 200;
          answer.contentType = "image/png";
          answer.body = png_;
        }
        // Other paths get the default answer and are not counted.
        return answer;
      }) {}

}  // namespace gt_testing
