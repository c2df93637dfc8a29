#include "framework/qvortalis_leaderboard_connection.h"

#include <utility>

QvortalisLeaderboardConnection::QvortalisLeaderboardConnection(std::function<void()> connect)
    : connect_(std::move(connect)) {}

QvortalisLeaderboardConnection::~QvortalisLeaderboardConnection() {
  if (worker_.joinable()) worker_.join();
}

bool QvortalisLeaderboardConnection::request() {
  if (busy_.exchange(true)) return false;
  // The previous attempt has finished (it cleared the flag as its last step): reap its thread.
  if (worker_.joinable()) worker_.join();
  worker_ = std::thread([this] {
    if (connect_) connect_();
    busy_.store(false);
  });
  return true;
}
