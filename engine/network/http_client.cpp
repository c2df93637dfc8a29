/*
 * Keeps each request's completion in a main-thread table under its id and gives the transfer
 * itself to a worker thread. The worker's answer comes back as a task on the queue, which looks
 * the id up again and runs the completion if the entry is still there. Removing the entry is
 * therefore enough to silence a request, even when its answer is already queued.
 */
#include "engine/network/http_client.h"

#include <curl/curl.h>

#include <mutex>
#include <unordered_map>
#include <utility>

#include "engine/base/main_thread_queue.h"
#include "engine/network/http_worker.h"

namespace engine {

// Completions waiting for their answers. Touched on the main thread only: by get and cancel, and
// by the delivery tasks the worker posts, which hold this weakly so that a task drained after the
// client is gone does nothing.
struct HttpClient::Pending {
  struct Entry {
    Completion done;
    std::weak_ptr<const void> owner;
    // An empty weak_ptr also counts as expired, so without this flag a request made without an
    // owner would never get its answer.
    bool watchesOwner = false;
  };
  std::unordered_map<RequestId, Entry> entries;
};

HttpClient::HttpClient(MainThreadQueue& queue) : HttpClient(queue, Options()) {}

HttpClient::HttpClient(MainThreadQueue& queue, Options options)
    : queue_(queue), options_(std::move(options)), pending_(std::make_shared<Pending>()) {
  static std::once_flag curlReady;
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpClient::~HttpClient() { shutdown(); }

HttpClient::RequestId HttpClient::get(const std::string& url, Completion done) {
  return startRequest(url, {}, false, std::move(done));
}

HttpClient::RequestId HttpClient::get(const std::string& url, std::weak_ptr<const void> owner, Completion done) {
  return startRequest(url, std::move(owner), true, std::move(done));
}

HttpClient::RequestId HttpClient::startRequest(const std::string& url, std::weak_ptr<const void> owner,
                                               bool watchesOwner, Completion done) {
  if (shutDown_) return 0;
  if (!worker_) {
    std::weak_ptr<Pending> pending = pending_;
    MainThreadQueue& queue = queue_;
    worker_ = std::make_unique<HttpWorker>(
        options_, [pending, &queue](RequestId id, const std::shared_ptr<HttpResponse>& response) {
          // The result of post goes back to the worker, which offers the same response again after
          // a false.
          return queue.post([pending, id, response] {
            auto waiting = pending.lock();
            if (!waiting) return;
            auto found = waiting->entries.find(id);
            if (found == waiting->entries.end()) return;
            // The entry leaves the table before the completion runs, so the completion may call
            // get or cancel without disturbing an entry in use.
            Pending::Entry entry = std::move(found->second);
            waiting->entries.erase(found);
            if (entry.watchesOwner && entry.owner.expired()) return;
            if (entry.done) entry.done(*response);
          });
        });
  }
  // Ids count up from 1, which leaves 0 free to mean "not started".
  const RequestId id = ++lastId_;
  pending_->entries.emplace(id, Pending::Entry{std::move(done), std::move(owner), watchesOwner});
  worker_->start(id, url);
  return id;
}

void HttpClient::cancel(RequestId id) {
  // Only an id that was still waiting reaches the worker.
  if (pending_->entries.erase(id) && worker_) worker_->cancel(id);
}

std::size_t HttpClient::pendingCount() const { return pending_->entries.size(); }

void HttpClient::shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  // Joining the worker first means no new task can be posted; those already queued find no entry
  // once the table is cleared.
  if (worker_) worker_->stop();
  worker_.reset();
  pending_->entries.clear();
}

}  // namespace engine
