#pragma once
// A tiny HTTP server on the loopback address, owned by the desktop host.
//
// It binds 127.0.0.1 on a free port and answers GET requests on a thread of its own, one
// connection at a time, each closed after its answer. What it answers is the handler's choice:
// the handler gets the request path (never a file path: it maps names to content itself) and
// runs on the server's thread, so it must be thread-safe. Anything that is not a GET of a
// reasonable size is answered 400. The destructor stops the thread and closes the socket.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace host {

struct LoopbackHttpAnswer {
  int status = 404;
  std::string contentType = "text/plain";
  std::vector<std::uint8_t> body;
};

class LoopbackHttpServer {
public:
  using Handler = std::function<LoopbackHttpAnswer(const std::string& path)>;

  explicit LoopbackHttpServer(Handler handler);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // False when no socket could be bound (the server then answers nothing).
  bool isRunning() const { return socket_ >= 0; }
  int port() const { return port_; }
  // "http://127.0.0.1:<port>" + path.
  std::string address(const std::string& path) const;

private:
  void serve();
  void answer(int connection);

  Handler handler_;
  int socket_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace host
