#pragma once
// The HTTP client: GET requests run on the client's own worker thread (libcurl, many transfers at
// once); each completion is handed to the main-thread queue and so runs on the main thread, at the
// frame that drains it, never inside `get`.
//
// What a completion sees (HttpResponse):
//   - arrived: a response came back from the server (any status);
//   - succeeded: the whole body arrived and the status is 2xx;
//   - status: the HTTP status, 0 when nothing arrived;
//   - errorText: why it did not succeed ("" on success), e.g. "HTTP status 404",
//     "Operation timed out after 300 milliseconds with 0 bytes received";
//   - body: the body bytes exactly as sent (kept for any status; empty when the transfer failed).
// Only http and https URLs are fetched; any other scheme (file://, ftp://, ...), a malformed URL
// or a host outside the allowed list fails with arrived = false and no request is made. Redirects
// are not followed and proxies from the environment are not used. A body larger than the cap
// fails the request ("response body larger than 8388608 bytes").
//
// Lifetime: the requester may be gone before its answer comes. Either cancel the request (the
// completion is dropped and the transfer stopped), or pass a weak owner (the completion is skipped
// when the owner has expired), or let the completion hold a strong reference: completions are only
// ever run and destroyed on the main thread, so a completion may hold RefPtrs. Shutdown (or the
// destructor) stops every transfer, joins the worker and drops the completions that have not run.
//
// `get`, `cancel`, `shutdown` and the destructor are for the main thread. The queue must outlive
// the client.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class HttpWorker;
class MainThreadQueue;

struct HttpResponse {
  bool arrived = false;
  bool succeeded = false;
  long status = 0;
  std::string errorText;
  std::vector<std::uint8_t> body;
};

class HttpClient {
public:
  using RequestId = std::uint64_t;  // never 0 for a request that was taken
  using Completion = std::function<void(const HttpResponse& response)>;

  struct Options {
    std::chrono::milliseconds connectTimeout{30'000};
    std::chrono::milliseconds transferTimeout{60'000};  // the whole request, connect included
    std::size_t maxBodyBytes = 8 * 1024 * 1024;
    // Host names or addresses that may be reached ("127.0.0.1", "localhost"); empty: any host.
    std::vector<std::string> allowedHosts;
  };

  // The shared client on the director's main-thread queue, made on first use with the options
  // last given to setDefaultOptions.
  static HttpClient* getInstance();
  static void destroyInstance();
  static void setDefaultOptions(const Options& options);

  explicit HttpClient(MainThreadQueue& queue);
  HttpClient(MainThreadQueue& queue, Options options);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET; `done` runs later on the main thread. After shutdown nothing is started and the
  // answer is 0.
  RequestId get(const std::string& url, Completion done);
  // The same, but `done` is skipped when `owner` has expired by the time the answer is delivered.
  RequestId get(const std::string& url, std::weak_ptr<const void> owner, Completion done);
  // Drops the completion of a request that has not completed yet and stops its transfer.
  // Unknown or finished ids are ignored.
  void cancel(RequestId id);
  // Requests whose completion has neither run nor been dropped.
  std::size_t pendingCount() const;
  // Stops all transfers, joins the worker, drops pending completions. Idempotent.
  void shutdown();

  const Options& options() const { return options_; }

private:
  struct Pending;

  RequestId startRequest(const std::string& url, std::weak_ptr<const void> owner, bool watchesOwner,
                         Completion done);

  MainThreadQueue& queue_;
  Options options_;
  RequestId lastId_ = 0;
  std::shared_ptr<Pending> pending_;  // main thread only; delivery tasks hold it weakly
  std::unique_ptr<HttpWorker> worker_;  // started by the first request
  bool shutDown_ = false;
};

}  // namespace engine
