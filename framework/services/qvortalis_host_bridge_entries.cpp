/*
 * Carries calls from the host's threads to one receiver per entry on the main thread. The entry
 * points pack their parameters into a list and call deliver, which checks the list against the
 * signature in kEntries and posts a task; the task runs dispatch, which looks up the receiver and
 * calls it. The receiver is looked up when the task runs, not when it is posted, so a service that
 * subscribes in between still gets the report. The receiver table is the only mutable state here
 * and has no lock, while kEntries is constant and can be read from any thread.
 */
#include "framework/services/qvortalis_host_bridge_entries.h"

#include <optional>
#include <utility>

#include "engine/app/director.h"
#include "engine/app/director_instance.h"
#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"

namespace {

using Entry = QvortalisHostEntry;

// The rows must stay in enum order, because hostEntryInfo indexes with the enum value and doesn't
// compare the entry field: onCloseRewardVideo is 1, so it has to be the second row. A new entry
// needs an enumerator, a row at the same position and a higher kHostEntryCount; a count above the
// number of rows would leave rows with an empty name and signature at the end.
constexpr std::array<QvortalisHostEntryInfo, kHostEntryCount> kEntries{{
    {Entry::onSuccessRewardVideo, "onSuccessRewardVideo", "()V"},
    {Entry::onCloseRewardVideo, "onCloseRewardVideo", "(Z)V"},
    {Entry::onCompleteLoadingRewardVideo, "onCompleteLoadingRewardVideo", "(Z)V"},
    {Entry::onNetworkChange, "onNetworkChange", "(Z)V"},
    {Entry::onFacebookLoginSuccessfull, "onFacebookLoginSuccessfull", "()V"},
    {Entry::onFacebookLoginFailed, "onFacebookLoginFailed", "()V"},
    {Entry::onFacebookLoginCancel, "onFacebookLoginCancel", "()V"},
    {Entry::onReadGameFreindListCompleted, "onReadGameFreindListCompleted", "()V"},
    {Entry::onLeaderBoardClosed, "onLeaderBoardClosed", "()V"},
    {Entry::onShareClosed, "onShareClosed", "()V"},
    {Entry::onTotalCountRecieved, "onTotalCountRecieved", "(I)V"},
    {Entry::onReadInvitableFreindListCompleted, "onReadInvitableFreindListCompleted", "(I)V"},
    {Entry::readInvitableFreindList, "readInvitableFreindList",
     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    {Entry::readGameFreindList, "readGameFreindList",
     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"},
    {Entry::updateCustomerId, "updateCustomerId", "(Ljava/lang/String;)V", true},
}};

// The entry must be one of the enumerators, since both tables are indexed with the result
// unchecked.
std::size_t indexOf(Entry entry) { return static_cast<std::size_t>(entry); }

// Main thread only: tasks run there, and services subscribe there.
std::array<QvortalisHostReceiver, kHostEntryCount>& receivers() {
  // Built on first use with every slot empty, so subscribing doesn't depend on the order in which
  // static objects are initialised.
  static std::array<QvortalisHostReceiver, kHostEntryCount> table;
  return table;
}

void dispatch(Entry entry, const QvortalisHostArguments& arguments) {
  const QvortalisHostReceiver& receiver = receivers()[indexOf(entry)];
  if (!receiver) {
    engine::log("host entry %s: no receiver, dropped", std::string(hostEntryInfo(entry).name).c_str());
    return;
  }
  // A copy, so a receiver may unsubscribe (or replace itself) while it runs.
  QvortalisHostReceiver current = receiver;
  current(arguments);
}

// Kinds must match exactly, with no conversion between bool and int. For readGameFreindList the
// parsed parameters are String, String, String, Int: three strings fail on the count, and a bool
// as the fourth argument fails on the kind.
bool fits(const QvortalisHostEntryInfo& info, const QvortalisHostArguments& arguments) {
  std::optional<QvortalisHostSignature> signature = parseHostSignature(info.signature);
  // Comparing the sizes first keeps index i valid in both lists below.
  if (!signature || signature->parameters.size() != arguments.size()) return false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (hostArgumentKind(arguments[i]) != signature->parameters[i]) return false;
  }
  return true;
}

}  // namespace

const std::array<QvortalisHostEntryInfo, kHostEntryCount>& hostEntries() { return kEntries; }

const QvortalisHostEntryInfo& hostEntryInfo(QvortalisHostEntry entry) { return kEntries[indexOf(entry)]; }

// The match is exact and case-sensitive, including the unusual spellings. The pointer leads into
// the constant table, so it stays valid and must not be freed.
const QvortalisHostEntryInfo* findHostEntry(std::string_view name) {
  for (const QvortalisHostEntryInfo& info : kEntries) {
    if (info.name == name) return &info;
  }
  return nullptr;
}

bool QvortalisHostBridgeEntries::deliver(QvortalisHostEntry entry, QvortalisHostArguments arguments) {
  const QvortalisHostEntryInfo& info = hostEntryInfo(entry);
  // Tested before the arguments are checked, so an ignored entry answers true whatever list it
  // comes with, and even when no director exists.
  if (info.ignored) return true;
  std::string name(info.name);
  if (!fits(info, arguments)) {
    engine::log("host entry %s: %zu arguments that do not fit %s: dropped", name.c_str(), arguments.size(),
                std::string(info.signature).c_str());
    return false;
  }
  engine::Director* director = engine::existingDirector();
  engine::MainThreadQueue* queue = director ? director->getMainThreadQueue() : nullptr;
  if (!queue) {
    engine::log("host entry %s: the engine is not running, dropped", name.c_str());
    return false;
  }
  // The task owns the arguments, because the caller's list is gone by the time it runs. The result
  // is the queue's own answer, so a refused post reaches the caller as false.
  return queue->post([entry, copied = std::move(arguments)] { dispatch(entry, copied); });
}

// The named entry points discard deliver's result: their callers learn nothing of a dropped
// report, which shows only in the log.
void QvortalisHostBridgeEntries::onSuccessRewardVideo() { deliver(Entry::onSuccessRewardVideo, {}); }
void QvortalisHostBridgeEntries::onCloseRewardVideo(bool watched) { deliver(Entry::onCloseRewardVideo, {watched}); }
void QvortalisHostBridgeEntries::onCompleteLoadingRewardVideo(bool available) {
  deliver(Entry::onCompleteLoadingRewardVideo, {available});
}
void QvortalisHostBridgeEntries::onNetworkChange(bool online) { deliver(Entry::onNetworkChange, {online}); }
void QvortalisHostBridgeEntries::onFacebookLoginSuccessfull() { deliver(Entry::onFacebookLoginSuccessfull, {}); }
void QvortalisHostBridgeEntries::onFacebookLoginFailed() { deliver(Entry::onFacebookLoginFailed, {}); }
void QvortalisHostBridgeEntries::onFacebookLoginCancel() { deliver(Entry::onFacebookLoginCancel, {}); }
void QvortalisHostBridgeEntries::onReadGameFreindListCompleted() { deliver(Entry::onReadGameFreindListCompleted, {}); }
void QvortalisHostBridgeEntries::onLeaderBoardClosed() { deliver(Entry::onLeaderBoardClosed, {}); }
void QvortalisHostBridgeEntries::onShareClosed() { deliver(Entry::onShareClosed, {}); }
// The braces make a list with one element holding the count, not a list of that many elements.
void QvortalisHostBridgeEntries::onTotalCountRecieved(int count) { deliver(Entry::onTotalCountRecieved, {count}); }
void QvortalisHostBridgeEntries::onReadInvitableFreindListCompleted(int count) {
  deliver(Entry::onReadInvitableFreindListCompleted, {count});
}
// The strings are copied into the list, so the host may free or change its own as soon as the call
// returns.
void QvortalisHostBridgeEntries::readInvitableFreindList(const std::string& id, const std::string& name,
                                                         const std::string& imageUrl) {
  deliver(Entry::readInvitableFreindList, {id, name, imageUrl});
}
void QvortalisHostBridgeEntries::readGameFreindList(const std::string& id, const std::string& name,
                                                    const std::string& imageUrl, int score) {
  deliver(Entry::readGameFreindList, {id, name, imageUrl, score});
}
void QvortalisHostBridgeEntries::updateCustomerId(const std::string& customerId) {
  deliver(Entry::updateCustomerId, {customerId});
}

void QvortalisHostBridgeEntries::subscribe(QvortalisHostEntry entry, QvortalisHostReceiver receiver) {
  receivers()[indexOf(entry)] = std::move(receiver);
}

// Tasks already posted for the entry still run; they find the empty slot and are dropped with a
// log line.
void QvortalisHostBridgeEntries::unsubscribe(QvortalisHostEntry entry) { receivers()[indexOf(entry)] = nullptr; }

bool QvortalisHostBridgeEntries::hasReceiver(QvortalisHostEntry entry) {
  return static_cast<bool>(receivers()[indexOf(entry)]);
}

void QvortalisHostBridgeEntries::unsubscribeAll() {
  for (QvortalisHostReceiver& receiver : receivers()) receiver = nullptr;
}
