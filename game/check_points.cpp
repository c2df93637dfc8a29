/*
 * Turns stored checkpoint text into a sorted list of stages and back. Pieces are judged one by
 * one, so a damaged entry is skipped without losing the others.
 */
#include "game/check_points.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxDigits = 5;

// The stage a piece names, or 0 when it names none.
int stageOfPiece(const std::string& piece) {
  // Five digits are enough for 10000 and keep the value at 99999 or less, so the sum below cannot
  // overflow.
  if (piece.empty() || piece.size() > kMaxDigits) return 0;
  int value = 0;
  for (char c : piece) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return isCheckPointStage(value) ? value : 0;
}

}  // namespace

bool isCheckPointStage(int stage) {
  return stage == 1 || (stage > 0 && stage <= kHighestCheckPoint && stage % 5 == 0);
}

std::vector<int> parseCheckPoints(const std::string& text) {
  std::vector<int> stages = {1};
  std::size_t start = 0;
  for (int piece = 0; piece < kMaxCheckPointPieces && start <= text.size(); ++piece) {
    std::size_t end = text.find('>', start);
    if (end == std::string::npos) end = text.size();
    if (int stage = stageOfPiece(text.substr(start, end - start))) stages.push_back(stage);
    // For "1>5>" the last piece is empty and is dropped; start then passes the text's size, which
    // ends the loop.
    start = end + 1;
  }
  std::sort(stages.begin(), stages.end());
  // std::unique drops only neighbouring duplicates, so the sort has to come first.
  stages.erase(std::unique(stages.begin(), stages.end()), stages.end());
  return stages;
}

std::string formatCheckPoints(const std::vector<int>& checkPoints) {
  std::string text;
  for (int stage : checkPoints) text += std::to_string(stage) + ">";
  return text;
}
