/*
 * Answers HTTP requests over real loopback sockets. An acceptor thread polls the listener and
 * starts a thread for each connection, which reads one request, chooses an answer by its path and
 * closes the socket. The waits are cut into short polls or woken through changed_, so that stop()
 * can raise stopping_ and then join the threads. The counters are atomic because tests read them
 * while connections are being served; the gate's count is guarded by mutex_.
 */
#include "http_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace engine::testing {
namespace {

constexpr auto kLongestWait = std::chrono::seconds(8);

void sendAll(int connection, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // One send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that
    // hangs up in mid-body into an error return; without it SIGPIPE would end the test process.
    const ssize_t n = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

std::string answer(int status, const char* reason, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

// The request path, or "" when the request did not come in whole.
std::string readRequestPath(int connection) {
  std::string request;
  char buffer[1024];
  // The blank line may arrive split over two reads, so the whole text so far is searched. The size
  // bound stops a header that never ends.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    pollfd ready{connection, POLLIN, 0};
    if (::poll(&ready, 1, 2000) <= 0) return "";
    const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) return "";
    request.append(buffer, static_cast<std::size_t>(n));
  }
  // In "GET /ok HTTP/1.1" the spaces are at 3 and 7, which gives the three characters from 4. With
  // no space at all, start + 1 wraps to 0 and the check below returns "".
  const auto start = request.find(' ');
  const auto end = request.find(' ', start + 1);
  if (start == std::string::npos || end == std::string::npos) return "";
  return request.substr(start + 1, end - start - 1);
}

}  // namespace

// The length is given because the text holds a zero byte: 7 + 1 + 5 + 2 = 15.
const std::string HttpTestServer::kOkBody = std::string("picture\0bytes\xff\x01", 15);

HttpTestServer::HttpTestServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, which getsockname reads back once the socket is
  // bound.
  address.sin_port = 0;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 64) != 0) {
    std::abort();
  }
  socklen_t length = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  // Started last, when listener_ and port_ are set.
  acceptor_ = std::thread([this] { acceptLoop(); });
}

HttpTestServer::~HttpTestServer() { stop(); }

void HttpTestServer::stop() {
  {
    // Taken so that a thread at the gate cannot miss the wake-up between testing stopping_ and
    // falling asleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // The acceptor is the only thread that adds to connections_, so it must have ended before the
  // list is walked.
  if (acceptor_.joinable()) acceptor_.join();
  for (auto& connection : connections_) connection.join();
  connections_.clear();
  if (listener_ >= 0) ::close(listener_);
  // With the list cleared and the listener marked closed, the destructor's call after an explicit
  // stop() does nothing.
  listener_ = -1;
}

std::string HttpTestServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpTestServer::acceptLoop() {
  while (!stopping_) {
    pollfd ready{listener_, POLLIN, 0};
    if (::poll(&ready, 1, 20) <= 0) continue;
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    connections_.emplace_back([this, connection] {
      serve(connection);
      ::close(connection);
    });
  }
}

void HttpTestServer::serve(int connection) {
  const std::string path = readRequestPath(connection);
  if (path.empty()) return;
  ++requests_;
  if (path == "/ok") {
    sendAll(connection, answer(200, "OK", kOkBody));
  } else if (path == "/missing") {
    sendAll(connection, answer(404, "Not Found", "not here"));
  } else if (path == "/silent") {
    if (waitForHangUp(connection)) ++hangUps_;
  } else if (path == "/big") {
    sendAll(connection, answer(200, "OK", std::string(kBigBodyBytes, 'b')));
  } else if (path == "/big-stream") {
    sendAll(connection, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(kBigBodyBytes, 'b'));
  } else if (path.rfind("/gate/", 0) == 0) {
    // The prefix is six characters long, so "/gate/4" yields 4.
    waitAtGate(connection, std::atoi(path.c_str() + 6));
  } else if (path != "/drop") {
    sendAll(connection, answer(404, "Not Found", ""));
  }
}

bool HttpTestServer::waitForHangUp(int connection) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  while (!stopping_ && std::chrono::steady_clock::now() < deadline) {
    pollfd ready{connection, POLLIN, 0};
    if (::poll(&ready, 1, 20) > 0) {
      char byte;
      // Zero means the client closed and a negative result that the connection broke; both count
      // as a hang-up. A stray byte is read and ignored.
      if (::recv(connection, &byte, 1, 0) <= 0) return true;
    }
  }
  return false;
}

void HttpTestServer::waitAtGate(int connection, int needed) {
  std::unique_lock lock(mutex_);
  ++atGate_;
  changed_.notify_all();
  // The lock is released during the wait, so other connections can arrive and raise the count.
  const bool together = changed_.wait_for(lock, kLongestWait, [&] { return stopping_ || atGate_ >= needed; });
  lock.unlock();
  // Stopping also ends the wait with true, so it is tested again to answer 503 in that case.
  if (together && !stopping_) {
    sendAll(connection, answer(200, "OK", "open"));
  } else {
    sendAll(connection, answer(503, "Service Unavailable", "alone"));
  }
}

}  // namespace engine::testing
