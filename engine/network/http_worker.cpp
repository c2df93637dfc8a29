/*
 * Runs a loop on its own thread: collect new jobs and cancelled ids, start or drop transfers, let
 * libcurl move data, report what finished, then sleep until woken. The main thread only fills the
 * two lists under the mutex, sets the stop flag and wakes the loop; the transfers belong to the
 * loop alone. Finished transfers and refused URLs leave by the same path, handOver. The multi
 * handle is freed only after the thread has been joined.
 */
#include "engine/network/http_worker.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

std::string lowercase(std::string text) {
  // tolower is undefined for negative values, which a plain char can hold, hence the cast to
  // unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The reason a URL is not fetched, or "" when it may be.
std::string refusal(const std::string& url, const std::vector<std::string>& allowedHosts) {
  CURLU* parsed = curl_url();
  std::string reason;
  char* scheme = nullptr;
  char* host = nullptr;
  // With flags 0 no scheme is assumed, so "example.com/a" is reported as malformed rather than
  // read as http.
  if (!parsed || curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
    reason = "malformed URL: " + url;
  } else if (const std::string name = lowercase(scheme); name != "http" && name != "https") {
    reason = "only http and https URLs are fetched, not " + name + "://";
  } else if (curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
    reason = "malformed URL: " + url;
  } else if (!allowedHosts.empty()) {
    const std::string hostName = lowercase(host);
    const bool allowed = std::any_of(allowedHosts.begin(), allowedHosts.end(),
                                     [&](const std::string& entry) { return lowercase(entry) == hostName; });
    if (!allowed) reason = "host " + hostName + " is not on the allowed list";
  }
  curl_free(scheme);
  curl_free(host);
  curl_url_cleanup(parsed);
  return reason;
}

}  // namespace

// What one transfer needs while libcurl runs it. libcurl keeps raw pointers to this object and its
// error buffer, so it lives on the heap and does not move when active_ grows.
struct HttpWorker::Transfer {
  HttpClient::RequestId id = 0;
  CURL* easy = nullptr;
  std::shared_ptr<HttpResponse> response = std::make_shared<HttpResponse>();
  std::size_t maxBodyBytes = 0;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  static std::size_t write(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    auto& body = transfer.response->body;
    // Checked before appending, so a body of exactly the cap passes: with a cap of 10 and 8 bytes
    // held, a chunk of 2 is kept and a chunk of 3 fails the request.
    if (body.size() + bytes > transfer.maxBodyBytes) {
      transfer.tooLarge = true;
      // A count other than the one offered makes libcurl fail with a general write error; tooLarge
      // lets finish report the real reason.
      return 0;  // stops the transfer
    }
    body.insert(body.end(), data, data + bytes);
    return bytes;
  }
};

