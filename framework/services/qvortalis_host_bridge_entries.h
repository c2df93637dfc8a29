#pragma once
// The host bridge, host side in: the native entry points through which the host answers the game.
//
// The host calls these from any of its threads: a video ended, the log-in succeeded, a friend of
// a list arrived, the network changed. An entry point never touches game state where it is
// called. It copies its arguments into a task on the engine's main-thread queue, and the task
// runs on the main thread when the director next drains the queue (during the next frame; a task
// posted while a frame's queue is being drained waits for the frame after). While the frame loop
// is stopped in the background the tasks wait; the queue's capacity bounds them (a post beyond
// it is dropped and logged by the queue).
//
// On the main thread the task hands the arguments to the entry's receiver: the game service that
// subscribed to it (rewarded video, social, network status). One receiver per entry point; an
// entry whose task finds no receiver is dropped with one log line. `updateCustomerId` is ignored
// by the game: it posts nothing.
//
//   entry point                                     arguments                     signature
//   onSuccessRewardVideo                            -                             ()V
//   onCloseRewardVideo                              watched                       (Z)V
//   onCompleteLoadingRewardVideo                    available                     (Z)V
//   onNetworkChange                                 online                        (Z)V
//   onFacebookLoginSuccessfull / Failed / Cancel    -                             ()V
//   onReadGameFreindListCompleted                   -                             ()V
//   onLeaderBoardClosed, onShareClosed              -                             ()V
//   onTotalCountRecieved                            friend count                  (I)V
//   onReadInvitableFreindListCompleted              friend count                  (I)V
//   readInvitableFreindList                         id, name, image URL           (SSS)V
//   readGameFreindList                              id, name, image URL, score    (SSSI)V
//   updateCustomerId                                ignored
//
// (S stands for Ljava/lang/String; in the table.) The entry points post to the director that
// exists at the moment (they never create one from a host thread); with no director they drop the
// report with a log line. A host joins its threads before the engine is torn down.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "framework/services/qvortalis_host_bridge_values.h"

enum class QvortalisHostEntry {
  onSuccessRewardVideo,
  onCloseRewardVideo,
  onCompleteLoadingRewardVideo,
  onNetworkChange,
  onFacebookLoginSuccessfull,
  onFacebookLoginFailed,
  onFacebookLoginCancel,
  onReadGameFreindListCompleted,
  onLeaderBoardClosed,
  onShareClosed,
  onTotalCountRecieved,
  onReadInvitableFreindListCompleted,
  readInvitableFreindList,
  readGameFreindList,
  updateCustomerId,
};

struct QvortalisHostEntryInfo {
  QvortalisHostEntry entry;
  std::string_view name;       // the entry point's name, e.g. "onCloseRewardVideo"
  std::string_view signature;  // its arguments in the notation of qvortalis_host_bridge_values.h
  bool ignored = false;        // the game ignores it (and any arguments it comes with)
};

inline constexpr std::size_t kHostEntryCount = 15;
const std::array<QvortalisHostEntryInfo, kHostEntryCount>& hostEntries();
const QvortalisHostEntryInfo& hostEntryInfo(QvortalisHostEntry entry);
// The entry point of that name, or null.
const QvortalisHostEntryInfo* findHostEntry(std::string_view name);

// What a game service subscribes: it gets the entry's arguments, checked against its signature
// (read them with hostArgumentBool/Int/String).
using QvortalisHostReceiver = std::function<void(const QvortalisHostArguments& arguments)>;

class QvortalisHostBridgeEntries {
public:
  // --- the native entry points: any thread --------------------------------------------------------
  static void onSuccessRewardVideo();
  static void onCloseRewardVideo(bool watched);
  static void onCompleteLoadingRewardVideo(bool available);
  static void onNetworkChange(bool online);
  static void onFacebookLoginSuccessfull();
  static void onFacebookLoginFailed();
  static void onFacebookLoginCancel();
  static void onReadGameFreindListCompleted();
  static void onLeaderBoardClosed();
  static void onShareClosed();
  static void onTotalCountRecieved(int count);
  static void onReadInvitableFreindListCompleted(int count);
  static void readInvitableFreindList(const std::string& id, const std::string& name, const std::string& imageUrl);
  static void readGameFreindList(const std::string& id, const std::string& name, const std::string& imageUrl,
                                 int score);
  static void updateCustomerId(const std::string& customerId);

  // The same, by entry and argument list (scripted hosts). False, with a log line, when the
  // arguments do not fit the entry's signature or there is no director; true when the report was
  // posted (or, for an ignored entry, ignored).
  static bool deliver(QvortalisHostEntry entry, QvortalisHostArguments arguments);

  // --- receivers: main thread -----------------------------------------------------------------
  // Replaces the entry's receiver (an empty function unsubscribes).
  static void subscribe(QvortalisHostEntry entry, QvortalisHostReceiver receiver);
  static void unsubscribe(QvortalisHostEntry entry);
  static bool hasReceiver(QvortalisHostEntry entry);
  static void unsubscribeAll();  // tests and shut-down
};
