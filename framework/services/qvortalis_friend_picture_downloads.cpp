/*
 * Feeds friends' picture requests to the HTTP client through one shared line with a limited number
 * of slots. Both a new request and a finished answer call startWaiting, which fills free slots in
 * order of arrival.
 */
#include "framework/services/qvortalis_friend_picture_downloads.h"

#include <deque>
#include <memory>

#include "engine/network/http_client.h"
#include "framework/services/qvortalis_social_friend_detail.h"

namespace {

struct Line {
  std::deque<engine::RefPtr<QvortalisSocialFriendDetail>> waiting;
  std::size_t running = 0;
  std::size_t started = 0;
  // Answers of an earlier line (before a reset) skip themselves.
  std::shared_ptr<int> generation = std::make_shared<int>(0);
};

Line& line() {
  static Line state;
  return state;
}

void startWaiting() {
  Line& l = line();
  while (l.running < QvortalisFriendPictureDownloads::kMaxRunning && !l.waiting.empty()) {
    engine::RefPtr<QvortalisSocialFriendDetail> next = std::move(l.waiting.front());
    // The friend was moved out of the deque, not copied, so a count of 1 means that this local
    // pointer is the last holder.
    l.waiting.pop_front();
    // Only the line holds it: nobody will ever show this picture.
    if (next->getReferenceCount() == 1) continue;
    ++l.running;
    ++l.started;
    next->downloadStarted();
    engine::HttpClient::getInstance()->get(
        next->getImageURL(), l.generation, [next](const engine::HttpResponse& response) {
          // The slot is freed before startWaiting runs: with four running, the count drops to 3
          // and one waiting friend can start.
          --line().running;
          next->onHttpRequestCompleted(response);
          startWaiting();
        });
  }
}

}  // namespace

void QvortalisFriendPictureDownloads::request(QvortalisSocialFriendDetail* friendDetail) {
  line().waiting.emplace_back(friendDetail);
  startWaiting();
}

std::size_t QvortalisFriendPictureDownloads::running() { return line().running; }
std::size_t QvortalisFriendPictureDownloads::waiting() { return line().waiting.size(); }
std::size_t QvortalisFriendPictureDownloads::started() { return line().started; }

void QvortalisFriendPictureDownloads::reset() {
  Line& l = line();
  l.waiting.clear();
  l.running = 0;
  l.started = 0;
  // The new token separates old answers from the new line. If one still ran, it would take the
  // unsigned running count below 0 and wrap it to a huge value, blocking further downloads.
  l.generation = std::make_shared<int>(0);
}
