#pragma once
// The HTTP client's worker thread: one libcurl multi handle that runs every transfer at once.
// Requests come in from the main thread (start, cancel); each finished transfer is handed to
// `deliver` on the worker thread, which retries while the receiving queue is full. Internal to the
// HTTP client (see http_client.h for the behaviour callers see).

#include <curl/curl.h>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/network/http_client.h"

namespace engine {

class HttpWorker {
public:
  // Runs on the worker thread; false when the answer could not be handed over yet.
  using Deliver = std::function<bool(HttpClient::RequestId id, const std::shared_ptr<HttpResponse>& response)>;

  HttpWorker(const HttpClient::Options& options, Deliver deliver);
  ~HttpWorker();  // stop()
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  void start(HttpClient::RequestId id, std::string url);
  // The transfer is stopped and nothing is delivered for it (unless it was already delivered).
  void cancel(HttpClient::RequestId id);
  // Aborts every transfer and joins the thread. Idempotent.
  void stop();

private:
  struct Job {
    HttpClient::RequestId id;
    std::string url;
  };
  struct Transfer;

  void run();
  void begin(const Job& job);
  void finish(Transfer& transfer, int curlResult);
  void handOver(HttpClient::RequestId id, std::shared_ptr<HttpResponse> response);
  void wake();

  HttpClient::Options options_;
  Deliver deliver_;
  CURLM* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> active_;  // worker thread only
  std::mutex mutex_;
  std::deque<Job> incoming_;
  std::unordered_set<HttpClient::RequestId> cancelled_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace engine
