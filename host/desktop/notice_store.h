#pragma once
// The desktop host's local notices: the phone's notification schedule, kept in
// <data>/host/notifications.json so that notices outlive the program.
//
//   {"notices": [{"tag": 1, "text": "...", "fireAt": 1767780000, "weekend": false, "flag": false,
//                 "delivered": false}, ...]}
//
// Scheduling upserts by tag (0 to 35 days ahead, texts of at most 512 bytes; anything else is
// refused with a log line); cancelling removes the tag. "Pending" means not yet delivered:
// `remainingSeconds` and `anyPending` look only at those. Once a second (`tick`) every pending
// notice whose time has come is delivered: marked so, logged, and shown in the window for a
// few seconds ("You missed: ..." for those that came due while the program was closed, shown at
// the start). The wall clock is the engine's (engine/platform/clock.h). Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace engine {
class Node;
}

namespace host {

struct StoredNotice {
  int tag = 0;
  std::string text;
  long long fireAt = 0;  // wall-clock seconds
  bool weekend = false;
  bool flag = false;
  bool delivered = false;
};

class NoticeStore {
public:
  static constexpr long long kMaxSeconds = 35LL * 86400;
  static constexpr std::size_t kMaxTextBytes = 512;
  static constexpr int kShowFrames = 240;
  static constexpr int kPanelZOrder = 100002;

  explicit NoticeStore(std::string path);
  ~NoticeStore();
  NoticeStore(const NoticeStore&) = delete;
  NoticeStore& operator=(const NoticeStore&) = delete;

  bool schedule(const std::string& text, int seconds, int tag, bool weekend, bool flag);
  void cancel(int tag);
  int remainingSeconds(int tag) const;
  bool anyPending(int low, int high) const;
  // One frame: once a second, the notices that have come due are delivered.
  void tick(float dt);

  const std::vector<StoredNotice>& notices() const { return notices_; }
  // The texts delivered so far in this run, oldest first.
  const std::vector<std::string>& deliveredTexts() const { return deliveredTexts_; }

private:
  void load();
  void save() const;
  void deliverDue(bool missed);
  void show(const std::string& line);

  std::string path_;
  std::vector<StoredNotice> notices_;
  std::vector<std::string> deliveredTexts_;
  float sinceCheck_ = 0;
  bool started_ = false;
  int showFor_ = 0;
  engine::RefPtr<engine::Node> panel_;
};

}  // namespace host
