#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 (a free port) for the HTTP client tests. Each connection is
// served on its own thread with a canned answer chosen by the request path:
//   /ok            200, a short binary body (kOkBody)
//   /missing       404, body "not here"
//   /silent        reads the request and answers nothing (time-outs); notes when the client hangs up
//   /big           200 with a Content-Length of kBigBodyBytes
//   /big-stream    200 without a length, kBigBodyBytes then the connection closes
//   /drop          closes the connection without an answer
//   /gate/N        holds the answer until N requests wait at the gate together, then 200 "open"
//                  (503 after a few seconds: the requests did not run at once)
// Every wait is bounded; stop() (or the destructor) ends all of them.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

class HttpTestServer {
public:
  static const std::string kOkBody;
  static constexpr std::size_t kBigBodyBytes = 1 << 20;

  HttpTestServer();
  ~HttpTestServer();
  void stop();

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" + path
  std::string url(const std::string& path) const;
  int requestsSeen() const { return requests_; }
  int hangUpsSeen() const { return hangUps_; }

private:
  void acceptLoop();
  void serve(int connection);
  void waitAtGate(int connection, int needed);
  // Waits (bounded) for the client to close; true when it did.
  bool waitForHangUp(int connection);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  std::atomic<int> hangUps_{0};
  std::mutex mutex_;
  std::condition_variable changed_;
  int atGate_ = 0;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace engine::testing