HttpWorker::HttpWorker(const HttpClient::Options& options, Deliver deliver)
    : options_(options), deliver_(std::move(deliver)), multi_(curl_multi_init()) {
  // Started in the constructor body, when every member that run uses has been built.
  thread_ = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() { stop(); }

void HttpWorker::start(HttpClient::RequestId id, std::string url) {
  {
    std::lock_guard lock(mutex_);
    incoming_.push_back({id, std::move(url)});
  }
  wake();
}

void HttpWorker::cancel(HttpClient::RequestId id) {
  {
    std::lock_guard lock(mutex_);
    cancelled_.insert(id);
  }
  wake();
}

// The flag is set before the wake so that the loop sees it on returning from its poll. A second
// call finds the thread joined and the handle null, and does nothing more.
void HttpWorker::stop() {
  stopping_ = true;
  wake();
  if (thread_.joinable()) thread_.join();
  if (multi_) curl_multi_cleanup(multi_);
  multi_ = nullptr;
}

void HttpWorker::wake() {
  // curl_multi_wakeup may be called from another thread while the loop polls. A wake sent before
  // the poll begins makes that poll return at once, so it is not lost.
  if (multi_) curl_multi_wakeup(multi_);
}

void HttpWorker::run() {
  while (!stopping_) {
    std::deque<Job> jobs;
    std::unordered_set<HttpClient::RequestId> cancelled;
    {
      std::lock_guard lock(mutex_);
      // Both lists are taken under one lock, so a request cancelled before this point is either
      // skipped below or found in active_. The lock is released before any transfer work, so start
      // and cancel do not wait for the network.
      jobs.swap(incoming_);
      cancelled.swap(cancelled_);
    }
    for (const Job& job : jobs) {
      if (!cancelled.count(job.id)) begin(job);
    }
    for (auto it = active_.begin(); it != active_.end();) {
      if (cancelled.count((*it)->id)) {
        // An easy handle has to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi_, (*it)->easy);
        curl_easy_cleanup((*it)->easy);
        it = active_.erase(it);
      } else {
        ++it;
      }
    }

    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      // The message is valid only until its handle is removed from the multi handle, so both
      // values are copied out first.
      CURL* easy = message->easy_handle;
      const CURLcode result = message->data.result;
      auto found = std::find_if(active_.begin(), active_.end(), [&](const auto& t) { return t->easy == easy; });
      curl_multi_remove_handle(multi_, easy);
      if (found == active_.end()) continue;
      std::unique_ptr<Transfer> transfer = std::move(*found);
      active_.erase(found);
      finish(*transfer, result);
      // Cleaned up after finish, which still reads the status from this handle.
      curl_easy_cleanup(easy);
    }
    // Sleeps until a socket is ready, a transfer timer is due or the main thread wakes us.
    curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
  }
  // Transfers still open at shutdown are dropped without an answer.
  for (auto& transfer : active_) {
    curl_multi_remove_handle(multi_, transfer->easy);
    curl_easy_cleanup(transfer->easy);
  }
  active_.clear();
}

void HttpWorker::begin(const Job& job) {
  // A refused URL gets no handle; its answer keeps status 0 and arrived false, and carries only
  // the reason.
  if (const std::string reason = refusal(job.url, options_.allowedHosts); !reason.empty()) {
    auto response = std::make_shared<HttpResponse>();
    response->errorText = reason;
    handOver(job.id, std::move(response));
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->id = job.id;
  transfer->maxBodyBytes = options_.maxBodyBytes;
  transfer->easy = curl_easy_init();
  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_PROXY, "");  // never a proxy from the environment
  // Keeps libcurl from using signals for its timeouts, which is needed in a program with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.transferTimeout.count()));
  // Stops a body whose announced length is over the cap before it is downloaded; write counts the
  // bytes when no length was announced.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Gravetally/" GT_VERSION);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::write);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_multi_add_handle(multi_, easy);
  active_.push_back(std::move(transfer));
}

void HttpWorker::finish(Transfer& transfer, int curlResult) {
  HttpResponse& response = *transfer.response;
  // The status is read even after a failure: a timeout in the middle of a 200 body gives arrived
  // true, succeeded false and an empty body.
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
  response.arrived = response.status != 0;
  // libcurl counts any complete HTTP answer as OK here, so a 404 arrives in this branch and keeps
  // its body.
  if (curlResult == CURLE_OK) {
    response.succeeded = response.status >= 200 && response.status < 300;
    if (!response.succeeded) response.errorText = "HTTP status " + std::to_string(response.status);
  } else {
    response.body.clear();
    if (transfer.tooLarge || curlResult == CURLE_FILESIZE_EXCEEDED) {
      response.errorText = "response body larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
    } else {
      // The buffer holds the detailed message when libcurl wrote one; otherwise the general text
      // for the code is used.
      response.errorText = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(static_cast<CURLcode>(curlResult));
    }
  }
  handOver(transfer.id, transfer.response);
}

void HttpWorker::handOver(HttpClient::RequestId id, std::shared_ptr<HttpResponse> response) {
  // A full queue means the frame loop is not draining (the game is in the background): wait for
  // room rather than lose the answer, but never past shutdown.
  bool warned = false;
  while (!deliver_(id, response)) {
    // Without this check, stop would wait forever in join when the main thread, which drains the
    // queue, is the one calling it.
    if (stopping_) return;
    if (!warned) log("HttpClient: main-thread queue full, holding the answer to request %llu", static_cast<unsigned long long>(id));
    warned = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace engine
