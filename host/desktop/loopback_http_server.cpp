/*
 * Serves short HTTP replies from one background thread. The constructor binds and listens before
 * it starts that thread, so the port is settled by the time it returns. The thread then waits for
 * connections, reads each request's head, asks the handler for a reply and writes it back. An
 * atomic flag set by the destructor ends the loop.
 */
#include "host/desktop/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "engine/base/log.h"

namespace host {
namespace {

constexpr std::size_t kMaxRequestBytes = 8192;
constexpr int kPollMilliseconds = 100;

const char* reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

// send may take only part of the data, so the loop advances until none is left. MSG_NOSIGNAL turns
// a client that hung up into an error return instead of a SIGPIPE.
void sendAll(int connection, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t sent = ::send(connection, data, size, MSG_NOSIGNAL);
    if (sent <= 0) return;
    data += sent;
    size -= static_cast<std::size_t>(sent);
  }
}

// The path of "GET <path> HTTP/1.x", or "" when the request is not that.
std::string requestPath(const std::string& request) {
  if (request.rfind("GET ", 0) != 0) return {};
  // The search starts just past "GET ". In "GET /reachability HTTP/1.1" the next space is at 17,
  // so substr(4, 13) gives "/reachability".
  std::size_t end = request.find(' ', 4);
  if (end == std::string::npos) return {};
  return request.substr(4, end - 4);
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port; getsockname below reads its choice back.
  local.sin_port = 0;
  socklen_t length = sizeof local;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 || ::listen(fd, 16) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
    engine::log("host: the loopback server cannot listen: %s", std::strerror(errno));
    ::close(fd);
    return;
  }
  socket_ = fd;
  port_ = ntohs(local.sin_port);
  thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stopping_.store(true);
  // Join before closing: until it ends, the thread still polls and accepts on socket_.
  if (thread_.joinable()) thread_.join();
  if (socket_ >= 0) ::close(socket_);
}

std::string LoopbackHttpServer::address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpServer::serve() {
  while (!stopping_.load()) {
    pollfd waiting{socket_, POLLIN, 0};
    // The timeout brings the loop back to stopping_ about every 100 ms when no client connects.
    if (::poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
    int connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    answer(connection);
    ::close(connection);
  }
}

void LoopbackHttpServer::answer(int connection) {
  std::string request;
  char buffer[1024];
  // A request may arrive in pieces, so bytes gather until the blank line that ends the headers.
  // The size is tested before each read: at 8191 bytes one more read of up to 1024 still happens.
  // A client silent for a second is dropped without a reply.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequestBytes) {
    pollfd readable{connection, POLLIN, 0};
    if (::poll(&readable, 1, 1000) <= 0) return;
    ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) return;
    request.append(buffer, static_cast<std::size_t>(got));
  }
  std::string path = requestPath(request);
  LoopbackHttpAnswer reply;
  if (path.empty()) {
    reply.status = 400;
  } else {
    reply = handler_(path);
  }
  std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) +
                     "\r\nContent-Type: " + reply.contentType + "\r\nContent-Length: " +
                     std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
  sendAll(connection, head.data(), head.size());
  if (!reply.body.empty()) sendAll(connection, reinterpret_cast<const char*>(reply.body.data()), reply.body.size());
}

}  // namespace host
